#pragma once
#include "support/amounts.h"
#include "support/recorders.h"

#include <QApplication>
#include <QCoroTask>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <source_location>
#include <vector>

class ControllerScope;

// A port of 127.0.0.1 that this program holds and that takes no connection:
// a connection to it is refused at once, and nothing else can listen there.
class ClosedPort
{
public:
    ClosedPort();
    ~ClosedPort();
    ClosedPort(const ClosedPort &) = delete;
    ClosedPort &operator=(const ClosedPort &) = delete;
    quint16 port() const { return m_port; }

private:
    int m_fd = -1;
    quint16 m_port = 0;
};

// The pinned test environment: recorders installed, a fixed clock, the
// preference store in a temporary file, the C/id_ID-independent locale,
// and a fresh controller scope with the 65 registrations. Nothing of the
// machine is reached: MySQL is a closed port until a test starts its own
// server, and the printer service and the system bus are paths that lead
// nowhere.
class TestEnv
{
public:
    TestEnv();
    ~TestEnv();

    ClosedPort closedPort;

    RecordingNotifier notifier;
    TempDocuments documents;
    RecordingOpener opener;
    FixedClock clock;
    QTemporaryDir prefsDir;

    // a new controller scope (the old one and its controllers are disposed)
    ControllerScope &freshScope();
    ControllerScope &scope() { return *m_scope; }

    static TestEnv &get();

private:
    std::unique_ptr<ControllerScope> m_scope;
    // Earlier scopes stay alive until the test program ends: a controller lives
    // for the whole run in the client, so a reply to an earlier test's request
    // may still resume one of its operations.
    std::vector<std::unique_ptr<ControllerScope>> m_retired;
};

// Wait for a task on the event loop. After timeoutMs the test function fails
// there, and the next one runs.
template <typename T>
T await(QCoro::Task<T> &&task, int timeoutMs = 10000,
        std::source_location where = std::source_location::current());
void await(QCoro::Task<void> &&task, int timeoutMs = 10000,
           std::source_location where = std::source_location::current());

#include "support/test_env_impl.h"

// A Qt Test main with the pinned environment.
#define PEMBELIAN_TEST_MAIN(TestObject)                                                                      \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")            \
                                                                        : qgetenv("QT_QPA_PLATFORM"));       \
        qputenv("TZ", "Asia/Jakarta");                                                                       \
        QApplication app(argc, argv);                                                                        \
        QApplication::setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestEnv env;                                                                                         \
        testdetail::Guarded<TestObject> tc;                                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
