#pragma once
#include <QByteArray>
#include <QString>

namespace rest {
// Sees a reply's body while it arrives: on the calling thread, in order, in
// bounded pieces, so that a reader can start before the last byte. The call
// still gathers the whole body into its RestReply; a stream only watches.
// A call that fails or is superseded gives no further pieces, and the stream
// is then dropped by its owner.
class BodyStream
{
public:
    virtual ~BodyStream() = default;
    // the final reply's status and headers came; called once, before any piece
    virtual void start(int status, const QByteArray &contentEncoding, const QString &contentType) = 0;
    // the next bytes of the body, exactly as they came on the wire
    virtual void piece(const char *data, qsizetype size) = 0;
};
} // namespace rest
