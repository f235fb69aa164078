#include "view/memo/memo_screen.h"
#include "controller/memo_controller.h"
#include "core/registry.h"
#include "view/memo/add_memo_screen.h"

RegisterLook MemoCard::look()
{
    RegisterLook l;
    l.title = QStringLiteral("Memorial");
    l.middleCaption = QStringLiteral("Keterangan");
    l.middleKey = QStringLiteral("KET");
    l.amountPrefix = QStringLiteral("Debet: ");
    l.amount = [](const Row &r) { return look::rowRupiah(r, QStringLiteral("DEBET")); };
    l.secondPrefix = QStringLiteral("Kredit: ");
    l.secondAmount = [](const Row &r) { return look::rowRupiah(r, QStringLiteral("KREDIT")); };
    l.stretch = {3, 3, 2, 2};
    l.deleteIconOnly = true;
    l.form = [](bool isEdit, const Row &row) -> Screen * { return new AddMemoScreen(isEdit, row); };
    return l;
}

MemoScreen::MemoScreen() : DocumentRegisterScreen(ctrl<MemoController>(), MemoCard::look()) {}
