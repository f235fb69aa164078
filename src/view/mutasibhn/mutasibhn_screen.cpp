#include "view/mutasibhn/mutasibhn_screen.h"
#include "controller/mutasibhn_controller.h"
#include "core/registry.h"
#include "view/mutasibhn/add_mutasibhn_screen.h"

RegisterLook stockLook(const QString &title, std::function<Screen *(bool isEdit, const Row &row)> form)
{
    RegisterLook l;
    l.title = title;
    l.middleCaption = QStringLiteral("Keterangan/Notes");
    l.middleKey = QStringLiteral("NOTES");
    l.amountPrefix = QStringLiteral("Total QTY: ");
    l.amount = [](const Row &r) { return rowText(r, QStringLiteral("TOTAL_QTY")); };
    l.stretch = {3, 3, 2};
    l.deleteIconOnly = true;
    l.form = std::move(form);
    return l;
}

RegisterLook MutasibhnCard::look()
{
    return stockLook(QStringLiteral("Koreksi Stok Bahan"), [](bool isEdit, const Row &row) -> Screen * {
        return new AddMutasibhnScreen(isEdit, row);
    });
}

MutasibhnScreen::MutasibhnScreen()
    : DocumentRegisterScreen(ctrl<MutasibhnController>(), MutasibhnCard::look())
{
}
