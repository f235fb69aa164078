// Master-data deletes of rows that carry no usable identity.
#include "master/master_fixture.h"

#include <QJsonDocument>

class TestAuditMaster : public QObject
{
    Q_OBJECT
    std::unique_ptr<FakeServer> server;
    RecordingNotifier &notes = TestEnv::get().notifier;

private slots:
    void init()
    {
        TestEnv::get().freshScope();
        notes.clear();
        server = std::make_unique<FakeServer>();
        server->useForClient();
    }
    void cleanup() { QVERIFY(settled()); }

    // without an id the server would be asked to delete "" and answer 200:
    // a delete of nothing must not read as done
    void rowWithoutIdIsNotDeleted_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("row");
        QTest::newRow("bahan, no NO_ID") << "bahan" << QByteArray(R"({"KD_BHN":"B1"})");
        QTest::newRow("account, NO_ID null") << "account" << QByteArray(R"({"NO_ID":null,"ACNO":"1-1"})");
        QTest::newRow("supplier, NO_ID blank") << "supplier" << QByteArray(R"({"NO_ID":"  ","KODES":"S1"})");
    }
    void rowWithoutIdIsNotDeleted()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, row);
        const KindCase &k = kind(name);
        MasterDataController *c = k.controller();
        QVERIFY(!await(c->hapus_akun(QJsonDocument::fromJson(row).object())));
        QCOMPARE(server->count(k.remove), 0);
        QCOMPARE(notes.lastToast().title, QString("Delete Failed !"));
        QCOMPARE(notes.lastToast().message, QString("Data tanpa NO_ID tidak dapat dihapus"));
        QVERIFY(!notes.lastToast().success);
    }
};

PEMBELIAN_TEST_MAIN(TestAuditMaster)
#include "test_audit_master.moc"
