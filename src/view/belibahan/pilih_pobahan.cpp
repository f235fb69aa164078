#include "view/belibahan/pilih_pobahan.h"
#include "controller/belibahan_controller.h"
#include "controller/pobahan_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

namespace {
PickerKind orderPicker(QString nobukti, BelibahanController *purchase)
{
    auto *orders = ctrl<PobahanController>();
    PickerKind k;
    k.title = QStringLiteral("Pilih PO Bahan");
    k.columns = {{QStringLiteral("No."), QStringLiteral("NO_ID"), 1},
                 {QStringLiteral("No PO"), QStringLiteral("NO_BUKTI"), 4},
                 {QStringLiteral("Tanggal PO"), QStringLiteral("TGL"), 4},
                 {QStringLiteral("Jatuh Tempo"), QStringLiteral("JTEMPO"), 4},
                 {QStringLiteral("Kode Supplier"), QStringLiteral("KODES"), 3},
                 {QStringLiteral("Nama Supplier"), QStringLiteral("NAMAS"), 5},
                 {QStringLiteral("Kota"), QStringLiteral("KOTA"), 2},
                 {QStringLiteral("Alamat"), QStringLiteral("ALAMAT"), 6},
                 {QStringLiteral("Keterangan"), QStringLiteral("NOTES"), 4}};
    k.source = orders;
    k.rows = [orders] { return orders->data_pobahan_list(); };
    k.search = [orders](const QString &text) { startDetached(orders->selectData(text), "order search"); };
    k.identityKey = QStringLiteral("NO_BUKTI");
    k.preselectKey = QStringLiteral("NO_BUKTI");
    k.preselectValue = std::move(nobukti);
    // the purchase keeps its own dates: its date fields show what is saved
    k.onSave = [purchase](const Row &row) {
        purchase->nopoController->setText(rowText(row, QStringLiteral("NO_BUKTI")));
        purchase->kodesController->setText(rowText(row, QStringLiteral("KODES")));
        purchase->namasController->setText(rowText(row, QStringLiteral("NAMAS")));
        purchase->kotaController->setText(rowText(row, QStringLiteral("KOTA")));
        purchase->alamatController->setText(rowText(row, QStringLiteral("ALAMAT")));
        purchase->notesController->setText(rowText(row, QStringLiteral("NOTES")));
    };
    k.returnsRow = true;
    return k;
}
}

PilihPobahan::PilihPobahan(QString nobukti, BelibahanController *controller, QWidget *parent)
    : RowPicker(orderPicker(std::move(nobukti), controller), parent)
{
}
