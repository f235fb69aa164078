// Payable and receivable transactions against the scripted REST server: the
// register that opens on every record and pages by 50, and the records'
// inserts and updates. Every test runs over both kinds.
#include "core/prefs.h"
#include "dues_fixture.h"
#include "master/master_fixture.h"

#include <QSignalSpy>

using Answer = FakeServer::Answer;

class TestTransactionRecords : public QObject
{
    Q_OBJECT
    std::unique_ptr<FakeServer> server;
    FakeTable table;
    TransactionKind k;
    const KindCase *e = nullptr; // its endpoints
    RecordingNotifier &notes() { return TestEnv::get().notifier; }

    void useKind()
    {
        QFETCH(QString, kind);
        k = transactionKind(kind);
        e = &::kind(kind);
        // the reload after a save reads a page and its count
        server->on(e->count, Answer::count(0));
    }
    // the register opened on n records
    void openOn(int n)
    {
        table.rows = FakeTable::make(*e, n);
        table.install(*server, *e);
        await(k.c->initData());
    }
    Row recordRow() const
    {
        return Row{{"NO_ID", 17},         {"NO_BUKTI", k.number("2611", 4)},
                   {"TGL", "2026-11-03"}, {k.referenceKey, k.reference("2611", 2)},
                   {k.party.code, "P07"}, {k.party.name, "PT Baja"},
                   {"TOTAL", 150000},     {"NOTES", "termin 1"},
                   {"PER", "10/2026"}};
    }
    void fillNew(const QString &number)
    {
        k.c->nobuktiController.setText(number);
        k.c->setTgl(QDate(2026, 12, 10));
        k.field(k.referenceKey)->setText(k.reference("2612", 1));
        k.field(k.party.code)->setText("P01");
        k.field(k.party.name)->setText("Toko & Sons");
        k.c->totalController.setText("150000");
        k.c->notesController.setText("a=b&c");
    }
    void fillNew() { fillNew(k.number("2612", 3)); }

private slots:
    void init()
    {
        TestEnv::get().freshScope();
        freshRun();
        server = std::make_unique<FakeServer>();
        server->useForClient();
        prefs::setValue("periode", "11/2026");
    }
    void cleanup()
    {
        QVERIFY(settled());
        prefs::remove("periode");
    }

