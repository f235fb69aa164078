#include "core/body_stream.h"
#include "core/rest.h"
#include "core/row_block.h"
#include "core/settings.h"
#include "core/transfer.h"
#include "model/model_staff.h"
#include "support/document_rows.h"
#include "support/fake_server.h"
#include "support/loopback.h"
#include "support/test_env.h"

#include "core/row_list.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <curl/curl.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {
// the failure of a call, or none
std::optional<RestError> failureOf(QCoro::Task<void> &&call, int timeoutMs = 10000)
{
    try {
        await(std::move(call), timeoutMs);
    } catch (const RestError &e) {
        return e;
    }
    return std::nullopt;
}

QCoro::Task<void> readCall(QString endpoint)
{
    Form form{{"cari", "x"}};
    co_await rest::rows(std::move(endpoint), std::move(form));
}

QCoro::Task<void> writeCall(QString endpoint)
{
    Form form{{"NO_BUKTI", "PO-1"}};
    co_await rest::write(std::move(endpoint), std::move(form));
}

QCoro::Task<void> deleteCall(QString endpoint)
{
    Form form{{"no_bukti", "PO-1"}};
    co_await rest::writeReadable(std::move(endpoint), std::move(form));
}

// a header, a line, a delete, or a read, as the document screens send them
QCoro::Task<void> callOf(const QString &call)
{
    if (call == "header post")
        return writeCall("tambah_po_bahan");
    if (call == "line post")
        return writeCall("tambah_detail_po_bahan");
    if (call == "delete")
        return deleteCall("hapus_po_bahan");
    return readCall("tampil_po_bahan");
}
const QString endpointOf(const QString &call)
{
    if (call == "header post")
        return "tambah_po_bahan";
    if (call == "line post")
        return "tambah_detail_po_bahan";
    return call == "delete" ? "hapus_po_bahan" : "tampil_po_bahan";
}

// a deflate stream (zlib's form) of a row list
QByteArray deflateStream()
{
    return qCompress(QByteArray(R"({"data":[{"A":"a long enough text"}]})"), 9).mid(4);
}
QByteArray halfADeflateStream()
{
    const QByteArray whole = deflateStream();
    return whole.left(whole.size() / 2);
}

// A peer on a thread of its own that answers one request with a body that
// never ends, written as fast as the client's socket takes it: unlike the
// fake server, it keeps sending while the test's thread is busy.
class FloodingPeer
{
public:
    FloodingPeer()
    {
        m_listen = loopback::listen(1, m_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~FloodingPeer()
    {
        ::shutdown(m_listen, SHUT_RDWR);
        ::close(m_listen);
        // a client that stopped reading leaves the flood blocked in send()
        if (const int fd = m_client.load(); fd >= 0)
            ::shutdown(fd, SHUT_RDWR);
        m_thread.join();
    }
    quint16 port() const { return m_port; }

private:
    void serve()
    {
        const int fd = ::accept(m_listen, nullptr, nullptr);
        if (fd < 0)
            return;
        m_client = fd;
        char buf[4096];
        QByteArray in;
        while (!in.contains("\r\n\r\n")) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n <= 0)
                break;
            in.append(buf, n);
        }
        const QByteArray head =
            "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n";
        const QByteArray piece(64 << 10, ' ');
        ::send(fd, head.constData(), size_t(head.size()), MSG_NOSIGNAL);
        while (::send(fd, piece.constData(), size_t(piece.size()), MSG_NOSIGNAL) > 0) {
        }
        m_client = -1;
        ::close(fd);
    }
    int m_listen = -1;
    std::atomic<int> m_client{-1};
    quint16 m_port = 0;
    std::thread m_thread;
};

// What a body stream was shown of a reply.
struct WatchedBody : rest::BodyStream
{
    int starts = 0;
    int status = 0;
    QByteArray encoding;
    QString contentType;
    QByteArray seen;
    int pieces = 0;
    qsizetype largest = 0;
    void start(int s, const QByteArray &e, const QString &t) override
    {
        QCOMPARE(pieces, 0);
        ++starts;
        status = s;
        encoding = e;
        contentType = t;
    }
    void piece(const char *data, qsizetype size) override
    {
        QCOMPARE(starts, 1);
        seen.append(data, size);
        ++pieces;
        largest = std::max(largest, size);
    }
};

QCoro::Task<rest::Transfer::Result> transferred(rest::Transfer &transfer)
{
    co_return co_await transfer.finished();
}

qint64 residentBytes()
{
    QFile f("/proc/self/statm");
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return f.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

// a call's failure, and how far the resident memory rose above where it was while the call went
std::pair<std::optional<RestError>, qint64> failureAndRise(QCoro::Task<void> &&call)
{
    const qint64 before = residentBytes();
    qint64 most = before;
    QTimer sample;
    QObject::connect(&sample, &QTimer::timeout, [&] { most = std::max(most, residentBytes()); });
    sample.start(5);
    std::optional<RestError> failure = failureOf(std::move(call));
    return {std::move(failure), most - before};
}
} // namespace

class TestRest : public QObject
{
    Q_OBJECT
    FakeServer *server = nullptr;

private slots:
    void init()
    {
        server = new FakeServer(this);
        server->useForClient();
        Settings::instance().setRestTimeoutMs(30000);
    }
    void cleanup()
    {
        delete server;
        server = nullptr;
        Settings::instance().setRestTimeoutMs(30000);
        rest::setMaxBodyForTests(0);
    }

