#include "view/pobahan/pilih_supplier.h"
#include "controller/document_controller.h"
#include "controller/supplier_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

namespace {
PickerKind supplierPicker(QString namas, DocumentController *form, const SupplierColumns &look)
{
    auto *s = ctrl<SupplierController>();
    PickerKind k;
    k.title = QStringLiteral("Pilih Supplier");
    const auto width = [&look](int i) { return look.stretch.value(i, 1); };
    k.columns = {{QStringLiteral("No."), QStringLiteral("NO_ID"), width(0)},
                 {QStringLiteral("Kode Supplier"), QStringLiteral("KODES"), width(1)},
                 {look.nameTitle, QStringLiteral("NAMAS"), width(2)},
                 {QStringLiteral("Kota"), QStringLiteral("KOTA"), width(3)},
                 {QStringLiteral("Alamat"), QStringLiteral("ALAMAT"), width(4)}};
    k.source = s;
    k.rows = [s] { return s->data_supplierList; };
    k.search = [s](const QString &text) { startDetached(s->selectData(text), "supplier search"); };
    k.identityKey = QStringLiteral("NO_ID");
    k.preselectKey = QStringLiteral("NAMAS");
    k.preselectValue = std::move(namas);
    k.onSave = [form](const Row &row) {
        for (const char *key : {"KODES", "NAMAS", "KOTA", "ALAMAT"})
            form->field(QString::fromLatin1(key))->setText(rowText(row, QString::fromLatin1(key)));
    };
    return k;
}
} // namespace

PilihSupplier::PilihSupplier(QString namas, DocumentController *controller, SupplierColumns columns,
                             QWidget *parent)
    : RowPicker(supplierPicker(std::move(namas), controller, columns), parent)
{
}
