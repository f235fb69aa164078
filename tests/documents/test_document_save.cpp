// Saving, opening, editing and deleting a document of every item and journal kind
// against the scripted REST server: what is posted, in which order, and what
// the user is told.
#include "core/money.h"
#include "core/prefs.h"
#include "core/settings.h"
#include "support/document_kinds.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <cmath>

using Answer = FakeServer::Answer;

class TestDocumentSave : public QObject
{
    Q_OBJECT
    FakeServer *server = nullptr;
    RecordingNotifier &notifier() { return TestEnv::get().notifier; }

    QStringList writes() const
    {
        QStringList out = server->endpoints();
        out.removeAll("check_nobukti");
        return out;
    }
    static QStringList times(int n, const QString &endpoint)
    {
        QStringList out;
        for (int i = 0; i < n; ++i)
            out << endpoint;
        return out;
    }
    bool hasNoAccess()
    {
        for (const auto &t : notifier().toasts)
            if (t.title == "No Access")
                return true;
        return false;
    }
    static QStringList allKinds() { return purchasingKinds() + salesKinds() + journalKinds(); }

    // "line:KEY=value" of a table row; "line:KEY" has no value
    struct LineValue
    {
        int line;
        QString key;
        std::optional<QString> value;
    };
    static LineValue lineValue(const QString &entry)
    {
        const QString pair = entry.section(':', 1);
        return {entry.section(':', 0, 0).toInt(), pair.section('=', 0, 0),
                pair.contains('=') ? std::optional<QString>(pair.section('=', 1)) : std::nullopt};
    }

    // What a post the server has done answers when its answer is lost: a
    // reply cut after its status, a redirect, a 5xx, the connection closed
    // (a repeat the client refuses), or (any other how) no answer ever.
    static Answer lostAnswer(const QString &how)
    {
        if (how == "cut after 200")
            return Answer::cut(100, "{\"da");
        if (how == "303 after storing")
            return Answer::redirect(303, "/");
        if (how == "500 after storing")
            return Answer::withStatus(500);
        if (how == "repeat refused")
            return Answer::hangUp({}, Answer::Hangup::Close);
        Answer never;
        never.never = true;
        return never;
    }
    // How the server's tables keep a header that a post sent: each key in
    // the column it fills (a voucher posts its keys apart from its book's
    // columns), amounts as numbers, dates with a time (the local midnight, in
    // UTC), texts as they came or, as a server may keep them, trimmed (and
    // numbers cut after the sen).
    static QString columnOf(const KindUnderTest &k, const QString &key)
    {
        static const QHash<QString, QString> book{
            {"nobukti", "NO_BUKTI"}, {"tgl", "TGL"},     {"per", "PER"},
            {"tipe", "TYPE"},        {"ket", "KET"},     {"user", "USRNM"},
            {"bacno", "BACNO"},      {"bnama", "BNAMA"}, {"jumlah", "JUMLAH"}};
        return k.isVoucher() ? book.value(key, key) : key;
    }
    static QJsonObject storedHeader(const KindUnderTest &k, const Form &form, bool trimmed)
    {
        static const QStringList amounts{"TOTAL_QTY", "TOTAL", "NETT", "BAYAR", "DEBET", "KREDIT", "JUMLAH"};
        QJsonObject h;
        for (const auto &[key, value] : form) {
            const QString column = columnOf(k, key);
            if (column == "TGL" || column == "JTEMPO")
                h.insert(
                    column,
                    QDate::fromString(value, Qt::ISODate).startOfDay().toUTC().toString(Qt::ISODateWithMs));
            else if (amounts.contains(column))
                h.insert(column,
                         trimmed ? std::floor(value.toDouble() * 100 + 1e-6) / 100 : value.toDouble());
            else
                h.insert(column, trimmed ? value.trimmed() : value);
        }
        return h;
    }
    // another workstation's header under the same number: every value but
    // the number, the kind and the period its own
    static QJsonObject othersHeader(QJsonObject h)
    {
        for (auto it = h.begin(); it != h.end(); ++it) {
            const QString column = it.key();
            if (column == "NO_BUKTI" || column == "FLAG" || column == "TYPE" || column == "PER")
                continue;
            if (it->isDouble())
                *it = it->toDouble() + 1000;
            else if (column == "TGL" || column == "JTEMPO")
                *it = QDateTime::fromString(it->toString(), Qt::ISODateWithMs)
                          .addDays(1)
                          .toString(Qt::ISODateWithMs);
            else
                *it = it->toString() + " lain";
        }
        return h;
    }
    // the refusal of a number another's document holds, naming its date and party
    static QString refusal(const KindUnderTest &k, const QString &number, const QJsonObject &theirs)
    {
        QString about;
        if (theirs.contains("TGL"))
            about += ", tanggal " + QDateTime::fromString(theirs.value("TGL").toString(), Qt::ISODateWithMs)
                                        .toLocalTime()
                                        .toString("dd/MM/yyyy");
        if (!k.partyCode.isEmpty() && theirs.contains(k.partyCode))
            about += ", untuk " + k.partyLabel + " " + theirs.value(k.partyName).toString() + " (" +
                     theirs.value(k.partyCode).toString() + ")";
        return "No bukti '" + number + "' sudah ada. Dokumen dengan nomor itu" +
               (about.isEmpty() ? "" : about + ",") + " bukan dokumen form ini; lihat dokumen itu di daftar.";
    }

private slots:
    void init() { server = startScriptedRun(this); }
    void cleanup() { endScriptedRun(server); }

