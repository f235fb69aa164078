#pragma once
#include "core/failure.h"
#include "core/row.h"

#include <QByteArray>
#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <vector>

namespace rest {
class Transfer;
}

// A failed call: transport error, time-out, a refused write, an unreadable reply.
class RestError : public Failure
{
public:
    // What a failed write says about the server's data: it did not take the
    // request (refused, redirected, never reached), or the request went out
    // and no whole answer came back (a time-out, a connection lost), so it
    // may have been done.
    enum class Outcome { NotDone, Unknown };
    explicit RestError(const QString &message, Outcome outcome = Outcome::NotDone)
        : Failure(message), m_outcome(outcome)
    {
    }
    bool outcomeUnknown() const { return m_outcome == Outcome::Unknown; }

private:
    Outcome m_outcome;
};

struct RestReply
{
    int status = 0;
    QByteArray body; // as received by the call: rest::kBodyPadding spare bytes allocated past its end
    QString contentType;
    bool ok() const { return status >= 200 && status <= 299; }
    QString text() const; // decoded by the content type's charset, UTF-8 when it names none
};

// The one way the client talks to the REST service: a POST of a form to
// base address + ":" + REST port + "/" + endpoint.
namespace rest {
// Spare bytes kept allocated past the end of every reply body, so that a
// parser that reads ahead in blocks can read it in place.
inline constexpr qsizetype kBodyPadding = 64;
// The largest body taken: a longer one fails the call.
inline constexpr qsizetype kMaxBody = qsizetype(256) * 1024 * 1024;

// The calls of one list's requests, so that a newer request aborts the
// calls of the older ones (closing their connections) instead of only
// dropping their replies. A call joins the group whose scope is open on its
// thread when it is sent. A group must outlive the calls that joined it.
class Calls
{
public:
    class Joining
    {
    public:
        Joining(Calls &calls, int ticket);
        ~Joining();
        Joining(const Joining &) = delete;
        Joining &operator=(const Joining &) = delete;

    private:
        Calls *m_outer;
        int m_outerTicket;
    };
    // calls sent on this thread while the scope lives belong to request `ticket`
    Joining join(int ticket) { return Joining(*this, ticket); }
    // aborts the calls of every request before `ticket` that are still under way
    void abortBefore(int ticket);
    // (the REST call's side: a call sent while a scope of this group is open)
    void add(int ticket, Transfer *transfer);

private:
    struct Call
    {
        int ticket;
        QPointer<Transfer> transfer;
    };
    std::vector<Call> m_calls;
    int m_abortedBefore = 0; // the requests before this one were aborted
};

// Every call throws RestError on a transport failure, a time-out, a reply
// that is not framed whole (a body shorter than its length, a chunked one
// without its last chunk, a compressed stream that ends early, two lengths, a
// header block without end), a 3xx and a setting that cannot be used. An
// interim reply (1xx) is passed over. A read (post, rows) may be sent again; a
// write (status, write, writeReadable) goes out once, and one that went out
// and got no whole answer has an unknown outcome.

// Raw read.
QCoro::Task<RestReply> post(QString endpoint, Form form);
// Row list: the reply's "data" list, whatever the status; anything else throws.
// The list is read in batches on worker threads while the body arrives (a
// body to be decoded, on one once it came); the awaiter gets the rows.
QCoro::Task<Rows> rows(QString endpoint, Form form);
// Status test of a write: true only for 2xx, false for any other status it
// answers; throws as every call does (on a 3xx too).
QCoro::Task<bool> status(QString endpoint, Form form);
// Write: completes only on 2xx, throws RestError otherwise (its outcome
// unknown unless a 4xx refused it or it never went out).
QCoro::Task<void> write(QString endpoint, Form form);
// A write whose reply is read: completes only on 2xx with a readable row list.
QCoro::Task<void> writeReadable(QString endpoint, Form form);

// Helpers, exposed for tests and benchmarks.
QByteArray encodeForm(const Form &form);
// which reader decided a reply: the quick one, or QJsonDocument where it gave up
enum class ReadBy { Quick, Document };
// How parseRows reads a body: in batches of about batchBytes (0: the
// client's), the body handed over in pieces of these sizes in turn (the last
// one repeated; none: all at once), as rows() reads one while it arrives; or
// in one parse of the whole body, the reading that the batches equal.
struct Reading
{
    QList<qsizetype> pieces;
    qsizetype batchBytes = 0;
    bool whole = false;
};
// throws RestError; safe on any thread
Rows parseRows(const RestReply &reply, ReadBy *readBy = nullptr, const Reading &how = {});
QString endpointUrl(const QString &endpoint);
// What a connection that could not be made says: the server's host and port
// as set, and why in Indonesian (from curl's code and the socket's errno),
// curl's words after it where they add something; empty for a code that is
// no such failure.
QString unreachable(int curlCode, long osErrno, const QString &curlText);
// Connections the client opened so far (for the connection-reuse benchmark).
int connectionsOpened();
// Every call connects to `address` ("host:port") instead of the server's own,
// which it still names in its request; empty: the server's own.
void setConnectToForTests(const QString &address);
// The largest body taken; kMaxBody unless a test sets a smaller one (0: kMaxBody).
void setMaxBodyForTests(qsizetype bytes);
} // namespace rest
