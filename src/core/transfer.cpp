#include "core/transfer.h"
#include "core/body_stream.h"
#include "core/rest.h"

#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <sys/mman.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace rest {

void makeRoom(QByteArray &body, qsizetype more)
{
    // A body that grows past a megabyte gets a buffer that the allocator maps
    // apart (glibc does so past 32 MiB) and so grows in place: no turn copies
    // what came. Only what arrives takes memory.
    constexpr qsizetype kLarge = qsizetype(1) << 20;
    constexpr qsizetype kMapped = qsizetype(33) << 20;
    const qsizetype needed = body.size() + more + kBodyPadding;
    if (body.capacity() >= needed)
        return;
    qsizetype room = std::max(needed, body.capacity() * 2);
    if (!body.isEmpty() && room > kLarge)
        room = std::max(room, kMapped);
    body.reserve(room);
}

namespace {

// No turn of the event loop takes a body for longer than this (a stream's
// reading included): the rest waits, in curl's hands or the socket's, for
// the next turn.
constexpr qint64 kTurnNs = 500000;
// A reply's header lines, its interim replies' included: past these the
// reply is no reply. Curl itself refuses a header line over 100 KiB (as out
// of memory) and headers over 300 KiB in all (only as a receiving error, so
// this comes first).
constexpr qsizetype kHeaderBytes = qsizetype(256) << 10;
// an announced body from this size on has its pages made ready ahead
constexpr qsizetype kPrefaulted = qsizetype(2) << 20;

std::atomic<int> g_connections{0};

int countConnection(void *, curl_socket_t, curlsocktype purpose)
{
    if (purpose == CURLSOCKTYPE_IPCXN)
        ++g_connections;
    return CURL_SOCKOPT_OK;
}

QByteArrayView trimmed(QByteArrayView v)
{
    while (!v.isEmpty() && (v.front() == ' ' || v.front() == '\t'))
        v = v.sliced(1);
    while (!v.isEmpty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r' || v.back() == '\n'))
        v.chop(1);
    return v;
}

bool named(QByteArrayView name, const char *header)
{
    return name.compare(QByteArrayView(header), Qt::CaseInsensitive) == 0;
}

// a Content-Length value: digits, or a list of them; nullopt when it is no length
std::optional<qint64> lengthOf(QByteArrayView value)
{
    std::optional<qint64> length;
    qsizetype from = 0;
    while (from <= value.size()) {
        qsizetype comma = value.indexOf(',', from);
        if (comma < 0)
            comma = value.size();
        const QByteArrayView item = trimmed(value.sliced(from, comma - from));
        if (item.isEmpty() || item.size() > 18)
            return std::nullopt;
        qint64 v = 0;
        for (const char c : item) {
            if (c < '0' || c > '9')
                return std::nullopt;
            v = v * 10 + (c - '0');
        }
        // a list of lengths is one length said again, or no length at all
        if (length && *length != v)
            return std::nullopt;
        length = v;
        from = comma + 1;
    }
    return length;
}

} // namespace

// A large announced body's pages made ready ahead of its bytes, on a thread
// of their own: the kernel's work for a fresh page, when the body's bytes
// are first written there, costs more than the bytes' copies and would fall
// into the UI thread's turns. It stays at most kAhead beyond what arrived,
// so that a body announced and not sent takes little more memory than what
// came. While the body arrives the UI thread never wakes it (a wakeup from
// there was seen to hold the UI thread up for milliseconds, as was this
// thread kept busy): it looks at what arrived after each step, and lets its
// processor go between steps.
class Transfer::Pages
{
public:
    Pages(const char *body, qsizetype size) : m_body(quintptr(body))
    {
        const quintptr page = quintptr(sysconf(_SC_PAGESIZE));
        m_pageMask = ~(page - 1);
        m_from = (m_body + page - 1) & m_pageMask;
        m_to = (m_body + quintptr(size)) & m_pageMask;
        if (m_from >= m_to)
            return;
        try {
            m_thread = std::thread([this] { run(); });
        } catch (const std::system_error &) {
            // no thread to be had: the writes make the pages ready themselves
        }
    }
    // waits for at most one step: the body's memory is not touched after
    ~Pages()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_stopped.notify_one();
        if (m_thread.joinable())
            m_thread.join();
    }
    // the body's bytes so far
    void arrived(qsizetype bytes) { m_arrived.store(bytes, std::memory_order_relaxed); }

private:
    static constexpr qsizetype kStep = qsizetype(512) << 10;
    static constexpr qsizetype kCall = qsizetype(64) << 10;
    static constexpr qsizetype kAhead = qsizetype(8) << 20;

