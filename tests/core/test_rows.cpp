// The rows a reply gives read exactly as QJsonDocument's objects of the same
// body: every key, value, type, text and flag, whatever form the reply takes.
#include "core/rest.h"
#include "support/document_rows.h"
#include "support/test_env.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtConcurrent>
#include <malloc.h>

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

// a reply nested `depth` lists and objects deep in all: its object, its list,
// a row and lists within a value
QByteArray nested(int depth)
{
    const int lists = depth - 3;
    return R"({"data":[{"A":)" + QByteArray(lists, '[') + QByteArray(lists, ']') + "}]}";
}

// A reply whose elements straddle every cut a reading may make: texts
// holding brackets, commas and escaped quotes after runs of backslashes,
// multi-byte characters, a U+FEFF, lists and objects in values, rows of
// every length around a block of 64 bytes, blanks between them.
QByteArray straddling(int rows)
{
    static const char *const texts[] = {"a]b}c,d",
                                        R"(\"]},\")",
                                        R"([{\"x\":1}])",
                                        "Caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x98\x80",
                                        R"(\ud83d\ude00)",
                                        "\xef\xbb\xbfmark",
                                        "",
                                        " , ] } "};
    QByteArray out = R"({"status":"ok", "data" : [ )";
    for (int r = 0; r < rows; ++r) {
        if (r)
            out += r % 3 ? "," : " ,\n ";
        out +=
            R"({"NO_ID":)" + QByteArray::number(r) + R"(,"T":")" + texts[r % std::size(texts)] + R"(","E":")";
        for (int k = 0; k < r % 4; ++k)
            out += R"(\\)";
        out += R"(\"","P":")" + QByteArray(r % 67, 'x') +
               R"(","L":[1,{"k":"]"},["}"]],"O":{"a":{"b":["x\\"]}},"N":null})";
    }
    return out + R"( ] , "z" : ["]"] })";
}

struct Case
{
    const char *name;
    QByteArray body;
    bool quick;         // the quick reader must read it; otherwise it must leave it to QJsonDocument
    QByteArray charset; // empty: UTF-8
};

