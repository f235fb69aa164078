#pragma once
#include "core/row.h"

#include <QDate>
#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What tells one kind of document from another: its number, its tables, its
// endpoints, the shape of its lines and the form keys of its posts in the
// order the server expects them.

// One value of a document line.
struct LineField
{
    enum class Type {
        Text,     // typed text, sent as typed
        Quantity, // a number typed as a number ("2,5" reads 2.5)
        Money,    // an amount in rupiah, exact to the sen
        Product,  // the amount left times the quantity right, rounded to the sen (a line's total)
    };
    QString name; // the value's name; line keys refer to it
    Type type = Type::Text;
    QString readKey;               // its column in a stored line row (empty: the name)
    QString itemKey;               // the column of an offered item a new line copies (empty: none)
    std::optional<double> initial; // a number of a new line that copies nothing
    bool zeroWhenAbsent = false;   // an absent number is sent as 0 (else as the empty text)
    int left = -1;                 // Product: positions of the two factors
    int right = -1;

    bool isNumber() const { return type != Type::Text; }
    QString storedKey() const { return readKey.isEmpty() ? name : readKey; }
};

// A total over the lines: the sum of one field.
struct LineSum
{
    QString name; // "sumQty", "sumTotal", ... (header keys refer to it)
    QString field;
};

struct LineSchema
{
    QList<LineField> fields;
    QList<LineSum> sums;
    // position of a field, -1 when the schema has none of that name
    int indexOf(const QString &name) const
    {
        for (int i = 0; i < fields.size(); ++i)
            if (fields[i].name == name)
                return i;
        return -1;
    }
};

// One key of a post and where its value comes from.
struct FormKey
{
    enum class From {
        Value,   // the header value (field or sum) or the line value named
        Number,  // the document number
        Rec,     // the line's position from 1
        Date,    // the document date, "yyyy-MM-dd"
        DueDate, // the due date, "yyyy-MM-dd"
        Period,  // the accounting period "MM/yyyy"
        Flag,    // the kind's flag
        User,    // the logged-in user name
    };
    QString key;
    From from = From::Value;
    QString name;   // Value: the value's name (empty: the key)
    QString column; // the stored column a header key fills (empty: the key)

    FormKey(const char *k) : key(QString::fromLatin1(k)) {}
    FormKey(QString k, From f = From::Value, QString n = {}) : key(std::move(k)), from(f), name(std::move(n))
    {
    }
    QString valueName() const { return name.isEmpty() ? key : name; }
    QString storedColumn() const { return column.isEmpty() ? key : column; }
    // the same key, filling a column of another name
    FormKey fills(const char *storedAs) const
    {
        FormKey k = *this;
        k.column = QString::fromLatin1(storedAs);
        return k;
    }
};
using FormKeys = QList<FormKey>;

// A text field of the header: its value name and the register column an
// opened document fills it from.
struct HeaderField
{
    QString name;
    QString column; // empty: the name
    HeaderField(const char *n) : name(QString::fromLatin1(n)) {}
    HeaderField(QString n, QString c = {}) : name(std::move(n)), column(std::move(c)) {}
    QString rowColumn() const { return column.isEmpty() ? name : column; }
};

// Whom a document is for, by the columns of its header row: a supplier, a
// customer, or the cash or bank account a voucher books against.
struct DocumentParty
{
    QString code;  // KODES, KODEC, BACNO (empty: a document for nobody)
    QString name;  // NAMAS, NAMAC, BNAMA
    QString label; // how a message names it: "supplier", "customer", "akun"
    bool isEmpty() const { return code.isEmpty() && name.isEmpty(); }
};

struct DocumentKind
{
    QString prefix;      // "PO"
    QString infix;       // "BH-"
    QString headerTable; // tested by check_nobukti
    QString countTable;  // counted for the number (empty: the header table)
    QString detailTable; // the lines: read for an edit, deleted by an edit
    QString keyColumn = QStringLiteral("NO_BUKTI");
    QString flag; // the kind's code, sent with the header and every line
    QString listEndpoint;
    bool listSendsPeriod = false; // the register also sends "periode"
    QString deleteEndpoint;
    Form deleteExtra;     // fixed pairs sent after "no_bukti"
    QString headerInsert; // endpoints
    QString lineInsert;
    QString headerUpdate;
    QString lineInsertOnUpdate; // the edit's line endpoint where it differs (else empty)
    QString detailDeleteKey = QStringLiteral("no_bukti"); // hapus_detail's number key

    QList<HeaderField> headerFields; // typed or picked texts of the header
    bool hasDueDate = false;         // JTEMPO, kept apart from TGL
    DocumentParty party;
    LineSchema lines;

    FormKeys headerKeys;         // header form keys, in order, each with the column it fills
    FormKeys headerKeysOnUpdate; // the update's header keys where they differ (else empty)
    FormKeys lineKeys;           // line form keys, in order
    FormKeys lineKeysOnUpdate;   // the update's line keys where they differ (else empty)

    const FormKeys &updateHeaderKeys() const
    {
        return headerKeysOnUpdate.isEmpty() ? headerKeys : headerKeysOnUpdate;
    }
    const FormKeys &updateLineKeys() const
    {
        return lineKeysOnUpdate.isEmpty() ? lineKeys : lineKeysOnUpdate;
    }
    const QString &updateLineInsert() const
    {
        return lineInsertOnUpdate.isEmpty() ? lineInsert : lineInsertOnUpdate;
    }
    const QString &countedTable() const { return countTable.isEmpty() ? headerTable : countTable; }
    // one of the kind's own tables (the generic endpoints take no other)
    bool ownsTable(const QString &table) const { return table == headerTable || table == detailTable; }
};

// Values of one header or one line by value name, already as the texts to send.
using DocumentValues = QHash<QString, QString>;

// A document as it is written.
struct Document
{
    QString number;
    QString date;   // "yyyy-MM-dd"
    QString due;    // "yyyy-MM-dd", for kinds with a due date
    QString period; // "MM/yyyy"
    QString user;
    DocumentValues header; // header fields and sums
    QList<DocumentValues> lines;
};

namespace document {
// A document quantity as sent: plain decimal with a decimal point (3 -> "3.0",
// 2.5 -> "2.5"); amounts are sent in the same form by Money::decimalText.
QString decimalText(double v);
// prefix + today as "yyMM" + infix + (count + 1), no leading zeros
QString number(const QString &prefix, const QString &infix, QDate today, int monthCount);
inline QString number(const DocumentKind &kind, QDate today, int monthCount)
{
    return number(kind.prefix, kind.infix, today, monthCount);
}
// The date a row's date text names: a bare date as it stands; a date-time
// with a zone or an offset in local time first. Invalid when unreadable.
QDate rowDate(const QJsonValue &value);
} // namespace document
