// The rows a reply gives read exactly as QJsonDocument's objects of the same
// body: every key, value, type, text and flag, whatever form the reply takes.
#include "core/rest.h"
#include "support/document_rows.h"
#include "support/test_env.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtConcurrent>

using namespace Qt::StringLiterals;

namespace {

QByteArray manyKeys()
{
    QJsonArray rows;
    for (int r = 0; r < 3; ++r) {
        QJsonObject o;
        for (int k = 0; k < 40; ++k)
            if ((k + r) % 3)
                o.insert(QString("K%1").arg(k), k * 100 + r);
        rows.append(o);
    }
    return QJsonDocument(QJsonObject{{"data", rows}}).toJson(QJsonDocument::Compact);
}

struct Case
{
    const char *name;
    QByteArray body;
    QByteArray charset; // empty: UTF-8
};

// replies of every form the rows must read alike in, and some that fail
QList<Case> cases()
{
    QList<Case> out;
    auto row = [&](const char *name, const char *body) { out.append({name, body, {}}); };
    row("register row", R"({"data":[{"NO_ID":1,"NO_BUKTI":"PO2612BH-1","TGL":"2026-12-14T17:00:00.000Z",)"
                        R"("TOTAL":1500000.5,"TOTAL_QTY":"12","POSTED":1,"NOTES":null}]})");
    row("money texts", R"({"data":[{"A":"1500000.50","B":"Rp 1.500.000,50","C":"-0","D":" 15000 "}]})");
    row("dates with zones", R"({"data":[{"A":"2026-12-15T00:00:00+07:00","B":"2026-12-14T17:00:00Z",)"
                            R"("C":"2026-12-15","D":"15/12/2026","E":"2026-12-15 08:00:00"}]})");
    row("nulls and absent keys", R"({"data":[{"A":null,"B":1},{"B":null},{},{"C":"x","A":2}]})");
    row("keys in another order", R"({"data":[{"A":1,"B":"b","C":true},{"C":false,"A":2,"B":"c"}]})");
    row("numbers", R"({"data":[{"A":15000,"B":1500.5,"C":-0,"D":0.0001,"E":1e3,"F":1E-5,"G":-2.50,)"
                   R"("H":12.000,"I":-0.0,"J":0,"K":-7,"L":255,"M":-129,"N":65536,"O":1e-310}]})");
    row("numbers as texts", R"({"data":[{"A":"15000","B":"1500.5","C":"1e3","D":"","E":"0"}]})");
    row("large numbers",
        R"({"data":[{"A":9007199254740993,"B":9223372036854775807,)"
        R"("C":-9223372036854775808,"D":9223372036854775808,"E":123456789012345678901234,)"
        R"("F":1.7976931348623157e308,"G":4294967296,"H":-4294967297,"I":888888888888888888.8888888888,)"
        R"("J":1e17,"K":9007199254740993.5,"L":-9.223372036854775808e18,"M":9.3e18}]})");
    row("flags", R"({"data":[{"A":true,"B":false,"C":"1","D":" 1 ","E":1.0,"F":"true","G":2}]})");
    row("non-ascii", "{\"data\":[{\"NAMA\":\"Caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x98\x80\","
                     "\"K\xc3\x89Y\":\"\xef\xbf\xbf\"}]}");
    row("escapes", R"({"data":[{"A":"a\"b\\c\/d\b\f\n\r\t","B":"\u00e9\u65E5\u0000x","C":"\ud83d\ude00",)"
                   R"("D":"\ud800","E":"x\udc00y","N\u0041MA":"k"}]})");
    row("nested values", R"({"data":[{"A":[1,"2",null],"B":{"x":{"y":[]}},"C":[],"D":{}}]})");
    row("white space", "{ \"data\" : [\n  { \"A\" : 1 ,\r\n \"B\" : \"x\" } ,\t{ }\n ] }\n");
    row("other members", R"({"status":"ok","count":{"n":[1,2,{"a":null}]},"data":[{"A":1}],"z":"\ud800"})");
    row("empty list", R"({"data":[]})");
    row("a key twice", R"({"data":[{"A":1,"B":2,"A":3}]})");
    row("data twice", R"({"data":[{"A":1}],"data":[{"A":2},{"B":3}]})");
    row("byte order mark", "\xef\xbb\xbf{\"data\":[{\"A\":1}]}");
    row("raw tab in a text", "{\"data\":[{\"A\":\"a\tb\"}]}");
    row("lenient numbers", R"({"data":[{"A":1.,"B":.5}]})");
    // what is no row list fails, as the document says
    row("out of range", R"({"data":[{"A":1e400}]})");
    row("gone to zero", R"({"data":[{"A":1e-400}]})");
    row("out of range elsewhere", R"({"x":-1e999,"data":[{"A":1}]})");
    row("leading zero", R"({"data":[{"A":01}]})");
    row("cut short", R"({"data":[{"A":1},{"A":)");
    row("garbage after", R"({"data":[{"A":1}]} x)");
    row("a trailing comma", R"({"data":[{"A":1,}]})");
    row("no data", R"({"rows":[{"A":1}]})");
    row("data no list", R"({"data":{"A":1}})");
    row("a row no object", R"({"data":[{"A":1},[1]]})");
    row("a list", R"([{"A":1}])");
    row("bad escape", R"({"data":[{"A":"\x"}]})");
    row("bad literal", R"({"data":[{"A":nul}]})");
    out.append({"many keys", manyKeys(), {}});
    out.append({"latin-1", "{\"data\":[{\"NAMA\":\"Caf\xe9\"}]}", "ISO-8859-1"});
    return out;
}

} // namespace

