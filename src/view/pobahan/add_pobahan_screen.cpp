#include "view/pobahan/add_pobahan_screen.h"
#include "controller/pobahan_controller.h"
#include "core/registry.h"
#include "view/pobahan/pilih_supplier.h"

QList<LineColumn> AddPobahanCard::columns()
{
    return look::pricedItemColumns(QStringLiteral("Kode Bahan"), QStringLiteral("KD_BHN"),
                                   QStringLiteral("Nama Bahan"), QStringLiteral("NA_BHN"), true);
}

namespace {
FormLook pobahanForm(PobahanController *c)
{
    FormLook k;
    k.addTitle = QStringLiteral("Tambah Purchase Order Bahan");
    k.editTitle = QStringLiteral("Edit Purchase Order Bahan");
    k.titleSeparator = true;
    k.successMessage = QStringLiteral("Berhasil menyimpan Purchase Order Bahan...!!");

    k.fields = look::partyHeader(c, PartyKeys::supplier(),
                                 [c](const QString &namas) { return new PilihSupplier(namas, c); });
    k.columns = AddPobahanCard::columns();
    k.totals = look::quantityAndMoney();
    k.hasSearch = true;
    k.search = look::materials();
    return k;
}
} // namespace

AddPobahanScreen::AddPobahanScreen(bool isEdit, Row data)
    : DocumentFormScreen(ctrl<PobahanController>(), pobahanForm(ctrl<PobahanController>()), isEdit,
                         std::move(data))
{
}