    // Flat records may share a number (their numbers are proposed, not
    // unique): a reload finds the tapped record by its number and its NO_ID
    // together, wherever the new rows put it, or lets it go.
    void selectionKeepsTheWholeIdentity_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("before"); // "number:NO_ID"
        QTest::addColumn<int>("tapped");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("found"); // -1: none
        const QStringList twins{"T1:1", "T1:2", "T2:3"};
        for (const QString &kind : transactionKinds()) {
            auto row = [&](const char *name) -> QTestData & {
                return QTest::addRow("%s %s", qPrintable(kind), name) << kind;
            };
            row("the same rows") << twins << 1 << twins << 1;
            row("its twin moved before it") << twins << 0 << QStringList{"T2:3", "T1:2", "T1:1"} << 2;
            row("it moved before its twin") << twins << 1 << QStringList{"T1:2", "T1:1"} << 0;
            row("gone, its twin stays") << twins << 0 << QStringList{"T1:2", "T2:3"} << -1;
            row("its NO_ID under another number") << twins << 2 << QStringList{"T1:1", "T9:3"} << -1;
            row("no rows") << twins << 1 << QStringList{} << -1;
        }
    }
    void selectionKeepsTheWholeIdentity()
    {
        useKind();
        QFETCH(QStringList, before);
        QFETCH(int, tapped);
        QFETCH(QStringList, after);
        QFETCH(int, found);
        auto rowsOf = [&](const QStringList &records) {
            Rows out;
            for (const QString &r : records) {
                Row row = recordRow();
                row.insert("NO_BUKTI", r.section(':', 0, 0));
                row.insert("NO_ID", r.section(':', 1).toInt());
                out.append(row);
            }
            return out;
        };
        server->once(e->search, Answer::rows(rowsOf(before)));
        await(k.c->search(QString()));
        k.c->setSelectedIndex(tapped);
        const Row chosen = k.c->list().at(tapped);
        server->once(e->search, Answer::rows(rowsOf(after)));
        QSignalSpy notified(k.c, &Controller::changed);
        await(k.c->search(QString()));
        QCOMPARE(notified.count(), 1);
        QCOMPARE(k.c->selectedIndex(), found < 0 ? std::nullopt : std::optional<int>(found));
        if (found >= 0)
            QCOMPARE(rowText(k.c->list().at(found), "NO_ID"), rowText(chosen, "NO_ID"));
    }

    // the register opens on every record, unpaged; its text and paging values stay
    void opensOnEveryRecord_data() { kindRows(transactionKinds()); }
    void opensOnEveryRecord()
    {
        useKind();
        k.c->searchController.setText("lama");
        openOn(120);
        QCOMPARE(server->endpoints(), QStringList{e->search});
        QCOMPARE(server->last(e->search)->form, (Form{{"cari", ""}}));
        QCOMPARE(k.c->list().size(), 120);
        QVERIFY(k.c->unpaged);
        QCOMPARE(k.c->footerText(), QString("Showing 1 to 120 of 120 entries"));
        QCOMPARE(k.c->rowNumber(119), 120);
        QCOMPARE(k.c->limit, 50);
        QCOMPARE(k.c->limitItems.size(), 1);
        QCOMPARE(k.c->searchController.text(), QString("lama"));
        QCOMPARE(k.c->c_page.text(), QString());
        QVERIFY(!k.c->canPrevious());
        QVERIFY(!k.c->canNext());
    }

    // from the opening view, pages of 50, each numbered from 1
    void pagesThroughTheRecords_data() { kindRows(transactionKinds()); }
    void pagesThroughTheRecords()
    {
        useKind();
        openOn(120);
        await(k.c->submitPage("2"));
        QCOMPARE(server->last(e->page)->form, (Form{{"cari", ""}, {"offset", "50"}, {"limit", "50"}}));
        QCOMPARE(server->last(e->count)->form, (Form{{"cari", ""}}));
        QCOMPARE(k.c->list().size(), 50);
        QCOMPARE(rowText(k.c->list().first(), "NO_ID"), QString("51"));
        QCOMPARE(k.c->rowNumber(0), 1);
        QCOMPARE(k.c->c_page.text(), QString("2"));
        QCOMPARE(k.c->page, 2.4);
        QCOMPARE(k.c->footerText(), QString("Showing 51 to 100 of 120 entries"));
        QVERIFY(k.c->canPrevious() && k.c->canNext());
        await(k.c->nextPage());
        QCOMPARE(k.c->footerText(), QString("Showing 101 to 120 of 120 entries"));
        QCOMPARE(k.c->list().size(), 20);
        QVERIFY(!k.c->canNext());
        const int pages = server->count(e->page);
        await(k.c->nextPage());
        QCOMPARE(server->count(e->page), pages);
        // below 1 or unreadable is page 1
        await(k.c->submitPage("0"));
        QCOMPARE(k.c->offset, 0);
        QCOMPARE(k.c->c_page.text(), QString("1"));
        await(k.c->submitPage("3"));
        await(k.c->submitPage("abc"));
        QCOMPARE(k.c->page_index, 0);
        // a search lists every match, unpaged, numbered from 1
        await(k.c->search("01"));
        QCOMPARE(server->last(e->search)->form, (Form{{"cari", "01"}}));
        QVERIFY(k.c->unpaged);
        QCOMPARE(k.c->footerText(), QString("Showing 1 to %1 of %1 entries").arg(k.c->list().size()));
    }

    // a new record sends its keys in order; the number is looked up first
    void insertSendsTheKeysInOrder_data() { kindRows(transactionKinds()); }
    void insertSendsTheKeysInOrder()
    {
        useKind();
        openOn(3);
        fillNew();
        server->clearRequests();
        QVERIFY(await(k.add()));
        QCOMPARE(server->endpoints().mid(0, 2), (QStringList{e->search, e->insert}));
        QCOMPARE(server->requests(e->search).first().form, (Form{{"cari", k.number("2612", 3)}}));
        const Form sent = server->last(e->insert)->form;
        QCOMPARE(formKeys(sent), k.keys());
        QCOMPARE(formValues(sent),
                 (QStringList{k.number("2612", 3), "2026-12-10", k.reference("2612", 1), "P01", "Toko & Sons",
                              "150000", "a=b&c", k.flag, "11/2026", "budi"}));
        QVERIFY(toasted("Success !!", k.added));
        QCOMPARE(notes().open, 0);
        // the list shows its current page and count again
        QTRY_VERIFY(server->count(e->count) > 0);
    }

    // an edit sends NO_ID first, the record's own date and period unless changed
    void updateSendsTheRecordsOwnValues_data() { kindRows(transactionKinds()); }
    void updateSendsTheRecordsOwnValues()
    {
        useKind();
        await(k.initEdit(recordRow()));
        QCOMPARE(k.c->nobuktiController.text(), k.number("2611", 4));
        // the stored amount shows as rupiah, the form it is read back in
        QCOMPARE(k.c->totalController.text(), QString("Rp 150.000"));
        QCOMPARE(k.c->tgl(), QDate(2026, 11, 3));
        // the field shows the date that will be saved
        QCOMPARE(k.c->tglController.text(), QString("3-11-2026"));
        k.c->notesController.setText("termin 2");
        QVERIFY(await(k.edit(QJsonValue(17))));
        // its own number is not looked up
        QCOMPARE(server->count(e->search), 0);
        const Form sent = server->last(e->update)->form;
        QCOMPARE(formKeys(sent), QStringList{"NO_ID"} + k.keys());
        QCOMPARE(formValues(sent),
                 (QStringList{"17", k.number("2611", 4), "2026-11-03", k.reference("2611", 2), "P07",
                              "PT Baja", "150000", "termin 2", k.flag, "10/2026", "budi"}));
        QVERIFY(toasted("Success !!", k.edited));

        // a new record afterwards starts dated today, not on the edited record's date
        notes().clear();
        await(k.c->resetField());
        QCOMPARE(k.c->nobuktiController.text(), QString()); // no database here: no number
        QCOMPARE(k.c->tgl(), QDate(2026, 12, 15));
        QCOMPARE(k.c->tglController.text(), QString("15-12-2026"));
        QCOMPARE(k.field(k.party.name)->text(), QString());
        QCOMPARE(notes().lastToast().title, QString("Error"));
    }

    // A stored date that cannot be read is no date: the field shows none and
    // the edit stores nothing until a date is picked.
    void unreadableDateWaitsForAPick_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("stored");
        for (const QString &kind : transactionKinds())
            for (const char *stored : {"kemarin", "2026-02-30"})
                QTest::addRow("%s, %s", qPrintable(kind), stored) << kind << QString(stored);
    }
    void unreadableDateWaitsForAPick()
    {
        useKind();
        QFETCH(QString, stored);
        // the form held another record's date before
        k.c->setTgl(QDate(2026, 12, 10));
        Row row = recordRow();
        row["TGL"] = stored;
        await(k.initEdit(row));
        QVERIFY(toasted("Error", "Tanggal transaksi tidak valid: " + stored));
        QCOMPARE(k.c->tglController.text(), QString());
        notes().clear();
        QVERIFY(!await(k.edit(QJsonValue(17))));
        QVERIFY(toasted("Peringatan !", "Data belum selesai dimuat"));
        QVERIFY(server->requests().isEmpty());

        k.c->setTgl(QDate(2026, 11, 4));
        QVERIFY(await(k.edit(QJsonValue(17))));
        QCOMPARE(server->last(e->update)->value("TGL"), QString("2026-11-04"));
    }

    // a 500 keeps the form as it was, says "Error" and reloads nothing
    void serverErrorKeepsTheForm_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("edit");
        for (const QString &kind : transactionKinds()) {
            QTest::addRow("%s, insert", qPrintable(kind)) << kind << false;
            QTest::addRow("%s, update", qPrintable(kind)) << kind << true;
        }
    }
    void serverErrorKeepsTheForm()
    {
        useKind();
        QFETCH(bool, edit);
        fillNew();
        server->on(edit ? e->update : e->insert, Answer::withStatus(500));
        QVERIFY(!await(edit ? k.edit(QJsonValue(17)) : k.add()));
        QCOMPARE(notes().lastToast().title, QString("Error"));
        QVERIFY(!notes().lastToast().success);
        QCOMPARE(notes().open, 0);
        QCOMPARE(k.field(k.party.name)->text(), QString("Toko & Sons"));
        QCOMPARE(server->count(e->page), 0); // no reload
    }

    // adding needs a number and the party's name, editing its code and name
    void checks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QStringList>("emptied"); // "code", "name" or a key
        QTest::addColumn<QString>("message"); // "name on add", "code on edit", "name on edit" or the words
        for (const QString &kind : transactionKinds()) {
            const QByteArray n = kind.toUtf8();
            QTest::addRow("%s, add, no number", n.constData())
                << kind << false << QStringList{"NO_BUKTI"} << "No. bukti wajib di isi !";
            QTest::addRow("%s, add, no name", n.constData())
                << kind << false << QStringList{"name"} << "name on add";
            QTest::addRow("%s, add, neither", n.constData())
                << kind << false << QStringList{"NO_BUKTI", "name"} << "No. bukti wajib di isi !";
            QTest::addRow("%s, edit, no code", n.constData())
                << kind << true << QStringList{"code"} << "code on edit";
            QTest::addRow("%s, edit, no code nor name", n.constData())
                << kind << true << QStringList{"code", "name"} << "code on edit";
            QTest::addRow("%s, edit, no name", n.constData())
                << kind << true << QStringList{"name"} << "name on edit";
            QTest::addRow("%s, add, no amount", n.constData())
                << kind << false << QStringList{"TOTAL"} << "Format angka tidak valid";
        }
    }
    void checks()
    {
        useKind();
        QFETCH(bool, edit);
        QFETCH(QStringList, emptied);
        QFETCH(QString, message);
        const QHash<QString, QString> words{{"name on add", k.noNameOnAdd},
                                            {"code on edit", k.noCodeOnEdit},
                                            {"name on edit", k.noNameOnEdit}};
        fillNew();
        for (const QString &which : emptied)
            k.field(which == "code" ? k.party.code : which == "name" ? k.party.name : which)->clear();
        QVERIFY(!await(edit ? k.edit(QJsonValue(17)) : k.add()));
        QCOMPARE(notes().toasts.size(), 1);
        QCOMPARE(notes().lastToast().title, QString("Peringatan !"));
        QCOMPARE(notes().lastToast().message, words.value(message, message));
        QCOMPARE(notes().shows, 0);
        QVERIFY(server->requests().isEmpty());
    }

    // the number a new record or a changed edit would store is refused when the
    // register already has it, exactly
    void takenNumberIsRefused_data() { kindRows(transactionKinds()); }
    void takenNumberIsRefused()
    {
        useKind();
        const QString taken = k.number("2612", 3), longer = k.number("2612", 30);
        server->on(e->search, Answer::rows(Rows{Row{{"NO_ID", 1}, {"NO_BUKTI", longer}},
                                                Row{{"NO_ID", 2}, {"NO_BUKTI", taken}}}));
        fillNew(taken);
        QVERIFY(!await(k.add()));
        QVERIFY(toasted("Peringatan !", "No bukti '" + taken + "' sudah ada"));
        QCOMPARE(server->count(e->insert), 0);
        QCOMPARE(notes().open, 0);
        // found only as part of another number: new
        k.c->nobuktiController.setText(taken);
        server->on(e->search, Answer::rows(Rows{Row{{"NO_ID", 1}, {"NO_BUKTI", longer}}}));
        QVERIFY(await(k.add()));

        // an edit that takes another record's number
        server->on(e->search, Answer::rows(Rows{Row{{"NO_ID", 2}, {"NO_BUKTI", taken}}}));
        await(k.initEdit(recordRow()));
        k.c->nobuktiController.setText(taken);
        notes().clear();
        QVERIFY(!await(k.edit(QJsonValue(17))));
        QVERIFY(toasted("Peringatan !", "No bukti '" + taken + "' sudah ada"));
        QCOMPARE(server->count(e->update), 0);
        // a lookup that fails stores nothing either
        k.c->nobuktiController.setText(k.number("2612", 9));
        server->on(e->search, Answer::raw(502, "text/html", "Bad Gateway"));
        QVERIFY(!await(k.edit(QJsonValue(17))));
        QCOMPARE(notes().lastToast().title, QString("Error"));
        QCOMPARE(server->count(e->update), 0);
    }

    // "Total" is an amount: read as it is typed (grouped by ".", decimals after ","), sent in plain decimal
    void amountIsReadStrictly_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent"); // empty: refused
        for (const QString &kind : transactionKinds()) {
            const QByteArray n = kind.toUtf8();
            QTest::addRow("%s, plain", n.constData()) << kind << "150000"
                                                      << "150000";
            QTest::addRow("%s, rupiah", n.constData()) << kind << "Rp 150.000"
                                                       << "150000";
            QTest::addRow("%s, small rupiah", n.constData()) << kind << "Rp 1.500"
                                                             << "1500";
            QTest::addRow("%s, decimal comma", n.constData()) << kind << "1500,5"
                                                              << "1500.5";
            QTest::addRow("%s, grouped", n.constData()) << kind << "150.000"
                                                        << "150000";
            QTest::addRow("%s, grouped millions", n.constData()) << kind << "1.500.000"
                                                                 << "1500000";
            QTest::addRow("%s, point decimals", n.constData()) << kind << "1500.50"
                                                               << "";
            QTest::addRow("%s, words", n.constData()) << kind << "seratus"
                                                      << "";
            QTest::addRow("%s, blank", n.constData()) << kind << " "
                                                      << "";
        }
    }
    void amountIsReadStrictly()
    {
        useKind();
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        fillNew();
        k.c->totalController.setText(typed);
        QCOMPARE(await(k.add()), !sent.isEmpty());
        if (sent.isEmpty()) {
            QVERIFY(toasted("Peringatan !", "Format angka tidak valid"));
            QVERIFY(server->requests().isEmpty());
        } else {
            QCOMPARE(server->last(e->insert)->value("TOTAL"), sent);
        }
    }

    // an opened record shows its stored amount as rupiah, and saves it unchanged
    void storedAmountSavesAsStored_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QJsonValue>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("sent");
        for (const QString &kind : transactionKinds()) {
            const QByteArray n = kind.toUtf8();
            QTest::addRow("%s, whole", n.constData()) << kind << QJsonValue(150000) << "Rp 150.000"
                                                      << "150000";
            QTest::addRow("%s, cents as text", n.constData())
                << kind << QJsonValue("150000.50") << "Rp 150.000,50"
                << "150000.5";
            QTest::addRow("%s, cents", n.constData()) << kind << QJsonValue(1500.25) << "Rp 1.500,25"
                                                      << "1500.25";
        }
    }
    void storedAmountSavesAsStored()
    {
        useKind();
        QFETCH(QJsonValue, stored);
        QFETCH(QString, shown);
        QFETCH(QString, sent);
        Row row = recordRow();
        row.insert("TOTAL", stored);
        await(k.initEdit(row));
        QCOMPARE(k.c->totalController.text(), shown);
        QVERIFY(await(k.edit(QJsonValue(17))));
        QCOMPARE(server->last(e->update)->value("TOTAL"), sent);
    }

    // the delete goes by NO_ID, then the current page and its count
    void deleteByTheRowsId_data() { kindRows(transactionKinds()); }
    void deleteByTheRowsId()
    {
        useKind();
        openOn(60);
        const Row row = k.c->list().at(57);
        QVERIFY(await(k.c->hapus_akun(row)));
        QCOMPARE(server->last(e->remove)->form, (Form{{"NO_ID", "58"}}));
        QTRY_COMPARE(k.c->list().size(), 50);
        QTRY_VERIFY(!k.c->unpaged);
        QCOMPARE(k.c->footerText(), QString("Showing 1 to 50 of 59 entries"));
    }
};

PEMBELIAN_TEST_MAIN(TestTransactionRecords)
#include "test_transaction_records.moc"
