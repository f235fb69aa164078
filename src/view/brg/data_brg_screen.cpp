#include "view/brg/data_brg_screen.h"
#include "controller/brg_controller.h"
#include "core/registry.h"
#include "view/brg/tambah_brg_screen.h"

using namespace Qt::StringLiterals;

DataBrgScreen::DataBrgScreen()
    : MasterListScreen(ctrl<BrgController>(), {.title = u"Data Barang"_s,
                                               .headers = {u"Kode Barang"_s, u"Nama Barang"_s, u"Satuan"_s},
                                               .keys = {u"KD_BRG"_s, u"NA_BRG"_s, u"SATUAN"_s},
                                               .weights = {1, 3, 4, 2, 2},
                                               .makeForm = [](bool isEdit, const Row &row) -> Screen * {
                                                   return new TambahBrgScreen(isEdit, row);
                                               }})
{
}
