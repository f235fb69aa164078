#include "controller/account_controller.h"
#include "controller/auxiliary_controllers.h"
#include "controller/register_controller.h"
#include "controller/wirlenpo_controller.h"
#include "core/registry.h"
#include "main/init.h"
#include "main/my_app.h"
#include "support/fake_server.h"
#include "support/test_env.h"
#include "view/common/navigator.h"
#include "view/common/screen.h"

class TestRegistry : public QObject
{
    Q_OBJECT
private slots:
    void init() { TestEnv::get().freshScope(); }

    // the 65 registrations in their order, and the scope's entries, outermost first
    void sixtyFiveRegistrationsInOrder()
    {
        const QList<QByteArray> order{
            "WirlenpoController", "HomeController", "AccountController", "LapPoController",
            "LapPonController", "BeliController", "LapSoController", "LapBeliController", "PonController",
            "PoController", "EmklController", "GudangController", "CustomerController", "PegController",
            "BhnController", "StokController", "LoginController", "RegisterController", "db_controller",
            "KasmasukController", "KaskeluarController", "BankmasukController", "BankkeluarController",
            "MemoController", "PenerimaanController", "BrgController", "SupplierController",
            "BahanController", "NonbahanController", "MesinController", "SparepartController",
            "TumioController", "PobahanController", "PononbahanController", "PoimportController",
            "PomesinController", "PosparepartController", "BelibahanController", "BelinonbahanController",
            "BeliimportController", "BelimesinController", "BelisparepartController", "ThutbahanController",
            "ThutnonbahanController", "ThutimportController", "ThutmesinController",
            "ThutsparepartController", "HutbahanController", "MutasibhnController", "MutasibrgController",
            "PakaibhnController", "TerimabhnController", "SoController", "SuratController",
            "JualController", "TpiuController", "PiuController", "LapPobahanController",
            "LapBelibahanController", "LapThutbahanController", "LapHutbahanController",
            "LapStockabahanController", "LapKasController", "LapBankController", "LapMemoController"};
        const QList<QByteArray> scope{
            "SupplierController", "BahanController", "NonbahanController", "MesinController",
            "SparepartController", "TumioController", "PobahanController", "PononbahanController",
            "PoimportController", "PomesinController", "PosparepartController", "BelibahanController",
            "BelinonbahanController", "BeliimportController", "BelimesinController",
            "BelisparepartController", "ThutbahanController", "ThutnonbahanController",
            "ThutimportController", "ThutmesinController", "ThutsparepartController", "HutbahanController",
            "PakaibhnController", "TerimabhnController", "MutasibhnController", "MutasibrgController",
            "SoController", "SuratController", "JualController", "TpiuController", "PiuController",
            "LapPobahanController", "LapBelibahanController", "LapThutbahanController",
            "LapHutbahanController", "LapStockabahanController", "LapKasController", "LapBankController",
            "LapMemoController", "WirlenpoController", "HomeController", "AccountController",
            "LapPoController", "LapBeliController", "LapPonController", "LapSoController", "PonController",
            "PoController", "BeliController", "EmklController", "GudangController", "CustomerController",
            "PegController", "BhnController", "StokController", "LoginController", "RegisterController",
            "db_controller", "KasmasukController", "KaskeluarController", "BankmasukController",
            "BankkeluarController", "MemoController", "PenerimaanController", "BrgController"};
        QCOMPARE(sl.registrationOrder(), order);
        QCOMPARE(controllerScopeEntries(), scope);
    }

    void scopeIsLazyAndShared()
    {
        ControllerScope &scope = TestEnv::get().scope();
        QVERIFY(scope.constructed().isEmpty());
        auto *a = ctrl<AccountController>();
        auto *b = scope.get<AccountController>();
        QCOMPARE(a, b);
        QCOMPARE(scope.constructed(), QList<QByteArray>{"AccountController"});
        // the registry itself keeps nothing: two requests, two objects
        auto x = sl.get<AccountController>();
        auto y = sl.get<AccountController>();
        QVERIFY(x.get() != y.get());
        QVERIFY(x.get() != a);
    }

    void everyRegisteredClassIsConstructible()
    {
        for (const QByteArray &name : sl.registrationOrder()) {
            std::unique_ptr<Controller> c(sl.create(name));
            QVERIFY2(c, name.constData());
        }
        auto pono = sl.get<PononbahanController>();
        QCOMPARE(pono->brgLists.size(), 2);
        QCOMPARE(pono->dateFormats.first(), QString("d-M-yyyy"));
        QCOMPARE(pono->clockReadings.value(0), TestEnv::get().clock.fixed);
    }

