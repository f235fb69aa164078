#include "view/tpiu/tambah_tpiu_screen.h"
#include "controller/tpiu_controller.h"
#include "core/registry.h"
#include "view/tpiu/pilih_jual.h"

using namespace Qt::StringLiterals;

TransactionLook TambahTpiuScreen::look()
{
    return {u"Transaksi Piutang"_s, u"No Jual"_s, u"Customer"_s};
}

TambahTpiuScreen::TambahTpiuScreen(bool isEdit, Row editRow)
    : MasterFormScreen(ctrl<TpiuController>(),
                       transactions::form(ctrl<TpiuController>(), look(),
                                          [](const QString &selectedNo) {
                                              return new PilihJual(selectedNo, ctrl<TpiuController>());
                                          }),
                       isEdit, std::move(editRow))
{
}
