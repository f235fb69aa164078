#include "view/thutbahan/pilih_belibahan.h"
#include "controller/belibahan_controller.h"
#include "controller/thutbahan_controller.h"
#include "core/registry.h"
#include "core/task_util.h"
#include "view/document/pickers.h"

PilihBelibahan::PilihBelibahan(QString nobukti, ThutbahanController *controller, QWidget *parent)
    : RowPicker(pickers::referenced(
                    QStringLiteral("Pilih Beli Bahan"), PartyKeys::supplier(), ctrl<BelibahanController>(),
                    [](const QString &text) {
                        startDetached(ctrl<BelibahanController>()->selectData(text), "purchase search");
                    },
                    std::move(nobukti), controller),
                parent)
{
}