    void startingTheClientLooksUpOnlyTheFirstScreensControllers()
    {
        FakeServer server;
        server.useForClient();
        ControllerScope &scope = TestEnv::get().scope();
        {
            MyApp app;
            app.show();
            QCoreApplication::processEvents();
            QCOMPARE(app.navigator()->depth(), 1);
            const QSet<QByteArray> allowed = {"db_controller", "LoginController", "RegisterController"};
            for (const QByteArray &c : scope.constructed())
                QVERIFY2(allowed.contains(c), c.constData());
        }
        // none of the controllers without a screen were made
        for (const QByteArray &name : {QByteArray("ThutsparepartController"), QByteArray("LapPoController"),
                                       QByteArray("PenerimaanController")})
            QVERIFY(!scope.constructed().contains(name));
    }

    void registerControllerKeepsThreeRoles()
    {
        auto *r = ctrl<RegisterController>();
        await(r->initData());
        await(r->initData());
        QCOMPARE(r->roleItems->size(), 3);
        QCOMPARE(r->roleItems->at(0), RegisterController::RoleItem("1", "Manajer"));
        QCOMPARE(r->roleItems->at(2), RegisterController::RoleItem("3", "Staff PJL"));
    }

    void wirlenpoSelection_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QString>("tglawal");
        QTest::addColumn<int>("notifications");
        const QDate a(2026, 12, 1), b(2026, 12, 20);
        QTest::newRow("full range") << int(DateSelection::Kind::Range) << a << b << true << "2026-12-01" << 1;
        QTest::newRow("start only") << int(DateSelection::Kind::Range) << a << QDate() << false << "2026-11-01"
                                    << 1;
        QTest::newRow("single date") << int(DateSelection::Kind::Single) << a << a << false << "2026-11-01" << 1;
        QTest::newRow("multiple") << int(DateSelection::Kind::Multiple) << a << b << false << "2026-11-01" << 1;
        QTest::newRow("no value") << int(DateSelection::Kind::None) << QDate() << QDate() << true << "2026-11-01"
                                  << 0;
    }
    void wirlenpoSelection()
    {
        QFETCH(int, kind);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(bool, complete);
        QFETCH(QString, tglawal);
        QFETCH(int, notifications);
        auto *w = ctrl<WirlenpoController>();
        w->onSelectionChanged(DateSelection::range(QDate(2026, 11, 1), QDate(2026, 11, 30)));
        QSignalSpy spy(w, &Controller::changed);
        w->onSelectionChanged({DateSelection::Kind(kind), start, end});
        QCOMPARE(w->rangeComplete, complete);
        QCOMPARE(w->tglawal, tglawal);
        QCOMPARE(spy.count(), notifications);
    }

    void wirlenpoSelectDataPostsItsRange()
    {
        FakeServer server;
        server.useForClient();
        auto *w = ctrl<WirlenpoController>();
        QSignalSpy spy(w, &Controller::changed);
        await(w->select_data());
        const Form expected = {{"cari", ""}, {"tglawal", ""}, {"tglakhir", ""}};
        QCOMPARE(server.last("tampil_pod")->form, expected);
        QCOMPARE(spy.count(), 1);
        // a failed call notifies nobody and keeps the fields
        server.on("tampil_pod", FakeServer::Answer::raw(500, "text/html", "down"));
        QVERIFY_THROWS_EXCEPTION(RestError, await(w->select_data()));
        QCOMPARE(spy.count(), 1);
    }

    void navigatorPushPopReplace()
    {
        Navigator nav;
        auto *a = new Screen("A");
        auto *b = new Screen("B");
        nav.push(a);
        QVariant got;
        nav.push(b, [&got](const QVariant &r) { got = r; });
        QCOMPARE(nav.depth(), 2);
        b->pop(true);
        QCOMPARE(got, QVariant(true));
        QCOMPARE(nav.depth(), 1);
        QCOMPARE(nav.top(), a);
        auto *c = new Screen("C");
        nav.replace(c);
        QCOMPARE(nav.depth(), 1);
        QCOMPARE(nav.top(), c);
    }
};

PEMBELIAN_TEST_MAIN(TestRegistry)
#include "test_registry.moc"
