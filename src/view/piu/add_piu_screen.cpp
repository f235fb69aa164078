#include "view/piu/add_piu_screen.h"
#include "controller/piu_controller.h"
#include "core/registry.h"
#include "view/so/pilih_customer.h"

QList<LineColumn> AddPiuCard::columns()
{
    return look::settledColumns(QStringLiteral("NO_JUAL"));
}

namespace {
FormLook piuForm(PiuController *c)
{
    return look::settlementForm(
        c, PartyKeys::customer(),
        {QStringLiteral("Tambah Pembayaran Piutang"), QStringLiteral("Edit Pembayaran Piutang"),
         QStringLiteral("Berhasil menyimpan Pembayaran Piutang...!!")},
        QStringLiteral("NO_JUAL"), [c](const QString &namac) {
            // this form's copy of the picker: "Nama" over the names, wider codes
            return new PilihCustomer(namac, c, {QStringLiteral("Nama"), {1, 3, 5, 2, 6}});
        });
}
} // namespace

AddPiuScreen::AddPiuScreen(bool isEdit, Row editRow)
    : DocumentFormScreen(ctrl<PiuController>(), piuForm(ctrl<PiuController>()), isEdit, std::move(editRow))
{
}
