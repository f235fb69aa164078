#include "view/document/document_look.h"
#include "config/config.h"
#include "controller/document_controller.h"
#include "model/data_line.h"
#include "view/document/document_form.h"
#include "view/widget/date_picker.h"
#include "view/widget/live_number.h"

#include <algorithm>
#include <cmath>

QString ItemSearch::cell(const Row &item, const QString &key) const
{
    if (!decimalKeys.contains(key))
        return rowText(item, key);
    try {
        return document::decimalText(rowread::numberField(item, key).value_or(0.0));
    } catch (const RowFormatError &) {
        return rowText(item, key);
    }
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

ItemSearch materials(bool showsUnit)
{
    ItemSearch s;
    s.codeKey = QStringLiteral("KD_BHN");
    s.nameKey = QStringLiteral("NA_BHN");
    s.shown = {s.codeKey, s.nameKey};
    s.stretch = {3, 4};
    if (showsUnit) {
        s.shown << QStringLiteral("SATUAN");
        s.stretch << 2;
    }
    return s;
}

QString rowRupiah(const Row &row, const QString &key)
{
    const QString text = rowText(row, key);
    return config::format_rupiah(text.isEmpty() ? QStringLiteral("0") : text);
}

QString shown(Show show, double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("-");
    switch (show) {
    case Show::Quantity:
        return qtyText(value);
    case Show::Money:
        return config::format_rupiah(numberText(value));
    case Show::Text:
        break;
    }
    return numberText(value);
}
} // namespace look
