#include "view/so/add_so_screen.h"
#include "controller/so_controller.h"
#include "core/registry.h"
#include "view/so/pilih_customer.h"

QList<LineColumn> AddSoCard::columns()
{
    return look::pricedItemColumns(QStringLiteral("Kode Barang"), QStringLiteral("KD_BRG"),
                                   QStringLiteral("Nama Barang"), QStringLiteral("NA_BRG"), true);
}

namespace {
FormLook soForm(SoController *c)
{
    FormLook k;
    k.addTitle = QStringLiteral("Tambah Sales Order");
    k.editTitle = QStringLiteral("Edit Sales Order");
    k.successMessage = QStringLiteral("Berhasil menyimpan Sales Order...!!");
    k.fields = look::partyHeader(c, PartyKeys::customer(),
                                 [c](const QString &namac) { return new PilihCustomer(namac, c); });
    k.columns = AddSoCard::columns();
    k.totals = look::quantityAndMoney();
    k.hasSearch = true;
    k.search = look::goods();
    return k;
}
} // namespace

AddSoScreen::AddSoScreen(bool isEdit, Row data)
    : DocumentFormScreen(ctrl<SoController>(), soForm(ctrl<SoController>()), isEdit, std::move(data))
{
}