class TestRows : public QObject
{
    Q_OBJECT

private slots:
    void readsAsTheDocument_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("charset");
        for (const Case &c : cases())
            QTest::newRow(c.name) << c.body << c.charset;
    }
    void readsAsTheDocument()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, charset);
        RestReply reply;
        reply.status = 200;
        reply.body = body;
        reply.contentType = "application/json" + (charset.isEmpty() ? QString() : "; charset=" + charset);
        const auto want = oracle::documentRows(reply.text().toUtf8());
        std::optional<Rows> got;
        try {
            got = rest::parseRows(reply);
        } catch (const RestError &) {
        }
        QCOMPARE(got.has_value(), want.has_value());
        if (!want)
            return;
        QCOMPARE(got->size(), want->size());
        for (qsizetype i = 0; i < want->size(); ++i) {
            const QString diff = oracle::difference(got->at(i), want->at(i));
            QVERIFY2(diff.isEmpty(), qPrintable(QString("row %1: %2").arg(i).arg(diff)));
        }
    }

    // rows made in code read as the objects they were made of
    void madeRowsReadAsTheirObjects()
    {
        const QJsonObject o{{"NO_BUKTI", "x"},
                            {"TOTAL", 1500.5},
                            {"N", QJsonValue::Null},
                            {"L", QJsonArray{1, 2}},
                            {"S", QString(QChar(0xD800))}};
        QVERIFY(oracle::difference(Row(o), o).isEmpty());
        const Row listed{{"NO_BUKTI", "x"},
                         {"TOTAL", 1500.5},
                         {"N", QJsonValue::Null},
                         {"L", QJsonArray{1, 2}},
                         {"S", QString(QChar(0xD800))}};
        QCOMPARE(listed, Row(o));
        QVERIFY((Row{{"A", 1}} != Row{{"A", 1.5}}));
        QVERIFY((Row{{"A", 1}} != Row{{"A", 1}, {"B", 1}}));
        QVERIFY((Row{{"A", 1}} == Row{{"A", 2}, {"A", 1}})); // a later value wins
        QVERIFY(Row().isEmpty() && Row(QJsonObject()).isEmpty() && Row() == Row(QJsonObject()));
        // any way of naming a key
        QCOMPARE(listed.value("NO_BUKTI"), QJsonValue("x"));
        QCOMPARE(listed.value(QLatin1String("NO_BUKTI")), QJsonValue("x"));
        QCOMPARE(listed.value(u"NO_BUKTI"), QJsonValue("x"));
        QCOMPARE(listed[u"TOTAL"_s].toDouble(), 1500.5);
        QVERIFY(listed.contains(QLatin1String("N")) && !listed.contains("n"));
        // a changed copy leaves its original as it was
        Row changed = listed;
        changed["TOTAL"] = 2;
        changed.insert("NEW", "x");
        changed.remove("N");
        QCOMPARE(changed.value("TOTAL"), QJsonValue(2));
        QCOMPARE(changed.keys(), QStringList({"L", "NEW", "NO_BUKTI", "S", "TOTAL"}));
        QCOMPARE(listed.value("TOTAL"), QJsonValue(1500.5));
        QVERIFY(listed.value("N").isNull());
        // gone through, and changed on the way, as an object is
        QStringList seen;
        for (auto it = changed.begin(); it != changed.end(); ++it) {
            seen << it.key() + u'=' + valueText(it.value());
            if (it.value().isString())
                it.value() = it.value().toString() + u'9';
        }
        QCOMPARE(seen, QStringList({"L=", "NEW=x", "NO_BUKTI=x", "S=" + QString(QChar(0xD800)), "TOTAL=2"}));
        QCOMPARE(changed.value("NEW"), QJsonValue("x9"));
        QCOMPARE(changed.value("TOTAL"), QJsonValue(2));
        const Row &constant = changed;
        QStringList keys;
        for (auto it = constant.begin(); it != constant.end(); ++it)
            keys << it.key();
        QCOMPARE(keys, changed.keys());
        // carried in a QVariant, as models and dialogs carry rows
        QCOMPARE(QVariant::fromValue(listed).value<Row>(), listed);
        QCOMPARE(QVariant::fromValue(listed).toJsonObject(), o);
        QCOMPARE(QVariant(o).value<Row>(), listed);
    }

    // a row outlives its list, and its reply's other rows; threads read the
    // same rows at once
    void rowsAreSharedAndKept()
    {
        QJsonArray objects;
        for (int i = 0; i < 5000; ++i)
            objects.append(QJsonObject{{"NO_BUKTI", QString("PO-%1").arg(i)}, {"TOTAL", i * 1.5}});
        RestReply reply;
        reply.status = 200;
        reply.body = QJsonDocument(QJsonObject{{"data", objects}}).toJson(QJsonDocument::Compact);
        Rows rows = rest::parseRows(reply);
        const Row kept = rows.at(4321);
        const QList<int> all = [] {
            QList<int> l;
            for (int t = 0; t < 8; ++t)
                l << t;
            return l;
        }();
        const QList<bool> read = QtConcurrent::blockingMapped(all, [rows](int t) {
            bool ok = true;
            for (qsizetype i = t; i < rows.size(); i += 3)
                ok = ok && rows.at(i).text(u"NO_BUKTI") == QString("PO-%1").arg(i) &&
                     rows.at(i).value(u"TOTAL").toDouble() == i * 1.5;
            return ok;
        });
        QVERIFY(!read.contains(false));
        releaseRows(std::move(rows));
        QCOMPARE(kept.text(u"NO_BUKTI"), QString("PO-4321"));
        QCOMPARE(kept.text(u"TOTAL"), QString("6481.5"));
    }
};

PEMBELIAN_TEST_MAIN(TestRows)
#include "test_rows.moc"
