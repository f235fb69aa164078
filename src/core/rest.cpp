#include "core/rest.h"
#include "core/body_stream.h"
#include "core/in_flight.h"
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
#include <QPromise>
#include <QStringDecoder>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <zlib.h>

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

QString unreachable(int error, const QString &qtText)
{
    QString why;
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        why = QStringLiteral("koneksi ditolak");
        break;
    case QNetworkReply::HostNotFoundError:
        why = QStringLiteral("nama server tidak ditemukan");
        break;
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        why = QStringLiteral("jaringan tidak terjangkau");
        break;
    case QNetworkReply::TimeoutError:
        why = QStringLiteral("waktu habis");
        break;
    default:
        return QString();
    }
    const Settings &s = Settings::instance();
    QString text =
        QStringLiteral("Server %1:%2 tidak dapat dihubungi: %3").arg(s.host()).arg(s.restPort()).arg(why);
    // Qt's own words add what ours leave out (which route, which refusal)
    if (error != QNetworkReply::ConnectionRefusedError && error != QNetworkReply::HostNotFoundError &&
        !qtText.isEmpty())
        text += QStringLiteral(" [") + qtText + u']';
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

thread_local Calls *t_joining = nullptr;
thread_local int t_joiningTicket = 0;

// why the client itself ended a call
enum class Ended { No, Deadline, TooLarge };

// what a call does to the server's data: a read may be sent again, a write never
enum class Kind { Read, Write };

// Qt keeps at most this much of a body that the window has not taken yet, and
// the window takes at most this much in one turn: the cap holds however busy
// the window is, and no turn copies more than a piece.
constexpr qint64 kPiece = qint64(1) << 20;

// Room for `more` bytes past the body's end and the padding behind them;
// grows by doubling, so that a body arriving in many pieces is copied
// seldom.
void makeRoom(QByteArray &body, qsizetype more)
{
    const qsizetype needed = body.size() + more + kBodyPadding;
    if (body.capacity() < needed)
        body.reserve(std::max(needed, body.capacity() * 2));
}

// A write's form, handed out once. Qt 6.4 sends a request again on its own
// when its connection ends after the request went out and before the reply's
// headers, and first asks the body to start over: this body refuses once any
// of it was read, so Qt fails the call (ContentReSendError) instead of
// sending the write a second time. Before that nothing went out, and a
// start over is harmless.
class OnceBody : public QIODevice
{
public:
    OnceBody(QByteArray data, QObject *parent) : QIODevice(parent), m_data(std::move(data))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_data.size(); }
    bool seek(qint64 pos) override
    {
        // going back over bytes that went out would send them twice
        if (pos < m_at || pos > m_data.size() || !QIODevice::seek(pos))
            return false;
        m_at = pos;
        return true;
    }
    bool reset() override { return seek(0); }
    bool handedOut() const { return m_at > 0; }

protected:
    qint64 readData(char *out, qint64 max) override
    {
        const qint64 n = std::min<qint64>(max, m_data.size() - m_at);
        if (n <= 0)
            return 0;
        std::memcpy(out, m_data.constData() + m_at, size_t(n));
        m_at += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_at = 0;
};

QByteArray codingOf(const QNetworkReply &reply)
{
    const QByteArray coding = reply.rawHeader("Content-Encoding").trimmed().toLower();
    return coding == "identity" ? QByteArray() : coding;
}

// The body's own framing says it came whole: as long as its Content-Length
// (the bytes as they came, compressed or not, for Qt inflates nothing that
// the request did not offer to take compressed).
bool cameWhole(const QNetworkReply &reply, qsizetype received)
{
    bool ok = false;
    const qint64 announced = reply.rawHeader("Content-Length").trimmed().toLongLong(&ok);
    return !ok || announced == received;
}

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

QString qtText(const QNetworkReply &reply)
{
    const QString text = reply.errorString();
    return text.isEmpty() ? QString() : QStringLiteral(" [") + text + u']';
}

