#include "view/pobahan/pilih_supplier.h"
#include "controller/document_controller.h"
#include "controller/supplier_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

namespace {
PickerKind supplierPicker(QString namas, DocumentController *form)
{
    auto *s = ctrl<SupplierController>();
    PickerKind k;
    k.title = QStringLiteral("Pilih Supplier");
    k.columns = {{QStringLiteral("No."), QStringLiteral("NO_ID"), 1},
                 {QStringLiteral("Kode Supplier"), QStringLiteral("KODES"), 2},
                 {QStringLiteral("Nama Supplier"), QStringLiteral("NAMAS"), 4},
                 {QStringLiteral("Kota"), QStringLiteral("KOTA"), 3},
                 {QStringLiteral("Alamat"), QStringLiteral("ALAMAT"), 6}};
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

PilihSupplier::PilihSupplier(QString namas, DocumentController *controller, QWidget *parent)
    : RowPicker(supplierPicker(std::move(namas), controller), parent)
{
}