    // more: further values of the lines as "line:KEY=value"
    void newDocumentPostsHeaderThenLines_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QStringList>("firstLine");
        QTest::addColumn<QStringList>("more");
        const QStringList supplier{"S01", "Toko & Sons", "Jl. Merdeka 1", "Bandung", "catatan"};
        const QStringList totals{"6.5", "4516.25", "4516.25", "budi"};
        const QStringList material{"1", "DOC-7", "B1", "Nama B1", "KG", "ket 1", "1500.0", "3.0", "4500.0"};
        // REC counts from 1; an absent note goes as the empty text
        const QStringList recs{"1:REC=2", "2:REC=3"};
        const QStringList purchase = recs + QStringList{"1:KET=", "1:QTY=2.5"};
        QTest::newRow("po")
            << "po"
            << (QStringList{"DOC-7", "2026-12-10", "2027-01-09", "11/2026"} + supplier + totals << "PO")
            << (QStringList(material) << "PO"
                                      << "11/2026")
            << purchase;
        QTest::newRow("tr") << "tr"
                            << QStringList{"DOC-7", "2026-12-10", "catatan", "6.5", "11/2026", "budi", "TR"}
                            << QStringList{"1",   "DOC-7", "B1",      "Nama B1", "ket 1",
                                           "3.0", "KG",    "11/2026", "TR"}
                            << purchase;
        QTest::newRow("bl")
            << "bl"
            << (QStringList{"DOC-7", "2026-12-10", "2027-01-09", "11/2026", "PO2612BH-1"} + supplier + totals
                << "BL")
            << (QStringList(material) << "BL"
                                      << "11/2026")
            << purchase;
        const QStringList customer{"C01", "Toko & Sons + Co", "Jl. Merdeka 1", "Bandung", ""};
        const QStringList sale = recs + QStringList{"1:HARGA=2.5", "1:TOTAL=6.25", "2:KET="};
        const QStringList goods{"1", "DOC-7", "G1", "Barang G1", "pcs", "ket 1", "1500.0", "3.0", "4500.0"};
        QTest::newRow("so")
            << "so"
            << (QStringList{"DOC-7", "2026-12-10", "2027-01-09", "11/2026"} + customer + totals << "SO")
            << (QStringList(goods) << "SO"
                                   << "11/2026")
            << sale;
        QTest::newRow("sj")
            << "sj"
            << (QStringList{"DOC-7", "2026-12-10", "2027-01-09", "11/2026", "SO2612BRG-1"} + customer + totals
                << "SJ")
            << (QStringList(goods) << "SJ"
                                   << "11/2026")
            << sale;
        // the sale's net amount is its total
        QTest::newRow("jl")
            << "jl"
            << (QStringList{"DOC-7", "2026-12-10", "2027-01-09", "11/2026", "SJ2612BR-1"} + customer + totals
                << "JL")
            << (QStringList(goods) << "JL"
                                   << "11/2026")
            << sale;
        // the account had no description
        QTest::newRow("memo") << "memo" << QStringList{"DOC-7",  "2026-12-10", "catatan", "1500.0",
                                                       "1500.0", "11/2026",    "budi",    "M"}
                              << QStringList{"1",         "DOC-7",  "11/2026", "1101", "Akun 1101",
                                             "kas kecil", "1500.0", "0.0",     "M"}
                              << recs + QStringList{"1:KREDIT=1000.0", "2:URAIAN="};
        const QStringList stockHeader{"DOC-7", "2026-12-10", "catatan", "6.5", "11/2026", "budi"};
        const QStringList counted{"1",  "DOC-7", "B1",   "Nama B1", "3.0",
                                  "KG", "10.0",  "13.0", "11/2026", "KA"};
        QTest::newRow("ka") << "ka" << (QStringList(stockHeader) << "KA") << counted
                            << recs + QStringList{"1:QTY=2.5"};
        QTest::newRow("kb") << "kb" << (QStringList(stockHeader) << "KA") << counted
                            << recs + QStringList{"1:QTY=2.5"};
        QTest::newRow("pk") << "pk" << (QStringList(stockHeader) << "PK")
                            << QStringList{"1",   "DOC-7", "B1",      "Nama B1", "ket 1",
                                           "3.0", "KG",    "11/2026", "PK"}
                            << recs + QStringList{"1:QTY=2.5"};
    }
    void newDocumentPostsHeaderThenLines()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, header);
        QFETCH(QStringList, firstLine);
        QFETCH(QStringList, more);
        const KindUnderTest k = kindUnderTest(kind);
        fillForm(k, "DOC-7");

        QVERIFY(await(k.save()));

        // a three-line document: the number test, then four posts
        QCOMPARE(server->endpoints(),
                 QStringList{"check_nobukti"} << k.headerInsert << times(3, k.lineInsert));
        QCOMPARE(server->requests("check_nobukti").first().form,
                 (Form{{"cari", "DOC-7"}, {"kolom", "NO_BUKTI"}, {"tabel", k.headerTable}}));
        const auto head = server->requests(k.headerInsert).first();
        QCOMPARE(formKeys(head.form), k.headerKeys);
        QCOMPARE(formValues(head.form), header);
        // sent as typed: "&" and "+" reach the server as themselves
        if (salesKinds().contains(kind))
            QVERIFY(head.body.contains("Toko%20%26%20Sons%20%2B%20Co") ||
                    head.body.contains("Toko+%26+Sons+%2B+Co"));

        const auto lines = server->requests(k.lineInsert);
        QCOMPARE(formKeys(lines[0].form), k.lineKeys);
        QCOMPARE(formValues(lines[0].form), firstLine);
        for (const QString &m : more) {
            const LineValue v = lineValue(m);
            QCOMPARE(lines[v.line].value(v.key), v.value.value_or(QString()));
        }
        QCOMPARE(notifier().shows, 1);
        QCOMPARE(notifier().open, 0);
        QVERIFY(notifier().toasts.isEmpty()); // the form shows its own success dialog
    }

    // firstLine: the first line as the edit sends it (empty: its keys only)
    void editDeletesLinesThenRewrites_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("firstLine");
        for (const QString &kind : purchasingKinds() + salesKinds())
            QTest::newRow(qPrintable(kind)) << kind << QStringList();
        QTest::newRow("memo") << "memo" << QStringList{"1",         "X-1",    "11/2026", "1101", "Akun 1101",
                                                       "kas kecil", "1500.0", "0.0",     "M"};
        const QStringList counted{"1", "X-1", "B1", "Nama B1", "3.0", "KG", "10.0", "13.0", "11/2026", "KA"};
        QTest::newRow("ka") << "ka" << counted;
        QTest::newRow("kb") << "kb" << counted;
        QTest::newRow("pk quantity before note")
            << "pk" << QStringList{"1", "X-1", "B1", "Nama B1", "3.0", "ket 1", "KG", "11/2026", "PK"};
    }
    void editDeletesLinesThenRewrites()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, firstLine);
        const KindUnderTest k = kindUnderTest(kind);
        fillForm(k, "X-1");

        QVERIFY(await(k.edit()));

        QCOMPARE(server->endpoints(),
                 QStringList{"hapus_detail"} << k.headerUpdate << times(3, k.lineInsertOnUpdate));
        QCOMPARE(server->requests("hapus_detail").first().form,
                 (Form{{"no_bukti", "X-1"}, {"kolom", "NO_BUKTI"}, {"tabel", k.detailTable}}));
        QCOMPARE(formKeys(server->requests(k.headerUpdate).first().form), k.headerKeys);
        const Form line = server->requests(k.lineInsertOnUpdate).first().form;
        QCOMPARE(formKeys(line), k.updateLineKeys);
        if (!firstLine.isEmpty())
            QCOMPARE(formValues(line), firstLine);
        QCOMPARE(notifier().lastToast().title, QString("Success !"));
        QCOMPARE(notifier().lastToast().message, QString("Berhasil mengedit data"));
        QVERIFY(notifier().lastToast().success);
        QCOMPARE(notifier().open, 0);
    }

    // An opened document: the old lines are gone at once and saving waits for
    // the stored ones; a line that cannot be read keeps saving refused.
    // lines: how many arrive (-1: the read fails); texts and numbers: values of
    // the lines as "line:KEY=value" ("line:KEY": none); sums as "name=value".
    void openingTakesLinesWhole_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("sums");
        const QStringList none;
        QTest::newRow("po two lines")
            << "po" << QByteArray(R"({"data":[{"NO_ID":4,"KD_BHN":"B1","NA_BHN":"Besi","SATUAN":"KG",
                                            "KET":"a","HARGA":"1500","QTY":2,"TOTAL":"3000"},
                                            {"NO_ID":5,"KD_BHN":"B2","NA_BHN":"Baut","SATUAN":"PCS","KET":null,
                                            "HARGA":100,"QTY":"3.5","TOTAL":350}]})")
            << 2 << QStringList{"0:KD_BHN=B1", "0:KET=a", "1:KET"}
            << QStringList{"0:HARGA=1500", "0:TOTAL=3000"} << QStringList{"sumQty=5.5", "sumTotal=3350.0"};
        QTest::newRow("tr one line") << "tr"
                                     << QByteArray(R"({"data":[{"NO_ID":4,"KD_BHN":"B1","NA_BHN":"Besi",
                                           "SATUAN":"KG","KET":"a","QTY":"7"}]})")
                                     << 1 << QStringList{"0:KD_BHN=B1", "0:KET=a"} << QStringList{"0:HARGA"}
                                     << QStringList{"sumQty=7.0"};
        QTest::newRow("bl unreadable quantity")
            << "bl" << QByteArray(R"({"data":[{"NO_ID":4,"KD_BHN":"B1","HARGA":1,"QTY":2,
                                                      "TOTAL":2},{"NO_ID":5,"KD_BHN":"B2","HARGA":1,"QTY":"dua"}]})")
            << -1 << none << none << none;
        QTest::newRow("po unreadable reply") << "po" << QByteArray("<html>") << -1 << none << none << none;
        QTest::newRow("memo amounts as numbers and texts")
            << "memo" << QByteArray(R"({"data":[{"NO_ID":4,"ACNO":"1101","NACNO":"Kas","URAIAN":"kas kecil",
                                   "DEBET":"1500","KREDIT":0},
                                   {"NO_ID":"5","ACNO":"4101","NACNO":"Penjualan","URAIAN":null,
                                   "DEBET":0,"KREDIT":"1500.00"}]})")
            << 2 << QStringList{"0:NACNO=Kas"} << none << QStringList{"sumDebet=1500.0", "sumKredit=1500.0"};
        QTest::newRow("ka stocks") << "ka" << QByteArray(R"({"data":[{"NO_ID":4,"KD_BHN":"B1","NA_BHN":"Besi",
                                        "SATUAN":"KG","QTY":"2.5","STOCKR":10,"FISIK":"12.5"}]})")
                                   << 1 << none << QStringList{"0:STOCKR=10", "0:FISIK=12.5"}
                                   << QStringList{"sumQty=2.5"};
        QTest::newRow("pk note") << "pk" << QByteArray(R"({"data":[{"NO_ID":4,"KD_BHN":"B1","NA_BHN":"Besi",
                                        "SATUAN":"KG","KET":"a","QTY":7}]})")
                                 << 1 << QStringList{"0:KET=a"} << none << QStringList{"sumQty=7.0"};
        QTest::newRow("kb unreadable counted stock")
            << "kb" << QByteArray(R"({"data":[{"NO_ID":4,"KD_BRG":"G1","QTY":1,"STOCKR":1,"FISIK":1},
                                   {"NO_ID":5,"KD_BRG":"G2","QTY":1,"STOCKR":1,"FISIK":"sepuluh"}]})")
            << -1 << none << none << none;
        QTest::newRow("memo unreadable reply")
            << "memo" << QByteArray("<html>") << -1 << none << none << none;
    }
    void openingTakesLinesWhole()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, reply);
        QFETCH(int, lines);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, sums);
        KindUnderTest k = kindUnderTest(kind);
        fillForm(k, "OLD-1");
        QSignalSpy notified(k.c, &Controller::changed);
        server->on("select_detail", Answer::raw(200, "application/json", reply).after(300));
        const QString noteKey = k.isMemo() ? "KET" : "NOTES";
        const Row row{{"NO_BUKTI", "DOC-5"}, {"TGL", "2026-11-03"}, {noteKey, "lama"}, {"KODES", "S9"}};
        auto opening = k.initEdit(row);
        QVERIFY(k.c->lines()->isEmpty());
        QCOMPARE(k.c->sumQty(), 0.0);
        QVERIFY(!k.c->isLoaded());
        if (k.notes)
            QCOMPARE(k.notes->text(), QString("lama"));
        QVERIFY(!await(k.edit()));
        QCOMPARE(notifier().lastToast().message, QString("Data belum selesai dimuat"));
        notifier().clear();
        await(std::move(opening));

        QCOMPARE(server->requests("select_detail").first().form,
                 (Form{{"cari", "DOC-5"}, {"kolom", "NO_BUKTI"}, {"tabel", k.detailTable}}));
        if (lines < 0) {
            QVERIFY(k.c->lines()->isEmpty());
            QVERIFY(!k.c->isLoaded());
            QCOMPARE(notifier().lastToast().title, QString("Error"));
            QVERIFY(!await(k.edit()));
            QCOMPARE(notifier().lastToast().message, QString("Data belum selesai dimuat"));
            QVERIFY(server->requests("hapus_detail").isEmpty());
            return;
        }
        QVERIFY(k.c->isLoaded());
        DocumentLines *read = k.c->lines();
        QCOMPARE(read->size(), lines);
        for (int i = 0; i < lines; ++i)
            QCOMPARE(read->at(i).id, std::optional<int>(4 + i));
        for (const QString &t : texts) {
            const LineValue v = lineValue(t);
            QCOMPARE(read->textValue(v.line, v.key), v.value);
        }
        // numbers in their plain form, sums as they are sent
        for (const QString &n : numbers) {
            const LineValue v = lineValue(n);
            QCOMPARE(read->text(v.line, read->field(v.key)), v.value.value_or(QString()));
        }
        for (const QString &s : sums)
            QCOMPARE(read->sentSum(s.section('=', 0, 0)), s.section('=', 1));
        QVERIFY(notified.count() > 0);
        // the stored document saves again under its own number and date
        QVERIFY(await(k.edit()));
        const auto head = server->requests(k.headerUpdate).first();
        QCOMPARE(head.value("NO_BUKTI"), QString("DOC-5"));
        QCOMPARE(head.value("TGL"), QString("2026-11-03"));
    }

    // An opened document shows what is stored: each line's amount comes from
    // its price as the server sent it (more decimals than the sen included),
    // rounded once, so the total is the stored one; an edit that changes
    // nothing sends the lines as stored, and a changed price is taken as typed.
    // lines: "HARGA QTY" as the server sends them (a price in quotes is a text)
    void editShowsTheStoredTotal_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("total");      // the form's total, as shown
        QTest::addColumn<QStringList>("prices"); // each line's price as sent back
        QTest::addColumn<QStringList>("amounts");
        QTest::newRow("po four decimals")
            << "po" << QByteArray(R"([[12500.1667, 3]])") << "Rp 37.500,50" << QStringList{"12500.1667"}
            << QStringList{"37500.5"};
        QTest::newRow("po a third, as the server keeps it")
            << "po" << QByteArray(R"([[12500.166666666666, 3]])") << "Rp 37.500,50"
            << QStringList{"12500.166666666666"} << QStringList{"37500.5"};
        QTest::newRow("po price as a text")
            << "po" << QByteArray(R"([["416666.6667", 3]])") << "Rp 1.250.000" << QStringList{"416666.6667"}
            << QStringList{"1250000.0"};
        QTest::newRow("so two lines, one to the sen")
            << "so" << QByteArray(R"([[416666.6667, 3], [1500.5, "2"]])") << "Rp 1.253.001"
            << QStringList{"416666.6667", "1500.5"} << QStringList{"1250000.0", "3001.0"};
        QTest::newRow("jl a price below a sen")
            << "jl" << QByteArray(R"([[0.004, 1000]])") << "Rp 4" << QStringList{"0.004"} << QStringList{"4.0"};
    }
    void editShowsTheStoredTotal()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, lines);
        QFETCH(QString, total);
        QFETCH(QStringList, prices);
        QFETCH(QStringList, amounts);
        const KindUnderTest k = kindUnderTest(kind);
        const bool goods = k.codeKey() == "KD_BRG";
        const QJsonArray given = QJsonDocument::fromJson(lines).array();
        QJsonArray stored;
        for (int i = 0; i < given.size(); ++i) {
            const QJsonArray l = given.at(i).toArray();
            stored.append(QJsonObject{{"NO_ID", 4 + i},
                                      {goods ? "KD_BRG" : "KD_BHN", QString("B%1").arg(i)},
                                      {goods ? "NA_BRG" : "NA_BHN", "Besi"},
                                      {"SATUAN", "KG"},
                                      {"KET", ""},
                                      {"HARGA", l.at(0)},
                                      {"QTY", l.at(1)}});
        }
        server->on("select_detail", Answer::rows(stored));
        await(k.initEdit(Row{{"NO_BUKTI", "DOC-5"}, {"TGL", "2026-11-03"}, {"NOTES", "lama"}}));
        QVERIFY(k.c->isLoaded());
        DocumentLines *read = k.c->lines();
        QCOMPARE(read->amountSum("sumTotal")->rupiah(), total);

        QVERIFY(await(k.edit()));
        const auto sent = server->requests(k.lineInsertOnUpdate);
        QCOMPARE(sent.size(), prices.size());
        for (int i = 0; i < sent.size(); ++i) {
            QCOMPARE(sent[i].value("HARGA"), prices[i]);
            QCOMPARE(sent[i].value("TOTAL"), amounts[i]);
        }
        const QString header = Money::typed(total)->decimalText();
        QCOMPARE(server->requests(k.headerUpdate).first().value("TOTAL"), header);

        // a price typed anew is the user's, to the sen: the amount follows it
        server->clearRequests();
        read->setText(0, read->field("HARGA"), "Rp 12.500,17");
        const double qty = read->quantity(0, "QTY").value();
        QCOMPARE(read->amount(0, "TOTAL")->plainText(), Money::typed(u"Rp 12.500,17")->times(qty)->plainText());
        QVERIFY(await(k.edit()));
        QCOMPARE(server->requests(k.lineInsertOnUpdate).first().value("HARGA"), QString("12500.17"));
    }

    // A stored date that cannot be read: the date of the form before is not
    // shown as this document's, and nothing is saved or read.
    void unreadableStoredDateShowsNoDate_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("stored");
        QTest::newRow("po impossible day") << "po"
                                           << "2026-02-30";
        QTest::newRow("memo text") << "memo"
                                   << "kemarin";
        QTest::newRow("bl empty") << "bl"
                                  << "";
    }
    void unreadableStoredDateShowsNoDate()
    {
        QFETCH(QString, kind);
        QFETCH(QString, stored);
        KindUnderTest k = kindUnderTest(kind);
        fillForm(k, "OLD-1");
        await(k.initEdit(Row{{"NO_BUKTI", "DOC-5"}, {"TGL", stored}}));
        QCOMPARE(notifier().lastToast().message, "Tanggal dokumen tidak valid: " + stored);
        QCOMPARE(k.c->tglController->text(), QString());
        QVERIFY(!k.c->tgl().isValid());
        QVERIFY(!await(k.edit()));
        QCOMPARE(notifier().lastToast().message, QString("Data belum selesai dimuat"));
        QVERIFY(server->requests("select_detail").isEmpty());
        QVERIFY(server->requests(k.headerUpdate).isEmpty());
    }

    void refusedBeforeAnythingIsSent_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("role"); // -1: nobody logged in
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("spoil"); // what is done to the filled form
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        const QString warning = "Peringatan !";
        const QString noNumber = "No. bukti wajib di isi !";
        const QString noLines = "Belum ada detil Transaksi yang di input";
        const QString unreadable = "Format angka tidak valid";
        const QString unbalanced = "Total debet dan kredit tidak seimbang";
        QTest::newRow("po no number, no lines") << "po" << 1 << ""
                                                << "no lines" << warning << noNumber;
        QTest::newRow("tr no lines") << "tr" << 1 << "TR-1"
                                     << "no lines" << warning << noLines;
        QTest::newRow("bl staff") << "bl" << 2 << "BL-1"
                                  << ""
                                  << "No Access"
                                  << "";
        QTest::newRow("po no login") << "po" << -1 << "PO-1"
                                     << ""
                                     << "No Access"
                                     << "";
        QTest::newRow("tr unreadable quantity") << "tr" << 1 << "TR-1"
                                                << "QTY=dua" << warning << unreadable;
        QTest::newRow("so staff") << "so" << 3 << "SO-1"
                                  << ""
                                  << "No Access"
                                  << "";
        QTest::newRow("sj no number, no lines") << "sj" << 1 << ""
                                                << "no lines" << warning << noNumber;
        QTest::newRow("jl no lines") << "jl" << 1 << "JL-1"
                                     << "no lines" << warning << noLines;
        QTest::newRow("jl unreadable price") << "jl" << 1 << "JL-1"
                                             << "HARGA=dua ribu" << warning << unreadable;
        QTest::newRow("memo no number, no lines") << "memo" << 1 << ""
                                                  << "no lines" << warning << noNumber;
        QTest::newRow("ka no lines") << "ka" << 1 << "KA-1"
                                     << "no lines" << warning << noLines;
        QTest::newRow("kb staff") << "kb" << 2 << "KA-1"
                                  << ""
                                  << "No Access"
                                  << "";
        QTest::newRow("pk unreadable quantity") << "pk" << 1 << "PK-1"
                                                << "QTY=dua" << warning << unreadable;
        QTest::newRow("ka unreadable counted stock") << "ka" << 1 << "KA-1"
                                                     << "FISIK=1..2" << warning << unreadable;
        QTest::newRow("memo unreadable debit") << "memo" << 1 << "MEMO-1"
                                               << "DEBET=Rp 1.5x" << warning << unreadable;
        QTest::newRow("memo debit above credit") << "memo" << 1 << "MEMO-1"
                                                 << "DEBET=Rp 1.501" << warning << unbalanced;
        QTest::newRow("memo credit above debit by a cent") << "memo" << 1 << "MEMO-1"
                                                           << "KREDIT=Rp 1.000,01" << warning << unbalanced;
        QTest::newRow("memo unbalanced by a staff") << "memo" << 3 << "MEMO-1"
                                                    << "DEBET=Rp 1"
                                                    << "No Access"
                                                    << "";
    }
    void refusedBeforeAnythingIsSent()
    {
        QFETCH(QString, kind);
        QFETCH(int, role);
        QFETCH(QString, number);
        QFETCH(QString, spoil);
        QFETCH(QString, title);
        QFETCH(QString, message);
        freshRun(qMax(role, 0));
        if (role < 0)
            ctrl<LoginController>()->role_staff.reset();
        const KindUnderTest k = kindUnderTest(kind);
        fillForm(k, number);
        if (spoil == "no lines") {
            k.c->lines()->clear();
        } else if (!spoil.isEmpty()) {
            // a cell of the second line typed as the form types it
            const QString field = spoil.section('=', 0, 0);
            k.c->lines()->setText(1, k.c->lines()->field(field), spoil.section('=', 1));
        }
        for (bool edit : {false, true}) {
            notifier().clear();
            QVERIFY(!await(edit ? k.edit() : k.save()));
            QCOMPARE(notifier().toasts.size(), 1);
            QCOMPARE(notifier().lastToast().title, title);
            QCOMPARE(notifier().lastToast().message, message);
            QVERIFY(!notifier().lastToast().success);
            QCOMPARE(notifier().shows, 0);
        }
        QVERIFY(server->requests().isEmpty());
        QCOMPARE(k.c->lines()->size(), spoil == "no lines" ? 0 : 3);
    }

    void takenNumberStopsTheSave_data() { kindRows(allKinds()); }
    void takenNumberStopsTheSave()
    {
        QFETCH(QString, kind);
        const KindUnderTest k = kindUnderTest(kind);
        fillForm(k, "DOC-3");
        server->on("check_nobukti", Answer::rows(QJsonArray{QJsonObject{{"NO_BUKTI", "DOC-3"}}}));
        QVERIFY(!await(k.save()));
        QCOMPARE(server->endpoints(), QStringList{"check_nobukti"});
        QCOMPARE(server->last("check_nobukti")->value("tabel"), k.headerTable);
        QCOMPARE(notifier().lastToast().title, QString("Peringatan !"));
        QCOMPARE(notifier().lastToast().message, QString("No bukti 'DOC-3' sudah ada"));
        QCOMPARE(notifier().open, 0);
        QCOMPARE(k.c->lines()->size(), 3);
    }

    // A post that fails part-way tells the user, keeps the form, and the next
    // "Simpan" brings the same document to a whole state.
    void failurePartWayIsRepairedByNextSave_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<int>("failAt"); // position of the failing write post
        QTest::addColumn<bool>("partial");
        for (const QString &kind : purchasingKinds() + salesKinds() + QStringList{"memo"})
            QTest::newRow(qPrintable(kind + " third post")) << kind << false << 2 << true;
        QTest::newRow("po header refused") << "po" << false << 0 << false;
        QTest::newRow("bl edit header after delete") << "bl" << true << 1 << true;
        QTest::newRow("tr edit delete refused") << "tr" << true << 0 << false;
        QTest::newRow("pk second post") << "pk" << false << 1 << true;
        QTest::newRow("ka header refused") << "ka" << false << 0 << false;
        QTest::newRow("kb edit header after delete") << "kb" << true << 1 << true;
        QTest::newRow("memo edit last line") << "memo" << true << 4 << true;
    }
    void failurePartWayIsRepairedByNextSave()
    {
        QFETCH(QString, kind);
        QFETCH(bool, edit);
        QFETCH(int, failAt);
        QFETCH(bool, partial);
        const KindUnderTest k = kindUnderTest(kind);
        fillForm(k, "DOC-9");
        int seen = 0;
        // a 4xx refuses a post; a 5xx may come after it was done
        const auto failOnce = [&](const FakeServer::Request &) {
            return seen++ == failAt ? Answer::withStatus(failAt == 0 ? 400 : 500) : Answer();
        };
        for (const QString &ep :
             {k.headerInsert, k.lineInsert, k.headerUpdate, k.lineInsertOnUpdate, QString("hapus_detail")})
            server->on(ep, failOnce);

        QVERIFY(!await(edit ? k.edit() : k.save()));
        // nothing after the failed post
        const QStringList sequence = edit ? QStringList{"hapus_detail", k.headerUpdate}
                                                << times(3, k.lineInsertOnUpdate)
                                          : QStringList{k.headerInsert} << times(3, k.lineInsert);
        QCOMPARE(writes(), sequence.mid(0, failAt + 1));
        if (!edit)
            QCOMPARE(server->endpoints().first(), QString("check_nobukti"));
        QCOMPARE(notifier().lastToast().title, QString("Error"));
        QCOMPARE(notifier().lastToast().message.startsWith("Data belum tersimpan lengkap: "), partial);
        QVERIFY(!notifier().lastToast().message.isEmpty());
        QVERIFY(!notifier().lastToast().success);
        QCOMPARE(notifier().open, 0);
        QCOMPARE(k.c->lines()->size(), 3);
        QCOMPARE(k.c->nobuktiController->text(), QString("DOC-9"));
        QCOMPARE(k.c->isStoredIncomplete(), partial && !edit);

        server->clearRequests();
        notifier().clear();
        QVERIFY(await(edit ? k.edit() : k.save()));
        QStringList expected;
        if (edit || partial)
            expected << "hapus_detail" << k.headerUpdate << times(3, k.lineInsertOnUpdate);
        else
            expected << "check_nobukti" << k.headerInsert << times(3, k.lineInsert);
        QCOMPARE(server->endpoints(), expected);
        if (edit || partial) {
            // the repair goes to the same document
            QCOMPARE(server->requests("hapus_detail").first().value("no_bukti"), QString("DOC-9"));
            QCOMPARE(server->requests(k.headerUpdate).first().value("NO_BUKTI"), QString("DOC-9"));
        }
        QVERIFY(!k.c->isStoredIncomplete());
    }

    // An edit whose hapus_detail reached the server, which deleted the stored
    // lines, and whose answer was lost (none came, a reply cut after its
    // status, a redirect, a 5xx, the connection closed) leaves the document
    // incomplete and says so; the next "Simpan" runs the whole edit again,
    // and the server ends with the form's lines once.
    void lostDeleteAnswerLeavesTheEditIncomplete_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("how");
        for (const QString &kind : everyKind())
            for (const char *how :
                 {"no answer", "cut after 200", "303 after storing", "500 after storing", "repeat refused"})
                QTest::addRow("%s %s", qPrintable(kind), how) << kind << QString(how);
    }
    void lostDeleteAnswerLeavesTheEditIncomplete()
    {
        QFETCH(QString, kind);
        QFETCH(QString, how);
        Settings::instance().setRestTimeoutMs(200);
        const auto restore = qScopeGuard([] { Settings::instance().setRestTimeoutMs(30000); });
        const KindUnderTest k = kindUnderTest(kind);
        fillForm(k, "DOC-9");
        const QString numberKey = k.isVoucher() ? "nobukti" : "NO_BUKTI";
        QHash<QString, int> lines{{"DOC-9", 5}}; // the stored document's lines
        bool first = true;
        server->on("hapus_detail", [&](const FakeServer::Request &r) {
            lines.remove(r.value("no_bukti"));
            return std::exchange(first, false) ? lostAnswer(how) : Answer();
        });
        const auto addLine = [&](const FakeServer::Request &r) {
            ++lines[r.value(numberKey)];
            return Answer();
        };
        server->on(k.lineInsertOnUpdate, addLine);

        QVERIFY(!await(k.edit()));
        QCOMPARE(notifier().lastToast().title, QString("Error"));
        QVERIFY2(notifier().lastToast().message.startsWith("Data belum tersimpan lengkap: "),
                 qPrintable(notifier().lastToast().message));
        QVERIFY(notifier().lastToast().message.size() > QString("Data belum tersimpan lengkap: ").size());
        QVERIFY(!notifier().lastToast().success);
        QCOMPARE(notifier().open, 0);
        QCOMPARE(writes(), QStringList{"hapus_detail"}); // nothing after it
        QCOMPARE(lines.value("DOC-9"), 0);
        QCOMPARE(k.c->lines()->size(), 3);

        server->clearRequests();
        notifier().clear();
        QVERIFY(await(k.edit()));
        QCOMPARE(server->endpoints(),
                 QStringList{"hapus_detail"} << k.headerUpdate << times(3, k.lineInsertOnUpdate));
        QCOMPARE(lines, (QHash<QString, int>{{"DOC-9", 3}}));
        QCOMPARE(notifier().lastToast().message, QString("Berhasil mengedit data"));
    }

    // A new document's header post whose outcome is unknown (no answer, a
    // reply cut after its 200 status, a redirect or a 5xx after storing, a
    // repeat the client refused) may be stored. The form says so, and its next
    // "Simpan" asks for the number. Taken by the header that post sent (the
    // form changed since or not, stored as the server keeps it), the edit
    // sequence for it; taken by another document (saved meanwhile under the
    // same proposed number), nothing of it is touched and the save is refused,
    // naming what is known of that document: the same values with lines of
    // its own (the lines decide), other values with no lines yet (the values
    // decide), a row that names nothing but its number (nothing to compare is
    // never the same). Free, the insert again. The server ends with the
    // form's header and lines once, and the form never refuses its own number.
    void unknownHeaderOutcomeIsSettledByNextSave_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("how");
        for (const QString &kind : everyKind())
            for (const char *how :
                 {"stored late", "never stored", "cut after 200", "stored, form changed",
                  "stored trimmed and rounded", "303 after storing", "500 after storing", "repeat refused",
                  "another's, other values and lines", "another's, same values and lines",
                  "another's, other values, no lines yet", "another's, only its number"})
                QTest::addRow("%s %s", qPrintable(kind), how) << kind << QString(how);
    }
    void unknownHeaderOutcomeIsSettledByNextSave()
    {
        QFETCH(QString, kind);
        QFETCH(QString, how);
        Settings::instance().setRestTimeoutMs(200);
        const KindUnderTest k = kindUnderTest(kind);
        fillForm(k, "DOC-5");
        const QString noteColumn = k.isMemo() || k.isVoucher() ? "KET" : "NOTES";
        TextField *note = k.notes ? k.notes : k.c->field(noteColumn);
        QVERIFY(note);
        const bool trimmed = how == "stored trimmed and rounded";
        if (trimmed) {
            note->setText("  catatan  ");
            // a quantity whose sum is finer than the sen
            DocumentLines *cart = k.c->lines();
            if (cart->field("QTY") >= 0)
                cart->setQuantity(1, cart->field("QTY"), 2.125);
        }
        const bool others = how.startsWith("another's");
        // the server's tables: every header stored (a second one for a number
        // shows as two), the lines of each number
        QList<QJsonObject> headers;
        QHash<QString, int> lines;
        const auto headersOf = [&](const QString &number) {
            QJsonArray out;
            for (const QJsonObject &h : std::as_const(headers))
                if (h.value("NO_BUKTI").toString() == number)
                    out.append(h);
            return out;
        };
        const QString numberKey = k.isVoucher() ? "nobukti" : "NO_BUKTI";
        Form sent; // what the first header post sent
        server->on("check_nobukti",
                   [&](const FakeServer::Request &r) { return Answer::rows(headersOf(r.value("cari"))); });
        server->on("select_detail", [&](const FakeServer::Request &r) {
            QJsonArray rows;
            for (int i = 0; i < lines.value(r.value("cari")); ++i)
                rows.append(QJsonObject{{"NO_BUKTI", r.value("cari")}, {"NO_ID", i + 1}});
            return Answer::rows(rows);
        });
        server->on(k.headerInsert, [&](const FakeServer::Request &r) {
            const bool first = sent.isEmpty();
            if (first)
                sent = r.form;
            if (!first || (how != "never stored" && !others))
                headers << storedHeader(k, r.form, trimmed);
            return first ? lostAnswer(how) : Answer();
        });
        server->on(k.headerUpdate, [&](const FakeServer::Request &r) {
            for (QJsonObject &h : headers)
                if (h.value("NO_BUKTI").toString() == r.value(numberKey)) {
                    const QJsonObject update = storedHeader(k, r.form, trimmed);
                    for (auto it = update.begin(); it != update.end(); ++it)
                        h.insert(it.key(), it.value());
                    return Answer();
                }
            return Answer::withStatus(404);
        });
        const auto addLine = [&](const FakeServer::Request &r) {
            ++lines[r.value(numberKey)];
            return Answer();
        };
        server->on(k.lineInsert, addLine);
        server->on(k.lineInsertOnUpdate, addLine);
        server->on("hapus_detail", [&](const FakeServer::Request &r) {
            lines.remove(r.value("no_bukti"));
            return Answer();
        });

        QVERIFY(!await(k.save()));
        QCOMPARE(notifier().lastToast().title, QString("Error"));
        QVERIFY2(notifier().lastToast().message.startsWith("Data belum tersimpan lengkap: "),
                 qPrintable(notifier().lastToast().message));
        QVERIFY(!notifier().lastToast().success);
        QCOMPARE(notifier().open, 0);
        QCOMPARE(server->count(k.headerInsert), 1); // never sent again on its own
        QCOMPARE(server->count(k.lineInsert), 0);   // no line after a header that may be missing
        QCOMPARE(k.c->lines()->size(), 3);
        QVERIFY(k.c->isStoredIncomplete());

        // another workstation's document under the same number
        QJsonObject theirs = storedHeader(k, sent, false);
        if (how.contains("other values"))
            theirs = othersHeader(theirs);
        if (how == "another's, only its number")
            theirs = QJsonObject{{"NO_BUKTI", "DOC-5"}};
        const int theirLines = how.endsWith("lines") ? 7 : 0;
        if (others) {
            headers << theirs;
            if (theirLines)
                lines["DOC-5"] = theirLines;
        }
        if (how == "stored, form changed")
            note->setText("diubah");
        notifier().clear();
        server->clearRequests();
        const bool saved = await(k.save());
        if (others) {
            QVERIFY(!saved);
            QCOMPARE(notifier().lastToast().title, QString("Peringatan !"));
            QCOMPARE(notifier().lastToast().message, refusal(k, "DOC-5", theirs));
            QCOMPARE(server->count("hapus_detail"), 0);
            QCOMPARE(server->count(k.headerUpdate), 0);
            QCOMPARE(server->count(k.headerInsert), 0);
            QCOMPARE(server->count(k.lineInsert), 0);
            QCOMPARE(headers, QList<QJsonObject>{theirs});
            QCOMPARE(lines.value("DOC-5"), theirLines);
            QCOMPARE(k.c->lines()->size(), 3);
            QCOMPARE(k.c->nobuktiController->text(), QString("DOC-5"));
            QCOMPARE(notifier().open, 0);
            // under a number of its own the form is saved whole, the other left as it was
            k.c->nobuktiController->setText("DOC-6");
            QVERIFY(await(k.save()));
            QCOMPARE(headersOf("DOC-6").size(), 1);
            QCOMPARE(lines.value("DOC-6"), 3);
            QCOMPARE(lines.value("DOC-5"), theirLines);
            QCOMPARE(headersOf("DOC-5"), QJsonArray{theirs});
            Settings::instance().setRestTimeoutMs(30000);
            return;
        }
        QVERIFY(saved);
        for (const auto &t : notifier().toasts)
            QVERIFY2(!t.message.contains("sudah ada"), qPrintable(t.message));
        QCOMPARE(headersOf("DOC-5").size(), 1);
        QCOMPARE(headers.size(), 1);
        QCOMPARE(headers.first().value(noteColumn).toString(),
                 how == "stored, form changed" ? QString("diubah") : note->text().trimmed());
        QCOMPARE(lines, (QHash<QString, int>{{"DOC-5", 3}}));
        QVERIFY(!k.c->isStoredIncomplete());
        Settings::instance().setRestTimeoutMs(30000);
    }

    // sent: the requests after the register is loaded; form: what the delete
    // posts beyond the number; kept: whether the register row is kept from
    // deletion (-1: not asked); toast: the last toast's title (null: no
    // "No Access" toast at all)
    void deletes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonValue>("posted");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("toast");
        const QJsonValue no(0);
        const QJsonValue yes(1);
        const QString any;      // null
        const QString none(""); // no toast
        QTest::newRow("po staff may delete") << "po" << 2 << 200 << no << true
                                             << QStringList{"hapus_po_bahan", "tampil_po_bahan"} << -1 << any;
        QTest::newRow("po refused") << "po" << 1 << 400 << no << false << QStringList{"hapus_po_bahan"} << -1
                                    << any;
        // a 5xx may come after the delete was done: the register reads what the server holds
        QTest::newRow("po server error")
            << "po" << 1 << 500 << no << false << QStringList{"hapus_po_bahan", "tampil_po_bahan"} << -1 << any;
        // a purchase's delete also says it is not posted
        QTest::newRow("bl") << "bl" << 3 << 200 << no << true
                            << QStringList{"hapus_beli_bahan", "tampil_beli_bahan"} << -1 << any;
        QTest::newRow("tr manager") << "tr" << 1 << 200 << no << true
                                    << QStringList{"hapus_terimabhn", "tampil_terimabahan"} << -1 << any;
        QTest::newRow("tr staff") << "tr" << 2 << 200 << no << false << QStringList{} << -1 << "No Access";
        QTest::newRow("tr posted") << "tr" << 1 << 200 << yes << false << QStringList{} << -1 << any;
        QTest::newRow("so staff, posted")
            << "so" << 3 << 200 << yes << true << QStringList{"hapus_so", "tampil_so"} << -1 << any;
        QTest::newRow("sj staff") << "sj" << 2 << 200 << yes << true
                                  << QStringList{"hapus_surat_jalan", "tampil_surat_jalan"} << -1 << any;
        QTest::newRow("jl manager, refused")
            << "jl" << 1 << 403 << yes << false << QStringList{"hapus_jual"} << -1 << any;
        QTest::newRow("memo manager")
            << "memo" << 1 << 200 << no << true << QStringList{"hapus_memo", "tampil_memo"} << 0 << none;
        QTest::newRow("memo staff") << "memo" << 2 << 200 << no << false << QStringList{} << 0 << "No Access";
        QTest::newRow("memo posted") << "memo" << 1 << 200 << yes << false << QStringList{} << 1 << none;
        QTest::newRow("ka posted as text")
            << "ka" << 1 << 200 << QJsonValue("1") << false << QStringList{} << 1 << none;
        QTest::newRow("ka refused by the server")
            << "ka" << 1 << 409 << no << false << QStringList{"hapus_mutasibhn"} << 0 << none;
        QTest::newRow("kb staff") << "kb" << 3 << 200 << no << false << QStringList{} << 0 << "No Access";
        QTest::newRow("kb manager, posted 2")
            << "kb" << 1 << 200 << QJsonValue(2) << true << QStringList{"hapus_mutasibrg", "tampil_mutasibrg"}
            << 0 << none;
        QTest::newRow("pk posted as true")
            << "pk" << 1 << 200 << QJsonValue(true) << false << QStringList{} << 1 << none;
        QTest::newRow("pk manager") << "pk" << 1 << 200 << QJsonValue() << true
                                    << QStringList{"hapus_pakaibhn", "tampil_pakaibahan"} << 0 << none;
    }
    void deletes()
    {
        QFETCH(QString, kind);
        QFETCH(int, role);
        QFETCH(int, status);
        QFETCH(QJsonValue, posted);
        QFETCH(bool, result);
        QFETCH(QStringList, sent);
        QFETCH(int, kept);
        QFETCH(QString, toast);
        freshRun(role);
        const KindUnderTest k = kindUnderTest(kind);
        QJsonObject row{{"NO_BUKTI", "D-1"}};
        if (!posted.isNull())
            row.insert("POSTED", posted);
        server->on(k.listEndpoint, Answer::rows(QJsonArray{row}));
        await(k.c->select_data());
        if (kept >= 0)
            QCOMPARE(k.c->isKept(k.c->rows().first()), bool(kept));
        server->clearRequests();
        server->on(k.deleteEndpoint, Answer::withStatus(status));
        QCOMPARE(await(k.remove("D-1")), result);
        QCOMPARE(server->endpoints(), sent);
        if (!sent.isEmpty()) {
            Form expected{{"no_bukti", "D-1"}};
            if (kind == "bl")
                expected.append({QString("posted"), QString()});
            QCOMPARE(server->requests().first().form, expected);
        }
        if (toast.isNull())
            QVERIFY(!hasNoAccess());
        else
            QCOMPARE(notifier().lastToast().title, toast);
    }
};

PEMBELIAN_TEST_MAIN(TestDocumentSave)
#include "test_document_save.moc"
