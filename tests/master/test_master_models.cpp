#include "model/data_account.h"
#include "model/data_bhn.h"
#include "model/data_brg.h"
#include "model/model_account.h"
#include "model/model_bahan.h"
#include "model/model_brg.h"
#include "model/model_customer.h"
#include "model/model_supplier.h"
#include "support/fake_server.h"
#include "support/test_env.h"

#include <QJsonDocument>

using Call = std::function<QCoro::Task<void>()>;

namespace {
template <typename T>
QCoro::Task<void> drop(QCoro::Task<T> t)
{
    co_await t;
}

master::RecordMap recordOf(const QStringList &keys)
{
    master::RecordMap m{{"NO_ID", "17"}};
    for (const QString &k : keys)
        m.insert(k, "v " + k);
    return m;
}

// a record field as text: "-" when unset
template <typename T>
QString t(const std::optional<T> &o)
{
    if (!o)
        return QStringLiteral("-");
    if constexpr (std::is_same_v<T, QString>)
        return *o;
    else if constexpr (std::is_same_v<T, Money>)
        return o->plainText();
    else
        return numberText(*o);
}

QStringList valuesOf(const QStringList &keys)
{
    QStringList v;
    for (const QString &k : keys)
        v << "v " + k;
    return v;
}

const QStringList accKeys{"ACNO", "NAMA", "NAMA_KEL", "NM_GRUP"};
const QStringList cusKeys{"KODEC", "NAMAC", "ALAMAT", "KOTA", "TELPON1", "HP", "FAX", "KONTAK", "EMAIL", "BANK",
                          "BANK_NAMA", "BANK_REK", "BANK_CAB", "BANK_KOTA", "PKP", "NPWP", "BARANG", "DISKON", "HARGA", "AKT"};
QStringList supKeys()
{
    QStringList k = cusKeys;
    k[0] = "KODES";
    k[1] = "NAMAS";
    return k;
}
const QStringList bhnKeys{"KD_BHN", "NA_BHN", "JENIS", "SATUAN", "TYPE", "KODEV", "KD_BHNLM", "NA_BHNLM", "KODE", "NAMA"};
const QStringList brgKeys{"KD_BRG", "NA_BRG", "JENIS", "SATUAN", "TYPE", "KODEV", "KD_BRGLM", "NA_BRGLM", "KODE", "NAMA"};
}

class TestMasterModels : public QObject
{
    Q_OBJECT
    FakeServer server;

private slots:
    void init()
    {
        server.reset();
        server.useForClient();
    }

    // every kind and role: the endpoint and the form, keys and values in order
    void calls_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("values");
        const QStringList pageKeys{"cari", "offset", "limit"};
        const QStringList pageValues{"ab", "20", "10"};