// replies of every form the rows must read alike in, and some that fail
QList<Case> cases()
{
    QList<Case> out;
    auto row = [&](const char *name, const char *body, bool quick) { out.append({name, body, quick, {}}); };
    row("register row",
        R"({"data":[{"NO_ID":1,"NO_BUKTI":"PO2612BH-1","TGL":"2026-12-14T17:00:00.000Z",)"
        R"("TOTAL":1500000.5,"TOTAL_QTY":"12","POSTED":1,"NOTES":null}]})",
        true);
    row("money texts", R"({"data":[{"A":"1500000.50","B":"Rp 1.500.000,50","C":"-0","D":" 15000 "}]})", true);
    row("dates with zones",
        R"({"data":[{"A":"2026-12-15T00:00:00+07:00","B":"2026-12-14T17:00:00Z",)"
        R"("C":"2026-12-15","D":"15/12/2026","E":"2026-12-15 08:00:00"}]})",
        true);
    row("nulls and absent keys", R"({"data":[{"A":null,"B":1},{"B":null},{},{"C":"x","A":2}]})", true);
    row("keys in another order", R"({"data":[{"A":1,"B":"b","C":true},{"C":false,"A":2,"B":"c"}]})", true);
    row("numbers",
        R"({"data":[{"A":15000,"B":1500.5,"C":-0,"D":0.0001,"E":1e3,"F":1E-5,"G":-2.50,)"
        R"("H":12.000,"J":0,"K":-7,"L":255,"M":-129,"N":65536,"O":1e-310,"P":5e-324}]})",
        true);
    // zero with a fraction or an exponent: the parsed value cannot tell "0.0" from "1e-400"
    row("zero with a fraction", R"({"data":[{"A":0.0,"B":-0.0,"C":0e7}]})", false);
    row("numbers as texts", R"({"data":[{"A":"15000","B":"1500.5","C":"1e3","D":"","E":"0"}]})", true);
    row("large numbers",
        R"({"data":[{"A":9007199254740993,"B":9223372036854775807,)"
        R"("C":-9223372036854775808,"D":9223372036854775808,"E":18446744073709551615,)"
        R"("F":1.7976931348623157e308,"G":4294967296,"H":-4294967297,"I":888888888888888888.8888888888,)"
        R"("J":1e17,"K":9007199254740993.5,"L":-9.223372036854775808e18,"M":9.3e18,"N":1.2e23}]})",
        true);
    row("integers past 64 bits", R"({"data":[{"A":18446744073709551616,"B":-9223372036854775809}]})", false);
    row("flags", R"({"data":[{"A":true,"B":false,"C":"1","D":" 1 ","E":1.0,"F":"true","G":2}]})", true);
    row("non-ascii",
        "{\"data\":[{\"NAMA\":\"Caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x98\x80\","
        "\"K\xc3\x89Y\":\"\xef\xbf\xbf\"}]}",
        true);
    row("escapes", R"({"data":[{"A":"a\"b\\c\/d\b\f\n\r\t","B":"\u00e9\u65E5\u0000x","N\u0041MA":"k"}]})",
        true);
    row("surrogate pairs",
        R"({"data":[{"A":"Toko \ud83d\ude00 Jaya","B":"\uD834\uDD1E","K\ud83d\ude00":"\udbff\udfff","K\ufffd":1}]})",
        true);
    // a U+FEFF that begins a text or key is kept, written as UTF-8 or escaped
    row("texts that begin with U+FEFF",
        "{\"data\":[{\"A\":\"\\ufeffx\",\"\xef\xbb\xbfK\":\"\xef\xbb\xbf\xef\xbb\xbfy\",\"B\":[\"\\ufeff\"]}]"
        "}",
        true);
    row("a key with and without U+FEFF", "{\"data\":[{\"\xef\xbb\xbfK\":1,\"K\":2,\"A\":3}]}", true);
    row("lone surrogates", R"({"data":[{"D":"\ud800","E":"x\udc00y","F":"\ud83d\ud83d"}]})", false);
    row("nested values",
        R"({"data":[{"A":[1,"2",null,1.5,-0,1e-310,"\ud83d\ude00","\u0001\n\"\\\/\u0000"],"B":{"x":{"y":[]},"x":2},)"
        R"("C":[],"D":{}}]})",
        true);
    row("white space", "{ \"data\" : [\n  { \"A\" : 1 ,\r\n \"B\" : \"x\" } ,\t{ }\n ] }\n", true);
    row("other members",
        R"({"status":"ok","count":{"n":[1,2,{"a":null}]},"data":[{"A":1}],"z":"\ud83d\ude00"})", true);
    row("empty list", R"({"data":[]})", true);
    row("a key twice", R"({"data":[{"A":1,"B":2,"A":3}]})", false);
    row("data twice", R"({"data":[{"A":1}],"data":[{"A":2},{"B":3}]})", false);
    row("byte order mark", "\xef\xbb\xbf{\"data\":[{\"A\":1}]}", false);
    row("raw tab in a text", "{\"data\":[{\"A\":\"a\tb\"}]}", false);
    row("lenient numbers", R"({"data":[{"A":1.,"B":.5}]})", false);
    // what is no row list fails, as the document says
    row("out of range", R"({"data":[{"A":1e400}]})", false);
    row("gone to zero", R"({"data":[{"A":1e-400}]})", false);
    row("gone to zero in a list", R"({"data":[{"A":[1,2e-324]}]})", false);
    row("out of range elsewhere", R"({"x":-1e999,"data":[{"A":1}]})", false);
    row("gone to zero elsewhere", R"({"x":[1e-999],"data":[{"A":1}]})", false);
    row("leading zero", R"({"data":[{"A":01}]})", false);
    row("cut short", R"({"data":[{"A":1},{"A":)", false);
    row("garbage after", R"({"data":[{"A":1}]} x)", false);
    row("a trailing comma", R"({"data":[{"A":1,}]})", false);
    row("no data", R"({"rows":[{"A":1}]})", false);
    row("data no list", R"({"data":{"A":1}})", false);
    row("a row no object", R"({"data":[{"A":1},[1]]})", false);
    row("a list", R"([{"A":1}])", false);
    row("bad escape", R"({"data":[{"A":"\x"}]})", false);
    row("bad literal", R"({"data":[{"A":nul}]})", false);
    out.append({"nesting 64 deep", nested(64), true, {}});
    out.append({"nesting 65 deep", nested(65), false, {}});
    out.append({"many keys", manyKeys(), true, {}});
    out.append({"latin-1", "{\"data\":[{\"NAMA\":\"Caf\xe9\"}]}", true, "ISO-8859-1"});
    return out;
}

