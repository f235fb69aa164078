#include "view/surat/pilih_so.h"
#include "controller/so_controller.h"
#include "controller/surat_controller.h"
#include "core/registry.h"
#include "core/task_util.h"
#include "view/document/pickers.h"

namespace {
PickerKind orderPicker(QString selectedNo, SuratController *note)
{
    auto *orders = ctrl<SoController>();
    return pickers::document(
        QStringLiteral("Pilih Sales Order"), QStringLiteral("SO"), PartyKeys::customer(), orders,
        [orders](const QString &text) { startDetached(orders->selectData(text), "order search"); },
        std::move(selectedNo), note, QStringLiteral("NO_SO"));
}
} // namespace

PilihSo::PilihSo(QString selectedNo, SuratController *controller, QWidget *parent)
    : RowPicker(orderPicker(std::move(selectedNo), controller), parent)
{
}
