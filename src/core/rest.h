#pragma once
#include "core/failure.h"
#include "core/row.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

// A failed call: transport error, time-out, a refused write, an unreadable reply.
class RestError : public Failure
{
public:
    using Failure::Failure;
};

struct RestReply
{
    int status = 0;
    QByteArray body;
    QString contentType;
    bool ok() const { return status >= 200 && status <= 299; }
    QString text() const; // decoded by the content type's charset, UTF-8 when it names none
};

// The one way the client talks to the REST service: a POST of a form to
// base address + ":" + REST port + "/" + endpoint.
namespace rest {
// Raw call; throws RestError on transport failure or time-out.
QCoro::Task<RestReply> post(QString endpoint, Form form);
// Row list: the reply's "data" list, whatever the status; anything else throws.
// The body is decoded and parsed on a worker thread; the awaiter gets the rows.
QCoro::Task<Rows> rows(QString endpoint, Form form);
// Status test: true only for 2xx; throws on transport failure.
QCoro::Task<bool> status(QString endpoint, Form form);
// Write: completes only on 2xx, throws RestError otherwise.
QCoro::Task<void> write(QString endpoint, Form form);
// A write whose reply is read: completes only on 2xx with a readable row list.
QCoro::Task<void> writeReadable(QString endpoint, Form form);

// The room a body keeps past its end, so that its reply is parsed in place.
constexpr qsizetype kBodyPadding = 64;

// Helpers, exposed for tests and benchmarks.
QByteArray encodeForm(const Form &form);
// which reader decided a reply: the quick one, or QJsonDocument where it gave up
enum class ReadBy { Quick, Document };
// throws RestError; safe on any thread
Rows parseRows(const RestReply &reply, ReadBy *readBy = nullptr);
QString endpointUrl(const QString &endpoint);
// Connections the client opened so far (for the connection-reuse benchmark).
int connectionsOpened();
} // namespace rest
