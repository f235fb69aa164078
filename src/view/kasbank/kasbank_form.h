#pragma once
#include "view/document/document_form.h"

class KasbankController;

// The columns of one voucher line: its number, the account number, then its
// name, description and amount, which can be typed.
struct AddKasbankCard
{
    static QList<LineColumn> columns();
};

// "Tambah Kas Masuk" / "Edit Kas Masuk" and their twins: number and date,
// the cash or bank account ("Cash#", picked; "Cash-Nm"), the note, the
// account search, the lines and their total.
class KasbankFormScreen : public DocumentFormScreen
{
    Q_OBJECT
public:
    KasbankFormScreen(KasbankController *controller, bool isEdit, Row row);
};
