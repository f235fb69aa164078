#pragma once
#include "view/document/row_picker.h"

#include <optional>

class KasbankController;

// "Pilih Account": the cash accounts for a cash book, the bank accounts for a
// bank book. "Simpan" writes the picked account's number and name into the
// voucher's "Cash#" and "Cash-Nm"; the account numbered acno shows chosen.
class PilihAccount : public RowPicker
{
    Q_OBJECT
public:
    PilihAccount(std::optional<QString> acno, KasbankController *controller, QWidget *parent = nullptr);
    QSize sizeHint() const override;
};
