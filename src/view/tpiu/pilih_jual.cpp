#include "view/tpiu/pilih_jual.h"
#include "controller/jual_controller.h"
#include "controller/tpiu_controller.h"
#include "core/registry.h"
#include "core/task_util.h"
#include "view/document/pickers.h"

PilihJual::PilihJual(QString selectedNo, TpiuController *controller, QWidget *parent)
    : RowPicker(pickers::referenced(
                    QStringLiteral("Pilih Penjualan"), PartyKeys::customer(), ctrl<JualController>(),
                    [](const QString &text) {
                        startDetached(ctrl<JualController>()->selectData(text), "sale search");
                    },
                    std::move(selectedNo), controller),
                parent)
{
}