    void run()
    {
        for (quintptr at = m_from; at < m_to;) {
            const qsizetype seen = m_arrived.load(std::memory_order_relaxed);
            const quintptr limit = seen >= qsizetype(m_to - m_body) - kAhead
                                       ? m_to
                                       : (m_body + quintptr(seen + kAhead)) & m_pageMask;
            // A step in calls of a few pages each: a call holds the process's
            // memory map, which a thread that maps or unmaps memory (the UI
            // thread's reading among them) waits for.
            for (const quintptr to = std::min(limit, at + quintptr(kStep)); at < to;) {
                const quintptr next = std::min(to, at + quintptr(kCall));
                // a kernel without it leaves the pages to the writes
                if (madvise(reinterpret_cast<void *>(at), next - at, MADV_POPULATE_WRITE) != 0)
                    return;
                at = next;
            }
            std::unique_lock lock(m_mutex);
            if (m_stopped.wait_for(lock,
                                   at < limit ? std::chrono::microseconds(30) : std::chrono::milliseconds(1),
                                   [this] { return m_stop; }))
                return;
        }
    }

    const quintptr m_body;
    quintptr m_pageMask = 0, m_from = 0, m_to = 0;
    std::atomic<qsizetype> m_arrived{0};
    std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_stop = false;
    std::thread m_thread;
};

// This thread's curl: one multi handle, a notifier pair per socket that curl
// wants watched, and one timer for curl's own timeout. Curl is entered only
// from here, never from inside one of its callbacks.
class Multi : public QObject
{
public:
    static Multi &here()
    {
        static thread_local Multi *multi = nullptr;
        if (!multi) {
            multi = new Multi;
            QObject::connect(QThread::currentThread(), &QThread::finished, multi, &QObject::deleteLater);
        }
        return *multi;
    }
    ~Multi() override { curl_multi_cleanup(m_multi); }

    CURLM *handle() const { return m_multi; }
    // how long this turn of the event loop has been in curl
    qint64 turnNs() const { return m_turnStart.nsecsElapsed(); }
    bool inCurl() const { return m_inCurl > 0; }

    // Runs curl for a socket's event or its timer, then ends the transfers
    // that curl finished.
    void drive(curl_socket_t socket, int events)
    {
        int running = 0;
        enter([&] { curl_multi_socket_action(m_multi, socket, events, &running); });
        settle();
    }
    // A body paused in an earlier turn goes on: curl reads its socket again.
    // Curl (7.88) may take a socket out of its watch as the body goes on and
    // never ask for it again, the transfer then stalled until its deadline;
    // such a transfer is paused and let go once more a little later, which
    // has curl read the socket and watch it anew.
    void unpause(Transfer *t, bool again)
    {
        int running = 0;
        enter([&] {
            if (again)
                curl_easy_pause(t->m_easy, CURLPAUSE_RECV);
            curl_easy_pause(t->m_easy, CURLPAUSE_CONT);
            curl_multi_socket_action(m_multi, CURL_SOCKET_TIMEOUT, 0, &running);
        });
        settle();
        if (!t->m_result && !t->m_nextTurn.isActive() && !watched(t->m_socket))
            t->m_unwatched.start();
    }
    // (tests) every watched socket's events and the timer, late
    int replay()
    {
        std::vector<curl_socket_t> sockets;
        for (const auto &[socket, watch] : m_watches)
            sockets.push_back(socket);
        for (const curl_socket_t socket : sockets)
            drive(socket, CURL_CSELECT_IN | CURL_CSELECT_OUT);
        drive(CURL_SOCKET_TIMEOUT, 0);
        return int(sockets.size()) + 1;
    }
    template <class F> void enter(F &&f)
    {
        m_turnStart.start();
        ++m_inCurl;
        f();
        --m_inCurl;
    }
    void settle()
    {
        int left = 0;
        while (CURLMsg *msg = curl_multi_info_read(m_multi, &left)) {
            if (msg->msg != CURLMSG_DONE)
                continue;
            void *owner = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &owner);
            const CURLcode code = msg->data.result;
            static_cast<Transfer *>(owner)->end(code);
        }
    }

    // curl closes a socket: its notifiers go with it
    static int closeSocket(void *self, curl_socket_t socket)
    {
        auto *multi = static_cast<Multi *>(self);
        if (const auto w = multi->m_watches.find(socket); w != multi->m_watches.end()) {
            // one of them may be the notifier whose signal is running
            for (QSocketNotifier *n : {w->second.read, w->second.write}) {
                n->setEnabled(false);
                n->deleteLater();
            }
            multi->m_watches.erase(w);
        }
        return ::close(socket);
    }

