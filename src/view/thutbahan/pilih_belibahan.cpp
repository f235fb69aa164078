#include "view/thutbahan/pilih_belibahan.h"
#include "controller/belibahan_controller.h"
#include "controller/thutbahan_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

namespace {
PickerKind purchasePicker(QString nobukti, ThutbahanController *form)
{
    auto *purchases = ctrl<BelibahanController>();
    PickerKind k;
    k.title = QStringLiteral("Pilih Beli Bahan");
    k.columns = {{QStringLiteral("No Bukti"), QStringLiteral("NO_BUKTI"), 2},
                 {QStringLiteral("Kode Supplier"), QStringLiteral("KODES"), 2},
                 {QStringLiteral("Nama Supplier"), QStringLiteral("NAMAS"), 3}};
    k.source = purchases;
    k.rows = [purchases] { return purchases->data_belibahan_list(); };
    k.search = [purchases](const QString &text) {
        startDetached(purchases->selectData(text), "purchase search");
    };
    k.identityKey = QStringLiteral("NO_BUKTI");
    k.preselectKey = QStringLiteral("NO_BUKTI");
    k.preselectValue = std::move(nobukti);
    // the amount and the note are typed by hand
    k.onSave = [form](const Row &row) {
        form->nobeliController.setText(rowText(row, QStringLiteral("NO_BUKTI")));
        form->kodesController.setText(rowText(row, QStringLiteral("KODES")));
        form->namasController.setText(rowText(row, QStringLiteral("NAMAS")));
    };
    return k;
}
} // namespace

PilihBelibahan::PilihBelibahan(QString nobukti, ThutbahanController *controller, QWidget *parent)
    : RowPicker(purchasePicker(std::move(nobukti), controller), parent)
{
}
