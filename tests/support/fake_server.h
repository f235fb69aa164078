#pragma once
#include "core/row.h"

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QHttpServerResponder;

// A scripted stand-in for the REST service on a free loopback port. It records
// every POST (endpoint, decoded form pairs in order, headers) and answers what
// the test scripts, by default 200 {"data": []}.
class FakeServer : public QAbstractHttpServer
{
    Q_OBJECT
public:
    struct Request
    {
        QString endpoint;
        Form form;
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;
        bool keptConnection = false;             // came on a connection that served a request before
        QString value(const QString &key) const; // first value of key
        QStringList keys() const;
        bool has(const QString &key) const;
    };
    struct Answer
    {
        int status = 200;
        QByteArray contentType = "application/json";
        QByteArray body = R"({"data":[]})";
        int delayMs = 0;
        bool never = false; // keep the request open, never answer
        // Bytes written on the connection as they stand, in place of a reply
        // (a redirect, a reply cut short, nothing at all); then the connection
        // is kept, closed or reset, hangupMs later, or kept while `stream` is
        // written every streamMs, for ever.
        enum class Hangup { Keep, Close, Reset };
        QByteArray wire;
        Hangup hangup = Hangup::Keep;
        int hangupMs = 0;
        QByteArray stream;
        int streamMs = 0;

        static Answer rows(const QJsonArray &rows, int status = 200);
        static Answer rows(const Rows &rows, int status = 200);
        static Answer withStatus(int code); // {"data":[]} with that status
        static Answer raw(int status, QByteArray contentType, QByteArray body);
        static Answer count(int n); // [{"COUNT(*)": n}]
        static Answer redirect(int status, const QByteArray &location);
        // 200 headers announcing a body of `announced` bytes, of which only `sent` come before the close
        static Answer cut(qsizetype announced, const QByteArray &sent);
        // 200 headers and a body of `piece` every `ms` that never ends
        static Answer endless(const QByteArray &piece, int ms);
        // the request read whole, then `wire` (maybe nothing) and the connection ended `how`
        static Answer hangUp(QByteArray wire, Hangup how);
        // the connection ends `ms` after the wire bytes instead of at once
        Answer &hangingUpAfter(int ms)
        {
            hangupMs = ms;
            return *this;
        }
        Answer &after(int ms)
        {
            delayMs = ms;
            return *this;
        }
    };
    using Handler = std::function<Answer(const Request &)>;

    explicit FakeServer(QObject *parent = nullptr);
    ~FakeServer() override;

    quint16 port() const { return m_port; }
    // points the client's settings at this server
    void useForClient();

    // answer for one endpoint: every call, or queued one-shot answers first
    void on(const QString &endpoint, Answer a);
    void on(const QString &endpoint, Handler h);
    void once(const QString &endpoint, Answer a);
    // answer for any endpoint without a script
    void fallback(Answer a) { m_fallback = std::move(a); }

    QList<Request> requests() const { return m_requests; }
    QList<Request> requests(const QString &endpoint) const;
    QStringList endpoints() const; // in order of arrival
    int count(const QString &endpoint) const { return requests(endpoint).size(); }
    std::optional<Request> last(const QString &endpoint) const;
    void clearRequests() { m_requests.clear(); }
    void reset(); // requests and scripts
    // connections the client closed (or the server closed after a wire answer)
    int closedConnections() const { return m_closed; }

    static Form decodeForm(const QByteArray &body);

signals:
    void received(const QString &endpoint);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    void respond(QHttpServerResponder &responder, const Answer &a);
    quint16 m_port = 0;
    QList<Request> m_requests;
    QHash<QString, Handler> m_handlers;
    QHash<QString, QList<Answer>> m_queued;
    Answer m_fallback;
    QList<std::shared_ptr<QHttpServerResponder>> m_held;
    int m_closed = 0;
};
