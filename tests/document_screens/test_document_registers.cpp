// What every document register does alike when it reads, one row per kind:
// rows arrive and paint, a failed load is no empty answer, search reloads and
// the newest reply wins; what a card shows.
#include "controller/document_controller.h"
#include "support/register_kinds.h"
#include "support/screen_harness.h"
#include "support/screen_pixels.h"

#include <QScrollBar>
#include <QWheelEvent>
#include <memory>

using Answer = FakeServer::Answer;

class TestDocumentRegisters : public QObject
{
    Q_OBJECT
private slots:
    // the register opens on today with the search kept from the last visit
    void opensOnTodayAndShowsCards_data() { registerKindRows(); }
    void opensOnTodayAndShowsCards()
    {
        QFETCH(QString, kind);
        const RegisterKind &k = registerKind(kind);
        ScreenHarness h(1);
        h.server.on(k.list, Answer::rows(Rows{registerRow("DOC-1"), registerRow("DOC-2")}));
        DocumentRegisterScreen *s = k.make();
        s->controller()->searchController->setText("sumber");
        h.push(s);
        QCOMPARE(s->title(), k.title);
        QTRY_COMPARE(s->model()->rowCount(), 2);
        const auto req = *h.server.last(k.list);
        QCOMPARE(req.value("cari"), QString("sumber"));
        QCOMPARE(req.value("tglawal"), QString("2026-12-15"));
        QCOMPARE(req.value("tglakhir"), QString("2026-12-15"));
        QCOMPARE(s->dateButton()->text(), QString("15/12/2026 - 15/12/2026"));
        QCOMPARE(s->searchField()->text(), QString("sumber"));
        QVERIFY(!s->showsEmpty());
        // the window shows the cards as the list paints them
        QTRY_COMPARE(unpaintedShare(s->list()), 0.0);
    }

