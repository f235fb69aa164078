#include "core/rest.h"
#include "core/row_block.h"
#include "core/settings.h"

#include <QCoroFuture>
#include <QCoroNetworkReply>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStringDecoder>
#include <QThread>
#include <QThreadPool>
#include <QUrl>
#include <QtConcurrent>
#include <memory>
#include <optional>

namespace {

QNetworkAccessManager &manager()
{
    // one manager per thread so that keep-alive connections are reused
    static thread_local QNetworkAccessManager *nam = nullptr;
    if (!nam) {
        nam = new QNetworkAccessManager();
        QObject::connect(QThread::currentThread(), &QThread::finished, nam, &QObject::deleteLater);
    }
    return *nam;
}

int g_connections = 0;

// Replies are decoded and parsed here, so that a large one never stalls the
// window. Its own threads: a MySQL job waiting on the network in the global
// pool must not hold a reply back. Two, so a small reply need not wait for a
// large one.
QThreadPool *parsePool()
{
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(2);
        return p;
    }();
    return pool;
}

// What a parse hands back to the UI thread: the rows, or the failure's text
// (QtConcurrent passes only QException on).
struct Parsed
{
    Rows rows;
    std::optional<QString> error;
};

QByteArray charsetOf(const QString &contentType)
{
    const auto parts = contentType.split(u';');
    for (const auto &p : parts) {
        const QString t = p.trimmed();
        if (t.startsWith(QLatin1String("charset="), Qt::CaseInsensitive)) {
            QString cs = t.mid(8).trimmed();
            if (cs.startsWith(u'"') && cs.endsWith(u'"') && cs.size() >= 2)
                cs = cs.mid(1, cs.size() - 2);
            return cs.toLatin1();
        }
    }
    return {};
}

bool isUtf8(const QByteArray &cs)
{
    const QByteArray l = cs.toLower();
    return l.isEmpty() || l == "utf-8" || l == "utf8";
}

} // namespace

QString RestReply::text() const
{
    const QByteArray cs = charsetOf(contentType);
    if (isUtf8(cs))
        return QString::fromUtf8(body);
    QStringDecoder dec(cs.constData());
    if (!dec.isValid())
        return QString::fromUtf8(body);
    return dec.decode(body);
}

namespace rest {

static_assert(kBodyPadding >= rowdata::kPadding);

QString endpointUrl(const QString &endpoint)
{
    const Settings &s = Settings::instance();
    return s.baseAddress() + u':' + QString::number(s.restPort()) + u'/' + endpoint;
}

QByteArray encodeForm(const Form &form)
{
    QByteArray out;
    out.reserve(form.size() * 24);
    bool first = true;
    for (const auto &[k, v] : form) {
        if (!first)
            out += '&';
        first = false;
        out += QUrl::toPercentEncoding(k);
        out += '=';
        out += QUrl::toPercentEncoding(v);
    }
    return out;
}

namespace {

// A reply as it came: the body in the pieces it arrived in.
struct Received
{
    int status = 0;
    QString contentType;
    QByteArrayList pieces;

