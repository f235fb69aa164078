#include "core/rest.h"
#include "core/body_stream.h"
#include "core/in_flight.h"
#include "core/row_block.h"
#include "core/settings.h"
#include "core/transfer.h"

#include <QCoroFuture>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPromise>
#include <QStringDecoder>
#include <QThreadPool>
#include <QUrl>
#include <QtConcurrent>
#include <cerrno>
#include <optional>
#include <span>
#include <zlib.h>

namespace {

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

QString unreachable(int curlCode, long osErrno, const QString &curlText)
{
    QString why;
    bool said = false; // our words say all that curl's would
    switch (curlCode) {
    case CURLE_COULDNT_RESOLVE_HOST:
        why = QStringLiteral("nama server tidak ditemukan");
        said = true;
        break;
    case CURLE_COULDNT_CONNECT:
        if (osErrno == ECONNREFUSED) {
            why = QStringLiteral("koneksi ditolak");
            said = true;
        } else if (osErrno == ETIMEDOUT) {
            why = QStringLiteral("waktu habis");
        } else {
            why = QStringLiteral("jaringan tidak terjangkau");
        }
        break;
    // the deadline came before any connection was made
    case CURLE_OPERATION_TIMEDOUT:
        why = QStringLiteral("waktu habis");
        break;
    default:
        return QString();
    }
    const Settings &s = Settings::instance();
    QString text =
        QStringLiteral("Server %1:%2 tidak dapat dihubungi: %3").arg(s.host()).arg(s.restPort()).arg(why);
    // curl's own words add what ours leave out (which route, how long)
    if (!said && !curlText.isEmpty())
        text += QStringLiteral(" [") + curlText + u']';
    return text;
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
QByteArray g_connectTo;

thread_local Calls *t_joining = nullptr;
thread_local int t_joiningTicket = 0;

// what a call does to the server's data: a read may be sent again, a write never
enum class Kind { Read, Write };

enum class Inflated { Whole, Cut, Unreadable };

// A body compressed although the request asked for none, inflated: whole only
// when its stream ends (gzip, or deflate in its zlib or raw form).
Inflated inflate(const QByteArray &in, const QByteArray &coding, qsizetype maxBody, QByteArray &out)
{
    const bool gzip = coding == "gzip" || coding == "x-gzip";
    if (!gzip && coding != "deflate")
        return Inflated::Unreadable;
    // gzip; deflate in zlib's wrapper, or raw when that does not read
    static constexpr int kGzip[] = {15 + 16};
    static constexpr int kDeflate[] = {15, -15};
    for (const int windowBits : gzip ? std::span<const int>(kGzip) : std::span<const int>(kDeflate)) {
        z_stream z{};
        if (inflateInit2(&z, windowBits) != Z_OK)
            return Inflated::Unreadable;
        out.clear();
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.constData()));
        z.avail_in = uInt(in.size());
        int rc = Z_OK;
        while (rc == Z_OK) {
            makeRoom(out, std::max<qsizetype>(in.size() * 4, 64 << 10));
            const qsizetype at = out.size();
            const qsizetype room =
                std::min<qsizetype>(out.capacity() - kBodyPadding - at, qsizetype(1) << 30);
            out.resize(at + room);
            z.next_out = reinterpret_cast<Bytef *>(out.data() + at);
            z.avail_out = uInt(room);
            rc = ::inflate(&z, Z_NO_FLUSH);
            out.resize(at + room - qsizetype(z.avail_out));
            if (out.size() > maxBody)
                rc = Z_MEM_ERROR;
        }
        inflateEnd(&z);
        if (rc == Z_STREAM_END)
            return Inflated::Whole;
        // the stream stopped short: a body cut off (input used up, more wanted)
        if (rc == Z_BUF_ERROR && z.avail_in == 0)
            return Inflated::Cut;
        if (rc != Z_DATA_ERROR || z.total_out > 0)
            break;
        // "deflate" without its zlib wrapper: try it raw
    }
    out.clear();
    return Inflated::Unreadable;
}

// How a transfer that curl ended with an error failed: curl's codes are read
// in this one place (a connection that could not be made in `unreachable`).
enum class Failed { Unreachable, Deadline, NotRewound, Unframed, Lost };

