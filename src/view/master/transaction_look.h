#pragma once
#include "view/master/master_form_screen.h"
#include "view/master/master_list_screen.h"

class DialogContent;
class TransactionController;

// What tells one kind of transaction's screens from another: its title
// ("Data " + title over the register, "Tambah " or "Edit " + title over the
// form), the caption of the document it refers to and of its party.
struct TransactionLook
{
    QString title;     // "Transaksi Hutang Bahan"
    QString reference; // "No Beli"
    QString party;     // "Supplier"
};

namespace transactions {
// The register: "No", then the number, the date and the document as the
// server gives them, the party's code and name, the amount as its text, and
// the edit and delete icons (widths 1 : 2 : 3 : 2 : 3 : 4 : 3 : 2).
MasterListSpec list(TransactionController *c, const TransactionLook &look,
                    std::function<Screen *(bool isEdit, const Row &row)> makeForm);
// The form: "No Bukti" beside "Tanggal" (picked), the document (a tap opens
// its picker, made with the number to show chosen) beside the party's code,
// the party's name (both picked only), "Total" and "Notes".
MasterFormSpec form(TransactionController *c, const TransactionLook &look,
                    std::function<DialogContent *(const QString &selectedNo)> picker);
} // namespace transactions
