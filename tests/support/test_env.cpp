#include "support/test_env.h"
#include "core/in_flight.h"
#include "core/prefs.h"
#include "core/registry.h"
#include "core/settings.h"
#include "main/init.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLocale>
#include <QStandardPaths>
#include <QTimeZone>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
TestEnv *g_env = nullptr;
}

ClosedPort::ClosedPort()
{
    // bound and never listening: the kernel refuses every connection
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof a;
    if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 ||
        ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&a), &size) != 0)
        qFatal("no port to hold on 127.0.0.1");
    m_port = ntohs(a.sin_port);
}

ClosedPort::~ClosedPort()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

TestEnv::TestEnv()
{
    g_env = this;
    // the printing system and the system bus of the machine stay out of reach
    qputenv("CUPS_SERVER", (prefsDir.path() + "/no-printer-service").toUtf8());
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + prefsDir.path() + "/no-system-bus").toUtf8());
    Settings::instance().setMysqlPort(closedPort.port());
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    clock.fixed = QDateTime(QDate(2026, 12, 15), QTime(10, 30, 0));
    services::setNotifier(&notifier);
    services::setDocumentsFolder(&documents);
    services::setFileOpener(&opener);
    services::setClock(&clock);
    prefs::setFile(prefsDir.path() + "/prefs.ini");
    Settings::instance().setRestTimeoutMs(30000);
    if (sl.registrationOrder().isEmpty())
        init();
    freshScope();
}

TestEnv::~TestEnv()
{
    ControllerScope::setCurrent(nullptr);
    m_scope.reset();
    m_retired.clear();
    services::setNotifier(nullptr);
    services::setDocumentsFolder(nullptr);
    services::setFileOpener(nullptr);
    services::setClock(nullptr);
    g_env = nullptr;
}

ControllerScope &TestEnv::freshScope()
{
    ControllerScope::setCurrent(nullptr);
    if (m_scope)
        m_retired.push_back(std::move(m_scope));
    m_scope = std::make_unique<ControllerScope>(controllerScopeEntries());
    ControllerScope::setCurrent(m_scope.get());
    return *m_scope;
}

TestEnv &TestEnv::get()
{
    Q_ASSERT(g_env);
    return *g_env;
}

namespace testdetail {
bool spin(const bool &done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!done && t.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done;
}

void settle(int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (inflight::count() > 0 && t.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (const QStringList left = inflight::underWay(); !left.isEmpty()) {
        const QString what = QStringLiteral("calls still under way after %1 ms: %2")
                                 .arg(timeoutMs)
                                 .arg(left.join(QStringLiteral(", ")));
        // said even where the test has failed already (Qt Test keeps its first failure only)
        qWarning().noquote() << what;
        QTest::qFail(qPrintable(what), __FILE__, __LINE__);
        return;
    }
    // what the last replies posted (a deferred delete, a queued slot)
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void timedOut(int timeoutMs, const std::source_location &where)
{
    QTest::qFail(qPrintable(QStringLiteral("the task did not finish within %1 ms").arg(timeoutMs)),
                 where.file_name(), int(where.line()));
    throw TimedOut{};
}
} // namespace testdetail

void await(QCoro::Task<void> &&task, int timeoutMs, std::source_location where)
{
    testdetail::wait(std::move(task), timeoutMs, where);
}