Failed failedHow(const Transfer::Result &r)
{
    if (!r.connected && !unreachable(r.code, r.osErrno, r.curlText).isEmpty())
        return Failed::Unreachable;
    switch (r.code) {
    case CURLE_OPERATION_TIMEDOUT:
        return Failed::Deadline;
    // a write that curl set out to send again and could not rewind
    case CURLE_SEND_FAIL_REWIND:
        return Failed::NotRewound;
    // a header line past curl's own limit
    case CURLE_OUT_OF_MEMORY:
        return r.connected ? Failed::Unframed : Failed::Lost;
    default:
        return Failed::Lost;
    }
}

// A read whose request went out and whose connection ended before any
// reply: sent once more, on a new connection (a kept one curl already
// tries again by itself).
bool lostBeforeReply(const Transfer::Result &r)
{
    return r.ended == Transfer::Ended::Curl && r.code != CURLE_OK && r.connected && !r.replied &&
           failedHow(r) == Failed::Lost;
}

RestError failureOf(const Transfer::Result &r, const QString &endpoint, int timeoutMs,
                    RestError::Outcome unknown)
{
    const QString lost =
        QStringLiteral("Sambungan ke server terputus sebelum ada balasan (%1)").arg(endpoint);
    const QString cut =
        QStringLiteral("Sambungan ke server terputus sebelum balasan selesai (%1)").arg(endpoint);
    const QString seconds = QString::number(timeoutMs / 1000.0);
    switch (failedHow(r)) {
    case Failed::Unreachable:
        return RestError(unreachable(r.code, r.osErrno, r.curlText));
    case Failed::Deadline:
        if (r.replied)
            return RestError(
                QStringLiteral("Balasan server belum selesai dalam %1 detik (%2)").arg(seconds, endpoint),
                unknown);
        return RestError(QStringLiteral("Server tidak menjawab dalam %1 detik (%2)").arg(seconds, endpoint),
                         unknown);
    case Failed::NotRewound:
        return RestError(lost + QStringLiteral("; tidak dikirim ulang"), unknown);
    case Failed::Unframed:
        return RestError(cut, unknown);
    case Failed::Lost:
        break;
    }
    const QString curlText = r.curlText.isEmpty() ? QString() : QStringLiteral(" [") + r.curlText + u']';
    return RestError((r.replied ? cut : lost) + curlText, unknown);
}

QCoro::Task<RestReply> send(QString endpoint, Form form, Kind kind, BodyStream *stream = nullptr)
{
    // a setting that cannot be used sends nothing (and never to a default)
    if (const QString problem = Settings::instance().restProblem(); !problem.isEmpty())
        throw settingsFailure<RestError>(problem);
    const QUrl url(endpointUrl(endpoint));
    if (!url.isValid())
        throw RestError(QStringLiteral("Alamat server tidak valid: ") + url.toString());
    const int timeout = Settings::instance().restTimeoutMs();
    const qsizetype maxBody = g_maxBody > 0 ? g_maxBody : kMaxBody;
    Transfer::Request request;
    request.url = url.toEncoded();
    request.form = encodeForm(form);
    request.once = kind == Kind::Write;
    request.timeoutMs = timeout;
    request.maxBody = maxBody;
    request.stream = stream;
    request.connectTo = g_connectTo;
    // the group and request it joins, for each try
    Calls *const group = t_joining;
    const int ticket = t_joiningTicket;
    QElapsedTimer clock;
    clock.start();
    Transfer::Result r;
    for (bool again = kind == Kind::Read;;) {
        Transfer transfer(request);
        if (group)
            group->add(ticket, &transfer);
        r = co_await transfer.finished();
        request.timeoutMs = timeout - int(clock.elapsed());
        if (!again || !lostBeforeReply(r) || request.timeoutMs <= 0)
            break;
        again = false;
        request.fresh = true;
    }

    // The request went out: whatever it asked may have been done.
    const auto unknown = r.connected ? RestError::Outcome::Unknown : RestError::Outcome::NotDone;
    const auto cut = [&] {
        return RestError(
            QStringLiteral("Sambungan ke server terputus sebelum balasan selesai (%1)").arg(endpoint),
            unknown);
    };
    const auto tooLarge = [&] {
        return RestError(QStringLiteral("Balasan server melebihi %1 MB (%2)")
                             .arg(maxBody / (1024.0 * 1024.0))
                             .arg(endpoint),
                         unknown);
    };
    switch (r.ended) {
    case Transfer::Ended::Aborted:
        throw RestError(QStringLiteral("Permintaan ke server dibatalkan (%1)").arg(endpoint));
    case Transfer::Ended::TooLarge:
        throw tooLarge();
    case Transfer::Ended::Unframed:
        throw cut();
    case Transfer::Ended::Resent:
        throw RestError(
            QStringLiteral("Sambungan ke server terputus sebelum ada balasan (%1); tidak dikirim ulang")
                .arg(endpoint),
            RestError::Outcome::Unknown);
    case Transfer::Ended::Curl:
        break;
    }
    if (r.code != CURLE_OK)
        throw failureOf(r, endpoint, timeout, unknown);
    RestReply out;
    out.status = r.status;
    if (out.status >= 300 && out.status <= 399)
        throw RestError(
            QStringLiteral("Server mengalihkan %1 (status %2), tidak diikuti").arg(endpoint).arg(out.status),
            kind == Kind::Write ? unknown : RestError::Outcome::NotDone);
    out.body = std::move(r.body);
    if (!r.contentEncoding.isEmpty()) {
        QByteArray plain;
        switch (inflate(out.body, r.contentEncoding, maxBody, plain)) {
        case Inflated::Whole:
            out.body = std::move(plain);
            break;
        case Inflated::Cut:
            throw cut();
        case Inflated::Unreadable:
            throw RestError(QStringLiteral("Balasan server dikodekan \"%1\" yang tidak dapat dibaca (%2)")
                                .arg(QString::fromLatin1(r.contentEncoding), endpoint),
                            unknown);
        }
    }
    makeRoom(out.body, 0); // an empty body has its padding too
    out.contentType = QString::fromLatin1(r.contentType);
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
    m_abortedBefore = std::max(m_abortedBefore, ticket);
    std::vector<Call> old;
    std::vector<Call> kept;
    for (Call &c : m_calls)
        if (c.transfer)
            (c.ticket < ticket ? old : kept).push_back(std::move(c));
    m_calls = std::move(kept);
    for (const Call &c : old)
        if (c.transfer)
            c.transfer->abort();
}

