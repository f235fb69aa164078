#include "view/document/pickers.h"
#include "controller/document_controller.h"
#include "controller/master_data_controller.h"
#include "controller/transaction_controller.h"
#include "core/task_util.h"

using namespace Qt::StringLiterals;

namespace {
void copyInto(DocumentController *form, const Row &row, const QStringList &keys)
{
    for (const QString &key : keys)
        if (TextField *f = form->field(key))
            f->setText(rowText(row, key));
}

// the register rows of a document kind, known as the register knows them
PickerKind documentsOf(QString title, DocumentController *source, std::function<void(const QString &)> search,
                       QString selectedNo)
{
    PickerKind k;
    k.title = std::move(title);
    k.source = source;
    k.rows = [source] { return source->rows(); };
    k.search = std::move(search);
    k.preselectKey = u"NO_BUKTI"_s;
    k.preselectValue = std::move(selectedNo);
    return k;
}
} // namespace

namespace pickers {
PickerKind party(const PartyKeys &party, MasterDataController *source, QString selectedName,
                 DocumentController *form, const PartyColumns &columns)
{
    PickerKind k;
    k.title = u"Pilih "_s + party.caption;
    const auto width = [&columns](int i) { return columns.stretch.value(i, 1); };
    const QString nameTitle = columns.nameTitle.isEmpty() ? u"Nama "_s + party.caption : columns.nameTitle;
    k.columns = {{u"No."_s, u"NO_ID"_s, width(0)},
                 {u"Kode "_s + party.caption, party.codeKey, width(1)},
                 {nameTitle, party.nameKey, width(2)},
                 {u"Kota"_s, u"KOTA"_s, width(3)},
                 {u"Alamat"_s, u"ALAMAT"_s, width(4)}};
    k.source = source;
    k.rows = [source] { return source->list(); };
    k.search = [source](const QString &text) { startDetached(source->search(text), "party search"); };
    k.preselectKey = party.nameKey;
    k.preselectValue = std::move(selectedName);
    const QStringList copied{party.codeKey, party.nameKey, u"KOTA"_s, u"ALAMAT"_s};
    k.onSave = [form, copied](const Row &row) { copyInto(form, row, copied); };
    return k;
}

PickerKind document(QString title, const QString &numberCaption, const PartyKeys &party,
                    DocumentController *source, std::function<void(const QString &)> search,
                    QString selectedNo, DocumentController *form, QString referenceField)
{
    PickerKind k = documentsOf(std::move(title), source, std::move(search), std::move(selectedNo));
    k.columns = {{u"No."_s, u"NO_ID"_s, 1},
                 {u"No "_s + numberCaption, u"NO_BUKTI"_s, 4},
                 {u"Tanggal "_s + numberCaption, u"TGL"_s, 4},
                 {u"Jatuh Tempo"_s, u"JTEMPO"_s, 4},
                 {u"Kode "_s + party.caption, party.codeKey, 3},
                 {u"Nama "_s + party.caption, party.nameKey, 5},
                 {u"Kota"_s, u"KOTA"_s, 2},
                 {u"Alamat"_s, u"ALAMAT"_s, 6},
                 {u"Keterangan"_s, u"NOTES"_s, 4}};
    const QStringList copied{party.codeKey, party.nameKey, u"KOTA"_s, u"ALAMAT"_s, u"NOTES"_s};
    k.onSave = [form, referenceField, copied](const Row &row) {
        if (TextField *f = form->field(referenceField))
            f->setText(rowText(row, u"NO_BUKTI"_s));
        copyInto(form, row, copied);
    };
    k.returnsRow = true;
    return k;
}

PickerKind referenced(QString title, const PartyKeys &party, DocumentController *source,
                      std::function<void(const QString &)> search, QString selectedNo,
                      TransactionController *form)
{
    PickerKind k = documentsOf(std::move(title), source, std::move(search), std::move(selectedNo));
    k.columns = {{u"No Bukti"_s, u"NO_BUKTI"_s, 2},
                 {u"Kode "_s + party.caption, party.codeKey, 2},
                 {u"Nama "_s + party.caption, party.nameKey, 3}};
    k.onSave = [form, party](const Row &row) {
        form->referenceController.setText(rowText(row, u"NO_BUKTI"_s));
        form->codeController.setText(rowText(row, party.codeKey));
        form->nameController.setText(rowText(row, party.nameKey));
    };
    return k;
}
} // namespace pickers
