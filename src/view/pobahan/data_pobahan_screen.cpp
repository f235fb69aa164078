#include "view/pobahan/data_pobahan_screen.h"
#include "controller/pobahan_controller.h"
#include "core/registry.h"
#include "view/document/document_hooks.h"
#include "view/pobahan/add_pobahan_screen.h"

RegisterLook PobahanCard::look()
{
    RegisterLook l;
    l.title = QStringLiteral("Purchase Order Bahan");
    l.middleCaption = QStringLiteral("Dari/Kepada");
    l.middleKey = QStringLiteral("NAMAS");
    l.amountPrefix = QStringLiteral("Jumlah : ");
    l.amount = [](const Row &r) { return rowRupiah(r, QStringLiteral("TOTAL")); };
    return l;
}

namespace {
RegisterKind pobahanRegister()
{
    auto *c = ctrl<PobahanController>();
    RegisterKind k;
    k.look = PobahanCard::look();
    k.hooks = documentRegisterHooks(c);
    k.hooks.remove = [c](QString number) { return c->deletePobahan(std::move(number)); };
    k.hooks.form = [](bool isEdit, const Row &row) -> Screen * { return new AddPobahanScreen(isEdit, row); };
    return k;
}
}

DataPobahanScreen::DataPobahanScreen() : DocumentRegisterScreen(pobahanRegister()) {}
