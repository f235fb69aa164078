#include "support/fake_server.h"
#include "core/settings.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <sys/socket.h>

QString FakeServer::Request::value(const QString &key) const
{
    for (const auto &[k, v] : form)
        if (k == key)
            return v;
    return QString();
}

QStringList FakeServer::Request::keys() const
{
    QStringList out;
    for (const auto &kv : form)
        out << kv.first;
    return out;
}

bool FakeServer::Request::has(const QString &key) const
{
    return keys().contains(key);
}

FakeServer::Answer FakeServer::Answer::rows(const QJsonArray &rows, int status)
{
    Answer a;
    a.status = status;
    a.body = QJsonDocument(QJsonObject{{"data", rows}}).toJson(QJsonDocument::Compact);
    return a;
}

FakeServer::Answer FakeServer::Answer::rows(const Rows &rows, int status)
{
    QJsonArray arr;
    for (const Row &r : rows)
        arr.append(r.toJsonObject());
    return Answer::rows(arr, status);
}

FakeServer::Answer FakeServer::Answer::withStatus(int code)
{
    Answer a;
    a.status = code;
    return a;
}

FakeServer::Answer FakeServer::Answer::raw(int status, QByteArray contentType, QByteArray body)
{
    Answer a;
    a.status = status;
    a.contentType = std::move(contentType);
    a.body = std::move(body);
    return a;
}

FakeServer::Answer FakeServer::Answer::count(int n)
{
    return rows(QJsonArray{QJsonObject{{"COUNT(*)", n}}});
}

FakeServer::Answer FakeServer::Answer::redirect(int status, const QByteArray &location)
{
    Answer a;
    a.wire = "HTTP/1.1 " + QByteArray::number(status) + " Moved\r\nLocation: " + location +
             "\r\nContent-Length: 0\r\n\r\n";
    return a;
}

FakeServer::Answer FakeServer::Answer::cut(qsizetype announced, const QByteArray &sent)
{
    Answer a;
    a.wire = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
             QByteArray::number(announced) + "\r\n\r\n" + sent;
    a.hangup = Hangup::Close;
    return a;
}

FakeServer::Answer FakeServer::Answer::endless(const QByteArray &piece, int ms)
{
    Answer a;
    // no length: the body ends only with the connection
    a.wire = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n{\"data\":[";
    a.stream = piece;
    a.streamMs = ms;
    return a;
}

FakeServer::Answer FakeServer::Answer::hangUp(QByteArray wire, Hangup how)
{
    Answer a;
    a.wire = std::move(wire);
    a.hangup = how;
    return a;
}

FakeServer::FakeServer(QObject *parent) : QAbstractHttpServer(parent)
{
    m_port = listen(QHostAddress::LocalHost, 0);
}

FakeServer::~FakeServer() = default;

void FakeServer::useForClient()
{
    Settings::instance().setHost(QStringLiteral("127.0.0.1"));
    Settings::instance().setRestPort(m_port);
}

void FakeServer::on(const QString &endpoint, Answer a)
{
    m_handlers.insert(endpoint, [a](const Request &) { return a; });
}

void FakeServer::on(const QString &endpoint, Handler h)
{
    m_handlers.insert(endpoint, std::move(h));
}

void FakeServer::once(const QString &endpoint, Answer a)
{
    m_queued[endpoint].append(std::move(a));
}

QList<FakeServer::Request> FakeServer::requests(const QString &endpoint) const
{
    QList<Request> out;
    for (const Request &r : m_requests)
        if (r.endpoint == endpoint)
            out.append(r);
    return out;
}

QStringList FakeServer::endpoints() const
{
    QStringList out;
    for (const Request &r : m_requests)
        out << r.endpoint;
    return out;
}

std::optional<FakeServer::Request> FakeServer::last(const QString &endpoint) const
{
    for (auto it = m_requests.crbegin(); it != m_requests.crend(); ++it)
        if (it->endpoint == endpoint)
            return *it;
    return std::nullopt;
}

void FakeServer::reset()
{
    m_requests.clear();
    m_handlers.clear();
    m_queued.clear();
    m_fallback = Answer();
}

Form FakeServer::decodeForm(const QByteArray &body)
{
    Form out;
    if (body.isEmpty())
        return out;
    for (const QByteArray &pair : body.split('&')) {
        const int eq = pair.indexOf('=');
        QByteArray k = eq < 0 ? pair : pair.left(eq);
        QByteArray v = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        k.replace('+', ' ');
        v.replace('+', ' ');
        out.append({QString::fromUtf8(QByteArray::fromPercentEncoding(k)),
                    QString::fromUtf8(QByteArray::fromPercentEncoding(v))});
    }
    return out;
}

bool FakeServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    Request r;
    r.endpoint = request.url().path().mid(1);
    r.body = request.body();
    r.form = decodeForm(r.body);
    for (const auto &h : request.headers())
        r.headers.append({h.first, h.second});
    const int served = socket->property("served").toInt();
    r.keptConnection = served > 0;
    socket->setProperty("served", served + 1);
    m_requests.append(r);

    Answer a = m_fallback;
    if (auto q = m_queued.find(r.endpoint); q != m_queued.end() && !q->isEmpty())
        a = q->takeFirst();
    else if (auto h = m_handlers.constFind(r.endpoint); h != m_handlers.constEnd())
        a = (*h)(r);

    if (!socket->property("watched").toBool()) {
        socket->setProperty("watched", true);
        connect(socket, &QTcpSocket::disconnected, this, [this] { ++m_closed; });
    }
    if (!a.wire.isEmpty() || a.hangup != Answer::Hangup::Keep) {
        emit received(r.endpoint);
        socket->write(a.wire);
        socket->flush();
        if (a.hangup != Answer::Hangup::Keep) {
            const auto end = [how = a.hangup, live = QPointer<QTcpSocket>(socket)] {
                if (!live)
                    return;
                if (how == Answer::Hangup::Reset) {
                    // no lingering: the close sends a reset, not a FIN
                    const linger now{1, 0};
                    ::setsockopt(int(live->socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now);
                    live->abort();
                } else {
                    live->disconnectFromHost();
                }
            };
            if (a.hangupMs > 0)
                QTimer::singleShot(a.hangupMs, this, end);
            else
                end();
        } else if (a.streamMs > 0) {
            auto *timer = new QTimer(socket);
            connect(timer, &QTimer::timeout, socket, [socket, piece = a.stream] {
                // only as fast as the client takes it: the test's own memory stays flat
                if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < (1 << 20))
                    socket->write(piece);
            });
            timer->start(a.streamMs);
        }
        return true;
    }
    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    emit received(r.endpoint);
    if (a.never) {
        m_held.append(responder);
    } else if (a.delayMs > 0) {
        // a client that gave up (or was superseded) closed the connection meanwhile
        QTimer::singleShot(a.delayMs, this, [this, responder, a, live = QPointer<QTcpSocket>(socket)] {
            if (live && live->state() == QAbstractSocket::ConnectedState)
                respond(*responder, a);
        });
    } else {
        respond(*responder, a);
    }
    return true;
}

void FakeServer::missingHandler(const QHttpServerRequest &, QTcpSocket *) {}

void FakeServer::respond(QHttpServerResponder &responder, const Answer &a)
{
    responder.write(a.body, a.contentType, static_cast<QHttpServerResponder::StatusCode>(a.status));
}
