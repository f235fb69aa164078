#pragma once
#include "view/kasbank/kasbank_form.h"

// the line card of a voucher of bank payments
using AddBankKeluarCard = AddKasbankCard;

// "Tambah Bank Keluar" / "Edit Bank Keluar".
class AddBankKeluarScreen : public KasbankFormScreen
{
    Q_OBJECT
public:
    explicit AddBankKeluarScreen(bool isEdit = false, Row data = Row());
};
