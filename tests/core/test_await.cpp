// The tests' own wait: a task that does not finish in time fails the test
// function that waited for it, and the program goes on with the next one.
#include "core/in_flight.h"
#include "core/rest.h"
#include "support/fake_server.h"
#include "support/test_env.h"

class TestAwait : public QObject
{
    Q_OBJECT
private slots:
    void aTimeOutFailsItsFunction()
    {
        FakeServer server;
        server.useForClient();
        FakeServer::Answer never;
        never.never = true;
        server.on("lambat", never);
        QEXPECT_FAIL("", "the server never answers", Abort);
        // the call goes on after the test gave up on it, and ends with the server
        await(rest::rows("lambat", {}), 100);
        QFAIL("the wait came back");
    }
    // and the call it left ended before this one began
    void theNextFunctionRuns()
    {
        QCOMPARE(inflight::count(), 0);
        QCOMPARE(await([]() -> QCoro::Task<int> { co_return 7; }()), 7);
    }
};

PEMBELIAN_TEST_MAIN(TestAwait)
#include "test_await.moc"
