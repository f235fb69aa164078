#include "view/kasbank/kasbank_card.h"
#include "model/model_kasbank.h"

RegisterLook OrderPenjualanCard::look(const CashBook &book, std::function<Screen *(bool, const Row &)> form)
{
    RegisterLook l;
    l.title = book.title;
    l.middleCaption = QStringLiteral("Dari/Kepada");
    l.middleKey = QStringLiteral("KET");
    l.amountPrefix = QStringLiteral("Jumlah : ");
    l.amount = [](const Row &r) { return look::rowRupiah(r, QStringLiteral("JUMLAH")); };
    l.deleteIconOnly = true;
    l.form = std::move(form);
    return l;
}
