// The payables and receivables screens, offscreen, against the fake server:
// the payment register and form, the transaction register, its form and
// document picker. Every test runs over both sides.
#include "payables_receivables/dues_fixture.h"
#include "support/screen_harness.h"
#include "view/base_widget/notif_hapus.h"
#include "view/master/master_card_delegate.h"
#include "view/master/master_list_model.h"
#include "view/widget/autocomplete_field.h"
#include "view/widget/cells.h"
#include "view/widget/date_picker.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>

using Answer = FakeServer::Answer;

namespace {
// columns of a payment line: No., document, note, total, amount paid
constexpr int kNotes = 2, kTotal = 3, kBayar = 4;

Rows openDocuments(const PaymentKind &k)
{
    return {k.document(k.settled("2612", 1), 250000, "kayu"),
            k.document(k.settled("2612", 2), "1500000.00", {}, 2), k.document("XL2612-9", 10, {}, 3)};
}

// the documents a transaction picker lists, as their register rows
Rows documentRegister(const TransactionKind &k)
{
    return {Row{{"NO_BUKTI", k.reference("2612", 1)}, {k.party.code, "P01"}, {k.party.name, "CV Sumber"}},
            Row{{"NO_BUKTI", k.reference("2612", 2)}, {k.party.code, "P02"}, {k.party.name, "PT Baja"}}};
}

Rows records(const TransactionKind &k, int n)
{
    Rows out;
    for (int i = 1; i <= n; ++i)
        out.append(Row{{"NO_ID", i},
                       {"NO_BUKTI", k.number("2612", i)},
                       {"TGL", "2026-12-01T00:00:00.000Z"},
                       {k.referenceKey, k.reference("2612", i)},
                       {k.party.code, "P01"},
                       {k.party.name, "CV Sumber"},
                       {"TOTAL", 150000.0 + i}});
    return out;
}

// the records as the server pages and counts them
void serveRecords(FakeServer &s, const KindCase &e, const Rows &all)
{
    s.on(e.search, Answer::rows(all));
    s.on(e.page, [all](const FakeServer::Request &r) {
        return Answer::rows(all.mid(r.value("offset").toInt(), r.value("limit").toInt()));
    });
    s.on(e.count, Answer::count(int(all.size())));
}

// a card's icon clicked
void clickIcon(MasterListScreen *s, int row, MasterCardDelegate::Icon icon)
{
    const QRect item = s->listView()->visualRect(s->rowsModel()->index(row));
    QTest::mouseClick(s->listView()->viewport(), Qt::LeftButton, {},
                      s->delegate()->iconRect(item, icon).center());
}

// a row's delete asked for and confirmed
void deleteRow(ScreenHarness &h, MasterListScreen *s, int row)
{
    clickIcon(s, row, MasterCardDelegate::Icon::Delete);
    auto *ask = h.dialog<NotifHapus>();
    QVERIFY(ask);
    buttonWithText(ask, "Iya")->click();
}

} // namespace

