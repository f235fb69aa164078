#pragma once
#include "view/kasbank/kasbank_form.h"

// the line card of a voucher of cash receipts
using AddKasMasukCard = AddKasbankCard;

// "Tambah Kas Masuk" / "Edit Kas Masuk".
class AddKasMasukScreen : public KasbankFormScreen
{
    Q_OBJECT
public:
    explicit AddKasMasukScreen(bool isEdit = false, Row data = Row());
};