    // a long register scrolled by the wheel and by its bar: the cards in view
    // are painted where the clicks find them
    void aLongRegisterScrollsAndPaintsWhatIsInView()
    {
        const RegisterKind &k = registerKind("po");
        ScreenHarness h(1);
        Rows rows;
        for (int i = 1; i <= 5000; ++i)
            rows.append(registerRow(QString("DOC-%1").arg(i)));
        h.server.on(k.list, Answer::rows(rows));
        auto *s = openRegister(h, k.name);
        QTRY_COMPARE(s->model()->rowCount(), 5000);
        CardListView *list = s->list();
        const int height = list->rowHeight();
        QCOMPARE(list->verticalScrollBar()->maximum(), 5000 * height - list->viewport()->height());
        QWheelEvent wheel(QPointF(40, 40), list->viewport()->mapToGlobal(QPointF(40, 40)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(list->viewport(), &wheel);
        QVERIFY(list->verticalScrollBar()->value() > 0);
        QTRY_COMPARE(unpaintedShare(list), 0.0);
        list->verticalScrollBar()->setValue(2500 * height + height / 2);
        QTRY_COMPARE(unpaintedShare(list), 0.0);
        QCOMPARE(list->indexAt(QPoint(40, 0)).row(), 2500);
        QCOMPARE(list->visualRect(s->model()->index(2501)).top(), height / 2);
        clickCard(s, 2501, CardDelegate::Part::Card);
        QCOMPARE(s->controller()->selectedIndex(), std::optional<int>(2501));
        list->scrollToBottom();
        QTRY_COMPARE(unpaintedShare(list), 0.0);
        QCOMPARE(list->indexAt(QPoint(40, list->viewport()->height() - 1)).row(), 4999);
    }

    // a failed load is no empty answer: "Error", and no "Tidak ada data"
    void failedLoadShowsNoNoData_data() { registerKindRows(); }
    void failedLoadShowsNoNoData()
    {
        QFETCH(QString, kind);
        const RegisterKind &k = registerKind(kind);
        ScreenHarness h(1);
        h.server.on(k.list, Answer::raw(500, "text/html", "<html>down</html>"));
        auto *s = openRegister(h, k.name);
        QTRY_COMPARE(TestEnv::get().notifier.lastToast().title, QString("Error"));
        QVERIFY(!s->showsEmpty());
        // the server answers again with no rows: now it said so
        h.server.on(k.list, Answer::rows(Rows{}));
        await(s->controller()->select_data());
        QVERIFY(s->showsEmpty());
    }

    void searchReloadsAtEveryKeystroke_data() { registerKindRows(); }
    void searchReloadsAtEveryKeystroke()
    {
        QFETCH(QString, kind);
        const RegisterKind &k = registerKind(kind);
        ScreenHarness h(1);
        auto *s = openRegister(h, k.name);
        QTRY_COMPARE(h.server.count(k.list), 1);
        QVERIFY(s->showsEmpty());
        QTest::keyClicks(s->searchField(), "cv");
        // each keystroke searches; the search for "c" is aborted by the one for "cv"
        QTRY_COMPARE(h.server.last(k.list)->value("cari"), QString("cv"));
        QVERIFY(h.server.count(k.list) >= 2);
        QCOMPARE(s->controller()->searchController->text(), QString("cv"));
    }

    // only the newest request's reply is shown
    void newestReplyWins_data() { registerKindRows(); }
    void newestReplyWins()
    {
        QFETCH(QString, kind);
        const RegisterKind &k = registerKind(kind);
        ScreenHarness h(1);
        // the opening load (aborted by the keystroke if it is still under way),
        // the keystroke's, then a reload that answers late
        int searched = 0;
        h.server.on(k.list, [&](const FakeServer::Request &r) {
            if (r.value("cari").isEmpty())
                return Answer::rows(Rows{registerRow("OLD")}).after(300);
            return ++searched == 1 ? Answer::rows(Rows{registerRow("NEW")})
                                   : Answer::rows(Rows{registerRow("LAST")}).after(600);
        });
        auto *s = openRegister(h, k.name);
        QStringList shown;
        connect(s->controller(), &Controller::changed, s, [&] {
            if (s->model()->rowCount())
                shown << rowText(s->model()->rows().at(0), "NO_BUKTI");
        });
        QTest::keyClicks(s->searchField(), "n");
        QTRY_COMPARE(s->model()->rowCount(), 1);
        QCOMPARE(rowText(s->model()->rows().at(0), "NO_BUKTI"), QString("NEW"));
        // a third request that answers after the first: the first reply has come meanwhile
        await(s->controller()->select_data());
        QVERIFY2(!shown.contains("OLD"), qPrintable(shown.join(',')));
        QCOMPARE(rowText(s->model()->rows().at(0), "NO_BUKTI"), QString("LAST"));
    }

    void cardDate_data()
    {
        QTest::addColumn<QJsonValue>("tgl");
        QTest::addColumn<QString>("shown");
        QTest::newRow("bare date") << QJsonValue("2026-12-15") << "15/12/2026";
        // a stored midnight sent in UTC is the next day in Jakarta (+07)
        QTest::newRow("utc zone") << QJsonValue("2026-12-14T17:00:00.000Z") << "15/12/2026";
        QTest::newRow("offset") << QJsonValue("2026-12-15T00:00:00+07:00") << "15/12/2026";
        QTest::newRow("other offset") << QJsonValue("2026-12-15T23:30:00-02:00") << "16/12/2026";
        QTest::newRow("missing") << QJsonValue() << "";
        QTest::newRow("not a date") << QJsonValue("kemarin") << "kemarin";
        QTest::newRow("offset past 14 hours")
            << QJsonValue("2026-12-15T23:30:00-022:0") << "2026-12-15T23:30:00-022:0";
    }
    void cardDate()
    {
        QFETCH(QJsonValue, tgl);
        QFETCH(QString, shown);
        QCOMPARE(CardDelegate::dateText(Row{{"TGL", tgl}}), shown);
    }

    void cardAmount_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Row>("row");
        QTest::addColumn<QString>("shown");
        QTest::newRow("order total") << "po" << Row{{"TOTAL", 1500}} << "Rp 1.500";
        QTest::newRow("purchase nett") << "bl" << Row{{"TOTAL", 9}, {"NETT", 1462500.5}} << "Rp 1.462.500,50";
        QTest::newRow("purchase without nett") << "bl" << Row{{"TOTAL", 9}} << "Rp 0";
        QTest::newRow("nett not a number") << "bl" << Row{{"NETT", "abc"}} << "Rp 0";
        QTest::newRow("receipt qty as sent") << "tr" << Row{{"TOTAL_QTY", "12.0"}} << "12.0";
        QTest::newRow("receipt whole qty") << "tr" << Row{{"TOTAL_QTY", 12}} << "12";
        QTest::newRow("sales order total") << "so" << Row{{"TOTAL", 150000}, {"NETT", 1}} << "Rp 150.000";
        // the delivery note's amount is its total quantity, written as rupiah
        QTest::newRow("note quantity") << "sj" << Row{{"TOTAL", 9000}, {"TOTAL_QTY", 12}} << "Rp 12";
        QTest::newRow("sale nett") << "jl" << Row{{"TOTAL", 9}, {"NETT", 1462500.5}} << "Rp 1.462.500,50";
        QTest::newRow("sale without nett") << "jl" << Row{{"TOTAL", 9}} << "Rp 0";
    }
    void cardAmount()
    {
        QFETCH(QString, kind);
        QFETCH(Row, row);
        QFETCH(QString, shown);
        const std::unique_ptr<DocumentRegisterScreen> s(registerKind(kind).make());
        QCOMPARE(s->look().amount(row), shown);
    }

    // a document with a party: its name in the middle of the card
    void partyCards_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("nameKey");
        for (const char *k : {"po", "bl", "hut"})
            QTest::newRow(k) << QString(k) << "NAMAS";
        for (const char *k : {"so", "sj", "jl", "piu"})
            QTest::newRow(k) << QString(k) << "NAMAC";
    }
    void partyCards()
    {
        QFETCH(QString, kind);
        QFETCH(QString, nameKey);
        const std::unique_ptr<DocumentRegisterScreen> s(registerKind(kind).make());
        QCOMPARE(s->look().middleCaption, QString("Dari/Kepada"));
        QCOMPARE(s->look().middleKey, nameKey);
        QCOMPARE(s->look().amountPrefix, QString("Jumlah : "));
    }
};

PEMBELIAN_TEST_MAIN(TestDocumentRegisters)
#include "test_document_registers.moc"
