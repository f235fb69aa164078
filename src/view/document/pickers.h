#pragma once
#include "view/document/document_look.h"
#include "view/document/row_picker.h"

class DocumentController;
class MasterDataController;
class TransactionController;

namespace pickers {
// How one form's copy of a party picker lays out its columns: the name
// column's header (empty: "Nama " + the party's caption) and the widths of
// "No.", code, name, town and address.
struct PartyColumns
{
    QString nameTitle;
    QList<int> stretch{1, 2, 4, 3, 6};
};

// "Pilih Supplier", "Pilih Customer": the party lookup's rows, searched on
// every keystroke; the one named selectedName shows chosen. "Simpan" writes
// its code, name, town and address into the form's header texts.
PickerKind party(const PartyKeys &party, MasterDataController *source, QString selectedName,
                 DocumentController *form, const PartyColumns &columns = {});

// "Pilih PO Bahan", "Pilih Sales Order", "Pilih Surat Jalan": the register
// rows of another kind (search starts its picker search), the document
// numbered selectedNo shown chosen. "Simpan" writes its number into the form's
// reference text, its party, town, address and notes into the header texts,
// and closes with the tapped row, whose lines the form then imports. The
// form's dates stay its own: its date fields show what is saved.
PickerKind document(QString title, const QString &numberCaption, const PartyKeys &party,
                    DocumentController *source, std::function<void(const QString &)> search,
                    QString selectedNo, DocumentController *form, QString referenceField);

// "Pilih Beli Bahan", "Pilih Penjualan": the register rows of the documents a
// transaction refers to (search starts their search), the one numbered
// selectedNo shown chosen. "Simpan" writes its number and its party's code
// and name into the transaction's form; the amount and the note are typed.
PickerKind referenced(QString title, const PartyKeys &party, DocumentController *source,
                      std::function<void(const QString &)> search, QString selectedNo,
                      TransactionController *form);
} // namespace pickers
