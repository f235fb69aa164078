#include "view/thutbahan/data_thutbahan_screen.h"
#include "controller/thutbahan_controller.h"
#include "core/registry.h"
#include "view/thutbahan/tambah_thutbahan_screen.h"

using namespace Qt::StringLiterals;

MasterListSpec ThutbahanCard::look()
{
    return {.title = u"Data Transaksi Hutang Bahan"_s,
            .headers = {u"No Bukti"_s, u"Tanggal"_s, u"No Beli"_s, u"Kode Supplier"_s, u"Nama Supplier"_s,
                        u"Total"_s},
            .numberHeader = u"No"_s,
            .keys = {u"NO_BUKTI"_s, u"TGL"_s, u"NO_BELI"_s, u"KODES"_s, u"NAMAS"_s, u"TOTAL"_s},
            .weights = {1, 2, 3, 2, 3, 4, 3, 2},
            .makeForm = [](bool isEdit, const Row &row) -> Screen * {
                return new TambahThutbahanScreen(isEdit, row);
            }};
}

DataThutbahanScreen::DataThutbahanScreen()
    : MasterListScreen(ctrl<ThutbahanController>(), ThutbahanCard::look())
{
}
