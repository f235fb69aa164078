#include "view/hutbahan/data_hutbahan_screen.h"
#include "controller/hutbahan_controller.h"
#include "core/registry.h"
#include "view/hutbahan/add_hutbahan_screen.h"

RegisterLook HutbahanCard::look()
{
    RegisterLook l;
    l.title = QStringLiteral("Pembayaran Hutang Bahan");
    l.middleCaption = QStringLiteral("Dari/Kepada");
    l.middleKey = QStringLiteral("NAMAS");
    l.amountPrefix = QStringLiteral("Jumlah : ");
    l.amount = [](const Row &r) { return look::rowRupiah(r, QStringLiteral("TOTAL")); };
    l.deleteIconOnly = true;
    l.form = [](bool isEdit, const Row &row) -> Screen * { return new AddHutbahanScreen(isEdit, row); };
    return l;
}

DataHutbahanScreen::DataHutbahanScreen()
    : DocumentRegisterScreen(ctrl<HutbahanController>(), HutbahanCard::look())
{
}