RestReply replyOf(const QByteArray &body, const QByteArray &charset = {})
{
    RestReply reply;
    reply.status = 200;
    reply.body = body;
    reply.contentType = "application/json" + (charset.isEmpty() ? QString() : "; charset=" + charset);
    return reply;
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
        QTest::addColumn<bool>("quick");
        for (const Case &c : cases())
            QTest::newRow(c.name) << c.body << c.charset << c.quick;
    }
    void readsAsTheDocument()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, charset);
        QFETCH(bool, quick);
        const RestReply reply = replyOf(body, charset);
        const auto want = oracle::documentRows(reply.text().toUtf8());
        std::optional<Rows> got;
        rest::ReadBy by = rest::ReadBy::Document;
        try {
            got = rest::parseRows(reply, &by);
        } catch (const RestError &) {
        }
        QCOMPARE(by, quick ? rest::ReadBy::Quick : rest::ReadBy::Document);
        QCOMPARE(got.has_value(), want.has_value());
        if (!want)
            return;
        QCOMPARE(got->size(), want->size());
        for (qsizetype i = 0; i < want->size(); ++i) {
            const QString diff = oracle::difference(got->at(i), want->at(i));
            QVERIFY2(diff.isEmpty(), qPrintable(QString("row %1: %2").arg(i).arg(diff)));
        }
    }

    // Read in batches as it arrives, each reply reads as one reading of its
    // whole body does: every element a batch of its own, or a few in one, the
    // body handed over a byte at a time or cut in two at every byte
    void readsAlikeInBatches_data()
    {
        readsAsTheDocument_data();
        // and what lies between the rows and around the list
        const auto row = [](const char *name, const char *body) {
            QTest::newRow(name) << QByteArray(body) << QByteArray() << false;
        };
        row("rows without a comma", R"({"data":[{"A":1}{"A":2}]})");
        row("a comma before the list's end", R"({"data":[{"A":1},]})");
        row("two commas", R"({"data":[{"A":1},,{"A":2}]})");
        row("a comma before the first row", R"({"data":[,{"A":1}]})");
        row("a comma alone", R"({"data":[,]})");
        row("the list left open", R"({"data":[{"A":1},{"A":2})");
        row("a bracket too many", R"({"data":[{"A":1}]}])");
        row("the list closed by a brace", R"({"data":[{"A":1}}})");
        row("blanks everywhere", " {\n\"data\" :\t[ {\"A\":1} ,\r\n{\"B\":[1, 2]} ] } ");
        row("data escaped", R"({"d\u0061t\u0061":[{"A":1}]})");
        row("a data within another member", R"({"x":{"data":[{"A":1}]},"data":[{"B":2}]})");
        row("data as a value", R"({"x":"data","data":[{"B":2}]})");
        row("data twice, the first no list", R"({"data":1,"data":[{"A":1}]})");
    }
    void readsAlikeInBatches()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, charset);
        const RestReply reply = replyOf(body, charset);
        const oracle::Outcome whole = oracle::outcomeOf(reply, {.whole = true});
        QCOMPARE(whole.rows.has_value(), oracle::documentRows(reply.text().toUtf8()).has_value());
        QList<QList<qsizetype>> splits{{1}};
        for (qsizetype at = 1; at < body.size(); ++at)
            splits.append({at, body.size()});
        for (const qsizetype batch : {1, 40, 0})
            for (const QList<qsizetype> &pieces : std::as_const(splits)) {
                const QString diff = oracle::difference(oracle::outcomeOf(reply, {pieces, batch}), whole);
                QVERIFY2(
                    diff.isEmpty(),
                    qPrintable(
                        QString("batches of %1, first piece %2: %3").arg(batch).arg(pieces[0]).arg(diff)));
            }
    }

    // Rows whose elements straddle every cut between batches and every piece
    // the body comes in, in blocks of the scan and between them
    void elementsStraddleEveryCut_data()
    {
        QTest::addColumn<qsizetype>("batch");
        QTest::addColumn<qsizetype>("piece");
        for (const qsizetype batch : {1, 100, 1000, 0})
            for (const qsizetype piece : {1, 2, 3, 7, 63, 64, 65, 127, 4096, 0})
                QTest::addRow("batches of %lld, pieces of %lld", qlonglong(batch), qlonglong(piece))
                    << batch << piece;
    }
    void elementsStraddleEveryCut()
    {
        QFETCH(qsizetype, batch);
        QFETCH(qsizetype, piece);
        const RestReply reply = replyOf(straddling(150));
        const oracle::Outcome whole = oracle::outcomeOf(reply, {.whole = true});
        QCOMPARE(whole.by, rest::ReadBy::Quick);
        QCOMPARE(whole.rows->size(), 150);
        const auto want = oracle::documentRows(reply.body);
        QVERIFY(want);
        for (qsizetype i = 0; i < want->size(); ++i)
            QVERIFY2(oracle::difference(whole.rows->at(i), want->at(i)).isEmpty(),
                     qPrintable(QString::number(i)));
        const oracle::Outcome got =
            oracle::outcomeOf(reply, {piece ? QList<qsizetype>{piece} : QList<qsizetype>{}, batch});
        const QString diff = oracle::difference(got, whole);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // an element of megabytes, which no batch holds, reads as it does in the whole body
    void aLargeElementReadsAlike()
    {
        const QByteArray body = "{\"data\":[{\"A\":1},{\"B\":\"" + QByteArray(3 << 20, 'x') +
                                "\",\"C\":[1,{\"D\":\"]\"}]},{\"E\":2}]}";
        const RestReply reply = replyOf(body);
        const oracle::Outcome whole = oracle::outcomeOf(reply, {.whole = true});
        QCOMPARE(whole.by, rest::ReadBy::Quick);
        QCOMPARE(whole.rows->size(), 3);
        for (const qsizetype piece : {qsizetype(4096), qsizetype(1) << 20})
            QVERIFY(oracle::difference(oracle::outcomeOf(reply, {{piece}, 0}), whole).isEmpty());
    }

    // A text or key that begins with U+FEFF keeps it, whichever reader reads
    // the reply, and it goes back to the server as it came
    void aLeadingMarkIsKept_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("quick");
        QTest::newRow("read by simdjson")
            << QByteArray("{\"data\":[{\"NAMA\":\"\xef\xbb\xbfToko\"}]}") << true;
        QTest::newRow("escaped") << QByteArray(R"({"data":[{"NAMA":"\ufeffToko"}]})") << true;
        // a key twice leaves it to QJsonDocument, which drops the mark written as UTF-8
        QTest::newRow("read by QJsonDocument")
            << QByteArray("{\"data\":[{\"NAMA\":1,\"NAMA\":\"\xef\xbb\xbfToko\"}]}") << false;
    }
    void aLeadingMarkIsKept()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, quick);
        rest::ReadBy by = rest::ReadBy::Document;
        const Rows rows = rest::parseRows(replyOf(body), &by);
        QCOMPARE(by, quick ? rest::ReadBy::Quick : rest::ReadBy::Document);
        const QString name = QString(QChar(0xFEFF)) + u"Toko"_s;
        QCOMPARE(rows.at(0).text(u"NAMA"), name);
        QCOMPARE(rows.at(0).value(u"NAMA"), QJsonValue(name));
        QCOMPARE(rest::encodeForm({{u"NAMA"_s, rows.at(0).text(u"NAMA")}}), QByteArray("NAMA=%EF%BB%BFToko"));
    }

    // text that is no UTF-8 is refused by the quick reader itself, whatever
    // else is wrong with it (QJsonDocument lets some of it through)
    void refusesWhatIsNoUtf8_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("stray bytes") << QByteArray("{\"data\":[{\"A\":\"\xff\xfe\"}]}");
        QTest::newRow("after a backslash") << QByteArray("{\"data\":[{\"A\":\"\\\xe9\"}]}");
        QTest::newRow("a surrogate as UTF-8") << QByteArray("{\"data\":[{\"A\":\"\xed\xa0\x80\"}]}");
        QTest::newRow("overlong") << QByteArray("{\"data\":[{\"A\":\"\xc0\xaf\"}]}");
        QTest::newRow("in a key") << QByteArray("{\"data\":[{\"\xff\":1}]}");
        QTest::newRow("with a raw tab") << QByteArray("{\"data\":[{\"A\":\"\t\xff\"}]}");
        QTest::newRow("with a key twice") << QByteArray("{\"data\":[{\"A\":1,\"A\":\"\xff\"}]}");
    }
    void refusesWhatIsNoUtf8()
    {
        QFETCH(QByteArray, body);
        rest::ReadBy by = rest::ReadBy::Document;
        QVERIFY_THROWS_EXCEPTION(RestError, rest::parseRows(replyOf(body), &by));
        QCOMPARE(by, rest::ReadBy::Quick);
    }

    // What QJsonDocument reads though JSON does not allow it is refused, as
    // is every reply that is no JSON; the values of the JSON Parsing Test
    // Suite's "n_" files that QJsonDocument reads, each in a row
    void refusesWhatIsNoJson_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("escape \\a") << QByteArray(R"(["\a"])");
        QTest::newRow("escape \\x00") << QByteArray(R"(["\x00"])");
        QTest::newRow("escape \\U") << QByteArray(R"("\UA66D")");
        QTest::newRow("escape of a quote mark") << QByteArray("[\"\\'\"]");
        QTest::newRow("escape \\v") << QByteArray(R"(["\v"])");
        QTest::newRow("escape \\0") << QByteArray(R"(["\0"])");
        QTest::newRow("escaped raw tab") << QByteArray("[\"\\\t\"]");
        QTest::newRow("escaped raw newline") << QByteArray("[\"\\\n\"]");
        QTest::newRow("raw tab") << QByteArray("[\"\t\"]");
        QTest::newRow("raw newline") << QByteArray("\"new\nline\"");
        QTest::newRow("raw U+0001") << QByteArray("\"a\x01"
                                                  "b\"");
        QTest::newRow("raw U+001F in a key") << QByteArray("{\"\x1f\":1}");
        QTest::newRow("1.") << QByteArray("[1.]");
        QTest::newRow(".5") << QByteArray("[.5]");
        QTest::newRow("-2.") << QByteArray("-2.");
        QTest::newRow("2.e3") << QByteArray("[2.e3]");
        QTest::newRow("2.e+3") << QByteArray("[2.e+3]");
        QTest::newRow("-.123") << QByteArray("[-.123]");
    }
    void refusesWhatIsNoJson()
    {
        QFETCH(QByteArray, value);
        const QByteArray body = R"({"data":[{"A":)" + value + "}]}";
        QVERIFY2(!QJsonDocument::fromJson(body).isNull(), "QJsonDocument itself reads it");
        QVERIFY(!oracle::documentRows(body));
        try {
            rest::parseRows(replyOf(body));
            QFAIL("read");
        } catch (const RestError &e) {
            QCOMPARE(e.message(), u"Balasan server bukan JSON yang dikenal (status 200)"_s);
        }
    }

    // a reply is read in place when its body has the parser's room past its
    // end, and from a copy when it has not, alike
    void readsWithOrWithoutRoom()
    {
        const QByteArray body = R"({"data":[{"A":"Toko \ud83d\ude00 Jaya","B":12.000}]})";
        for (const qsizetype room : {qsizetype(0), rest::kBodyPadding}) {
            QByteArray text(body.size() + room, ' ');
            text.resize(body.size());
            std::memcpy(text.data(), body.constData(), size_t(body.size()));
            RestReply reply = replyOf(text);
            rest::ReadBy by = rest::ReadBy::Document;
            const Rows rows = rest::parseRows(reply, &by);
            QCOMPARE(by, rest::ReadBy::Quick);
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows.at(0).text(u"A"), QString::fromUtf8("Toko \xf0\x9f\x98\x80 Jaya"));
            QCOMPARE(rows.at(0).value(u"B"), QJsonValue(12));
        }
    }

    // What a reading keeps besides its rows does not grow with the body: on
    // a thread that stays, a reply four times as large leaves the heap holding
    // no more than a smaller one did, once its rows are let go
    void whatAReadingKeepsDoesNotGrowWithTheBody()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizer's heap keeps what is freed, and has no figures of glibc's");
