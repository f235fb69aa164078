#include "view/jual/pilih_surat.h"
#include "controller/jual_controller.h"
#include "controller/surat_controller.h"
#include "core/registry.h"
#include "core/task_util.h"
#include "view/document/pickers.h"

namespace {
PickerKind notePicker(QString selectedNo, JualController *sale)
{
    auto *notes = ctrl<SuratController>();
    return pickers::document(
        QStringLiteral("Pilih Surat Jalan"), QStringLiteral("SJ"), PartyKeys::customer(), notes,
        [notes](const QString &text) { startDetached(notes->selectData(text), "delivery note search"); },
        std::move(selectedNo), sale, QStringLiteral("NO_SJ"));
}
} // namespace

PilihSurat::PilihSurat(QString selectedNo, JualController *controller, QWidget *parent)
    : RowPicker(notePicker(std::move(selectedNo), controller), parent)
{
}
