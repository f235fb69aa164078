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
#include <QTimer>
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

qsizetype g_maxBody = 0;

thread_local Calls *t_joining = nullptr;
thread_local int t_joiningTicket = 0;

// why the client itself ended a call
enum class Ended { No, Deadline, TooLarge };

// Room for `more` bytes past the body's end and the padding behind them;
// grows by doubling, so that a body arriving in many pieces is copied
// seldom.
void makeRoom(QByteArray &body, qsizetype more)
{
    const qsizetype needed = body.size() + more + kBodyPadding;
    if (body.capacity() < needed)
        body.reserve(std::max(needed, body.capacity() * 2));
}

QCoro::Task<RestReply> send(QString endpoint, Form form)
{
    // a setting that cannot be used sends nothing (and never to a default)
    if (const QString problem = Settings::instance().restProblem(); !problem.isEmpty())
        throw settingsFailure<RestError>(problem);
    const QUrl url(endpointUrl(endpoint));
    if (!url.isValid())
        throw RestError(QStringLiteral("Alamat server tidak valid: ") + url.toString());
    QNetworkRequest req(url);
    req.setHeader(QNetworkRequest::ContentTypeHeader,
                  QStringLiteral("application/x-www-form-urlencoded; charset=UTF-8"));
    // a redirected POST would arrive as a GET without its form
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    const int timeout = Settings::instance().restTimeoutMs();
    const qsizetype maxBody = g_maxBody > 0 ? g_maxBody : kMaxBody;

    QPointer<QNetworkReply> reply = manager().post(req, encodeForm(form));
    if (t_joining)
        t_joining->add(t_joiningTicket, reply);
    QObject::connect(reply, &QNetworkReply::socketStartedConnecting, [] { ++g_connections; });
    bool sent = false;
    QObject::connect(reply, &QNetworkReply::requestSent, reply, [&sent] { sent = true; });

    // One deadline for the whole exchange, however the body trickles in.
    Ended ended = Ended::No;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, [r = reply.data(), &ended] {
        ended = Ended::Deadline;
        r->abort();
    });
    deadline.start(timeout);

    // The body is read into one buffer as it arrives, with room for the
    // padding behind it, so that the parser takes it in place.
    RestReply out;
    auto take = [r = reply.data(), &out, &ended, maxBody] {
        const qint64 n = r->bytesAvailable();
        if (n <= 0 || ended != Ended::No)
            return;
        if (out.body.size() + n > maxBody) {
            ended = Ended::TooLarge;
            out.body = QByteArray(); // what was read goes at once
            r->abort();
            return;
        }
        makeRoom(out.body, n);
        const qsizetype at = out.body.size();
        out.body.resize(at + n);
        const qint64 got = r->read(out.body.data() + at, n);
        out.body.resize(at + std::max<qint64>(got, 0));
    };
    const auto announced =
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [r = reply.data(), &out, maxBody] {
            // one buffer for the whole announced body, when it is a sane size;
            // past some megabytes the body has to come before it is given room
            constexpr qint64 kTrusted = 16 << 20;
            bool ok = false;
            const qint64 length = r->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
            if (ok && length > 0 && length <= maxBody && out.body.isEmpty())
                makeRoom(out.body, std::min(length, kTrusted));
        });
    const auto reading = QObject::connect(reply, &QIODevice::readyRead, reply, take);
    co_await qCoro(reply.data()).waitForFinished();
    deadline.stop();
    if (!reply)
        throw RestError(QStringLiteral("Permintaan ke server dibatalkan"));
    reply->deleteLater();
    QObject::disconnect(reading);
    QObject::disconnect(announced);
    // the request went out: whatever it asked may have been done
    const auto unknown = sent ? RestError::Outcome::Unknown : RestError::Outcome::NotDone;
    const auto timedOut = [&] {
        return RestError(
            QStringLiteral("Server tidak menjawab dalam %1 detik (%2)").arg(timeout / 1000.0).arg(endpoint),
            unknown);
    };
    const auto tooLarge = [&] {
        return RestError(QStringLiteral("Balasan server melebihi %1 MB (%2)")
                             .arg(maxBody / (1024.0 * 1024.0))
                             .arg(endpoint),
                         unknown);
    };
    if (ended == Ended::Deadline)
        throw timedOut();
    if (ended == Ended::TooLarge)
        throw tooLarge();
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const auto err = reply->error();
    if (err == QNetworkReply::OperationCanceledError)
        throw RestError(QStringLiteral("Permintaan ke server dibatalkan (%1)").arg(endpoint));
    // Transport and proxy errors: no reply, or one whose body was cut off.
    // The other errors only name a 4xx or 5xx status, whose body is whole.
    if (err != QNetworkReply::NoError && (out.status == 0 || err < QNetworkReply::ContentAccessDenied ||
                                          err == QNetworkReply::ProtocolFailure)) {
        out.body = QByteArray();
        if (err == QNetworkReply::TimeoutError)
            throw timedOut();
        if (out.status != 0)
            throw RestError(QStringLiteral("Sambungan ke server terputus sebelum balasan selesai (%1): %2")
                                .arg(endpoint, reply->errorString()),
                            unknown);
        throw RestError(reply->errorString(), unknown);
    }
    if (out.status >= 300 && out.status <= 399)
        throw RestError(
            QStringLiteral("Server mengalihkan %1 (status %2), tidak diikuti").arg(endpoint).arg(out.status));
    take();
    if (ended == Ended::TooLarge)
        throw tooLarge();
    makeRoom(out.body, 0); // an empty body has its padding too
    out.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    co_return out;
}

} // namespace

Calls::Joining::Joining(Calls &calls, int ticket) : m_outer(t_joining), m_outerTicket(t_joiningTicket)
{
    t_joining = &calls;
    t_joiningTicket = ticket;
}

Calls::Joining::~Joining()
{
    t_joining = m_outer;
    t_joiningTicket = m_outerTicket;
}

void Calls::abortBefore(int ticket)
{
    // aborting resumes the waiting calls at once, which may send new ones here
    std::vector<Call> old;
    std::vector<Call> kept;
    for (Call &c : m_calls)
        if (c.reply)
            (c.ticket < ticket ? old : kept).push_back(std::move(c));
    m_calls = std::move(kept);
    for (const Call &c : old)
        if (c.reply && c.reply->isRunning())
            c.reply->abort();
}

void Calls::add(int ticket, QNetworkReply *reply)
{
    std::erase_if(m_calls, [](const Call &c) { return !c.reply; });
    m_calls.push_back({ticket, reply});
}

void setMaxBodyForTests(qsizetype bytes)
{
    g_maxBody = bytes;
}

QCoro::Task<RestReply> post(QString endpoint, Form form)
{
    co_return co_await send(std::move(endpoint), std::move(form));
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
    // nor what it reads beyond JSON ("\a" as "a", "1." as 1)
    if (!list.json)
        throw unreadable();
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
    RestReply r = co_await send(std::move(endpoint), std::move(form));
    // The reply moves into the job: its body is parsed and freed there. The rows come back through `parsed`,
    // not as the future's result, which would keep a copy that the UI thread frees later.
    auto parsed = std::make_shared<Parsed>();
    auto parse = [r = std::move(r), parsed]() mutable {
        try {
            parsed->rows = parseRows(r);
            r = RestReply();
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
