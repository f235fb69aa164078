#include "view/document/document_look.h"
#include "config/animated_dialog.h"
#include "config/config.h"
#include "controller/document_controller.h"
#include "core/task_util.h"
#include "view/document/document_form.h"
#include "view/widget/date_picker.h"

#include <algorithm>
#include <cmath>

QString ItemSearch::cell(const Row &item, const QString &key) const
{
    if (!decimalKeys.contains(key))
        return rowText(item, key);
    const QJsonValue v = item.value(key);
    if (v.isUndefined() || v.isNull())
        return Money().decimalText();
    const std::optional<Money> m = Money::fromJson(v);
    return m ? m->decimalText() : rowText(item, key);
}

QList<int> suggestItems(const Rows &items, const ItemSearch &search, const QString &typed)
{
    QList<int> hits;
    if (typed.isEmpty())
        return hits;
    for (int i = 0; i < items.size(); ++i)
        if (rowText(items[i], search.codeKey).startsWith(typed, Qt::CaseInsensitive))
            hits.append(i);
    std::stable_sort(hits.begin(), hits.end(), [&](int a, int b) {
        return search.cell(items[a], search.nameKey) < search.cell(items[b], search.nameKey);
    });
    if (hits.size() > 5)
        hits.resize(5);
    return hits;
}

