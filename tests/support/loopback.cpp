#include "support/loopback.h"
#include "core/settings.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <unistd.h>

namespace loopback {

int listen(int backlog, quint16 &port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
    ::listen(fd, backlog);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

std::optional<QByteArray> readRequest(int fd, QByteArray &in)
{
    char buf[65536];
    const auto more = [&] {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0)
            in.append(buf, n);
        return n > 0;
    };
    qsizetype end;
    while ((end = in.indexOf("\r\n\r\n")) < 0)
        if (!more())
            return std::nullopt;
    qsizetype length = 0;
    const QList<QByteArray> lines = in.left(end).split('\n');
    for (const QByteArray &line : lines)
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toLongLong();
    while (in.size() < end + 4 + length)
        if (!more())
            return std::nullopt;
    in.remove(0, end + 4 + length);
    return lines.value(0).trimmed();
}

Acceptor::Acceptor(int backlog, std::function<void(int)> accepted)
{
    m_listen = listen(backlog, m_port);
    m_thread = std::thread([this, accepted = std::move(accepted)] {
        for (;;) {
            const int fd = ::accept(m_listen, nullptr, nullptr);
            if (fd < 0)
                return;
            accepted(fd);
        }
    });
    Settings::instance().setHost(QStringLiteral("127.0.0.1"));
    Settings::instance().setRestPort(m_port);
}

Acceptor::~Acceptor()
{
    ::shutdown(m_listen, SHUT_RDWR);
    ::close(m_listen);
    m_thread.join();
}

} // namespace loopback
