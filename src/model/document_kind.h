#pragma once
#include "core/row.h"

#include <QDate>
#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

// What tells one kind of document (purchase order, receipt, purchase, and the
// later kinds) from another: its number, its tables and its endpoints, and the
// form keys of its posts in the order the server expects them.
//
// The key lists name every form key in its position. The writer fills these
// keys itself: "FLAG" (the kind's flag), and on lines "REC" (1, 2, ...),
// "NO_BUKTI" and "PER" (both from the header); all other keys come from the
// document's own values, an absent one as the empty text.
struct DocumentKind
{
    QString prefix;       // "PO"
    QString infix;        // "BH-"
    QString headerTable;  // counted for the number and tested by check_nobukti
    QString detailTable;  // the lines: read for an edit, deleted by an edit
    QString keyColumn;    // "NO_BUKTI"
    QString flag;         // sent as FLAG with the header and every line
    QString headerInsert; // endpoints
    QString lineInsert;
    QString headerUpdate;
    QStringList headerKeys;     // header form keys, in order
    QStringList lineKeys;       // line form keys, in order
    QStringList lineKeysOnEdit; // line keys of an edit when they differ (else empty)

    const QStringList &editLineKeys() const { return lineKeysOnEdit.isEmpty() ? lineKeys : lineKeysOnEdit; }
    // one of the kind's own tables (the generic endpoints take no other)
    bool ownsTable(const QString &table) const { return table == headerTable || table == detailTable; }
};

// Values of one header or one line, by form key, already as the texts to send.
using DocumentValues = QHash<QString, QString>;

// A document as it is written: header values and its lines in cart order.
struct Document
{
    DocumentValues header;
    QList<DocumentValues> lines;
    QString number() const { return header.value(QStringLiteral("NO_BUKTI")); }
};

namespace document {
// A document amount as sent: plain decimal with a decimal point (3 -> "3.0", 2.5 -> "2.5").
QString decimalText(double v);
// prefix + today as "yyMM" + infix + (count + 1), no leading zeros
QString number(const DocumentKind &kind, QDate today, int monthCount);
// The date a row's date text names: a bare date as it stands; a date-time
// with a zone or an offset in local time first. Invalid when unreadable.
QDate rowDate(const QJsonValue &value);
}
