#include "view/belibahan/data_belibahan_screen.h"
#include "controller/belibahan_controller.h"
#include "core/registry.h"
#include "view/belibahan/add_belibahan_screen.h"
#include "view/document/document_hooks.h"

RegisterLook BelibahanCard::look()
{
    RegisterLook l;
    l.title = QStringLiteral("Pembelian Bahan");
    l.lightAppBar = true;
    l.middleCaption = QStringLiteral("Dari/Kepada");
    l.middleKey = QStringLiteral("NAMAS");
    l.amountPrefix = QStringLiteral("Jumlah : ");
    l.amount = [](const Row &r) { return rowRupiah(r, QStringLiteral("NETT")); };
    return l;
}

namespace {
RegisterKind belibahanRegister()
{
    auto *c = ctrl<BelibahanController>();
    RegisterKind k;
    k.look = BelibahanCard::look();
    k.hooks = documentRegisterHooks(c);
    k.hooks.remove = [c](QString number) { return c->deleteBelibahan(std::move(number)); };
    k.hooks.form = [](bool isEdit, const Row &row) -> Screen * { return new AddBelibahanScreen(isEdit, row); };
    return k;
}
}

DataBelibahanScreen::DataBelibahanScreen() : DocumentRegisterScreen(belibahanRegister()) {}