#endif
        const auto reply = [](int n) {
            QJsonArray rows;
            for (int i = 0; i < n; ++i)
                rows.append(QJsonObject{{"NO_ID", i},
                                        {"NAMA", QString("Toko %1").arg(i)},
                                        {"NOTES", "kirim pagi lewat gudang dua, barang dicek di tempat"}});
            return replyOf(QJsonDocument(QJsonObject{{"data", rows}}).toJson(QJsonDocument::Compact));
        };
        const auto heap = [] {
            const struct mallinfo2 m = mallinfo2();
            return qint64(m.uordblks + m.hblkhd);
        };
        QThreadPool pool;
        pool.setMaxThreadCount(1);
        pool.setExpiryTimeout(-1); // its thread stays while idle
        // what is left in the heap by one reading on the pool's thread, its rows let go there
        const auto kept = [&](const RestReply &r) {
            const qint64 before = heap();
            QtConcurrent::run(&pool, [&] {
                const Rows rows = rest::parseRows(r);
                QCOMPARE_GT(rows.size(), 0);
            }).waitForFinished();
            return heap() - before;
        };
        kept(reply(2000)); // what the thread makes once
        const RestReply small = reply(20000), large = reply(80000);
        QVERIFY(large.body.size() > (qsizetype(6) << 20));
        const qint64 keptSmall = kept(small), keptLarge = kept(large);
        QVERIFY2(keptLarge < (qsizetype(1) << 20) && keptLarge - keptSmall < (qsizetype(512) << 10),
                 qPrintable(QString("%1 after %2 rows, %3 after %4")
                                .arg(keptSmall)
                                .arg(20000)
                                .arg(keptLarge)
                                .arg(80000)));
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
        // a U+FEFF that begins a text, on its own and in a list, is kept
        const QJsonObject marked{{"F", QString(QChar(0xFEFF)) + u'x'},
                                 {"G", QJsonArray{QString(QChar(0xFEFF))}}};
        QVERIFY(oracle::difference(Row(marked), marked).isEmpty());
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
        Rows rows = rest::parseRows(
            replyOf(QJsonDocument(QJsonObject{{"data", objects}}).toJson(QJsonDocument::Compact)));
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