void Calls::add(int ticket, Transfer *transfer)
{
    // a call sent again for a request that a newer one replaced meanwhile
    if (ticket < m_abortedBefore) {
        transfer->abort();
        return;
    }
    std::erase_if(m_calls, [](const Call &c) { return !c.transfer; });
    m_calls.push_back({ticket, transfer});
}

void setMaxBodyForTests(qsizetype bytes)
{
    g_maxBody = bytes;
}

QCoro::Task<RestReply> post(QString endpoint, Form form)
{
    const inflight::Call call("REST read");
    co_return co_await send(std::move(endpoint), std::move(form), Kind::Read);
}

namespace {

// The rows a reading of the text gave; where it gave none, the text's as
// QJsonDocument reads it, which names what is wrong with a broken one.
Rows rowsOf(const QByteArray &text, int status, std::optional<Rows> &&read, ReadBy *readBy)
{
    const auto unreadable = [&] {
        return RestError(QStringLiteral("Balasan server bukan JSON yang dikenal (status %1)").arg(status));
    };
    if (readBy)
        *readBy = ReadBy::Quick;
    if (read)
        return std::move(*read);
    const rowdata::TextCheck check = rowdata::checkText(text);
    // QJsonDocument would let a stray byte after a backslash through as a Latin-1 letter
    if (!check.utf8)
        throw unreadable();
    if (readBy)
        *readBy = ReadBy::Document;
    // nor what it reads beyond JSON ("\a" as "a", "1." as 1)
    if (!check.json)
        throw unreadable();
    QJsonParseError perr;
    const QJsonDocument doc = QJsonDocument::fromJson(rowdata::marksEscaped(text), &perr);
    if (perr.error != QJsonParseError::NoError || !doc.isObject())
        throw unreadable();
    const QJsonValue data = doc.object().value(QLatin1String("data"));
    if (!data.isArray())
        throw RestError(
            QStringLiteral("Balasan server tidak berisi daftar \"data\" (status %1)").arg(status));
    const QJsonArray arr = data.toArray();
    for (const QJsonValue &v : arr) {
        // an element that is no object is no row: taking it as an empty one
        // would make a lookup "find" something
        if (!v.isObject())
            throw RestError(
                QStringLiteral("Balasan server berisi baris yang bukan objek (status %1)").arg(status));
    }
    return rowdata::fromObjects(arr);
}

// A list's rows read while its body arrives, in batches on the parse pool; a
// body to be decoded first (another character set, compressed) is read once
// it came whole. A stream that is dropped reads no more.
class RowsReading : public BodyStream
{
public:
    void start(int, const QByteArray &contentEncoding, const QString &contentType) override
    {
        if (contentEncoding.isEmpty() && isUtf8(charsetOf(contentType)))
            m_stream.emplace(parsePool());
    }
    void piece(const char *data, qsizetype size) override
    {
        if (m_stream)
            m_stream->add(data, size);
    }

