#pragma once
#include "core/money.h"
#include "core/row.h"
#include "model/document_kind.h"

#include <QAbstractTableModel>
#include <optional>

// One line of a document: a value per field of its schema.
struct LineValue
{
    std::optional<QString> text;    // Text fields
    std::optional<double> quantity; // Quantity fields
    std::optional<Money> amount;    // Money fields, and a Product as its factors give it
    // a Money field's value as the server sent it, where it has more decimals
    // than the sen: its products come from it, and it is sent back as it
    // came, until the cell is changed
    std::optional<QString> exact;
    QString unreadable; // a typed number that could not be read, as typed
};

struct Line
{
    std::optional<int> id; // NO_ID of the item or of the stored line; never sent
    QList<LineValue> values;
};

// The lines of the document being entered (its cart), owned by its
// controller. Typing into a cell goes through setText: the text is read for
// the field's type, an unreadable number keeps its text and marks the cell,
// and the totals follow at once. The form's editors only show and type.
class DocumentLines : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Roles { InvalidRole = Qt::UserRole + 1 };

    explicit DocumentLines(const LineSchema &schema, QObject *parent = nullptr);
    const LineSchema &schema() const { return m_schema; }
    int field(const QString &name) const { return m_schema.indexOf(name); }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : size(); }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_schema.fields.size());
    }
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    int size() const { return int(m_lines.size()); }
    bool isEmpty() const { return m_lines.isEmpty(); }
    const Line &at(int line) const { return m_lines.at(line); }
    const QList<Line> &all() const { return m_lines; }

    // A cell's text as shown: a text as stored, a number in its plain form
    // (formatting is the form's), an unreadable number as it was typed.
    QString text(int line, int field) const;
    std::optional<QString> textValue(int line, const QString &field) const;
    // A Quantity cell's value; none when unset, unreadable or not a quantity.
    std::optional<double> quantity(int line, int field) const;
    std::optional<double> quantity(int line, const QString &field) const
    {
        return quantity(line, this->field(field));
    }
    // A Money cell's amount, or a Product's (its amount times its quantity,
    // rounded to the sen once); none when unset, unreadable, past what an
    // amount holds, or not an amount.
    std::optional<Money> amount(int line, int field) const;
    std::optional<Money> amount(int line, const QString &field) const
    {
        return amount(line, this->field(field));
    }
    bool isInvalid(int line, int field) const;

    // The text typed into a cell: a Text field stores it, a Quantity is read
    // strictly ("2,5" is 2.5), a Money field as an amount is typed
    // (Money::typed). A number that cannot be read is kept as typed and marks
    // the cell; the save refuses it. A Product cannot be typed.
    void setText(int line, int field, const QString &text);
    void setQuantity(int line, int field, std::optional<double> value);
    void setAmount(int line, int field, std::optional<Money> value);

    // The sums named by the schema, over a Quantity field or over an amount
    // (exact; none when it leaves what an amount holds). An unknown name, or
    // a sum of the other kind, gives 0.
    double quantitySum(const QString &name) const;
    std::optional<Money> amountSum(const QString &name) const;
    // The text a sum is sent as: plain decimal with a decimal point.
    QString sentSum(const QString &name) const;
    // every typed number readable, every quantity finite, every amount and sum within range
    bool isReadable() const;

    void append(Line line);
    void removeLine(int line);
    void clear();
    void replace(QList<Line> lines);

    // A new line copying an offered item's row. An amount with more decimals
    // than the sen is kept as sent (see LineValue::exact), as in a stored line.
    Line fromItem(const Row &item) const;
    // A stored line row read back; throws RowFormatError when a value has the
    // wrong type or a number cannot be read.
    Line fromStored(const Row &row) const;
    // What each line sends: value name -> text (numbers in plain decimal with
    // a decimal point, an absent value as the empty text).
    QList<DocumentValues> values() const;

signals:
    // a total may have changed (a number typed, a line added or removed)
    void totalsChanged();

private:
    void cellChanged(int line, int field);
    // each Product of the line from its factors
    void computeProducts(Line &line) const;
    // a number set as it is (a Quantity or a Money field, by type)
    template <typename T>
    void setValue(int line, int field, LineField::Type type, std::optional<T> LineValue::*slot,
                  std::optional<T> value);
    const LineSum *findSum(const QString &name) const;
    Line emptyLine() const;
    LineSchema m_schema;
    QList<Line> m_lines;
};