        struct Kind
        {
            const char *name;
            QStringList keys;
            QString search, all, page, count, insert, update, remove;
            Call callSearch, callAll, callPage, callCount, callInsert, callUpdate, callRemove;
            bool allTakesText;
        };
        model_account a;
        model_customer c;
        model_supplier s;
        model_bahan b;
        model_brg g;
        const QList<Kind> table{
            {"account", accKeys, "cariacc", "tampilacc", "accpaginate", "countaccpaginate", "tambahacc", "ubahacc", "hapusacc",
             [=]() mutable { return drop(a.cari_account("ab")); }, [=]() mutable { return drop(a.data_accountcari("ab")); },
             [=]() mutable { return drop(a.data_accpaginate("ab", 20, 10)); }, [=]() mutable { return drop(a.countAccPaginate("ab")); },
             [=]() mutable { return drop(a.insert_data_account(recordOf(accKeys))); },
             [=]() mutable { return drop(a.update_data_account_by_id(recordOf(accKeys))); },
             [=]() mutable { return a.delete_account_byID("17"); }, true},
            {"customer", cusKeys, "caricus", "tampilcus", "cuspaginate", "countcuspaginate", "tambahcus", "ubahcus", "hapuscus",
             [=]() mutable { return drop(c.cari_customer("ab")); }, [=]() mutable { return drop(c.data_customer_tampil()); },
             [=]() mutable { return drop(c.data_customerpaginate("ab", 20, 10)); }, [=]() mutable { return drop(c.countCustomerPaginate("ab")); },
             [=]() mutable { return drop(c.insert_data_customer(recordOf(cusKeys))); },
             [=]() mutable { return drop(c.update_data_customer_by_id(recordOf(cusKeys))); },
             [=]() mutable { return c.delete_customer_byID("17"); }, false},
            {"supplier", supKeys(), "carisup", "tampilsup", "suppaginate", "countsuppaginate", "tambahsup", "ubahsup", "hapussup",
             [=]() mutable { return drop(s.cari_supplier("ab")); }, [=]() mutable { return drop(s.data_supplier_tampil()); },
             [=]() mutable { return drop(s.data_suppaginate("ab", 20, 10)); }, [=]() mutable { return drop(s.countSupPaginate("ab")); },
             [=]() mutable { return drop(s.insert_data_supplier(recordOf(supKeys()))); },
             [=]() mutable { return drop(s.update_data_supplier_by_id(recordOf(supKeys()))); },
             [=]() mutable { return s.delete_supplier_byID("17"); }, false},
            {"bahan", bhnKeys, "caribahan", "tampilbahan", "bahanpaginate", "countbahanpaginate", "tambahbahan", "ubahbahan", "hapusbahan",
             [=]() mutable { return drop(b.cari_bahan("ab")); }, [=]() mutable { return drop(b.data_bahan_tampil()); },
             [=]() mutable { return drop(b.data_bahanpaginate("ab", 20, 10)); }, [=]() mutable { return drop(b.countbahanPaginate("ab")); },
             [=]() mutable { return drop(b.insert_data_bahan(recordOf(bhnKeys))); },
             [=]() mutable { return drop(b.update_data_bahan_by_id(recordOf(bhnKeys))); },
             [=]() mutable { return b.delete_bahan_byID("17"); }, false},
            {"brg", brgKeys, "caribrg", "tampilbrg", "brgpaginate", "countbrgpaginate", "tambahbrg", "ubahbrg", "hapusbrg",
             [=]() mutable { return drop(g.cari_barang("ab")); }, [=]() mutable { return drop(g.data_brg_tampil()); },
             [=]() mutable { return drop(g.data_brgpaginate("ab", 20, 10)); }, [=]() mutable { return drop(g.countBrgPaginate("ab")); },
             [=]() mutable { return drop(g.insert_data_brg(recordOf(brgKeys))); },
             [=]() mutable { return drop(g.update_data_brg_by_id(recordOf(brgKeys))); },
             [=]() mutable { return g.delete_brg_byID("17"); }, false},
        };
        for (const Kind &k : table) {
            auto row = [&](const char *role) -> QTestData & { return QTest::addRow("%s %s", k.name, role); };
            row("search") << k.callSearch << k.search << QStringList{"cari"} << QStringList{"ab"};
            row("all") << k.callAll << k.all << QStringList{"cari"} << QStringList{k.allTakesText ? "ab" : ""};
            row("page") << k.callPage << k.page << pageKeys << pageValues;
            row("count") << k.callCount << k.count << QStringList{"cari"} << QStringList{"ab"};
            // the insert leaves out the map's NO_ID, the update sends it first
            row("insert") << k.callInsert << k.insert << k.keys << valuesOf(k.keys);
            row("update") << k.callUpdate << k.update << (QStringList{"NO_ID"} + k.keys)
                          << (QStringList{"17"} + valuesOf(k.keys));
            row("delete") << k.callRemove << k.remove << QStringList{"NO_ID"} << QStringList{"17"};
        }
        model_account acc;
        QTest::addRow("account cash-book accounts")
            << Call([=]() mutable { return drop(acc.data_modal_kas("ab")); }) << "modal_acc_kas" << QStringList{"cari"} << QStringList{"ab"};
        QTest::addRow("account bank-book accounts")
            << Call([=]() mutable { return drop(acc.data_modal_bank("ab")); }) << "modal_acc_bank" << QStringList{"cari"} << QStringList{"ab"};
    }
    void calls()
    {
        QFETCH(Call, call);
        QFETCH(QString, endpoint);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, values);
        await(call());
        QCOMPARE(server.endpoints(), QStringList{endpoint});
        const auto req = server.requests().first();
        QCOMPARE(req.keys(), keys);
        QStringList sent;
        for (const auto &[k, v] : req.form)
            sent << v;
        QCOMPARE(sent, values);
    }

    // a write succeeds only on 2xx; a delete that is refused fails
    void writeStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("200") << 200 << true;
        QTest::newRow("201") << 201 << true;
        QTest::newRow("404") << 404 << false;
        QTest::newRow("500") << 500 << false;
    }
    void writeStatus()
    {
        QFETCH(int, status);
        QFETCH(bool, accepted);
        server.fallback(FakeServer::Answer::withStatus(status));
        model_supplier s;
        QCOMPARE(await(s.insert_data_supplier({})), accepted);
        QCOMPARE(await(s.update_data_supplier_by_id({})), accepted);
        bool threw = false;
        try {
            await(s.delete_supplier_byID("3"));
        } catch (const RestError &) {
            threw = true;
        }
        QCOMPARE(threw, !accepted);
    }

    void countValue_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("count");
        QTest::newRow("number") << QByteArray(R"j({"data":[{"COUNT(*)":25}]})j") << 25;
        QTest::newRow("text") << QByteArray(R"j({"data":[{"COUNT(*)":"25"}]})j") << 25;
        QTest::newRow("not a number") << QByteArray(R"j({"data":[{"COUNT(*)":"x"}]})j") << 0;
        QTest::newRow("missing") << QByteArray(R"({"data":[{"N":3}]})") << 0;
        QTest::newRow("no rows") << QByteArray(R"({"data":[]})") << 0;
        QTest::newRow("null") << QByteArray(R"j({"data":[{"COUNT(*)":null}]})j") << 0;
        QTest::newRow("negative") << QByteArray(R"j({"data":[{"COUNT(*)":-4}]})j") << 0;
    }
    void countValue()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, count);
        server.fallback(FakeServer::Answer::raw(200, "application/json", reply));
        QCOMPARE(master::countValue(await(model_bahan().countbahanPaginate(""))), count);
    }

    void dataAccount_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("expected"); // id|acno|nacno|uraian|debet|kredit|jumlah, "-" = unset
        QTest::newRow("lookup row") << QByteArray(R"({"NO_ID":4,"ACNO":"1101","NAMA":"Kas"})") << false
                                    << "4|1101|Kas||0|0|0";
        QTest::newRow("full") << QByteArray(R"({"NO_ID":4,"ACNO":"1101","NAMA":"Kas","URAIAN":"u","JUMLAH":1500})")
                              << false << "4|1101|Kas|u|0|0|1500";
        QTest::newRow("nulls") << QByteArray(R"({"NO_ID":null,"ACNO":null,"URAIAN":null,"JUMLAH":null})") << false
                               << "-|-|-||0|0|0";
        QTest::newRow("id as text") << QByteArray(R"({"NO_ID":"4"})") << true << "";
        QTest::newRow("acno as number") << QByteArray(R"({"ACNO":1101})") << true << "";
        QTest::newRow("jumlah as text") << QByteArray(R"({"JUMLAH":"1500"})") << true << "";
        // an amount to the sen, exactly as sent; none past what an amount holds
        QTest::newRow("jumlah with sen") << QByteArray(R"({"JUMLAH":0.1})") << false << "-|-|-||0|0|0.1";
        QTest::newRow("jumlah too large") << QByteArray(R"({"JUMLAH":1e300})") << true << "";
    }
    void dataAccount()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, fails);
        QFETCH(QString, expected);
        const Row row = QJsonDocument::fromJson(json).object();
        if (fails) {
            QVERIFY_THROWS_EXCEPTION(RowFormatError, DataAccount::fromJson(row));
            return;
        }
        const DataAccount d = DataAccount::fromJson(row);
        QCOMPARE(QStringList({t(d.id), t(d.acno), t(d.nacno), t(d.uraian), t(d.debet), t(d.kredit), t(d.jumlah)}).join('|'),
                 expected);
    }

    void namedConstructionLeavesTheRestUnset()
    {
        const DataAccount a{.id = 3, .acno = "1101", .nacno = "Kas"};
        QVERIFY(!a.uraian && !a.debet && !a.kredit && !a.jumlah);
        const DataBhn b{.noid = 1, .kd_bhn = "A", .qty = 2.0};
        QVERIFY(!b.na_bhn && !b.harga && !b.total);
        QCOMPARE(*b.qty, 2.0);
    }

    // material and goods lines read their own kind's keys; a row of the other
    // kind gives a line with the id only (its code and name stay unset)
    void itemLines_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("bhn"); // noid|kd|na|satuan|ket
        QTest::addColumn<QString>("brg");
        QTest::newRow("full bahan row") << QByteArray(R"({"NO_ID":7,"KD_BHN":"B1","NA_BHN":"Besi","SATUAN":"kg","NOTES":"n"})")
                                        << false << "7|B1|Besi|kg|n" << "7|-|-|kg|n";
        QTest::newRow("full barang row") << QByteArray(R"({"NO_ID":8,"KD_BRG":"G1","NA_BRG":"Pagar","SATUAN":"m","NOTES":"x"})")
                                         << false << "8|-|-|m|x" << "8|G1|Pagar|m|x";
        QTest::newRow("no NOTES") << QByteArray(R"({"NO_ID":7,"KD_BHN":"B1","NA_BHN":"Besi","SATUAN":"kg"})") << false
                                  << "7|B1|Besi|kg|-" << "7|-|-|kg|-";
        QTest::newRow("NO_ID as text") << QByteArray(R"({"NO_ID":"7","KD_BHN":"B1"})") << true << "" << "";
        QTest::newRow("NO_ID as true") << QByteArray(R"({"NO_ID":true,"KD_BHN":"B1"})") << true << "" << "";
        QTest::newRow("NO_ID with a fraction") << QByteArray(R"({"NO_ID":7.5})") << true << "" << "";
        QTest::newRow("NO_ID past int") << QByteArray(R"({"NO_ID":3000000000,"KD_BHN":"B1"})") << true << "" << "";
        QTest::newRow("code as number") << QByteArray(R"({"NO_ID":7,"KD_BHN":5,"KD_BRG":5})") << true << "" << "";
    }
    void itemLines()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, fails);
        QFETCH(QString, bhn);
        QFETCH(QString, brg);
        const Row row = QJsonDocument::fromJson(json).object();
        if (fails) {
            QVERIFY_THROWS_EXCEPTION(RowFormatError, DataBhn::fromJson(row));
            QVERIFY_THROWS_EXCEPTION(RowFormatError, DataBrg::fromJson(row));
            return;
        }
        const DataBhn b = DataBhn::fromJson(row);
        const DataBrg g = DataBrg::fromJson(row);
        QCOMPARE(QStringList({t(b.noid), t(b.kd_bhn), t(b.na_bhn), t(b.satuan), t(b.ket)}).join('|'), bhn);
        QCOMPARE(QStringList({t(g.noid), t(g.kd_brg), t(g.na_brg), t(g.satuan), t(g.ket)}).join('|'), brg);
        // the five amounts are 0
        for (const auto &v : {b.harga, b.qty, b.stockr, b.fisik, b.total, g.harga, g.qty, g.stockr, g.fisik, g.total})
            QCOMPARE(v, std::optional<double>(0.0));
    }
};

PEMBELIAN_TEST_MAIN(TestMasterModels)
#include "test_master_models.moc"