    // the rows of the reply whose body came whole
    QCoro::Task<Rows> rows(RestReply reply)
    {
        // The reply goes to the pool: its body is read and freed there. The rows come back through
        // `parsed`, not as the future's result, which would keep a copy that the UI thread frees later.
        auto parsed = std::make_shared<Parsed>();
        auto done = std::make_shared<QPromise<void>>();
        QFuture<void> future = done->future();
        done->start();
        // the body goes after the rows are handed over, with the job that read them
        const auto read = [parsed, done](const std::function<Rows()> &rows) {
            try {
                parsed->rows = rows();
            } catch (const std::exception &e) {
                parsed->error = failureText(e);
            }
            done->finish();
        };
        if (m_stream) {
            // no reference to the body stays here, where its freeing would stall the window
            const QByteArray body = reply.body;
            m_stream->end(body, [r = std::move(reply), read](std::optional<Rows> rows) mutable {
                read([&] { return rowsOf(r.body, r.status, std::move(rows), nullptr); });
            });
        } else {
            parsePool()->start([r = std::move(reply), read] { read([&] { return parseRows(r); }); });
        }
        co_await future;
        if (parsed->error)
            throw RestError(*parsed->error);
        co_return std::move(parsed->rows);
    }

private:
    std::optional<rowdata::RowStream> m_stream;
};

} // namespace

Rows parseRows(const RestReply &reply, ReadBy *readBy, const Reading &how)
{
    const bool utf8 = isUtf8(charsetOf(reply.contentType));
    const QByteArray text = utf8 ? reply.body : reply.text().toUtf8();
    std::optional<Rows> read;
    if (how.whole) {
        read = rowdata::readDataList(text);
    } else {
        rowdata::RowStream stream(nullptr, how.batchBytes > 0 ? how.batchBytes : rowdata::kBatchBytes);
        qsizetype at = 0;
        for (qsizetype k = 0; at < text.size(); ++k) {
            const qsizetype piece =
                how.pieces.isEmpty() ? text.size() : how.pieces.at(std::min(k, how.pieces.size() - 1));
            const qsizetype n = std::min(std::max<qsizetype>(piece, 1), text.size() - at);
            stream.add(text.constData() + at, n);
            at += n;
        }
        stream.end(text, [&](std::optional<Rows> rows) { read = std::move(rows); });
    }
    return rowsOf(text, reply.status, std::move(read), readBy);
}

QCoro::Task<Rows> rows(QString endpoint, Form form)
{
    // until the rows are read
    const inflight::Call call("REST rows");
    RowsReading reading;
    RestReply r = co_await send(std::move(endpoint), std::move(form), Kind::Read, &reading);
    co_return co_await reading.rows(std::move(r));
}

QCoro::Task<bool> status(QString endpoint, Form form)
{
    const inflight::Call call("REST write");
    const RestReply r = co_await send(std::move(endpoint), std::move(form), Kind::Write);
    co_return r.ok();
}

namespace {
// the reply of a write: accepted only with a 2xx status
QCoro::Task<RestReply> accepted(QString endpoint, Form form)
{
    const inflight::Call call("REST write");
    const QString ep = endpoint;
    RestReply r = co_await send(std::move(endpoint), std::move(form), Kind::Write);
    // a 4xx refuses the request; any other status may come after it was done
    const bool refused = r.status >= 400 && r.status <= 499;
    if (!r.ok())
        throw RestError(QStringLiteral("Server menolak %1 (status %2)").arg(ep).arg(r.status),
                        refused ? RestError::Outcome::NotDone : RestError::Outcome::Unknown);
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
    return Transfer::connectionsOpened();
}

void setConnectToForTests(const QString &address)
{
    g_connectTo = address.isEmpty() ? QByteArray() : "::" + address.toUtf8();
}

} // namespace rest
