#include "view/thutbahan/tambah_thutbahan_screen.h"
#include "controller/thutbahan_controller.h"
#include "core/registry.h"
#include "view/thutbahan/pilih_belibahan.h"

using namespace Qt::StringLiterals;

TransactionLook TambahThutbahanScreen::look()
{
    return {u"Transaksi Hutang Bahan"_s, u"No Beli"_s, u"Supplier"_s};
}

TambahThutbahanScreen::TambahThutbahanScreen(bool isEdit, Row data)
    : MasterFormScreen(ctrl<ThutbahanController>(),
                       transactions::form(ctrl<ThutbahanController>(), look(),
                                          [](const QString &nobukti) {
                                              return new PilihBelibahan(nobukti, ctrl<ThutbahanController>());
                                          }),
                       isEdit, std::move(data))
{
}
