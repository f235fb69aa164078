// Document forms whose replies arrive in an awkward order, against the real
// database (month counts) and the scripted REST server (lines).
#include "support/document_kinds.h"
#include "support/mariadb.h"

using Answer = FakeServer::Answer;

class TestAuditDocuments : public QObject
{
    Q_OBJECT
    QSqlDatabase db;
    FakeServer *server = nullptr;

    static QByteArray oneLine(const QString &code)
    {
        return QStringLiteral(R"({"data":[{"NO_ID":1,"KD_BHN":"%1","NA_BHN":"Besi","SATUAN":"KG","KET":"",)"
                              R"("HARGA":100,"QTY":2,"TOTAL":200}]})")
            .arg(code)
            .toUtf8();
    }

private slots:
    void initTestCase() { OPEN_TESTDB(db); }
    void init()
    {
        testdb::useForClient();
        server = new FakeServer(this);
        server->useForClient();
        testdb::recreateDatedTables(db, {"beli"});
        QCOMPARE(testdb::addDatedRows(db, "beli", "2026-12", 2), QString());
        freshRun();
    }
    void cleanup()
    {
        delete server;
        server = nullptr;
    }

    // an order picked before the month count answered keeps the proposed number
    void orderPickedBeforeTheCount()
    {
        auto *c = ctrl<BelibahanController>();
        server->on("select_detail", Answer::raw(200, "application/json", oneLine("B1")));
        auto adding = c->initData_addBelibahan();
        auto importing =
            c->importDataFromPO(Row{{"NO_BUKTI", "PO2612BH-1"}, {"KODES", "S1"}, {"NAMAS", "Toko"}});
        await(std::move(importing));
        await(std::move(adding));
        QCOMPARE(c->nobuktiController->text(), QString("BL2612BH-3"));
        QCOMPARE(c->data_bhn_keranjang()->size(), 1);
        QVERIFY(c->isLoaded());
        QCOMPARE(c->nopoController->text(), QString("PO2612BH-1"));
    }

    // of two orders picked in turn, the lines of the later one stay, whichever answers last
    void laterOrderWins()
    {
        auto *c = ctrl<BelibahanController>();
        await(c->initData_addBelibahan());
        server->on("select_detail", [](const FakeServer::Request &r) {
            const QString n = r.value("cari");
            Answer a = Answer::raw(200, "application/json", oneLine(n == "PO-1" ? "SLOW" : "FAST"));
            return n == "PO-1" ? a.after(300) : a;
        });
        auto first = c->importDataFromPO(Row{{"NO_BUKTI", "PO-1"}});
        auto second = c->importDataFromPO(Row{{"NO_BUKTI", "PO-2"}});
        await(std::move(second));
        await(std::move(first));
        QCOMPARE(c->data_bhn_keranjang()->size(), 1);
        QCOMPARE(c->data_bhn_keranjang()->textValue(0, "KD_BHN"), std::optional<QString>("FAST"));
        QCOMPARE(c->nopoController->text(), QString("PO-2"));
        QVERIFY(c->isLoaded());
    }
};

PEMBELIAN_TEST_MAIN(TestAuditDocuments)
#include "test_audit_documents.moc"
