#include "view/belibahan/data_belibahan_screen.h"
#include "controller/belibahan_controller.h"
#include "core/registry.h"
#include "view/belibahan/add_belibahan_screen.h"

RegisterLook BelibahanCard::look()
{
    RegisterLook l;
    l.title = QStringLiteral("Pembelian Bahan");
    l.lightAppBar = true;
    l.middleCaption = QStringLiteral("Dari/Kepada");
    l.middleKey = QStringLiteral("NAMAS");
    l.amountPrefix = QStringLiteral("Jumlah : ");
    l.amount = [](const Row &r) { return look::rowRupiah(r, QStringLiteral("NETT")); };
    l.form = [](bool isEdit, const Row &row) -> Screen * { return new AddBelibahanScreen(isEdit, row); };
    return l;
}

DataBelibahanScreen::DataBelibahanScreen()
    : DocumentRegisterScreen(ctrl<BelibahanController>(), BelibahanCard::look())
{
}
