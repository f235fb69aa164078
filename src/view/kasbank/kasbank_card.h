#pragma once
#include "view/document/register_screen.h"

struct CashBook;

// The card of a voucher, the same in the four books: date and number, the
// note under "Dari/Kepada", the amount, then "Edit" and delete (or the
// posted mark).
struct OrderPenjualanCard
{
    static RegisterLook look(const CashBook &book, std::function<Screen *(bool isEdit, const Row &row)> form);
};
