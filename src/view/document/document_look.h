#pragma once
#include "core/money.h"
#include "core/row.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class DialogContent;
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

// Whose a document is, as its forms and pickers show it: "Supplier" with
// KODES and NAMAS, or "Customer" with KODEC and NAMAC.
struct PartyKeys
{
    QString caption;
    QString codeKey;
    QString nameKey;
    static PartyKeys supplier()
    {
        return {QStringLiteral("Supplier"), QStringLiteral("KODES"), QStringLiteral("NAMAS")};
    }
    static PartyKeys customer()
    {
        return {QStringLiteral("Customer"), QStringLiteral("KODEC"), QStringLiteral("NAMAC")};
    }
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

// The header of a document whose party is picked: number and date; the
// party's code (typed when adding) and due date; its name, address and town
// (picked only); notes. A tap on the code opens the party's picker, made with
// the name to show chosen (none while no code is filled in).
QList<FormField> partyHeader(DocumentController *c, const PartyKeys &party,
                             std::function<DialogContent *(const QString &selectedName)> picker);
// The party's code: typed when adding, and a tap opens the party's picker,
// made with the name to show chosen (none while no code is filled in).
FormField partyCode(DocumentController *c, const PartyKeys &party, int row,
                    std::function<DialogContent *(const QString &selectedName)> picker);
// The header of a document filled from another: number and date; the other
// document's number in referenceField (typed when adding) and due date; the
// party's code and name; address; town; notes. A tap on the reference opens
// the picker; the row it closes with is imported, not awaited.
QList<FormField> referenceHeader(DocumentController *c, const QString &referenceLabel,
                                 const QString &referenceField, const PartyKeys &party,
                                 std::function<DialogContent *()> picker,
                                 std::function<QCoro::Task<void>(Row)> import);

LineColumn lineNumber();
LineColumn column(const QString &title, int stretch, const QString &field, Show show, bool editable,
                  const QString &hint = {});

// The columns of a priced item line: "No.", code, name, "Satuan",
// "Keterangan", "Harga", "Qty", "Total" (widths 1, 3, 4, 1, 3, 2, 1, 3).
// Price and quantity are typed; name, unit and note where textsTyped.
QList<LineColumn> pricedItemColumns(const QString &codeTitle, const QString &codeKey,
                                    const QString &nameTitle, const QString &nameKey, bool textsTyped);

// The materials search of the purchasing forms (code and name; unit optional).
ItemSearch materials(bool showsUnit = false);
// The goods search of the sales order form (code and name).
ItemSearch goods();

// What tells one kind of payment form from another (a payment whose lines
// settle purchases, or sales).
struct SettlementTexts
{
    QString addTitle;
    QString editTitle;
    QString successMessage;
};
// The columns of a payment line: "No.", the settled document (shown from
// settledKey under "No Beli"), then its note, its total and the amount paid,
// which can be typed.
QList<LineColumn> settledColumns(const QString &settledKey);
// The form of a payment: number, date and the party's code (its picker);
// its name, address and town (picked only); notes (shown only); the lines
// found by the settled documents' numbers, ordered by the text of their
// totals, shown as plain decimal amounts; "Total : " and "Bayar : ".
FormLook settlementForm(DocumentController *c, const PartyKeys &party, SettlementTexts texts,
                        const QString &settledKey,
                        std::function<DialogContent *(const QString &selectedName)> picker);

// The card of a document with a party: its date and number, "Dari/Kepada"
// over the party's name, and "Jumlah : " with the amount column as rupiah.
RegisterLook partyCard(const QString &title, const QString &nameKey, const QString &amountKey);

// The card value of a money column as rupiah ("Rp 0" when missing).
QString rowRupiah(const Row &row, const QString &key);
// "Qty : " over the quantities and "Total : " over the amounts.
QList<FormTotal> quantityAndMoney();

// A line value or a total as the form shows it: a quantity with its decimal
// point ("2.0"), an amount in rupiah ("Rp 1.500"); "-" for one that cannot be
// shown (an amount past what an amount holds).
QString shown(double quantity);
QString shown(const std::optional<Money> &amount);
} // namespace look