private:
    // A socket's notifiers, kept while curl keeps the socket: curl stops
    // watching a socket whenever a transfer on it pauses or ends, and
    // watches it again soon after.
    struct Watch
    {
        QSocketNotifier *read = nullptr;
        QSocketNotifier *write = nullptr;
    };

    Multi()
    {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        m_multi = curl_multi_init();
        curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &Multi::onSocket);
        curl_multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
        curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &Multi::onTimer);
        curl_multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);
        // idle connections kept for the next calls
        curl_multi_setopt(m_multi, CURLMOPT_MAXCONNECTS, 8L);
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { drive(CURL_SOCKET_TIMEOUT, 0); });
    }

    QSocketNotifier *notifier(curl_socket_t socket, QSocketNotifier::Type type, int event)
    {
        auto *n = new QSocketNotifier(qintptr(socket), type, this);
        n->setEnabled(false);
        QObject::connect(n, &QSocketNotifier::activated, this,
                         [this, socket, event] { drive(socket, event); });
        return n;
    }

    static int onSocket(CURL *easy, curl_socket_t socket, int what, void *self, void *)
    {
        auto *multi = static_cast<Multi *>(self);
        void *owner = nullptr;
        if (curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner) == CURLE_OK && owner)
            static_cast<Transfer *>(owner)->m_socket = socket;
        auto w = multi->m_watches.find(socket);
        if (w == multi->m_watches.end()) {
            if (what == CURL_POLL_REMOVE)
                return 0;
            w = multi->m_watches
                    .emplace(socket, Watch{multi->notifier(socket, QSocketNotifier::Read, CURL_CSELECT_IN),
                                           multi->notifier(socket, QSocketNotifier::Write, CURL_CSELECT_OUT)})
                    .first;
        }
        w->second.read->setEnabled(what == CURL_POLL_IN || what == CURL_POLL_INOUT);
        w->second.write->setEnabled(what == CURL_POLL_OUT || what == CURL_POLL_INOUT);
        return 0;
    }
    static int onTimer(CURLM *, long ms, void *self)
    {
        auto *multi = static_cast<Multi *>(self);
        if (ms < 0)
            multi->m_timer.stop();
        else
            multi->m_timer.start(int(std::min<long>(ms, 1 << 30)));
        return 0;
    }

    bool watched(curl_socket_t socket) const
    {
        const auto w = m_watches.find(socket);
        return w != m_watches.end() && (w->second.read->isEnabled() || w->second.write->isEnabled());
    }

    CURLM *m_multi = nullptr;
    QTimer m_timer;
    std::unordered_map<curl_socket_t, Watch> m_watches;
    QElapsedTimer m_turnStart;
    int m_inCurl = 0;
};

Transfer::Transfer(Request request) : m_request(std::move(request))
{
    m_nextTurn.setSingleShot(true);
    m_nextTurn.setInterval(0);
    connect(&m_nextTurn, &QTimer::timeout, this, [this] {
        if (!m_result)
            Multi::here().unpause(this, false);
    });
    m_unwatched.setSingleShot(true);
    m_unwatched.setInterval(5);
    connect(&m_unwatched, &QTimer::timeout, this, [this] {
        if (!m_result && !m_nextTurn.isActive())
            Multi::here().unpause(this, true);
    });
    Multi &multi = Multi::here();
    m_easy = curl_easy_init();
    CURL *e = m_easy;
    curl_easy_setopt(e, CURLOPT_PRIVATE, this);
    curl_easy_setopt(e, CURLOPT_URL, m_request.url.constData());
    curl_easy_setopt(e, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, m_error);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_BUFFERSIZE, kReadSize);
    // the environment's proxy variables are not the client's settings
    curl_easy_setopt(e, CURLOPT_PROXY, "");
    // a redirected POST would arrive as a GET without its form
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    // one deadline for the whole exchange, however the body trickles in
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(std::max(1, m_request.timeoutMs)));
    if (m_request.fresh)
        curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
    if (!m_request.connectTo.isEmpty()) {
        m_connectTo = curl_slist_append(nullptr, m_request.connectTo.constData());
        curl_easy_setopt(e, CURLOPT_CONNECT_TO, m_connectTo);
    }
    curl_easy_setopt(e, CURLOPT_SOCKOPTFUNCTION, &countConnection);
    curl_easy_setopt(e, CURLOPT_CLOSESOCKETFUNCTION, &Multi::closeSocket);
    curl_easy_setopt(e, CURLOPT_CLOSESOCKETDATA, &multi);

    // Bodies as they are: curl inflates nothing it was not asked to take
    // compressed, so the framing checks the bytes as they came. No
    // "Expect: 100-continue": the form goes with the request.
    for (const char *h : {"Content-Type: application/x-www-form-urlencoded; charset=UTF-8",
                          "Accept-Encoding: identity", "Expect:"})
        m_headers = curl_slist_append(m_headers, h);
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, m_headers);
    curl_easy_setopt(e, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    curl_easy_setopt(e, CURLOPT_HTTP_TRANSFER_DECODING, 1L);

    // The form goes through callbacks, so that curl cannot send a write
    // again by itself: it rewinds a body to repeat a request (on a kept
    // connection found dead), and a write's body refuses to go back once any
    // of it was handed out.
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(m_request.form.size()));
    curl_easy_setopt(e, CURLOPT_READFUNCTION, &Transfer::onRead);
    curl_easy_setopt(e, CURLOPT_READDATA, this);
    curl_easy_setopt(e, CURLOPT_SEEKFUNCTION, &Transfer::onSeek);
    curl_easy_setopt(e, CURLOPT_SEEKDATA, this);
    curl_easy_setopt(e, CURLOPT_PREREQFUNCTION, &Transfer::onPrereq);
    curl_easy_setopt(e, CURLOPT_PREREQDATA, this);

    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);

    if (curl_multi_add_handle(multi.handle(), e) == CURLM_OK)
        m_added = true;
    else
        end(CURLE_FAILED_INIT);
}