class TestDuesScreens : public QObject
{
    Q_OBJECT
private slots:
    // the payment form: the document search, the lines and the sums as amounts are typed
    void paymentForm_data() { kindRows(paymentKinds()); }
    void paymentForm()
    {
        QFETCH(QString, kind);
        ScreenHarness h(1);
        const PaymentKind k = paymentKind(kind);
        h.server.on(k.openDocuments, Answer::rows(openDocuments(k)));
        auto *form = h.push(k.newForm());
        QTRY_COMPARE(k.offered().size(), 3);
        QCOMPARE(form->title(), k.formTitle);
        QVERIFY(form->field("Notes")->isReadOnly());
        QVERIFY(!form->field("Kode " + k.party.word)->isReadOnly());
        QVERIFY(form->field("Nama " + k.party.word)->isReadOnly());
        QCOMPARE(form->field("Kode " + k.party.word)->placeholderText(), QString("Cari Supplier"));
        QCOMPARE(form->field("Tanggal")->text(), QString("15-12-2026"));

        const QString first = k.settled("2612", 1), second = k.settled("2612", 2);
        form->search()->setFocus();
        QTest::keyClicks(form->search(), k.settledPrefix.toLower());
        const auto offered = form->search()->suggestions();
        QCOMPARE(offered.size(), 2);
        QCOMPARE(offered.at(0).cells, (QStringList{second, "", "1500000.0", "0.0"}));
        QCOMPARE(offered.at(1).cells, (QStringList{first, "kayu", "250000.0", "0.0"}));
        form->search()->pick(1);
        QCOMPARE(form->search()->text(), QString());
        addLine(form, k.settledPrefix, 0);
        QCOMPARE(form->lines().size(), 2);
        QCOMPARE(form->lines()[0]->cell(1)->text(), first);
        QCOMPARE(form->lines()[0]->editor(kNotes)->text(), QString("kayu"));
        QCOMPARE(form->lines()[0]->editor(kTotal)->text(), QString("Rp 250.000"));
        QCOMPARE(form->lines()[0]->editor(kBayar)->text(), QString("Rp 0"));
        QCOMPARE(form->totals().value(0)->text(), QString("Total : Rp 1.750.000"));
        QCOMPARE(form->totals().value(1)->text(), QString("Bayar : Rp 0"));

        // the same document again is refused
        addLine(form, second);
        QCOMPARE(form->lines().size(), 2);
        QVERIFY(hasToast("Peringatan !", "No bukti '" + second + "' sudah ada"));

        // each keystroke of an amount shows as rupiah and the sum follows
        QLineEdit *bayar = form->lines()[1]->editor(kBayar);
        bayar->setFocus();
        bayar->selectAll();
        const QStringList shown{"Rp 5", "Rp 50", "Rp 500", "Rp 5.000"};
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(bayar, "5000"[i]);
            QCOMPARE(bayar->text(), shown.at(i));
        }
        QCOMPARE(form->totals().value(1)->text(), QString("Bayar : Rp 5.000"));
        // removing a line takes its amounts out of the sums
        form->removeLine(0);
        QTRY_COMPARE(form->lines().size(), 1);
        QCOMPARE(form->totals().value(0)->text(), QString("Total : Rp 1.500.000"));
    }

    // the payment form's own copy of the party picker
    void paymentPartyPicker_data() { kindRows(paymentKinds()); }
    void paymentPartyPicker()
    {
        QFETCH(QString, kind);
        ScreenHarness h(1);
        const PaymentKind k = paymentKind(kind);
        h.server.on(k.partySearch, Answer::rows(Rows{Row{{"NO_ID", 4},
                                                         {k.party.code, "P004"},
                                                         {k.party.name, "CV Sumber Makmur"},
                                                         {"KOTA", "Bandung"},
                                                         {"ALAMAT", "Jl. Mawar 5"}}}));
        auto *form = h.push(k.newForm());
        QTest::mouseClick(form->field("Kode " + k.party.word), Qt::LeftButton);
        RowPicker *picker = k.partyPicker(h.window.get());
        QVERIFY(picker);
        auto *header = picker->findChild<CellsHeader *>("pickerHeader");
        QVERIFY(header);
        QCOMPARE(header->titles(), (QStringList{"No.", "Kode " + k.party.word, "Nama", "Kota", "Alamat"}));
        QCOMPARE(header->stretch(), (QList<int>{1, 3, 5, 2, 6}));
        QTRY_COMPARE(picker->model()->rowCount(), 1);
        picker->tap(0);
        picker->save();
        QCOMPARE(form->field("Kode " + k.party.word)->text(), QString("P004"));
        QCOMPARE(form->field("Nama " + k.party.word)->text(), QString("CV Sumber Makmur"));
        QCOMPARE(form->field("Alamat")->text(), QString("Jl. Mawar 5"));
        QCOMPARE(form->field("Kota")->text(), QString("Bandung"));
    }

    // the transaction register opens on every record; paging starts at the page field
    void transactionRegister_data() { kindRows(transactionKinds()); }
    void transactionRegister()
    {
        QFETCH(QString, kind);
        ScreenHarness h(2); // gated by nothing
        const TransactionKind k = transactionKind(kind);
        const KindCase &e = ::kind(kind);
        serveRecords(h.server, e, records(k, 120));
        auto *s = h.push(k.registerScreen());
        QTRY_COMPARE(s->rowsModel()->rowCount(), 120);
        QCOMPARE(s->title(), "Data " + k.title);
        QVERIFY(s->addButton()->isVisible());
        QCOMPARE(s->rowsModel()->numberText(119), QString("120."));
        QCOMPARE(s->rowsModel()->cellText(0, 1), QString("2026-12-01T00:00:00.000Z"));
        QCOMPARE(s->rowsModel()->cellText(0, 2), k.reference("2612", 1));
        QCOMPARE(s->rowsModel()->cellText(0, 5), QString("150001"));
        QCOMPARE(s->showingLabel()->text(), QString("Showing 1 to 120 of 120 entries"));
        QVERIFY(!s->pageSizeBox()->isVisible()); // one size: nothing to choose
        QCOMPARE(s->pageField()->placeholderText(), QString("1"));
        QVERIFY(s->nextButton()->styleSheet().contains("#BFBFBF"));

        QTest::keyClicks(s->pageField(), "2");
        QTest::keyClick(s->pageField(), Qt::Key_Return);
        QTRY_COMPARE(s->showingLabel()->text(), QString("Showing 51 to 100 of 120 entries"));
        QCOMPARE(s->rowsModel()->rowCount(), 50);
        QCOMPARE(s->rowsModel()->numberText(0), QString("1."));
        QCOMPARE(s->rowsModel()->cellText(0, 0), k.number("2612", 51));
        QVERIFY(s->nextButton()->styleSheet().contains("black"));
        s->nextButton()->click();
        QTRY_COMPARE(s->showingLabel()->text(), QString("Showing 101 to 120 of 120 entries"));
        QVERIFY(s->nextButton()->styleSheet().contains("#BFBFBF"));
        s->previousButton()->click();
        QTRY_COMPARE(s->showingLabel()->text(), QString("Showing 51 to 100 of 120 entries"));
        QCOMPARE(s->pageField()->text(), QString("2"));

        // the delete asks first, then goes by the row's NO_ID
        deleteRow(h, s, 0);
        QTRY_COMPARE(h.server.count(e.remove), 1);
        QCOMPARE(h.server.last(e.remove)->value("NO_ID"), QString("51"));
    }

    // On page 3, a search typed into the box, then a match deleted or saved:
    // the reload shows the search's last page that its count allows, never
    // "Tidak ada data" while records match.
    void aSearchOutlivesADeleteOrASave_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("save");
        for (const char *name : {"thutbahan", "tpiu"}) {
            QTest::addRow("%s, delete", name) << QString(name) << false;
            QTest::addRow("%s, save", name) << QString(name) << true;
        }
    }
    void aSearchOutlivesADeleteOrASave()
    {
        QFETCH(QString, kind);
        QFETCH(bool, save);
        ScreenHarness h(1);
        const TransactionKind k = transactionKind(kind);
        const KindCase &e = ::kind(kind);
        FakeTable table;
        table.rows = records(k, 150);
        table.install(h.server, e);
        h.server.on(e.update, Answer::withStatus(200));
        auto *s = h.push(k.registerScreen());
        QTRY_COMPARE(s->rowsModel()->rowCount(), 150);
        QTest::keyClicks(s->pageField(), "3");
        QTest::keyClick(s->pageField(), Qt::Key_Return);
        QTRY_COMPARE(s->showingLabel()->text(), QString("Showing 101 to 150 of 150 entries"));

        // 14 and 140 to 149
        s->searchField()->setFocus();
        QTest::keyClicks(s->searchField(), k.infix + "14");
        QTRY_COMPARE(s->rowsModel()->rowCount(), 11);
        if (save) {
            clickIcon(s, 0, MasterCardDelegate::Icon::Edit);
            auto *form = qobject_cast<MasterFormScreen *>(h.nav->top());
            QVERIFY(form);
            typeInto(form->input("Notes"), "lunas");
            form->saveButton()->click();
            QTRY_COMPARE(h.nav->top(), s);
            QTRY_COMPARE(h.server.count(e.update), 1);
        } else {
            deleteRow(h, s, 0);
            QTRY_COMPARE(h.server.count(e.remove), 1);
        }
        const int matching = save ? 11 : 10;
        QTRY_COMPARE(s->showingLabel()->text(), QString("Showing 1 to %1 of %1 entries").arg(matching));
        QVERIFY(settled());
        QCOMPARE(s->rowsModel()->rowCount(), matching);
        QVERIFY(!s->emptyLabel()->isVisible());
        QCOMPARE(s->pageField()->text(), QString("1"));
        QCOMPARE(h.server.last(e.page)->value("cari"), k.infix + "14");
    }

    // the form: the document picker fills the document and its party; "Simpan" closes it
    void transactionForm_data() { kindRows(transactionKinds()); }
    void transactionForm()
    {
        QFETCH(QString, kind);
        ScreenHarness h(1);
        const TransactionKind k = transactionKind(kind);
        const KindCase &e = ::kind(kind);
        h.server.on(k.documentSearch, Answer::rows(documentRegister(k)));
        serveRecords(h.server, e, records(k, 2));
        auto *reg = h.push(k.registerScreen());
        QTRY_COMPARE(reg->rowsModel()->rowCount(), 2);
        reg->addButton()->click();
        auto *form = qobject_cast<MasterFormScreen *>(h.nav->top());
        QVERIFY(form);
        const QString code = "Kode " + k.party.word, name = "Nama " + k.party.word;
        QCOMPARE(form->title(), "Tambah " + k.title);
        QCOMPARE(form->labels(),
                 (QStringList{"No Bukti", "Tanggal", k.referenceLabel, code, name, "Total", "Notes"}));
        QVERIFY(form->input(code)->isReadOnly());
        QVERIFY(form->input(name)->isReadOnly());
        QCOMPARE(form->input(k.referenceLabel)->placeholderText(), QString("Cari Disini"));
        QCOMPARE(form->input("Total")->placeholderText(), QString("Rp 0"));
        QCOMPARE(form->input("Tanggal")->text(), QString("15-12-2026"));

        // a date picked is the date saved
        QTest::mouseClick(form->input("Tanggal"), Qt::LeftButton);
        auto *date = h.dialog<DatePickerDialog>();
        QVERIFY(date);
        date->calendar()->setSelectedDate(QDate(2026, 12, 7));
        buttonWithText(date, "OK")->click();
        QCOMPARE(form->input("Tanggal")->text(), QString("7-12-2026"));

        // the picker: nothing chosen at first, "Simpan" without a choice is refused
        QTest::mouseClick(form->input(k.referenceLabel), Qt::LeftButton);
        RowPicker *picker = k.picker(h.window.get());
        QVERIFY(picker);
        QTRY_COMPARE(picker->model()->rowCount(), 2);
        QCOMPARE(h.server.last(k.documentSearch)->form, (Form{{"cari", ""}}));
        const QList<QLabel *> texts = picker->findChildren<QLabel *>();
        QVERIFY(std::ranges::any_of(texts, [&k](const QLabel *l) { return l->text() == k.pickerTitle; }));
        auto *header = picker->findChild<CellsHeader *>("pickerHeader");
        QVERIFY(header);
        QCOMPARE(header->titles(), (QStringList{"No Bukti", code, name}));
        QCOMPARE(header->stretch(), (QList<int>{2, 2, 3}));
        picker->save();
        QVERIFY(hasToast("Peringatan", "Belum ada data terpilih"));
        picker->tap(1);
        picker->save();
        QTRY_VERIFY(!k.picker(h.window.get()));
        QCOMPARE(form->input(k.referenceLabel)->text(), k.reference("2612", 2));
        QCOMPARE(form->input(code)->text(), QString("P02"));
        QCOMPARE(form->input(name)->text(), QString("PT Baja"));
        // opened again, the document in the field shows chosen
        QTest::mouseClick(form->input(k.referenceLabel), Qt::LeftButton);
        picker = k.picker(h.window.get());
        QTRY_COMPARE(picker->model()->rowCount(), 2);
        QVERIFY(picker->model()->isChosen(1));
        picker->cancel();
        QTRY_VERIFY(!k.picker(h.window.get()));

        typeInto(form->input("No Bukti"), k.number("2612", 9));
        typeInto(form->input("Total"), "Rp 150.000");
        form->saveButton()->click();
        QTRY_COMPARE(h.nav->top(), reg);
        const auto sent = *h.server.last(e.insert);
        QCOMPARE(sent.value("NO_BUKTI"), k.number("2612", 9));
        QCOMPARE(sent.value("TGL"), QString("2026-12-07"));
        QCOMPARE(sent.value(k.referenceKey), k.reference("2612", 2));
        QCOMPARE(sent.value("TOTAL"), QString("150000"));
        QVERIFY(hasToast("Success !!", k.added));
    }

    // "Total" reads as it is typed and shows, once left, the amount it read;
    // sent: the plain decimal (empty: refused, the text left as typed and marked)
    void transactionTotalAsTyped_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("sent");
        for (const QString &kind : transactionKinds()) {
            const QByteArray n = kind.toUtf8();
            QTest::addRow("%s, grouped", n.constData()) << kind << "150.000"
                                                        << "Rp 150.000"
                                                        << "150000";
            QTest::addRow("%s, small grouped", n.constData()) << kind << "1.500"
                                                              << "Rp 1.500"
                                                              << "1500";
            QTest::addRow("%s, millions", n.constData()) << kind << "1.500.000"
                                                         << "Rp 1.500.000"
                                                         << "1500000";
            QTest::addRow("%s, decimals", n.constData()) << kind << "1.500,50"
                                                         << "Rp 1.500,50"
                                                         << "1500.5";
            QTest::addRow("%s, point decimals", n.constData()) << kind << "1500.50"
                                                               << "1500.50"
                                                               << "";
        }
    }
    void transactionTotalAsTyped()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QString, left);
        QFETCH(QString, sent);
        ScreenHarness h(1);
        const TransactionKind k = transactionKind(kind);
        const KindCase &e = ::kind(kind);
        serveRecords(h.server, e, {});
        auto *form = h.push(k.newForm());
        typeInto(form->input("No Bukti"), k.number("2612", 9));
        k.c->codeController.setText("P01");
        k.c->nameController.setText("CV Sumber");
        QLineEdit *total = form->input("Total");
        typeInto(total, typed);
        // while it has the focus the field keeps what was typed
        QCOMPARE(total->text(), typed);
        form->input("Notes")->setFocus();
        QCOMPARE(total->text(), left);
        QCOMPARE(total->property("unreadable").toBool(), sent.isEmpty());
        h.server.clearRequests();
        form->saveButton()->click();
        if (sent.isEmpty()) {
            QTRY_VERIFY(hasToast("Peringatan !", "Format angka tidak valid"));
            QVERIFY(h.server.requests().isEmpty());
            QCOMPARE(total->text(), typed);
            return;
        }
        QTRY_VERIFY(h.server.last(e.insert));
        QCOMPARE(h.server.last(e.insert)->value("TOTAL"), sent);
    }

    // a refused save keeps the form open with what was typed
    void transactionFormStaysOnARefusal_data() { kindRows(transactionKinds()); }
    void transactionFormStaysOnARefusal()
    {
        QFETCH(QString, kind);
        ScreenHarness h(1);
        const TransactionKind k = transactionKind(kind);
        auto *form = h.push(k.newForm());
        typeInto(form->input("No Bukti"), k.number("2612", 9));
        form->saveButton()->click();
        QTRY_VERIFY(hasToast("Peringatan !", k.noNameOnAdd));
        QCOMPARE(h.nav->top(), form);
        QCOMPARE(form->input("No Bukti")->text(), k.number("2612", 9));
    }
};

PEMBELIAN_TEST_MAIN(TestDuesScreens)
#include "test_dues_screens.moc"
