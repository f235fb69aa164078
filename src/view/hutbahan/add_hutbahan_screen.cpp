#include "view/hutbahan/add_hutbahan_screen.h"
#include "controller/hutbahan_controller.h"
#include "core/registry.h"
#include "view/pobahan/pilih_supplier.h"

QList<LineColumn> AddHutbahanCard::columns()
{
    return look::settledColumns(QStringLiteral("NO_BELI"));
}

namespace {
FormLook hutbahanForm(HutbahanController *c)
{
    return look::settlementForm(
        c, PartyKeys::supplier(),
        {QStringLiteral("Tambah Pembayaran Hutang Bahan"), QStringLiteral("Edit Pembayaran Hutang Bahan"),
         QStringLiteral("Berhasil menyimpan Pembayaran Hutang Bahan...!!")},
        QStringLiteral("NO_BELI"), [c](const QString &namas) {
            return new PilihSupplier(namas, c, {QStringLiteral("Nama"), {1, 3, 5, 2, 6}});
        });
}
} // namespace

AddHutbahanScreen::AddHutbahanScreen(bool isEdit, Row data)
    : DocumentFormScreen(ctrl<HutbahanController>(), hutbahanForm(ctrl<HutbahanController>()), isEdit,
                         std::move(data))
{
}
