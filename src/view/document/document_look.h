#pragma once
#include "core/row.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class DocumentController;
class DocumentFormScreen;
class Screen;
class TextField;

// How a kind's register and form look; what they do comes from the kind's
// controller (gates, rows, lines, saves).

// What one kind of document register shows on its cards.
struct RegisterLook
{
    QString title;
    QString middleCaption; // over the middle column's value
    QString middleKey;     // the row key it shows
    QString amountPrefix;  // the right column's caption
    std::function<QString(const Row &)> amount;
    // a second amount in a fourth column, where the kind has one
    QString secondPrefix;
    std::function<QString(const Row &)> secondAmount;
    QList<int> stretch{1, 1, 1}; // the text columns' widths
    bool deleteIconOnly = false; // the delete control without its caption
    bool lightAppBar = false;    // a white app bar with a rule before the title
    // the add or edit form of the kind
    std::function<Screen *(bool isEdit, const Row &row)> form;
};

// One header field of a document form.
struct FormField
{
    enum class ReadOnly { Never, WhenEditing, Always };
    QString label;
    TextField *field = nullptr;
    ReadOnly readOnly = ReadOnly::Never;
    QString hint;
    QString icon; // base name of the field's icon, or empty
    int row = 0;  // fields of one row stand side by side
    int stretch = 1;
    bool blank = false;    // an empty cell that only keeps the columns in place
    bool isNumber = false; // the document number: read-only while a repair is pending
    // a tap, also on a read-only field (a picker, a date)
    std::function<void(DocumentFormScreen *)> onTap;
};

// How a value of a line or a total is shown.
enum class Show { Text, Quantity, Money };

// One column of the line table.
struct LineColumn
{
    QString title;
    int stretch = 1;
    QString field; // the line value shown; empty: the line's number
    Show show = Show::Text;
    bool editable = false;
    QString hint;
};

// One total under the lines: caption and the sum it shows.
struct FormTotal
{
    QString caption; // "Qty : "
    QString sum;     // "sumQty"
    Show show = Show::Quantity;
};

// The line search: offered items whose code begins with the typed text (case
// ignored), ordered by name, at most five; a pick adds a line.
struct ItemSearch
{
    QString codeKey;   // item row column matched
    QString nameKey;   // item row column ordered by (as the text it is shown with)
    QStringList shown; // the suggestion's cells
    QList<int> stretch;
    // columns shown, and ordered by, as amounts in plain decimal ("250000.0", "0.0" when absent)
    QStringList decimalKeys;
    // the text of an item's column in a suggestion
    QString cell(const Row &item, const QString &key) const;
};

// Positions in items of what the search offers for a typed text.
QList<int> suggestItems(const Rows &items, const ItemSearch &search, const QString &typed);

struct FormLook
{
    QString addTitle;
    QString editTitle;
    QString successMessage;
    QList<FormField> fields;
    QList<LineColumn> columns;
    QList<FormTotal> totals;
    bool titleSeparator = false; // a thin rule before the title
    bool hasSearch = false;
    ItemSearch search;
};

// Header fields and line columns that many kinds share.
namespace look {
FormField text(const QString &label, TextField *field, FormField::ReadOnly readOnly, int row,
               int stretch = 1);
FormField number(DocumentController *c, int row);
FormField date(DocumentController *c, int row);
FormField dueDate(DocumentController *c, int row);
// an empty cell of a header row
FormField blank(int row);

LineColumn lineNumber();
LineColumn column(const QString &title, int stretch, const QString &field, Show show, bool editable,
                  const QString &hint = {});

// The materials search of the purchasing forms (code and name; unit optional).
ItemSearch materials(bool showsUnit = false);

// The card value of a money column as rupiah ("Rp 0" when missing).
QString rowRupiah(const Row &row, const QString &key);
// A value shown as a line cell or a total shows it.
QString shown(Show show, double value);
} // namespace look