Transfer::~Transfer()
{
    m_pages.reset();
    takeFromCurl();
    curl_easy_cleanup(m_easy);
    curl_slist_free_all(m_headers);
    curl_slist_free_all(m_connectTo);
}

int Transfer::connectionsOpened()
{
    return g_connections.load();
}

int Transfer::replayForTests()
{
    return Multi::here().replay();
}

void Transfer::takeFromCurl()
{
    if (!m_added)
        return;
    m_added = false;
    // under way, its connection is closed, never given to another call
    curl_multi_remove_handle(Multi::here().handle(), m_easy);
}

void Transfer::abort()
{
    if (m_result)
        return;
    m_ownEnd = Ended::Aborted;
    if (Multi::here().inCurl()) {
        // inside one of curl's callbacks: its callbacks refuse from now on,
        // and curl lets go of it right after
        QMetaObject::invokeMethod(
            this, [this] { end(CURLE_ABORTED_BY_CALLBACK); }, Qt::QueuedConnection);
        return;
    }
    end(CURLE_ABORTED_BY_CALLBACK);
}

void Transfer::end(CURLcode code)
{
    if (m_result)
        return;
    Result r;
    r.ended = m_ownEnd.value_or(Ended::Curl);
    // curl ends a reply whose connection closed inside its headers as if it
    // were whole: no reply came
    if (code == CURLE_OK && !m_replied)
        code = CURLE_GOT_NOTHING;
    else if (code != CURLE_OK)
        r.curlText = QString::fromUtf8(m_error[0] ? m_error : curl_easy_strerror(code)).trimmed();
    r.code = code;
    curl_easy_getinfo(m_easy, CURLINFO_OS_ERRNO, &r.osErrno);
    takeFromCurl();
    r.connected = m_requests > 0;
    r.replied = m_replied;
    r.status = m_replied ? m_status : 0;
    r.contentType = m_contentType;
    r.contentEncoding = m_contentEncoding;
    m_pages.reset();
    r.body = std::move(m_body);
    m_body = QByteArray();
    m_result = std::move(r);
    // the waiter goes on in a turn of its own, never inside curl's work
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_waiter)
                std::exchange(m_waiter, {}).resume();
        },
        Qt::QueuedConnection);
}

size_t Transfer::onRead(char *out, size_t size, size_t n, void *self)
{
    auto *t = static_cast<Transfer *>(self);
    if (t->m_ownEnd)
        return CURL_READFUNC_ABORT;
    const qsizetype count = std::min<qsizetype>(qsizetype(size * n), t->m_request.form.size() - t->m_at);
    if (count <= 0)
        return 0;
    std::memcpy(out, t->m_request.form.constData() + t->m_at, size_t(count));
    t->m_at += count;
    t->m_handedOut = true;
    return size_t(count);
}

int Transfer::onSeek(void *self, curl_off_t offset, int origin)
{
    auto *t = static_cast<Transfer *>(self);
    // going back over a write's bytes that went out would send them twice
    if (origin != SEEK_SET || offset < 0 || offset > t->m_request.form.size() ||
        (t->m_request.once && t->m_handedOut))
        return CURL_SEEKFUNC_FAIL;
    t->m_at = qsizetype(offset);
    return CURL_SEEKFUNC_OK;
}