    RestReply joined() &&
    {
        RestReply out;
        out.status = status;
        out.contentType = std::move(contentType);
        // with the room the parser reads past the end
        if (pieces.size() == 1 && pieces.first().data_ptr().freeSpaceAtEnd() >= kBodyPadding) {
            out.body = std::move(pieces.first());
        } else {
            qsizetype size = 0;
            for (const QByteArray &p : std::as_const(pieces))
                size += p.size();
            out.body.reserve(size + kBodyPadding);
            for (const QByteArray &p : std::as_const(pieces))
                out.body += p;
        }
        pieces.clear();
        return out;
    }
};

QCoro::Task<Received> send(QString endpoint, Form form)
{
    const QUrl url(endpointUrl(endpoint));
    if (!url.isValid())
        throw RestError(QStringLiteral("Alamat server tidak valid: ") + url.toString());
    QNetworkRequest req(url);
    req.setHeader(QNetworkRequest::ContentTypeHeader,
                  QStringLiteral("application/x-www-form-urlencoded; charset=UTF-8"));
    const int timeout = Settings::instance().restTimeoutMs();
    req.setTransferTimeout(timeout);

    QPointer<QNetworkReply> reply = manager().post(req, encodeForm(form));
    QObject::connect(reply, &QNetworkReply::socketStartedConnecting, [] { ++g_connections; });
    // The body is taken piece by piece as it arrives: reading the piece that
    // just came, whole, hands it over without a copy, where reading a large
    // body at the end would copy it on the UI thread.
    Received out;
    auto take = [r = reply.data(), &out] {
        if (const qint64 n = r->bytesAvailable(); n > 0)
            out.pieces.append(r->read(n));
    };
    const auto reading = QObject::connect(reply, &QIODevice::readyRead, reply, take);
    co_await qCoro(reply.data()).waitForFinished();
    if (!reply)
        throw RestError(QStringLiteral("Permintaan ke server dibatalkan"));
    reply->deleteLater();
    QObject::disconnect(reading);

    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const auto err = reply->error();
    if (err != QNetworkReply::NoError && out.status == 0) {
        if (err == QNetworkReply::OperationCanceledError || err == QNetworkReply::TimeoutError)
            throw RestError(QStringLiteral("Server tidak menjawab dalam %1 detik (%2)")
                                .arg(timeout / 1000.0)
                                .arg(endpoint));
        throw RestError(reply->errorString());
    }
    take();
    out.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    co_return out;
}

} // namespace

QCoro::Task<RestReply> post(QString endpoint, Form form)
{
    Received r = co_await send(std::move(endpoint), std::move(form));
    co_return std::move(r).joined();
}

Rows parseRows(const RestReply &reply, ReadBy *readBy)
{
    const auto unreadable = [&] {
        return RestError(
            QStringLiteral("Balasan server bukan JSON yang dikenal (status %1)").arg(reply.status));
    };
    const bool utf8 = isUtf8(charsetOf(reply.contentType));
    QByteArray decoded;
    if (!utf8) {
        decoded = reply.text().toUtf8();
        decoded.reserve(decoded.size() + kBodyPadding);
    }
    const QByteArray &text = utf8 ? reply.body : decoded;
    if (readBy)
        *readBy = ReadBy::Quick;
    rowdata::DataList list = rowdata::readDataList(text);
    // QJsonDocument would let a stray byte after a backslash through as a Latin-1 letter
    if (!list.utf8)
        throw unreadable();
    if (list.rows)
        return std::move(*list.rows);
    if (readBy)
        *readBy = ReadBy::Document;
    // what the quick reader leaves: rare forms, and every fault, which this names
    QJsonParseError perr;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &perr);
    if (perr.error != QJsonParseError::NoError || !doc.isObject())
        throw unreadable();
    const QJsonValue data = doc.object().value(QLatin1String("data"));
    if (!data.isArray())
        throw RestError(
            QStringLiteral("Balasan server tidak berisi daftar \"data\" (status %1)").arg(reply.status));
    const QJsonArray arr = data.toArray();
    for (const QJsonValue &v : arr) {
        // an element that is no object is no row: taking it as an empty one
        // would make a lookup "find" something
        if (!v.isObject())
            throw RestError(
                QStringLiteral("Balasan server berisi baris yang bukan objek (status %1)").arg(reply.status));
    }
    return rowdata::fromObjects(arr);
}

QCoro::Task<Rows> rows(QString endpoint, Form form)
{
    Received r = co_await send(std::move(endpoint), std::move(form));
    // The reply moves into the job: its body is joined, parsed and freed
    // there. The rows come back through `parsed`, not as the future's result,
    // which would keep a copy that the UI thread frees later.
    auto parsed = std::make_shared<Parsed>();
    auto parse = [r = std::move(r), parsed]() mutable {
        try {
            parsed->rows = parseRows(std::move(r).joined());
        } catch (const std::exception &e) {
            parsed->error = failureText(e);
        }
    };
    QFuture<void> future = QtConcurrent::run(parsePool(), std::move(parse));
    co_await future;
    if (parsed->error)
        throw RestError(*parsed->error);
    co_return std::move(parsed->rows);
}

QCoro::Task<bool> status(QString endpoint, Form form)
{
    const RestReply r = co_await post(std::move(endpoint), std::move(form));
    co_return r.ok();
}

namespace {
// the reply of a write: accepted only with a 2xx status
QCoro::Task<RestReply> accepted(QString endpoint, Form form)
{
    const QString ep = endpoint;
    RestReply r = co_await post(std::move(endpoint), std::move(form));
    if (!r.ok())
        throw RestError(QStringLiteral("Server menolak %1 (status %2)").arg(ep).arg(r.status));
    co_return r;
}
} // namespace

QCoro::Task<void> write(QString endpoint, Form form)
{
    co_await accepted(std::move(endpoint), std::move(form));
}

QCoro::Task<void> writeReadable(QString endpoint, Form form)
{
    const RestReply r = co_await accepted(std::move(endpoint), std::move(form));
    // a reply that does not read is no answer that the write was done
    parseRows(r);
}

int connectionsOpened()
{
    return g_connections;
}

} // namespace rest
