#pragma once
#include "view/kasbank/kasbank_form.h"

// the line card of a voucher of cash payments
using AddKasKeluarCard = AddKasbankCard;

// "Tambah Kas Keluar" / "Edit Kas Keluar".
class AddKasKeluarScreen : public KasbankFormScreen
{
    Q_OBJECT
public:
    explicit AddKasKeluarScreen(bool isEdit = false, Row data = Row());
};