QCoro::Task<RestReply> send(QString endpoint, Form form, Kind kind, BodyStream *stream = nullptr)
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
    // Bodies as they are: Qt 6.4 takes a compressed stream that ends early as
    // whole, and its length is then no check of what came.
    req.setRawHeader("Accept-Encoding", "identity");
    const int timeout = Settings::instance().restTimeoutMs();
    const qsizetype maxBody = g_maxBody > 0 ? g_maxBody : kMaxBody;

    QByteArray encoded = encodeForm(form);
    QPointer<OnceBody> once;
    QPointer<QNetworkReply> reply;
    if (kind == Kind::Write) {
        req.setHeader(QNetworkRequest::ContentLengthHeader, encoded.size());
        auto *body = new OnceBody(std::move(encoded), nullptr);
        once = body;
        reply = manager().post(req, body);
        body->setParent(reply);
    } else {
        reply = manager().post(req, encoded);
    }
    // Qt 6.4 hands the size to its network thread only once the request has
    // started there, which is queued behind this: once more after it.
    reply->setReadBufferSize(kPiece);
    QMetaObject::invokeMethod(
        reply, [r = reply.data()] { r->setReadBufferSize(kPiece); }, Qt::QueuedConnection);
    if (t_joining)
        t_joining->add(t_joiningTicket, reply);
    QObject::connect(reply, &QNetworkReply::socketStartedConnecting, [] { ++g_connections; });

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
    // padding behind it, so that the parser takes it in place; a piece a
    // turn, the rest in the next one.
    RestReply out;
    int sent = 0;
    // Every handler that touches this frame has the call as its context, so
    // that it goes with the frame: the reply outlives the call (until Qt gets
    // to delete it), and its queued notices may still arrive then.
    QObject call;
    QObject::connect(reply, &QNetworkReply::requestSent, &call, [&sent] { ++sent; });
    std::function<void()> take;
    bool takeQueued = false;
    // the stream sees the final reply's status and headers once, then its body's pieces
    bool started = false;
    const auto start = [r = reply.data(), stream, &started] {
        if (!stream || std::exchange(started, true))
            return;
        stream->start(r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), codingOf(*r),
                      r->header(QNetworkRequest::ContentTypeHeader).toString());
    };
    take = [r = reply.data(), &out, &ended, &take, &takeQueued, &call, maxBody, stream, &start] {
        takeQueued = false;
        const qint64 n = std::min(r->bytesAvailable(), kPiece);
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
        if (stream && got > 0) {
            start();
            stream->piece(out.body.constData() + at, got);
        }
        if (r->bytesAvailable() > 0 && !takeQueued) {
            takeQueued = true;
            QTimer::singleShot(0, &call, [&take] { take(); });
        }
    };
    const auto announced = QObject::connect(
        reply, &QNetworkReply::metaDataChanged, &call, [r = reply.data(), &out, maxBody, &start] {
            start();
            // one buffer for the whole announced body, when it is a sane size;
            // past some megabytes the body has to come before it is given room
            constexpr qint64 kTrusted = 16 << 20;
            bool ok = false;
            const qint64 length = r->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
            if (ok && length > 0 && length <= maxBody && out.body.isEmpty())
                makeRoom(out.body, std::min(length, kTrusted));
        });
    const auto reading = QObject::connect(reply, &QIODevice::readyRead, &call, [&take] { take(); });
    co_await qCoro(reply.data()).waitForFinished();
    deadline.stop();
    if (!reply)
        throw RestError(QStringLiteral("Permintaan ke server dibatalkan"));
    reply->deleteLater();
    QObject::disconnect(reading);
    QObject::disconnect(announced);
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The request went out: whatever it asked may have been done. A write
    // whose form was handed out may have gone out in part or whole. A status
    // that came back says so too, even where Qt's requestSent came late or not at all.
    const bool wentOut = sent > 0 || out.status != 0 || (once && once->handedOut());
    const auto unknown = wentOut ? RestError::Outcome::Unknown : RestError::Outcome::NotDone;
    const auto cut = [&] {
        out.body = QByteArray();
        return RestError(
            QStringLiteral("Sambungan ke server terputus sebelum balasan selesai (%1)").arg(endpoint),
            unknown);
    };
    if (ended == Ended::Deadline) {
        out.body = QByteArray();
        const QString seconds = QString::number(timeout / 1000.0);
        if (out.status != 0)
            throw RestError(
                QStringLiteral("Balasan server belum selesai dalam %1 detik (%2)").arg(seconds, endpoint),
                unknown);
        throw RestError(QStringLiteral("Server tidak menjawab dalam %1 detik (%2)").arg(seconds, endpoint),
                        unknown);
    }
    const auto tooLarge = [&] {
        return RestError(QStringLiteral("Balasan server melebihi %1 MB (%2)")
                             .arg(maxBody / (1024.0 * 1024.0))
                             .arg(endpoint),
                         unknown);
    };
    if (ended == Ended::TooLarge)
        throw tooLarge();
    const auto err = reply->error();
    if (err == QNetworkReply::OperationCanceledError)
        throw RestError(QStringLiteral("Permintaan ke server dibatalkan (%1)").arg(endpoint));
    // a write that went out twice may have been done twice, whatever came back
    if (kind == Kind::Write && sent > 1) {
        out.body = QByteArray();
        throw RestError(QStringLiteral("Permintaan %1 terkirim lebih dari sekali; hasilnya tidak diketahui")
                            .arg(endpoint),
                        RestError::Outcome::Unknown);
    }
    // Transport and proxy errors: no reply, or one whose body was cut off.
    // The other errors only name a 4xx or 5xx status, whose body is checked below.
    if (err != QNetworkReply::NoError && (out.status == 0 || err < QNetworkReply::ContentAccessDenied ||
                                          err == QNetworkReply::ProtocolFailure)) {
        if (out.status != 0)
            throw RestError(cut().message() + qtText(*reply), unknown);
        out.body = QByteArray();
        if (!wentOut)
            if (const QString words = unreachable(err, reply->errorString()); !words.isEmpty())
                throw RestError(words);
        const QString lost =
            QStringLiteral("Sambungan ke server terputus sebelum ada balasan (%1)").arg(endpoint);
        // Qt names a repeat it gave up only as an unknown error
        if (err == QNetworkReply::ContentReSendError)
            throw RestError(lost + QStringLiteral("; tidak dikirim ulang"), unknown);
        throw RestError(lost + qtText(*reply), unknown);
    }
    if (out.status >= 300 && out.status <= 399)
        throw RestError(
            QStringLiteral("Server mengalihkan %1 (status %2), tidak diikuti").arg(endpoint).arg(out.status),
            kind == Kind::Write ? unknown : RestError::Outcome::NotDone);
    while (ended == Ended::No && reply->bytesAvailable() > 0)
        take();
    if (ended == Ended::TooLarge)
        throw tooLarge();
    // Qt may finish a reply whose connection closed before its body was whole as if it were
    if (!cameWhole(*reply, out.body.size()))
        throw cut();
    if (const QByteArray coding = codingOf(*reply); !coding.isEmpty()) {
        QByteArray plain;
        switch (inflate(out.body, coding, maxBody, plain)) {
        case Inflated::Whole:
            out.body = std::move(plain);
            break;
        case Inflated::Cut:
            throw cut();
        case Inflated::Unreadable:
            out.body = QByteArray();
            throw RestError(QStringLiteral("Balasan server dikodekan \"%1\" yang tidak dapat dibaca (%2)")
                                .arg(QString::fromLatin1(coding), endpoint),
                            unknown);
        }
    }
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
    return g_connections;
}

} // namespace rest