int Transfer::onPrereq(void *self, char *, char *, int, int)
{
    auto *t = static_cast<Transfer *>(self);
    ++t->m_requests;
    if (t->m_requests > 1) {
        // Curl sets out to send the request again. A write whose form was
        // handed out may have gone out already; a read starts its form anew.
        if (t->m_request.once && t->m_handedOut) {
            t->m_ownEnd = Ended::Resent;
            return CURL_PREREQFUNC_ABORT;
        }
        t->m_at = 0;
        // what an interim or dead connection's reply left is not this reply's
        t->m_headerBytes = 0;
        t->m_status = 0;
    }
    return CURL_PREREQFUNC_OK;
}

size_t Transfer::onHeader(char *data, size_t size, size_t n, void *self)
{
    return static_cast<Transfer *>(self)->header(QByteArrayView(data, qsizetype(size * n))) ? size * n : 0;
}

bool Transfer::header(QByteArrayView line)
{
    if (m_ownEnd)
        return false;
    m_headerBytes += line.size();
    if (m_headerBytes > kHeaderBytes) {
        m_ownEnd = Ended::Unframed;
        return false;
    }
    if (m_replied) // a chunked body's trailer
        return true;
    const QByteArrayView l = trimmed(line);
    if (l.isEmpty()) {
        // an interim reply (100, 102, 103) is passed over: the final one follows
        if (m_status < 200)
            return true;
        if (m_length && *m_length > m_request.maxBody) {
            m_ownEnd = Ended::TooLarge;
            return false;
        }
        m_replied = true;
        // One buffer for the whole announced body (within the cap): it is
        // never copied to grow, and only what arrives takes memory (its
        // pages made ready a few MiB ahead of it).
        if (m_length && *m_length > 0) {
            makeRoom(m_body, qsizetype(*m_length));
            if (*m_length >= kPrefaulted)
                m_pages = std::make_unique<Pages>(m_body.constData(), qsizetype(*m_length));
        }
        if (m_request.stream)
            m_request.stream->start(m_status, m_contentEncoding, QString::fromLatin1(m_contentType));
        return true;
    }
    if (l.startsWith("HTTP/")) {
        // a reply's status line: what an interim reply said is no longer told
        const qsizetype space = l.indexOf(' ');
        m_status = space > 0 ? l.sliced(space + 1).toByteArray().left(3).toInt() : 0;
        m_length.reset();
        m_contentType.clear();
        m_contentEncoding.clear();
        return true;
    }
    const qsizetype colon = l.indexOf(':');
    if (colon <= 0)
        return true;
    const QByteArrayView name = trimmed(l.first(colon));
    const QByteArrayView value = trimmed(l.sliced(colon + 1));
    if (named(name, "Content-Length")) {
        // two different lengths frame no body (which is the reply's end?)
        const std::optional<qint64> length = lengthOf(value);
        if (!length || (m_length && *m_length != *length)) {
            m_ownEnd = Ended::Unframed;
            return false;
        }
        m_length = length;
    } else if (named(name, "Content-Type")) {
        m_contentType = value.toByteArray();
    } else if (named(name, "Content-Encoding")) {
        m_contentEncoding = value.toByteArray().toLower();
        if (m_contentEncoding == "identity")
            m_contentEncoding.clear();
    }
    return true;
}

size_t Transfer::onBody(char *data, size_t size, size_t n, void *self)
{
    return static_cast<Transfer *>(self)->body(data, qsizetype(size * n));
}

size_t Transfer::body(const char *data, size_t n)
{
    if (m_ownEnd)
        return 0;
    if (m_body.size() + qsizetype(n) > m_request.maxBody) {
        m_ownEnd = Ended::TooLarge;
        m_pages.reset();
        m_body = QByteArray(); // what was read goes at once
        return 0;
    }
    // (more than announced: curl does not let it through, but a buffer that
    // moves is no longer the helper's)
    if (m_pages && m_body.capacity() < m_body.size() + qsizetype(n) + kBodyPadding)
        m_pages.reset();
    makeRoom(m_body, qsizetype(n));
    m_body.append(data, qsizetype(n));
    if (m_pages)
        m_pages->arrived(m_body.size());
    if (m_request.stream)
        m_request.stream->piece(data, qsizetype(n));
    // enough for this turn: curl reads no more of the socket until the next one
    if (Multi::here().turnNs() >= kTurnNs && !m_nextTurn.isActive()) {
        curl_easy_pause(m_easy, CURLPAUSE_RECV);
        m_nextTurn.start();
    }
    return n;
}

} // namespace rest
