#include "view/belibahan/pilih_pobahan.h"
#include "controller/belibahan_controller.h"
#include "controller/pobahan_controller.h"
#include "core/registry.h"
#include "core/task_util.h"
#include "view/document/pickers.h"

namespace {
PickerKind orderPicker(QString nobukti, BelibahanController *purchase)
{
    auto *orders = ctrl<PobahanController>();
    return pickers::document(
        QStringLiteral("Pilih PO Bahan"), QStringLiteral("PO"), PartyKeys::supplier(), orders,
        [orders](const QString &text) { startDetached(orders->selectData(text), "order search"); },
        std::move(nobukti), purchase, QStringLiteral("NO_PO"));
}
} // namespace

PilihPobahan::PilihPobahan(QString nobukti, BelibahanController *controller, QWidget *parent)
    : RowPicker(orderPicker(std::move(nobukti), controller), parent)
{
}
