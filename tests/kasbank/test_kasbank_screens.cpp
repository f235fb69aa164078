// The cash and bank screens in an offscreen window against the scripted REST
// server: typing amounts, the account search and picker, the register's
// cards.
#include "controller/account_controller.h"
#include "kasbank_fixture.h"
#include "support/register_kinds.h"
#include "view/bankkeluar/add_bankkeluar_screen.h"
#include "view/bankmasuk/add_bankmasuk_screen.h"
#include "view/base_widget/notif_hapus.h"
#include "view/base_widget/save_success.h"
#include "view/kasbank/pilih_account.h"
#include "view/kaskeluar/add_kaskeluar_screen.h"
#include "view/kasmasuk/add_kasmasuk_screen.h"
#include "view/widget/autocomplete_field.h"
#include "view/widget/cells.h"

#include <QLabel>
#include <QListView>

using Answer = FakeServer::Answer;

namespace {
// columns of a voucher line: No., Acc#, name, description, amount
constexpr int kAcno = 1, kName = 2, kAmount = 4;

Rows ledger()
{
    return {account(1, "4101", "Penjualan"), account(2, "4102", "Pendapatan jasa"),
            account(3, "6101", "Biaya listrik"), account(4, "1101", "Kas Besar")};
}

Rows cashAccounts()
{
    return {account(11, "1101", "Kas Besar"), account(12, "1102", "Kas Kecil"),
            account(13, "1103", "Kas Toko")};
}

Rows bankAccounts()
{
    return {account(21, "1201", "Bank BCA"), account(22, "1202", "Bank Mandiri")};
}

KasbankFormScreen *formOf(const QString &book, bool isEdit, Row row = Row())
{
    if (book == "bkm")
        return new AddKasMasukScreen(isEdit, std::move(row));
    if (book == "bkk")
        return new AddKasKeluarScreen(isEdit, std::move(row));
    if (book == "bbm")
        return new AddBankMasukScreen(isEdit, std::move(row));
    return new AddBankKeluarScreen(isEdit, std::move(row));
}

// an opened voucher without lines, its accounts loaded
KasbankFormScreen *openEdit(ScreenHarness &h, const BookUnderTest &b)
{
    h.server.on("tampilacc", Answer::rows(ledger()));
    auto *form = h.push(formOf(b.name, true, voucherRow(b.tipe + "2612B-4")));
    if (!QTest::qWaitFor([&] { return b.c->accountList().size() == 4; }, 15000))
        qWarning("accounts did not arrive");
    return form;
}

} // namespace

