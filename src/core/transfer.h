#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <coroutine>
#include <curl/curl.h>
#include <memory>
#include <optional>

namespace rest {
class BodyStream;

// Room for `more` bytes past the body's end and the padding behind them;
// grows by doubling, so that a body arriving in many pieces is copied
// seldom.
void makeRoom(QByteArray &body, qsizetype more);

// One POST on libcurl's multi interface, driven by this thread's event loop:
// curl's sockets are watched by socket notifiers and its timeout by one
// timer, so nothing here blocks. Everything the exchange needs (the form, the
// body read so far, the reply's headers, curl's handle) lives in this object,
// and curl calls back into it only while it lives: its destructor takes the
// handle out of curl's hands.
class Transfer : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QByteArray url;
        QByteArray form;
        bool once = false;  // a write: its form is never handed to curl twice
        bool fresh = false; // on a new connection, never a kept one
        int timeoutMs = 30000;
        qsizetype maxBody = 0;
        BodyStream *stream = nullptr; // sees the final reply's body while it arrives
        QByteArray connectTo;         // (tests) every host:port reached at this address instead
    };
    // why it ended, besides curl's own code
    enum class Ended { Curl, Aborted, TooLarge, Unframed, Resent };
    struct Result
    {
        Ended ended = Ended::Curl;
        CURLcode code = CURLE_OK;
        QString curlText;       // curl's own words for `code`
        long osErrno = 0;       // the socket's error, when a connection failed
        bool connected = false; // a connection took the request
        bool replied = false;   // the final reply's headers came whole
        int status = 0;         // the final reply's status
        QByteArray contentType;
        QByteArray contentEncoding; // lower case; empty for none or "identity"
        QByteArray body;
    };

    // what curl reads from a socket at once: the most a body stream's piece holds
    static constexpr long kReadSize = 64 << 10;

    explicit Transfer(Request request);
    ~Transfer() override;
    Transfer(const Transfer &) = delete;
    Transfer &operator=(const Transfer &) = delete;

    // Ends it at once (a newer request replaced it): taken from curl, its
    // connection closed; the waiter resumes with Ended::Aborted.
    void abort();

    struct Awaiter
    {
        Transfer *t;
        bool await_ready() const noexcept { return t->m_result.has_value(); }
        void await_suspend(std::coroutine_handle<> h) noexcept { t->m_waiter = h; }
        Result await_resume() { return std::move(*t->m_result); }
    };
    // resumes its waiter in a later turn of the event loop, once it ended
    Awaiter finished() { return Awaiter{this}; }

    // connections opened on every thread so far
    static int connectionsOpened();
    // (tests) curl is driven as if every socket it watches on this thread
    // and its timer spoke now, late; how many events that was
    static int replayForTests();

private:
    friend class Multi;
    static size_t onHeader(char *data, size_t size, size_t n, void *self);
    static size_t onBody(char *data, size_t size, size_t n, void *self);
    static size_t onRead(char *out, size_t size, size_t n, void *self);
    static int onSeek(void *self, curl_off_t offset, int origin);
    static int onPrereq(void *self, char *, char *, int, int);
    bool header(QByteArrayView line);
    size_t body(const char *data, size_t n);
    // ends the exchange: curl's code, or an end of the transfer's own
    void end(CURLcode code);
    void takeFromCurl();
    class Pages;

    Request m_request;
    CURL *m_easy = nullptr;
    curl_slist *m_headers = nullptr;
    curl_slist *m_connectTo = nullptr;
    bool m_added = false; // in curl's hands
    char m_error[CURL_ERROR_SIZE] = {};
    // the form handed to curl
    qsizetype m_at = 0;
    bool m_handedOut = false;
    int m_requests = 0; // times curl set out to send the request on a connection
    // the reply
    std::optional<Ended> m_ownEnd;
    qsizetype m_headerBytes = 0;
    int m_status = 0;
    std::optional<qint64> m_length;
    QByteArray m_contentType;
    QByteArray m_contentEncoding;
    bool m_replied = false;
    QByteArray m_body;
    std::unique_ptr<Pages> m_pages; // m_body's pages made ready ahead of its bytes
    QTimer m_nextTurn;              // a paused body goes on
    QTimer m_unwatched;             // curl let go of the socket of a body going on
    curl_socket_t m_socket = CURL_SOCKET_BAD; // what curl last watched for it
    std::optional<Result> m_result;
    std::coroutine_handle<> m_waiter;
};

} // namespace rest
