#include "view/surat/data_surat_screen.h"
#include "controller/surat_controller.h"
#include "core/registry.h"
#include "view/surat/add_surat_screen.h"

RegisterLook SuratCard::look()
{
    // the card shows the total quantity, written as rupiah like every card amount
    RegisterLook l =
        look::partyCard(QStringLiteral("Surat Jalan"), QStringLiteral("NAMAC"), QStringLiteral("TOTAL_QTY"));
    l.form = [](bool isEdit, const Row &row) -> Screen * { return new AddSuratScreen(isEdit, row); };
    return l;
}

DataSuratScreen::DataSuratScreen() : DocumentRegisterScreen(ctrl<SuratController>(), SuratCard::look()) {}