class TestKasbankScreens : public QObject
{
    Q_OBJECT
private slots:
    void typedAmountShowsRupiahAndTotalFollows_data() { addBooks(); }
    void typedAmountShowsRupiahAndTotalFollows()
    {
        QFETCH(QString, book);
        ScreenHarness h(1);
        BookUnderTest b = bookUnderTest(book);
        auto *form = openEdit(h, b);
        QCOMPARE(form->title(), "Edit " + b.title);
        addLine(form, "41");
        addLine(form, "61");
        QCOMPARE(form->lines().size(), 2);
        // "41" offers 4102 before 4101: by name
        QCOMPARE(form->lines()[0]->cell(kAcno)->text(), QString("4102"));
        QCOMPARE(form->lines()[0]->editor(kName)->text(), QString("Pendapatan jasa"));
        QCOMPARE(form->lines()[1]->cell(kAcno)->text(), QString("6101"));
        QCOMPARE(form->lines()[0]->editor(kAmount)->placeholderText(), QString("Rp 0"));
        b.c->data_account_keranjang()->setAmount(1, b.c->data_account_keranjang()->field("JUMLAH"), rp(500));

        QLineEdit *amount = form->lines()[0]->editor(kAmount);
        amount->setFocus();
        const QStringList shown{"Rp 1", "Rp 15", "Rp 150", "Rp 1.500", "Rp 15.000"};
        const QStringList totals{"Total : Rp 501", "Total : Rp 515", "Total : Rp 650", "Total : Rp 2.000",
                                 "Total : Rp 15.500"};
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(amount, "15000"[i]);
            QCOMPARE(amount->text(), shown[i]);
            QCOMPARE(amount->cursorPosition(), int(shown[i].size()));
            QCOMPARE(form->totals().value(0)->text(), totals[i]);
        }
        QCOMPARE(b.c->data_account_keranjang()->amount(0, "JUMLAH"), std::optional(rp(15000)));
        // the focused field is the user's: a refresh never rewrites it under the cursor
        amount->setCursorPosition(4);
        b.c->hitungSubTotal();
        b.c->data_account_keranjang()->setAmount(0, b.c->data_account_keranjang()->field("JUMLAH"),
                                                 rp(15000));
        QCOMPARE(amount->text(), QString("Rp 15.000"));
        QCOMPARE(amount->cursorPosition(), 4);
        // a deleted digit reads back at once
        amount->end(false);
        QTest::keyClick(amount, Qt::Key_Backspace);
        QCOMPARE(amount->text(), QString("Rp 1.500"));
        QCOMPARE(form->totals().value(0)->text(), QString("Total : Rp 2.000"));
        // removing a line takes its amount off the total
        form->removeLine(1);
        QCOMPARE(form->totals().value(0)->text(), QString("Total : Rp 1.500"));
    }

    void searchMatchesAccountNumbersOnly()
    {
        ScreenHarness h(1);
        BookUnderTest b = bookUnderTest("bkm");
        auto *form = openEdit(h, b);
        form->search()->setFocus();
        QTest::keyClicks(form->search(), "4");
        const auto hits = form->search()->suggestions();
        QCOMPARE(hits.size(), 2);
        // ordered by name
        QCOMPARE(hits[0].cells, (QStringList{"4102", "Pendapatan jasa"}));
        QCOMPARE(hits[1].cells, (QStringList{"4101", "Penjualan"}));
        form->search()->clear();
        QTest::keyClicks(form->search(), "Kas");
        QVERIFY(form->search()->suggestions().isEmpty());
        form->search()->clear();
        // the same account twice is two lines
        addLine(form, "11");
        addLine(form, "11");
        QCOMPARE(form->lines().size(), 2);
        QCOMPARE(form->search()->text(), QString());
        QCOMPARE(form->totals().value(0)->text(), QString("Total : Rp 0"));
    }

    void pickerListsTheBooksAccounts_data() { addBooks(); }
    void pickerListsTheBooksAccounts()
    {
        QFETCH(QString, book);
        ScreenHarness h(1);
        h.server.on("modal_acc_kas", Answer::rows(cashAccounts()));
        h.server.on("modal_acc_bank", Answer::rows(bankAccounts()));
        BookUnderTest b = bookUnderTest(book);
        auto *form = openEdit(h, b);
        b.c->bacnoController->clear();
        b.c->bnamaController->clear();
        QTest::mouseClick(form->field("Cash#"), Qt::LeftButton);
        auto *p = h.dialog<PilihAccount>();
        QVERIFY(p);
        const bool cash = book.startsWith("bk");
        QTRY_COMPARE(p->model()->rowCount(), cash ? 3 : 2);
        QCOMPARE(h.server.last(b.accountsEndpoint)->value("cari"), QString());
        QCOMPARE(h.server.count(cash ? "modal_acc_bank" : "modal_acc_kas"), 0);
        // nothing picked yet
        buttonWithText(p, "Simpan")->click();
        QVERIFY(hasToast("Peringatan", "Belum ada data terpilih"));
        QVERIFY(p->isVisible());
        tapLine(p, 1);
        buttonWithText(p, "Simpan")->click();
        QCOMPARE(b.c->bacnoController->text(), cash ? QString("1102") : QString("1202"));
        QCOMPARE(b.c->bnamaController->text(), cash ? QString("Kas Kecil") : QString("Bank Mandiri"));
        QCOMPARE(form->field("Cash-Nm")->text(), b.c->bnamaController->text());
        QTRY_VERIFY(!h.dialog<PilihAccount>());
    }

    void pickSurvivesASearchThatReplacedTheRows()
    {
        ScreenHarness h(1);
        h.server.on("modal_acc_kas", [](const FakeServer::Request &r) {
            // the server's matching: later rows come first for a search
            if (r.value("cari").isEmpty())
                return Answer::rows(cashAccounts());
            return Answer::rows(Rows{account(13, "1103", "Kas Toko"), account(12, "1102", "Kas Kecil")});
        });
        BookUnderTest b = bookUnderTest("bkk");
        auto *host = h.push(new Screen("host"));
        auto *p = new PilihAccount(std::nullopt, b.c);
        showAnimatedDialog(host, p);
        QTRY_COMPARE(p->model()->rowCount(), 3);
        tapLine(p, 1); // 1102
        p->searchField()->setFocus();
        QTest::keyClicks(p->searchField(), "11");
        QTRY_COMPARE(h.server.last("modal_acc_kas")->value("cari"), QString("11"));
        QTRY_COMPARE(rowText(p->model()->rows().at(0), "ACNO"), QString("1103"));
        QVERIFY(p->model()->isChosen(1));
        QVERIFY(!p->model()->isChosen(0));
        buttonWithText(p, "Simpan")->click();
        QCOMPARE(b.c->bacnoController->text(), QString("1102"));
        QCOMPARE(b.c->bnamaController->text(), QString("Kas Kecil"));
    }

    void pickerMarksTheVouchersAccount()
    {
        ScreenHarness h(1);
        h.server.once("modal_acc_bank", Answer::rows(bankAccounts()));
        // the account renamed meanwhile: the second opening reads it anew
        h.server.on("modal_acc_bank", Answer::rows(Rows{account(21, "1201", "Bank BCA"),
                                                        account(22, "1202", "Bank Mandiri Pusat")}));
        BookUnderTest b = bookUnderTest("bbm");
        auto *form = openEdit(h, b);
        b.c->bacnoController->setText("1202");
        b.c->bnamaController->setText("nama lama");
        // "Cash#" refuses typing in an edit, but its tap still opens the picker
        QVERIFY(form->field("Cash#")->isReadOnly());
        QVERIFY(form->field("No. Bukti")->isReadOnly());
        QVERIFY(form->field("Cash-Nm")->isReadOnly());
        QTest::mouseClick(form->field("Cash#"), Qt::LeftButton);
        auto *p = h.dialog<PilihAccount>();
        QTRY_COMPARE(p->model()->rowCount(), 2);
        QVERIFY(p->model()->isChosen(1));
        buttonWithText(p, "Batal")->click();
        QCOMPARE(b.c->bnamaController->text(), QString("nama lama"));
        QTRY_VERIFY(!h.dialog<PilihAccount>());
        QTest::mouseClick(form->field("Cash#"), Qt::LeftButton);
        p = h.dialog<PilihAccount>();
        QTRY_COMPARE(rowText(p->model()->rows().value(1), "NAMA"), QString("Bank Mandiri Pusat"));
        QVERIFY(p->model()->isChosen(1));
        buttonWithText(p, "Simpan")->click();
        QCOMPARE(b.c->bacnoController->text(), QString("1202"));
        QCOMPARE(b.c->bnamaController->text(), QString("Bank Mandiri Pusat"));
    }

    void failingPickerSearchSaysSoAndKeepsTheRows()
    {
        ScreenHarness h(1);
        h.server.once("modal_acc_kas", Answer::rows(cashAccounts()));
        h.server.on("modal_acc_kas", Answer::raw(502, "text/html", "<html>down</html>"));
        BookUnderTest b = bookUnderTest("bkm");
        auto *host = h.push(new Screen("host"));
        auto *p = new PilihAccount(std::nullopt, b.c);
        showAnimatedDialog(host, p);
        QTRY_COMPARE(p->model()->rowCount(), 3);
        p->searchField()->setFocus();
        QTest::keyClicks(p->searchField(), "11");
        const auto errors = [] {
            int n = 0;
            for (const auto &t : TestEnv::get().notifier.toasts)
                n += t.title == "Error" && !t.success && !t.message.isEmpty();
            return n;
        };
        // the first keystroke's search is aborted by the second's
        QTRY_COMPARE(h.server.last("modal_acc_kas")->value("cari"), QString("11"));
        QTRY_COMPARE(errors(), 1); // one banner for the burst
        QCOMPARE(p->model()->rowCount(), 3);
    }

    // a voucher's card: its amount and description; a posted one is kept,
    // and a tap on its mark selects it
    void cardsKeepPostedVouchers_data() { addBooks(); }
    void cardsKeepPostedVouchers()
    {
        QFETCH(QString, book);
        ScreenHarness h(1);
        BookUnderTest b = bookUnderTest(book);
        h.server.on(b.listEndpoint,
                    Answer::rows(Rows{voucherRow(b.tipe + "2612B-1", "2026-12-15", 1500, 0),
                                      voucherRow(b.tipe + "2612B-2", "2026-12-15", 2500, 1)}));
        auto *s = openRegister(h, book);
        QCOMPARE(s->title(), b.title);
        QTRY_COMPARE(s->model()->rowCount(), 2);
        QCOMPARE(s->look().amount(s->model()->rows().at(0)), QString("Rp 1.500"));
        QCOMPARE(s->look().middleKey, QString("KET"));
        QVERIFY(!b.c->isKept(s->model()->rows().at(0)));
        QVERIFY(b.c->isKept(s->model()->rows().at(1)));
        clickCard(s, 1, CardDelegate::Part::Delete);
        QCOMPARE(b.c->selectedIndex(), std::optional<int>(1));
        QVERIFY(!h.dialog<NotifHapus>());
    }
};

PEMBELIAN_TEST_MAIN(TestKasbankScreens)
#include "test_kasbank_screens.moc"
