#include "model/document_model.h"

#include <QDateTime>
#include <QTimeZone>
#include <cmath>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace document {
QString decimalText(double v)
{
    QString s = numberText(v);
    if (std::isfinite(v) && !s.contains(u'.'))
        s += u".0"_s;
    return s;
}

QString number(const QString &prefix, const QString &infix, QDate today, int monthCount)
{
    return prefix + today.toString(u"yyMM"_s) + infix + QString::number(monthCount + 1);
}

QCoro::Task<int> countMonth(QString table, QString month)
{
    // the table name comes from the program's own descriptors, the month is bound
    const QString sql = u"SELECT COUNT(*) FROM `"_s + table + u"` WHERE TGL LIKE ?"_s;
    const QString pattern = month + u'%';
    // a named job: a lambda written inside the co_await expression would be destroyed twice
    const auto job = [sql, pattern](QSqlDatabase &db) { return koneksi_mysql::scalar(db, sql, {pattern}); };
    koneksi_mysql koneksi;
    const qlonglong n = co_await koneksi.koneksi(job);
    co_return static_cast<int>(n);
}

QDate rowDate(const QJsonValue &value)
{
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return {};
    const QDate bare = QDate::fromString(text, Qt::ISODate);
    if (bare.isValid() && text.size() == 10)
        return bare;
    QDateTime dt = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(text, Qt::ISODate);
    if (!dt.isValid()) {
        // "yyyy-MM-dd hh:mm:ss" as MySQL writes it
        dt = QDateTime::fromString(text.left(19), u"yyyy-MM-dd HH:mm:ss"_s);
    }
    // no zone lies more than 14 hours from UTC: "-022:0" is no offset
    if (!dt.isValid() || (dt.timeSpec() == Qt::OffsetFromUTC && std::abs(dt.offsetFromUtc()) > 14 * 3600))
        return {};
    if (dt.timeSpec() != Qt::LocalTime)
        dt = dt.toLocalTime();
    return dt.date();
}
} // namespace document

QCoro::Task<Rows> document_model::selectList(QString cari, QString tglawal, QString tglakhir, QString periode)
{
    Form form{{u"cari"_s, cari}, {u"tglawal"_s, tglawal}, {u"tglakhir"_s, tglakhir}};
    if (kind().listSendsPeriod)
        form.append({u"periode"_s, periode});
    return rest::rows(kind().listEndpoint, std::move(form));
}

QCoro::Task<int> document_model::countBukti(QString month)
{
    return document::countMonth(kind().countedTable(), std::move(month));
}

QCoro::Task<Rows> document_model::get_no_bukti(QString no_bukti)
{
    const Form form{{u"cari"_s, no_bukti}, {u"kolom"_s, kind().keyColumn}, {u"tabel"_s, kind().headerTable}};
    return rest::rows(u"check_nobukti"_s, form);
}

QCoro::Task<Rows> document_model::select_detail(QString no_bukti, QString tabel)
{
    if (!kind().ownsTable(tabel))
        throw RestError(u"Tabel tidak dikenal: "_s + tabel);
    const Form form{{u"cari"_s, no_bukti}, {u"kolom"_s, kind().keyColumn}, {u"tabel"_s, tabel}};
    return rest::rows(u"select_detail"_s, form);
}

QCoro::Task<void> document_model::remove(QString no_bukti)
{
    Form form{{u"no_bukti"_s, no_bukti}};
    form.append(kind().deleteExtra);
    // done by its status: a server answers a delete with 204, an empty 200 or rows
    return rest::write(kind().deleteEndpoint, std::move(form));
}

QString document_model::keyValue(const FormKey &key, const Document &doc, const DocumentValues &values,
                                 int rec) const
{
    switch (key.from) {
    case FormKey::From::Value:
        return values.value(key.valueName());
    case FormKey::From::Number:
        return doc.number;
    case FormKey::From::Rec:
        return QString::number(rec);
    case FormKey::From::Date:
        return doc.date;
    case FormKey::From::DueDate:
        return doc.due;
    case FormKey::From::Period:
        return doc.period;
    case FormKey::From::Flag:
        return kind().flag;
    case FormKey::From::User:
        return doc.user;
    }
    return QString();
}

Form document_model::headerForm(const Document &doc, bool update) const
{
    const FormKeys &keys = update ? kind().updateHeaderKeys() : kind().headerKeys;
    Form form;
    form.reserve(keys.size());
    for (const FormKey &key : keys)
        form.append({key.key, keyValue(key, doc, doc.header, 0)});
    return form;
}

Form document_model::lineForm(const Document &doc, int index, bool update) const
{
    const FormKeys &keys = update ? kind().updateLineKeys() : kind().lineKeys;
    const DocumentValues &line = doc.lines.at(index);
    Form form;
    form.reserve(keys.size());
    for (const FormKey &key : keys)
        form.append({key.key, keyValue(key, doc, line, index + 1)});
    return form;
}

QCoro::Task<void> document_model::postLines(Document doc, bool update)
{
    const QString endpoint = update ? kind().updateLineInsert() : kind().lineInsert;
    for (int i = 0; i < doc.lines.size(); ++i) {
        Form form = lineForm(doc, i, update);
        try {
            co_await rest::write(endpoint, std::move(form));
        } catch (const RestError &e) {
            throw DocumentWriteError(e.message(), true);
        }
    }
}

QCoro::Task<void> document_model::insert(Document doc)
{
    Form header = headerForm(doc, false);
    try {
        co_await rest::write(kind().headerInsert, std::move(header));
    } catch (const RestError &e) {
        throw DocumentWriteError(e.message(), false, e.outcomeUnknown());
    }
    co_await postLines(std::move(doc), false);
}

QCoro::Task<void> document_model::update(Document doc)
{
    Form del{{kind().detailDeleteKey, doc.number},
             {u"kolom"_s, kind().keyColumn},
             {u"tabel"_s, kind().detailTable}};
    try {
        co_await rest::write(u"hapus_detail"_s, std::move(del));
    } catch (const RestError &e) {
        // the lines may be gone already, unless the server refused
        throw DocumentWriteError(e.message(), e.outcomeUnknown());
    }
    Form header = headerForm(doc, true);
    try {
        co_await rest::write(kind().headerUpdate, std::move(header));
    } catch (const RestError &e) {
        throw DocumentWriteError(e.message(), true);
    }
    co_await postLines(std::move(doc), true);
}