namespace look {
FormField text(const QString &label, TextField *field, FormField::ReadOnly readOnly, int row, int stretch)
{
    FormField f;
    f.label = label;
    f.field = field;
    f.readOnly = readOnly;
    f.row = row;
    f.stretch = stretch;
    return f;
}

FormField number(DocumentController *c, int row)
{
    FormField f =
        text(QStringLiteral("No. Bukti"), c->nobuktiController, FormField::ReadOnly::WhenEditing, row);
    f.isNumber = true;
    return f;
}

FormField date(DocumentController *c, int row)
{
    FormField f = text(QStringLiteral("Tanggal"), c->tglController, FormField::ReadOnly::Always, row);
    f.icon = QStringLiteral("ic_tanggal");
    f.onTap = [c](DocumentFormScreen *form) { pickDate(form, c->tgl(), [c](QDate d) { c->setTgl(d); }); };
    return f;
}

FormField dueDate(DocumentController *c, int row)
{
    FormField f = text(QStringLiteral("Jatuh Tempo"), c->jtempoController, FormField::ReadOnly::Always, row);
    f.icon = QStringLiteral("ic_tanggal");
    f.onTap = [c](DocumentFormScreen *form) {
        pickDate(form, c->jtempo(), [c](QDate d) { c->setJtempo(d); });
    };
    return f;
}

FormField partyCode(DocumentController *c, const PartyKeys &party, int row,
                    std::function<DialogContent *(const QString &selectedName)> picker)
{
    FormField code = text(QStringLiteral("Kode ") + party.caption, c->field(party.codeKey),
                          FormField::ReadOnly::WhenEditing, row);
    code.hint = QStringLiteral("Cari Supplier");
    code.icon = QStringLiteral("ic_search");
    TextField *codeField = c->field(party.codeKey);
    TextField *nameField = c->field(party.nameKey);
    code.onTap = [codeField, nameField, picker = std::move(picker)](DocumentFormScreen *form) {
        showAnimatedDialog(form, picker(codeField->text().isEmpty() ? QString() : nameField->text()));
    };
    return code;
}

QList<FormField> partyHeader(DocumentController *c, const PartyKeys &party,
                             std::function<DialogContent *(const QString &selectedName)> picker)
{
    using RO = FormField::ReadOnly;
    const FormField code = partyCode(c, party, 1, std::move(picker));
    FormField name = text(QStringLiteral("Nama ") + party.caption, c->field(party.nameKey), RO::Always, 2);
    name.icon = QStringLiteral("ic_user_warna");
    return {number(c, 0),
            date(c, 0),
            code,
            dueDate(c, 1),
            name,
            text(QStringLiteral("Alamat"), c->field(QStringLiteral("ALAMAT")), RO::Always, 3),
            text(QStringLiteral("Kota"), c->field(QStringLiteral("KOTA")), RO::Always, 4),
            text(QStringLiteral("Notes"), c->field(QStringLiteral("NOTES")), RO::Never, 5)};
}

QList<FormField> referenceHeader(DocumentController *c, const QString &referenceLabel,
                                 const QString &referenceField, const PartyKeys &party,
                                 std::function<DialogContent *()> picker,
                                 std::function<QCoro::Task<void>(Row)> import)
{
    using RO = FormField::ReadOnly;
    FormField reference = text(referenceLabel, c->field(referenceField), RO::WhenEditing, 1);
    reference.hint = QStringLiteral("Cari Disini");
    reference.icon = QStringLiteral("ic_search");
    reference.onTap = [picker = std::move(picker), import = std::move(import)](DocumentFormScreen *form) {
        showAnimatedDialog_withCallBack(
            form, picker(),
            [import](const QVariant &row) { startDetached(import(row.value<Row>()), "document import"); },
            false);
    };
    return {number(c, 0),
            date(c, 0),
            reference,
            dueDate(c, 1),
            text(QStringLiteral("Kode ") + party.caption, c->field(party.codeKey), RO::WhenEditing, 2, 2),
            text(QStringLiteral("Nama ") + party.caption, c->field(party.nameKey), RO::Always, 2, 3),
            text(QStringLiteral("Alamat"), c->field(QStringLiteral("ALAMAT")), RO::Always, 3),
            text(QStringLiteral("Kota"), c->field(QStringLiteral("KOTA")), RO::Always, 4),
            text(QStringLiteral("Notes"), c->field(QStringLiteral("NOTES")), RO::Never, 5)};
}

FormField blank(int row)
{
    FormField f;
    f.row = row;
    f.blank = true;
    return f;
}

LineColumn lineNumber()
{
    return {QStringLiteral("No."), 1, QString(), Show::Text, false, QString()};
}

LineColumn column(const QString &title, int stretch, const QString &field, Show show, bool editable,
                  const QString &hint)
{
    return {title, stretch, field, show, editable, hint};
}

QList<LineColumn> pricedItemColumns(const QString &codeTitle, const QString &codeKey,
                                    const QString &nameTitle, const QString &nameKey, bool textsTyped)
{
    const auto typedText = [textsTyped](const QString &hint) { return textsTyped ? hint : QString(); };
    return {
        lineNumber(),
        column(codeTitle, 3, codeKey, Show::Text, false),
        column(nameTitle, 4, nameKey, Show::Text, textsTyped, typedText(QStringLiteral("Nama Bahan"))),
        column(QStringLiteral("Satuan"), 1, QStringLiteral("SATUAN"), Show::Text, textsTyped,
               typedText(QStringLiteral("Satuan"))),
        column(QStringLiteral("Keterangan"), 3, QStringLiteral("KET"), Show::Text, textsTyped,
               typedText(QStringLiteral("Keterangan"))),
        column(QStringLiteral("Harga"), 2, QStringLiteral("HARGA"), Show::Money, true,
               QStringLiteral("Rp 0")),
        column(QStringLiteral("Qty"), 1, QStringLiteral("QTY"), Show::Quantity, true, QStringLiteral("Qty")),
        column(QStringLiteral("Total"), 3, QStringLiteral("TOTAL"), Show::Money, false)};
}

namespace {
ItemSearch itemSearch(const QString &codeKey, const QString &nameKey)
{
    ItemSearch s;
    s.codeKey = codeKey;
    s.nameKey = nameKey;
    s.shown = {s.codeKey, s.nameKey};
    s.stretch = {3, 4};
    return s;
}
} // namespace

ItemSearch materials(bool showsUnit)
{
    ItemSearch s = itemSearch(QStringLiteral("KD_BHN"), QStringLiteral("NA_BHN"));
    if (showsUnit) {
        s.shown << QStringLiteral("SATUAN");
        s.stretch << 2;
    }
    return s;
}

ItemSearch goods()
{
    return itemSearch(QStringLiteral("KD_BRG"), QStringLiteral("NA_BRG"));
}

QList<LineColumn> settledColumns(const QString &settledKey)
{
    return {lineNumber(), column(QStringLiteral("No Beli"), 3, settledKey, Show::Text, false),
            column(QStringLiteral("Notes"), 3, QStringLiteral("NOTES"), Show::Text, true,
                   QStringLiteral("Keterangan")),
            column(QStringLiteral("Total"), 3, QStringLiteral("TOTAL"), Show::Money, true,
                   QStringLiteral("Total")),
            column(QStringLiteral("Bayar"), 3, QStringLiteral("BAYAR"), Show::Money, true,
                   QStringLiteral("Bayar"))};
}

FormLook settlementForm(DocumentController *c, const PartyKeys &party, SettlementTexts texts,
                        const QString &settledKey,
                        std::function<DialogContent *(const QString &selectedName)> picker)
{
    using RO = FormField::ReadOnly;
    FormLook k;
    k.addTitle = std::move(texts.addTitle);
    k.editTitle = std::move(texts.editTitle);
    k.successMessage = std::move(texts.successMessage);
    k.fields = {number(c, 0),
                date(c, 0),
                partyCode(c, party, 0, std::move(picker)),
                blank(0),
                text(QStringLiteral("Nama ") + party.caption, c->field(party.nameKey), RO::Always, 1),
                text(QStringLiteral("Alamat"), c->field(QStringLiteral("ALAMAT")), RO::Always, 1),
                text(QStringLiteral("Kota"), c->field(QStringLiteral("KOTA")), RO::Always, 1),
                blank(1),
                text(QStringLiteral("Notes"), c->field(QStringLiteral("NOTES")), RO::Always, 2),
                blank(2),
                blank(2),
                blank(2)};
    k.columns = settledColumns(settledKey);
    k.totals = {{QStringLiteral("Total : "), QStringLiteral("sumTotal"), Show::Money},
                {QStringLiteral("Bayar : "), QStringLiteral("sumBayar"), Show::Money}};
    k.hasSearch = true;
    // the settled documents by number, ordered by the text of their totals, as amounts
    ItemSearch &s = k.search;
    s.codeKey = QStringLiteral("NO_BUKTI");
    s.nameKey = QStringLiteral("TOTAL");
    s.shown = {QStringLiteral("NO_BUKTI"), QStringLiteral("NOTES"), QStringLiteral("TOTAL"),
               QStringLiteral("BAYAR")};
    s.stretch = {1, 1, 1, 1};
    s.decimalKeys = {QStringLiteral("TOTAL"), QStringLiteral("BAYAR")};
    return k;
}

RegisterLook partyCard(const QString &title, const QString &nameKey, const QString &amountKey)
{
    RegisterLook l;
    l.title = title;
    l.middleCaption = QStringLiteral("Dari/Kepada");
    l.middleKey = nameKey;
    l.amountPrefix = QStringLiteral("Jumlah : ");
    l.amount = [amountKey](const Row &r) { return rowRupiah(r, amountKey); };
    return l;
}

QList<FormTotal> quantityAndMoney()
{
    return {{QStringLiteral("Qty : "), QStringLiteral("sumQty"), Show::Quantity},
            {QStringLiteral("Total : "), QStringLiteral("sumTotal"), Show::Money}};
}

QString rowRupiah(const Row &row, const QString &key)
{
    const QString text = rowText(row, key);
    return config::format_rupiah(text.isEmpty() ? QStringLiteral("0") : text);
}

QString shown(double quantity)
{
    return std::isfinite(quantity) ? document::decimalText(quantity) : QStringLiteral("-");
}

QString shown(const std::optional<Money> &amount)
{
    return amount ? amount->rupiah() : QStringLiteral("-");
}
} // namespace look
