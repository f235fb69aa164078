#pragma once
#include "core/row.h"
#include "model/document_kind.h"

#include <QAbstractTableModel>
#include <optional>

// One line of a document: a value per field of its schema.
struct LineValue
{
    std::optional<QString> text;  // Text fields
    std::optional<double> number; // number fields (a Product is computed, not kept)
    QString unreadable;           // a typed number that could not be read, as typed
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
    // A number cell's value (a Product computed); none when unset or unreadable.
    std::optional<double> number(int line, int field) const;
    std::optional<double> number(int line, const QString &field) const
    {
        return number(line, this->field(field));
    }
    bool isInvalid(int line, int field) const;

    // The text typed into a cell: a Text field stores it, a Quantity is read
    // strictly ("2,5" is 2.5), a Money field as rupiah or a plain number. A
    // number that cannot be read is kept as typed and marks the cell; the
    // save refuses it. A Product cannot be typed.
    void setText(int line, int field, const QString &text);
    void setNumber(int line, int field, std::optional<double> value);

    // The sum named by the schema (0 for an unknown name).
    double sum(const QString &name) const;
    // every typed number readable, every amount and sum finite
    bool isReadable() const;

    void append(Line line);
    void removeLine(int line);
    void clear();
    void replace(QList<Line> lines);

    // A new line copying an offered item's row.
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
    Line emptyLine() const;
    LineSchema m_schema;
    QList<Line> m_lines;
};