    // A redirect is followed by nobody: the call fails naming the status, and
    // the server sees the one request (a redirected POST would come back as a
    // GET without its form).
    void redirectFailsTheCall_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("write");
        for (int status : {301, 302, 303, 307, 308})
            for (bool write : {false, true})
                QTest::addRow("%d %s", status, write ? "write" : "read") << status << write;
    }
    void redirectFailsTheCall()
    {
        QFETCH(int, status);
        QFETCH(bool, write);
        server->on("tambah", FakeServer::Answer::redirect(status, "/tampil"));
        const auto failure = failureOf(write ? writeCall("tambah") : readCall("tambah"));
        QVERIFY(failure);
        QVERIFY2(failure->message().contains(QString("status %1").arg(status)),
                 qPrintable(failure->message()));
        // a write may have been done before the server redirected it
        QCOMPARE(failure->outcomeUnknown(), write);
        QCOMPARE(server->endpoints(), QStringList{"tambah"});
    }

    // A reply whose body stops short (of its length, of its chunks, of its
    // compressed stream) is a transport failure, never parsed, on a new
    // connection and on one kept alive alike; a read or a write cut so may
    // have been done.
    void cutBodyIsATransportFailure_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<bool>("kept");
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
        const auto shortOf = [&](const QByteArray &sent) {
            return head + "Content-Length: 1000\r\n\r\n" + sent;
        };
        const QByteArray deflated = halfADeflateStream();
        for (bool kept : {false, true}) {
            const char *on = kept ? "kept alive" : "new";
            QTest::addRow("read, part of the rows, %s", on)
                << false << shortOf(R"({"data":[{"A":1},)") << kept;
            QTest::addRow("read, only headers, %s", on) << false << shortOf({}) << kept;
            QTest::addRow("write, a whole JSON short of its length, %s", on)
                << true << shortOf(R"({"data":[]})") << kept;
            QTest::addRow("read, chunked, cut inside its rows, %s", on)
                << false << head + "Transfer-Encoding: chunked\r\n\r\n40\r\n{\"data\":[{\"A\":1}," << kept;
            QTest::addRow("write, chunked, cut inside a chunk's length, %s", on)
                << true << head + "Transfer-Encoding: chunked\r\n\r\nb\r\n{\"data\":[]}\r\n"
                << kept;
            QTest::addRow("read, a compressed stream ended early, %s", on)
                << false
                << head +
                       "Content-Encoding: deflate\r\nContent-Length: " + QByteArray::number(deflated.size()) +
                       "\r\n\r\n" + deflated
                << kept;
        }
    }
    void cutBodyIsATransportFailure()
    {
        QFETCH(bool, write);
        QFETCH(QByteArray, wire);
        QFETCH(bool, kept);
        if (kept)
            await(rest::rows("tampil", {}));
        server->on("cari", FakeServer::Answer::hangUp(wire, FakeServer::Answer::Hangup::Close));
        const auto failure = failureOf(write ? writeCall("cari") : readCall("cari"));
        QVERIFY(failure);
        QCOMPARE(server->last("cari")->keptConnection, kept);
        QVERIFY2(failure->message().startsWith("Sambungan ke server terputus sebelum balasan selesai (cari)"),
                 qPrintable(failure->message()));
        QVERIFY(failure->outcomeUnknown());
        // a read cut after its reply began is not sent again
        QCOMPARE(server->count("cari"), 1);
    }

    // A list of many batches, read while it arrives, reads as its body read
    // whole does; cut short, or still arriving at the deadline, after some of
    // its batches were read, it gives no rows
    void aListIsReadWhileItArrives()
    {
        QJsonArray objects;
        for (int i = 0; i < 40000; ++i)
            objects.append(QJsonObject{{"NO_ID", i},
                                       {"NAMA", QString("Toko \"%1\" ]},").arg(i)},
                                       {"ALAMAT", QString::fromUtf8("Jl. Caf\xc3\xa9 %1, gudang dua").arg(i)},
                                       {"L", QJsonArray{i, QJsonObject{{"k", "]"}}}}});
        const QByteArray body = QJsonDocument(QJsonObject{{"data", objects}}).toJson(QJsonDocument::Compact);
        QVERIFY(body.size() > 6 * rowdata::kBatchBytes);
        server->on("banyak", FakeServer::Answer::raw(200, "application/json", body));
        const Rows got = await(rest::rows("banyak", {}));
        RestReply whole;
        whole.status = 200;
        whole.body = body;
        const Rows want = rest::parseRows(whole, nullptr, {.whole = true});
        QCOMPARE(got.size(), want.size());
        for (qsizetype i = 0; i < want.size(); ++i)
            QVERIFY2(oracle::difference(got.at(i), want.at(i).toJsonObject()).isEmpty(),
                     qPrintable(QString::number(i)));

        server->on("banyak", FakeServer::Answer::cut(body.size(), body.left(body.size() - 100)));
        auto failure = failureOf(readCall("banyak"));
        QVERIFY(failure);
        QVERIFY2(
            failure->message().startsWith("Sambungan ke server terputus sebelum balasan selesai (banyak)"),
            qPrintable(failure->message()));

        QByteArray rows;
        for (int i = 0; i < 500; ++i)
            rows += "{\"NO_ID\":1,\"NAMA\":\"Toko \\\"x\\\" ]},\"},";
        server->on("banyak", FakeServer::Answer::endless(rows, 2));
        Settings::instance().setRestTimeoutMs(400);
        failure = failureOf(readCall("banyak"));
        QVERIFY(failure);
        QVERIFY2(failure->message().startsWith("Balasan server belum selesai dalam 0.4 detik (banyak)"),
                 qPrintable(failure->message()));
    }

    // a compressed body that the server sends unasked reads when its stream ends
    void compressedBodyIsReadWhole()
    {
        const QByteArray whole = deflateStream();
        server->on("cari",
                   FakeServer::Answer::hangUp("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                                              "Content-Encoding: deflate\r\nContent-Length: " +
                                                  QByteArray::number(whole.size()) + "\r\n\r\n" + whole,
                                              FakeServer::Answer::Hangup::Keep));
        const Rows got = await(rest::rows("cari", {}));
        QCOMPARE(rowText(got.value(0), "A"), QString("a long enough text"));
        QCOMPARE(server->last("cari")->headers.contains({"accept-encoding", "identity"}) ||
                     server->last("cari")->headers.contains({"Accept-Encoding", "identity"}),
                 true);
    }

    // A reply that stops short of its own framing (a body shorter than its
    // length, a chunked body whose last data chunk came and whose terminating
    // chunk did not) and whose connection closes a moment later: every time a
    // failure, never the part as whole, on a new connection and a kept one.
    void cutReplyAlwaysFails_data()
    {
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<int>("closeMs");
        QTest::addColumn<bool>("kept");
        const QByteArray part = R"({"data":[{"NO_BUKTI":"A"}]})";
        QCOMPARE(part.size(), 27);
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
        const struct
        {
            const char *name;
            QByteArray wire;
        } cuts[] = {{"200 bytes announced, 27 sent", head + "Content-Length: 200\r\n\r\n" + part},
                    {"chunked, no terminating chunk",
                     head + "Transfer-Encoding: chunked\r\n\r\n1b\r\n" + part + "\r\n"}};
        for (const auto &cut : cuts)
            for (int ms : {5, 50, 500})
                for (bool kept : {false, true})
                    QTest::addRow("%s, closed %d ms later, %s", cut.name, ms, kept ? "kept alive" : "new")
                        << cut.wire << ms << kept;
    }
    void cutReplyAlwaysFails()
    {
        QFETCH(QByteArray, wire);
        QFETCH(int, closeMs);
        QFETCH(bool, kept);
        for (int i = 0; i < 20; ++i) {
            if (kept)
                await(rest::rows("tampil", {}));
            server->once(
                "cari",
                FakeServer::Answer::hangUp(wire, FakeServer::Answer::Hangup::Close).hangingUpAfter(closeMs));
            const auto failure = failureOf(readCall("cari"));
            QVERIFY2(failure, qPrintable(QString("run %1 took the part as whole").arg(i)));
            QVERIFY2(
                failure->message().startsWith("Sambungan ke server terputus sebelum balasan selesai (cari)"),
                qPrintable(failure->message()));
            QCOMPARE(server->last("cari")->keptConnection, kept);
        }
    }

    // Interim replies (with headers or without) before the final one, on a
    // new connection or a kept one: the write gets its own final reply, and
    // the calls after it on that connection each get theirs (a refusal is
    // told, the number test gets its own rows). Each write is seen once.
    void interimRepliesArePassedOver_data()
    {
        QTest::addColumn<QByteArray>("interim");
        QTest::addColumn<bool>("kept");
        const struct
        {
            const char *name;
            QByteArray wire;
        } interims[] = {
            {"100", "HTTP/1.1 100 Continue\r\n\r\n"},
            {"102", "HTTP/1.1 102 Processing\r\n\r\n"},
            {"103", "HTTP/1.1 103 Early Hints\r\n\r\n"},
            {"103 with headers", "HTTP/1.1 103 Early Hints\r\nLink: </gaya.css>; rel=preload\r\n"
                                 "Content-Length: 5\r\nContent-Type: text/html\r\n\r\n"},
            {"102 and 103",
             "HTTP/1.1 102 Processing\r\n\r\nHTTP/1.1 103 Early Hints\r\nLink: </a.js>\r\n\r\n"},
        };
        for (const auto &interim : interims)
            for (bool kept : {false, true})
                QTest::addRow("%s, %s", interim.name, kept ? "kept alive" : "new") << interim.wire << kept;
    }
    void interimRepliesArePassedOver()
    {
        QFETCH(QByteArray, interim);
        QFETCH(bool, kept);
        if (kept)
            await(rest::rows("buka", {}));
        const int connections = rest::connectionsOpened();
        const QByteArray body = R"({"data":[]})";
        server->once("tambah_header_po_bahan",
                     FakeServer::Answer::hangUp(interim +
                                                    "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                                                    "Content-Length: 11\r\n\r\n" +
                                                    body,
                                                FakeServer::Answer::Hangup::Keep));
        server->once("tambah_detail_po_bahan", FakeServer::Answer::withStatus(500));
        server->once("check_nobukti",
                     FakeServer::Answer::rows(QJsonArray{QJsonObject{{"NO_BUKTI", "PO-1"}}}));

        const auto header = failureOf(writeCall("tambah_header_po_bahan"));
        QVERIFY2(!header, qPrintable(header ? header->message() : QString()));
        const auto line = failureOf(writeCall("tambah_detail_po_bahan"));
        QVERIFY(line);
        QCOMPARE(line->message(), QString("Server menolak tambah_detail_po_bahan (status 500)"));
        const Rows taken = await(rest::rows("check_nobukti", {{"cari", "PO-1"}}));
        QCOMPARE(taken.size(), 1);
        QCOMPARE(rowText(taken[0], "NO_BUKTI"), QString("PO-1"));

        QCOMPARE(server->count("tambah_header_po_bahan"), 1);
        QCOMPARE(server->count("tambah_detail_po_bahan"), 1);
        QCOMPARE(server->requests("tambah_header_po_bahan").first().keptConnection, kept);
        // all three on the one connection
        QVERIFY(server->last("tambah_detail_po_bahan")->keptConnection);
        QVERIFY(server->last("check_nobukti")->keptConnection);
        QCOMPARE(rest::connectionsOpened() - connections, kept ? 0 : 1);
    }

    // Two different lengths frame no body: the call fails, whichever comes
    // first; a length said twice alike is one length.
    void twoLengthsFailTheCall_data()
    {
        QTest::addColumn<QByteArray>("lengths");
        QTest::addColumn<bool>("fails");
        QTest::newRow("11, then 27") << QByteArray("Content-Length: 11\r\nContent-Length: 27\r\n") << true;
        QTest::newRow("27, then 11") << QByteArray("Content-Length: 27\r\nContent-Length: 11\r\n") << true;
        QTest::newRow("one header, 27 and 11") << QByteArray("Content-Length: 27, 11\r\n") << true;
        QTest::newRow("a length that is no number") << QByteArray("Content-Length: 27x\r\n") << true;
        QTest::newRow("27 twice") << QByteArray("Content-Length: 27\r\nContent-Length: 27\r\n") << false;
        QTest::newRow("one header, 27 twice") << QByteArray("Content-Length: 27, 27\r\n") << false;
    }
    void twoLengthsFailTheCall()
    {
        QFETCH(QByteArray, lengths);
        QFETCH(bool, fails);
        const QByteArray body = R"({"data":[{"NO_BUKTI":"A"}]})";
        server->on("cari",
                   FakeServer::Answer::hangUp("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n" +
                                                  lengths + "\r\n" + body,
                                              FakeServer::Answer::Hangup::Keep));
        for (bool write : {false, true}) {
            const auto failure = failureOf(write ? writeCall("cari") : readCall("cari"));
            if (!fails) {
                QVERIFY2(!failure, qPrintable(failure ? failure->message() : QString()));
                continue;
            }
            QVERIFY(failure);
            QCOMPARE(failure->message(),
                     QString("Sambungan ke server terputus sebelum balasan selesai (cari)"));
            QCOMPARE(failure->outcomeUnknown(), true);
        }
        QCOMPARE(server->count("cari"), 2);
        // a connection whose framing is lost is never used again
        if (fails)
            QTRY_COMPARE_WITH_TIMEOUT(server->closedConnections(), 2, 1000);
    }

    // A header block that never ends (line after line, or one line without
    // end) fails the call within a second, the memory flat, the connection closed.
    void headerFloodFailsAtOnce_data()
    {
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<QByteArray>("stream");
        QByteArray lines;
        while (lines.size() < (64 << 10))
            lines += "X-Banjir: " + QByteArray(1000, 'a') + "\r\n";
        QTest::newRow("line after line") << QByteArray("HTTP/1.1 200 OK\r\n") << lines;
        QTest::newRow("one endless line")
            << QByteArray("HTTP/1.1 200 OK\r\nX-Banjir: ") << QByteArray(64 << 10, 'a');
        QTest::newRow("an endless status line") << QByteArray("HTTP/1.1 200 ") << QByteArray(64 << 10, 'a');
        const QByteArray early = "HTTP/1.1 103 Early Hints\r\nLink: </a.css>\r\n\r\n";
        QTest::newRow("interim replies without end") << early << early.repeated(1000);
    }
    void headerFloodFailsAtOnce()
    {
        QFETCH(QByteArray, wire);
        QFETCH(QByteArray, stream);
        FakeServer::Answer flood;
        flood.wire = wire;
        flood.stream = stream;
        flood.streamMs = 1;
        server->on("cari", flood);
        const qint64 before = residentBytes();
        qint64 most = before;
        QTimer sample;
        connect(&sample, &QTimer::timeout, this, [&] { most = std::max(most, residentBytes()); });
        sample.start(5);
        QElapsedTimer t;
        t.start();
        for (bool write : {false, true}) {
            const auto failure = failureOf(write ? writeCall("cari") : readCall("cari"));
            QVERIFY(failure);
            QVERIFY2(
                failure->message().startsWith("Sambungan ke server terputus sebelum balasan selesai (cari)"),
                qPrintable(failure->message()));
            QVERIFY(failure->outcomeUnknown());
        }
        QVERIFY2(t.elapsed() < 2000, qPrintable(QString::number(t.elapsed())));
        sample.stop();
        QVERIFY2(most - before < (16 << 20), qPrintable(QString::number(most - before)));
        // a read that fails so is not sent again
        QCOMPARE(server->count("cari"), 2);
        QTRY_COMPARE_WITH_TIMEOUT(server->closedConnections(), 2, 1000);
    }

    // The environment's proxy is not the client's: the call goes to the server.
    void proxyOfTheEnvironmentIsNotUsed()
    {
        FakeServer proxy;
        const QByteArray address = "http://127.0.0.1:" + QByteArray::number(proxy.port());
        const char *variables[] = {"http_proxy", "HTTP_PROXY", "ALL_PROXY", "all_proxy"};
        for (const char *v : variables)
            qputenv(v, address);
        const auto restore = qScopeGuard([&] {
            for (const char *v : variables)
                qunsetenv(v);
        });
        await(rest::rows("cari", {}));
        QCOMPARE(server->count("cari"), 1);
        QCOMPARE(proxy.requests().size(), 0);
    }

    // A body stream sees the final reply's status and headers once, then its
    // body as it came on the wire, in bounded pieces; a reply that fails
    // inside its headers shows it nothing.
    void bodyStreamSeesTheFinalReply_data()
    {
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<int>("status"); // 0: the call fails before any start
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<QByteArray>("seen");
        QTest::addColumn<bool>("fails");
        const QByteArray json = "application/json";
        const auto reply = [&](const QByteArray &status, const QByteArray &more, const QByteArray &body) {
            return "HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\n" + more +
                   "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
        };
        const QByteArray rows = R"({"data":[{"A":1}]})";
        const QByteArray large = QByteArray(3 << 20, ' ') + rows;
        QTest::newRow("rows") << reply("200 OK", {}, rows) << 200 << QByteArray() << rows << false;
        QTest::newRow("some megabytes")
            << reply("200 OK", {}, large) << 200 << QByteArray() << large << false;
        QTest::newRow("empty") << reply("204 No Content", {}, {}) << 204 << QByteArray() << QByteArray()
                               << false;
        QTest::newRow("after an interim reply")
            << "HTTP/1.1 103 Early Hints\r\nLink: </a.css>\r\n\r\n" + reply("500 Error", {}, rows) << 500
            << QByteArray() << rows << false;
        QTest::newRow("chunked")
            << QByteArray(
                   "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n"
                   "5\r\n{\"dat\r\nd\r\na\":[{\"A\":1}]}\r\n0\r\n\r\n")
            << 200 << QByteArray() << rows << false;
        const QByteArray deflated = deflateStream();
        QTest::newRow("compressed, as it came") << reply("200 OK", "Content-Encoding: Deflate\r\n", deflated)
                                                << 200 << QByteArray("deflate") << deflated << false;
        QTest::newRow("cut after its headers")
            << "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n" + rows << 200 << QByteArray() << rows << true;
        QTest::newRow("two lengths")
            << "HTTP/1.1 200 OK\r\nContent-Length: 18\r\nContent-Length: 19\r\n\r\n" + rows << 0
            << QByteArray() << QByteArray() << true;
    }
    void bodyStreamSeesTheFinalReply()
    {
        QFETCH(QByteArray, wire);
        QFETCH(int, status);
        QFETCH(QByteArray, encoding);
        QFETCH(QByteArray, seen);
        QFETCH(bool, fails);
        server->on("cari", FakeServer::Answer::hangUp(wire, FakeServer::Answer::Hangup::Close));
        WatchedBody watched;
        rest::Transfer::Request request;
        request.url = rest::endpointUrl("cari").toUtf8();
        request.maxBody = rest::kMaxBody;
        request.stream = &watched;
        rest::Transfer transfer(request);
        const rest::Transfer::Result r = await(transferred(transfer));
        QCOMPARE(r.code != CURLE_OK || r.ended != rest::Transfer::Ended::Curl, fails);
        QCOMPARE(watched.starts, status ? 1 : 0);
        QCOMPARE(watched.status, status);
        QCOMPARE(watched.encoding, encoding);
        QCOMPARE(watched.seen, seen);
        if (status)
            QCOMPARE(watched.contentType,
                     wire.contains("Content-Type") ? QString("application/json") : QString());
        if (!fails)
            QCOMPARE(r.body, seen);
        QVERIFY(watched.largest <= (1 << 20));
        if (seen.size() > (1 << 20))
            QVERIFY(watched.pieces > 1);
    }

    // The server reads a write whole and the connection ends before any
    // reply (at once or later, a new or a kept-alive connection): the write
    // is never sent again, and its outcome is unknown. A read may go again.
    void writeGoesOutOnce_data()
    {
        using Hangup = FakeServer::Answer::Hangup;
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<Hangup>("how");
        QTest::addColumn<int>("afterMs");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("call");
        struct Ending
        {
            const char *name;
            QByteArray wire;
            Hangup how;
            int ms;
        };
        const Ending endings[] = {{"FIN", {}, Hangup::Close, 0},
                                  {"RST", {}, Hangup::Reset, 0},
                                  {"part of the status line", "HTTP/1.1 2", Hangup::Close, 0},
                                  {"the status line alone", "HTTP/1.1 200 OK\r\n", Hangup::Close, 0},
                                  {"FIN after 2 s", {}, Hangup::Close, 2000}};
        for (const Ending &e : endings)
            for (bool kept : {false, true})
                for (const char *call : {"header post", "line post", "delete", "read"})
                    QTest::addRow("%s, %s, %s", e.name, kept ? "kept alive" : "new", call)
                        << e.wire << e.how << e.ms << kept << QString(call);
    }
    void writeGoesOutOnce()
    {
        QFETCH(QByteArray, wire);
        QFETCH(FakeServer::Answer::Hangup, how);
        QFETCH(int, afterMs);
        QFETCH(bool, kept);
        QFETCH(QString, call);
        const QString endpoint = endpointOf(call);
        if (kept)
            await(rest::rows("buka", {}));
        server->once(endpoint, FakeServer::Answer::hangUp(wire, how).hangingUpAfter(afterMs));
        const auto failure = failureOf(callOf(call));
        QCOMPARE(server->requests(endpoint).first().keptConnection, kept);
        if (call == "read") {
            // sent again, and answered
            QVERIFY2(!failure, qPrintable(failure ? failure->message() : QString()));
            QVERIFY(server->count(endpoint) >= 2);
            return;
        }
        QVERIFY(failure);
        QVERIFY(failure->outcomeUnknown());
        QVERIFY2(failure->message().contains("(" + endpoint + ")"), qPrintable(failure->message()));
        QCOMPARE(server->count(endpoint), 1);
    }

    // the body comes in one buffer with room behind it, for a parser that reads ahead
    void bodyKeepsItsPadding_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        QTest::newRow("small") << 10;
        QTest::newRow("many pieces") << (3 << 20);
    }
    void bodyKeepsItsPadding()
    {
        QFETCH(int, size);
        server->on("cari", FakeServer::Answer::raw(200, "application/json", QByteArray(size, 'x')));
        const RestReply r = await(rest::post("cari", {}));
        QCOMPARE(r.body.size(), size);
        QVERIFY(r.body.capacity() - r.body.size() >= rest::kBodyPadding);
    }

    // One deadline for the whole call: a body trickling in for ever fails at it.
    void endlessBodyFailsAtTheDeadline()
    {
        Settings::instance().setRestTimeoutMs(700);
        server->on("cari", FakeServer::Answer::endless("  ", 100));
        QElapsedTimer t;
        t.start();
        const auto failure = failureOf(readCall("cari"));
        QVERIFY(failure);
        QVERIFY2(failure->message().startsWith("Balasan server belum selesai dalam 0.7 detik (cari)"),
                 qPrintable(failure->message()));
        QVERIFY(t.elapsed() >= 600 && t.elapsed() < 3000);
        QVERIFY(failure->outcomeUnknown());
    }

    // A body past the cap fails the call at once, and what was read is not kept.
    void bodyPastTheCapFails()
    {
        constexpr qsizetype cap = 4 << 20;
        rest::setMaxBodyForTests(cap);
        Settings::instance().setRestTimeoutMs(10000);
        server->on("cari", FakeServer::Answer::endless(QByteArray(64 << 10, ' '), 1));
        const auto [failure, rise] = failureAndRise(readCall("cari"));
        QVERIFY(failure);
        QVERIFY2(failure->message().startsWith("Balasan server melebihi 4 MB"),
                 qPrintable(failure->message()));
        // the cap, the buffers behind it and some slack; not the stream
        QVERIFY2(rise < 3 * cap + (16 << 20), qPrintable(QString::number(rise)));
        QTRY_COMPARE_WITH_TIMEOUT(server->closedConnections(), 1, 1000);
    }

    // An announced body takes memory as it arrives, not as it was announced:
    // a server that announces 200 MB and sends one leaves the client holding
    // little more than that one.
    void announcedBodyTakesMemoryAsItArrives()
    {
        Settings::instance().setRestTimeoutMs(10000);
        server->on("cari", FakeServer::Answer::cut(200 << 20, QByteArray(1 << 20, ' ')).hangingUpAfter(1000));
        const auto [failure, rise] = failureAndRise(readCall("cari"));
        QVERIFY(failure);
        QVERIFY2(failure->message().startsWith("Sambungan ke server terputus sebelum balasan selesai (cari)"),
                 qPrintable(failure->message()));
        QVERIFY2(rise < (32 << 20), qPrintable(QString::number(rise)));
    }

    // The cap holds however busy the window is: while it is busy, Qt reads no
    // more than a piece ahead of it.
    void capHoldsWhileTheWindowIsBusy()
    {
        constexpr qsizetype cap = 4 << 20;
        rest::setMaxBodyForTests(cap);
        // the cap, not the deadline, ends the call, however slow the build
        // (a body that stalls meets the deadline, and fails here)
        Settings::instance().setRestTimeoutMs(60000);
        FloodingPeer peer;
        Settings::instance().setRestPort(peer.port());
        const qint64 before = residentBytes();
        qint64 most = before;
        QTimer busy;
        connect(&busy, &QTimer::timeout, this, [&] {
            // a long turn of the window (a large table laid out, say)
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < 150) {
            }
            most = std::max(most, residentBytes());
        });
        busy.start(0);
        const auto failure = failureOf(readCall("cari"), 90000);
        busy.stop();
        QVERIFY(failure);
        QVERIFY2(failure->message().startsWith("Balasan server melebihi 4 MB"),
                 qPrintable(failure->message()));
        QVERIFY2(most - before < 3 * cap + (16 << 20), qPrintable(QString::number(most - before)));
    }

    // A call that ended (superseded by a newer request, failed, or answered)
    // may still hear from curl: its sockets' events and curl's timer can
    // come after the call's own memory is gone. Nothing of the call hears
    // them, and the next call goes as usual. (Under AddressSanitizer an event
    // that reached the ended call's memory fails the test.)
    void lateEventsOfAnEndedCallReachNothing_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("call");
        for (const char *ending : {"superseded", "failed", "answered"})
            for (const char *call : {"read", "header post"})
                QTest::addRow("%s %s", ending, call) << QString(ending) << QString(call);
    }
    void lateEventsOfAnEndedCallReachNothing()
    {
        QFETCH(QString, ending);
        QFETCH(QString, call);
        const QString endpoint = endpointOf(call);
        if (ending == "superseded") {
            // its reply keeps arriving until the call is gone
            server->on(endpoint, FakeServer::Answer::endless("  ", 5));
            server->on("cepat", FakeServer::Answer::rows(QJsonArray{QJsonObject{{"NO_BUKTI", "B-1"}}}));
            Controller owner;
            RowList list(owner);
            QCoro::Task<RowList::Outcome> older = list.replace([&] {
                return [](QString c) -> QCoro::Task<Rows> {
                    co_await callOf(c);
                    co_return Rows();
                }(call);
            });
            QTRY_COMPARE(server->count(endpoint), 1);
            QCOMPARE(await(list.replace([] { return rest::rows("cepat", {}); })), RowList::Outcome::Replaced);
            QCOMPARE(await(std::move(older)), RowList::Outcome::Superseded);
        } else if (ending == "failed") {
            server->on(endpoint, FakeServer::Answer::hangUp({}, FakeServer::Answer::Hangup::Reset));
            QVERIFY(failureOf(callOf(call)));
        } else {
            QVERIFY(!failureOf(callOf(call)));
        }
        QVERIFY(rest::Transfer::replayForTests() > 0);
        // whatever the events were queued behind
        QCoreApplication::processEvents();
        QVERIFY(rest::Transfer::replayForTests() > 0);
        QVERIFY(!failureOf(readCall("sesudah")));
        QCOMPARE(server->count("sesudah"), 1);
    }

    // A request that a newer one replaces is aborted, its connection closed,
    // not merely ignored when it answers.
    void supersededRequestIsAborted()
    {
        server->on("lambat", FakeServer::Answer::endless("  ", 100));
        server->on("cepat", FakeServer::Answer::rows(QJsonArray{QJsonObject{{"NO_BUKTI", "B-1"}}}));
        Controller owner;
        RowList list(owner);
        QCoro::Task<RowList::Outcome> older = list.replace([] { return rest::rows("lambat", {}); });
        QTRY_COMPARE(server->count("lambat"), 1);
        const RowList::Outcome newer = await(list.replace([] { return rest::rows("cepat", {}); }));
        QCOMPARE(newer, RowList::Outcome::Replaced);
        QCOMPARE(await(std::move(older)), RowList::Outcome::Superseded);
        QTRY_COMPARE_WITH_TIMEOUT(server->closedConnections(), 1, 1000);
        QCOMPARE(rowText(list.rows().value(0), "NO_BUKTI"), QString("B-1"));
    }

    // A call sent for a request that a newer one already replaced (a read
    // sent again on a new connection, a later step) is aborted as it starts.
    void callOfAReplacedRequestIsAbortedAtOnce()
    {
        server->on("lambat", FakeServer::Answer::endless("  ", 100));
        rest::Calls calls;
        calls.abortBefore(2);
        const auto sent = [&] {
            const auto joined = calls.join(1);
            return readCall("lambat");
        };
        const auto failure = failureOf(sent(), 2000);
        QVERIFY(failure);
        QCOMPARE(failure->message(), QString("Permintaan ke server dibatalkan (lambat)"));
        QCOMPARE(server->count("lambat"), 0);
        // the newest request's calls go on
        const auto newest = [&] {
            const auto joined = calls.join(2);
            return readCall("tampil");
        };
        QVERIFY(!failureOf(newest()));
    }

    void formValuesArriveUnchangedAndInOrder()
    {
        const Form form = {
            {"a", " a b "}, {"b", "x&y=z"}, {"c", "1+1"}, {"d", "100%"}, {"e", QString::fromUtf8("Café")},
            {"f", ""},      {"g&h", "k=v"}};
        await(rest::rows("tampil", form));
        QCOMPARE(server->requests().size(), 1);
        const auto r = server->requests().first();
        QCOMPARE(r.endpoint, QString("tampil"));
        QCOMPARE(r.form, form);
    }

    void loginPostsTextsAsTyped()
    {
        server->on("login",
                   FakeServer::Answer::rows(QJsonArray{QJsonObject{{"USERNAME", "ani"}, {"ROLE", 1}}}));
        const Rows rows = await(model_staff().select_data_login(" ani ", "p&ss"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rowText(rows[0], "USERNAME"), QString("ani"));
        const Form expected = {{"username", " ani "}, {"password", "p&ss"}};
        QCOMPARE(server->last("login")->form, expected);
        // nothing but the form goes over the wire: no authentication or cookie header
        const auto headers = server->last("login")->headers;
        for (const auto &[k, v] : headers) {
            QVERIFY(k.toLower() != "authorization");
            QVERIFY(k.toLower() != "cookie");
        }
    }

    void writeStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("ok");
        QTest::newRow("200") << 200 << true;
        QTest::newRow("201") << 201 << true;
        QTest::newRow("299") << 299 << true;
        QTest::newRow("400") << 400 << false;
        QTest::newRow("500") << 500 << false;
    }
    void writeStatus()
    {
        QFETCH(int, status);
        QFETCH(bool, ok);
        server->on("tambahsup", FakeServer::Answer::withStatus(status));
        QCOMPARE(await(rest::status("tambahsup", {{"KODES", "S1"}})), ok);
        bool threw = false;
        try {
            await(rest::write("tambahsup", {{"KODES", "S1"}}));
        } catch (const RestError &) {
            threw = true;
        }
        QCOMPARE(threw, !ok);
    }

    void rowListReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("rows"); // -1: the call fails
        QTest::newRow("empty data") << 200 << QByteArray(R"({"data":[]})") << 0;
        QTest::newRow("two rows") << 200 << QByteArray(R"({"data":[{"A":1},{"A":2}]})") << 2;
        QTest::newRow("rows on 500") << 500 << QByteArray(R"({"data":[{"A":1}]})") << 1;
        QTest::newRow("no data") << 200 << QByteArray(R"({"rows":[]})") << -1;
        QTest::newRow("data not a list") << 200 << QByteArray(R"({"data":{"A":1}})") << -1;
        QTest::newRow("not json") << 200 << QByteArray("<html>oops</html>") << -1;
        QTest::newRow("json array") << 200 << QByteArray("[1,2]") << -1;
        QTest::newRow("empty body") << 200 << QByteArray() << -1;
        QTest::newRow("a row that is no object") << 200 << QByteArray(R"({"data":[{"A":1},null]})") << -1;
        QTest::newRow("numbers for rows") << 200 << QByteArray(R"({"data":[1,2]})") << -1;
        // no UTF-8, although the JSON reader lets a byte after a backslash through
        QTest::newRow("stray byte in an escape") << 200 << QByteArray("{\"data\":[{\"A\\\xa0\":1}]}") << -1;
    }
    void rowListReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, rows);
        server->on("cari", FakeServer::Answer::raw(status, "application/json", body));
        try {
            const Rows got = await(rest::rows("cari", {}));
            QCOMPARE(got.size(), rows);
        } catch (const RestError &e) {
            QCOMPARE(rows, -1);
            QVERIFY(!e.message().isEmpty());
        }
    }

    void decoding_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("utf-8 without charset")
            << QByteArray("application/json") << QString::fromUtf8(R"({"data":[{"N":"Café"}]})").toUtf8();
        QTest::newRow("utf-8 named") << QByteArray("application/json; charset=utf-8")
                                     << QString::fromUtf8(R"({"data":[{"N":"Café"}]})").toUtf8();
        QTest::newRow("latin-1 named") << QByteArray("application/json; charset=ISO-8859-1")
                                       << QString::fromUtf8(R"({"data":[{"N":"Café"}]})").toLatin1();
    }
    void decoding()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        server->on("cari", FakeServer::Answer::raw(200, contentType, body));
        const Rows got = await(rest::rows("cari", {}));
        QCOMPARE(rowText(got.value(0), "N"), QString::fromUtf8("Café"));
    }

    // a body of some megabytes arrives in many pieces; each character split
    // between two of them must still read back whole
    void largeReplyReadsWhole_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::newRow("utf-8") << QByteArray("application/json");
        QTest::newRow("latin-1") << QByteArray("application/json; charset=ISO-8859-1");
    }
    void largeReplyReadsWhole()
    {
        QFETCH(QByteArray, contentType);
        constexpr int n = 20000;
        const bool latin1 = contentType.contains("8859");
        const QString name = QString::fromUtf8(latin1 ? "Café Ünïon ÆØÅ" : "Café Ünïon 日本");
        QJsonArray rows;
        for (int i = 0; i < n; ++i)
            rows.append(QJsonObject{{"NO", i}, {"N", name + QString::number(i)}, {"PAD", QString(80, 'x')}});
        const QString text = QJsonDocument(QJsonObject{{"data", rows}}).toJson(QJsonDocument::Compact);
        server->on("cari",
                   FakeServer::Answer::raw(200, contentType, latin1 ? text.toLatin1() : text.toUtf8()));
        const Rows got = await(rest::rows("cari", {}), 30000);
        QCOMPARE(got.size(), n);
        for (int i : {0, 1, n / 2, n - 1}) {
            QCOMPARE(rowText(got[i], "NO"), QString::number(i));
            QCOMPARE(rowText(got[i], "N"), name + QString::number(i));
        }
    }

    void serverThatNeverAnswersTimesOut()
    {
        Settings::instance().setRestTimeoutMs(300);
        FakeServer::Answer never;
        never.never = true;
        server->on("cari", never);
        QElapsedTimer t;
        t.start();
        QVERIFY_THROWS_EXCEPTION(RestError, await(rest::rows("cari", {}), 5000));
        QVERIFY(t.elapsed() < 4000);
    }

    // A connection that cannot be made names the host and port as set and
    // why, in Indonesian, for a read and a write alike. A name that does not
    // resolve and a network out of reach go through the text's own seam: the
    // test asks no name server and no route.
    void connectionThatCannotBeMadeSaysWhereAndWhy_data()
    {
        QTest::addColumn<int>("code"); // -1: a real port where nothing listens
        QTest::addColumn<int>("osErrno");
        QTest::addColumn<QString>("curlText");
        QTest::addColumn<QString>("message"); // %1: the port
        QTest::newRow("refused") << -1 << 0 << QString()
                                 << "Server localhost:%1 tidak dapat dihubungi: koneksi ditolak";
        QTest::newRow("name not found")
            << int(CURLE_COULDNT_RESOLVE_HOST) << 0 << "Could not resolve host: data-server"
            << "Server localhost:%1 tidak dapat dihubungi: nama server tidak ditemukan";
        QTest::newRow("network out of reach")
            << int(CURLE_COULDNT_CONNECT) << ENETUNREACH << "Network is unreachable"
            << "Server localhost:%1 tidak dapat dihubungi: jaringan tidak terjangkau [Network is "
               "unreachable]";
        QTest::newRow("host out of reach")
            << int(CURLE_COULDNT_CONNECT) << EHOSTUNREACH << "No route to host"
            << "Server localhost:%1 tidak dapat dihubungi: jaringan tidak terjangkau [No route to host]";
        QTest::newRow("no connection before the deadline")
            << int(CURLE_OPERATION_TIMEDOUT) << 0 << "Connection timed out after 30001 milliseconds"
            << "Server localhost:%1 tidak dapat dihubungi: waktu habis [Connection timed out after 30001 "
               "milliseconds]";
        QTest::newRow("no such failure")
            << int(CURLE_RECV_ERROR) << ECONNRESET << "Connection reset by peer" << QString();
    }
    void connectionThatCannotBeMadeSaysWhereAndWhy()
    {
        QFETCH(int, code);
        QFETCH(int, osErrno);
        QFETCH(QString, curlText);
        QFETCH(QString, message);
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const int port = probe.serverPort();
        probe.close();
        Settings::instance().setHost("localhost");
        Settings::instance().setRestPort(port);
        const QString expected = message.isEmpty() ? message : message.arg(port);
        if (code >= 0) {
            QCOMPARE(rest::unreachable(code, osErrno, curlText), expected);
            return;
        }
        for (bool write : {false, true}) {
            const auto failure = failureOf(write ? writeCall("tambah") : readCall("cari"));
            QVERIFY(failure);
            QCOMPARE(failure->message(), expected);
            QVERIFY(!failure->outcomeUnknown());
        }
    }

    void addressIsBasePortEndpoint()
    {
        Settings::instance().setHost("data-server");
        Settings::instance().setRestPort(3000);
        QCOMPARE(rest::endpointUrl("login"), QString("http://data-server:3000/login"));
        QCOMPARE(Settings::instance().baseAddress(), QString("http://data-server"));
    }

    void valueTexts_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("int") << QJsonValue(15000) << "15000";
        QTest::newRow("fraction") << QJsonValue(1500.5) << "1500.5";
        QTest::newRow("large") << QJsonValue(123456789012.0) << "123456789012";
        QTest::newRow("small") << QJsonValue(0.0001) << "0.0001";
        QTest::newRow("null") << QJsonValue() << "";
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << "";
        QTest::newRow("text") << QJsonValue("abc") << "abc";
    }
    void valueTexts()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QString, text);
        QCOMPARE(valueText(value), text);
    }

    void posted_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("posted");
        QTest::newRow("1") << QJsonValue(1) << true;
        QTest::newRow("\"1\"") << QJsonValue("1") << true;
        QTest::newRow("true") << QJsonValue(true) << true;
        QTest::newRow("0") << QJsonValue(0) << false;
        QTest::newRow("\"0\"") << QJsonValue("0") << false;
        QTest::newRow("null") << QJsonValue() << false;
    }
    void posted()
    {
        QFETCH(QJsonValue, value);
        QFETCH(bool, posted);
        QCOMPARE(isFlagOne(value), posted);
    }
};

PEMBELIAN_TEST_MAIN(TestRest)
#include "test_rest.moc"
