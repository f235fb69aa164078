#pragma once
#include "view/kasbank/kasbank_form.h"

// the line card of a voucher of bank receipts
using AddBankMasukCard = AddKasbankCard;

// "Tambah Bank Masuk" / "Edit Bank Masuk".
class AddBankMasukScreen : public KasbankFormScreen
{
    Q_OBJECT
public:
    explicit AddBankMasukScreen(bool isEdit = false, Row data = Row());
};
