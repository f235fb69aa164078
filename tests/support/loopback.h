#pragma once
// The plain sockets of a test's or a benchmark's own server threads, on a
// free loopback port: for peers that must keep sending while the UI thread
// is busy, or that serve it without costing it anything.
#include <QByteArray>
#include <functional>
#include <optional>
#include <sys/socket.h>
#include <thread>

namespace loopback {

// a socket listening with `backlog` on a free port, told in `port`
int listen(int backlog, quint16 &port);

// One request read from `fd`: its headers, then its Content-Length bytes of
// form. Its request line; nothing when the connection ended first. `in`
// keeps what came beyond it.
std::optional<QByteArray> readRequest(int fd, QByteArray &in);

// Accepts connections on a thread of its own, handing each socket to
// `accepted` there, until it goes; the client's settings point at it.
class Acceptor
{
public:
    Acceptor(int backlog, std::function<void(int fd)> accepted);
    ~Acceptor();
    Acceptor(const Acceptor &) = delete;
    Acceptor &operator=(const Acceptor &) = delete;
    quint16 port() const { return m_port; }

private:
    int m_listen = -1;
    quint16 m_port = 0;
    std::thread m_thread;
};

} // namespace loopback
