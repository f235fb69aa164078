// The journal and stock document screens as a user works them: typing into
// line cells, the account search, the refusal of an unbalanced journal, the
// cards.
#include "controller/memo_controller.h"
#include "controller/mutasibhn_controller.h"
#include "controller/mutasibrg_controller.h"
#include "controller/pakaibhn_controller.h"
#include "support/register_kinds.h"
#include "view/base_widget/save_success.h"
#include "view/memo/add_memo_screen.h"
#include "view/mutasibhn/add_mutasibhn_screen.h"
#include "view/mutasibrg/add_mutasibrg_screen.h"
#include "view/pakaibhn/add_pakaibhn_screen.h"
#include "view/widget/autocomplete_field.h"
#include "view/widget/cells.h"

#include <QLabel>
#include <QListView>

namespace {
// journal line columns: No., Acno, Nacno, Uraian, Debet, Kredit
constexpr int kAcno = 1, kUraian = 3, kDebet = 4, kKredit = 5;

Rows accounts()
{
    Rows out;
    const QStringList names{"Kas Besar", "Bank BCA", "Piutang", "Kas Kecil", "Persediaan", "Bank Mandiri"};
    for (int i = 0; i < names.size(); ++i)
        out.append(
            Row{{"NO_ID", i + 1}, {"ACNO", QString("110%1").arg(i + 1)}, {"NAMA", names[i]}, {"URAIAN", ""}});
    out.append(Row{{"NO_ID", 9}, {"ACNO", "2110"}, {"NAMA", "Hutang"}, {"URAIAN", "dagang"}});
    return out;
}

Rows items(bool goods)
{
    const QString code = goods ? "KD_BRG" : "KD_BHN";
    const QString name = goods ? "NA_BRG" : "NA_BHN";
    return {Row{{"NO_ID", 1}, {code, "AB-01"}, {name, "Pipa"}, {"SATUAN", "btg"}, {"NOTES", "PVC"}},
            Row{{"NO_ID", 2}, {code, "C-1"}, {name, "Cat"}, {"SATUAN", "klg"}, {"NOTES", ""}}};
}

AddMemoScreen *openMemoForm(ScreenHarness &h, bool isEdit = false, Row row = Row())
{
    h.server.on("tampilacc", FakeServer::Answer::rows(accounts()));
    auto *form = h.push(new AddMemoScreen(isEdit, std::move(row)));
    if (!QTest::qWaitFor([] { return ctrl<MemoController>()->data_accountList().size() == 7; }, 15000))
        qWarning("accounts did not arrive");
    return form;
}

// a stock form ("ka", "kb", "pk") with its items loaded; an edit opens a
// stored document without lines
DocumentFormScreen *openStockForm(ScreenHarness &h, const QString &kind, bool isEdit = false)
{
    const bool goods = kind == "kb";
    h.server.on(goods ? "caribrg" : "caribahan", FakeServer::Answer::rows(items(goods)));
    const Row stored = isEdit ? Row{{"NO_BUKTI", "DOC-1"}, {"TGL", "2026-12-01"}} : Row();
    DocumentFormScreen *form = nullptr;
    if (kind == "ka")
        form = h.push(new AddMutasibhnScreen(isEdit, stored));
    else if (kind == "kb")
        form = h.push(new AddMutasibrgScreen(isEdit, stored));
    else
        form = h.push(new AddPakaibhnScreen(isEdit, stored));
    DocumentController *c = form->controller();
    if (!QTest::qWaitFor([c] { return c->items().size() == 2; }, 15000))
        qWarning("items did not arrive");
    return form;
}

// the column of a line field in a form's line table
int columnOf(DocumentFormScreen *form, const QString &field)
{
    const QList<LineColumn> &cols = form->look().columns;
    for (int i = 0; i < cols.size(); ++i)
        if (cols[i].field == field)
            return i;
    return -1;
}

} // namespace

class TestJournalScreens : public QObject
{
    Q_OBJECT
private slots:
    void memoFormOpens_data()
    {
        QTest::addColumn<bool>("isEdit");
        QTest::newRow("add") << false;
        QTest::newRow("edit") << true;
    }
    void memoFormOpens()
    {
        QFETCH(bool, isEdit);
        ScreenHarness h(1);
        h.server.on("select_detail", FakeServer::Answer::rows(Rows{Row{{"NO_ID", 3},
                                                                       {"ACNO", "1101"},
                                                                       {"NACNO", "Kas"},
                                                                       {"URAIAN", "setor"},
                                                                       {"DEBET", "2500"},
                                                                       {"KREDIT", 0}},
                                                                   Row{{"NO_ID", 4},
                                                                       {"ACNO", "4101"},
                                                                       {"NACNO", "Modal"},
                                                                       {"URAIAN", ""},
                                                                       {"DEBET", 0},
                                                                       {"KREDIT", 2500}}}));
        const Row row{{"NO_BUKTI", "MEMO2612B-2"}, {"TGL", "2026-03-05"}, {"KET", "setoran"}};
        auto *form = openMemoForm(h, isEdit, isEdit ? row : Row());
        QCOMPARE(form->title(), QString(isEdit ? "Edit Memorial" : "Tambah Memorial"));
        QCOMPARE(form->field("No. Bukti")->isReadOnly(), isEdit);
        QVERIFY(form->field("Tanggal")->isReadOnly());
        if (!isEdit) {
            QCOMPARE(form->field("Tanggal")->text(), QString("15-12-2026"));
            QCOMPARE(form->lines().size(), 0);
            QCOMPARE(form->totals().value(0)->text(), QString("Debet : Rp 0"));
            QCOMPARE(form->totals().value(1)->text(), QString("Kredit : Rp 0"));
            return;
        }
        QTRY_COMPARE(form->lines().size(), 2);
        QCOMPARE(form->field("No. Bukti")->text(), QString("MEMO2612B-2"));
        QCOMPARE(form->field("Tanggal")->text(), QString("5-3-2026"));
        QCOMPARE(form->field("Keterangan")->text(), QString("setoran"));
        QCOMPARE(form->lines()[0]->editor(kDebet)->text(), QString("Rp 2.500"));
        QCOMPARE(form->lines()[0]->editor(kKredit)->text(), QString("Rp 0"));
        QCOMPARE(form->totals().value(0)->text(), QString("Debet : Rp 2.500"));
        QCOMPARE(form->totals().value(1)->text(), QString("Kredit : Rp 2.500"));
    }

    void accountSearchOffersFiveByName()
    {
        ScreenHarness h(1);
        auto *form = openMemoForm(h);
        form->search()->setFocus();
        QTest::keyClicks(form->search(), "11");
        const auto offered = form->search()->suggestions();
        QCOMPARE(offered.size(), 5);
        QStringList names;
        for (const auto &s : offered)
            names << s.cells.at(1);
        // six accounts begin with 11; 2110 never does
        QCOMPARE(names, (QStringList{"Bank BCA", "Bank Mandiri", "Kas Besar", "Kas Kecil", "Persediaan"}));
        form->search()->pick(0);
        QCOMPARE(form->search()->text(), QString());
        QCOMPARE(form->lines().size(), 1);
        QCOMPARE(form->lines()[0]->cell(kAcno)->text(), QString("1102"));
        QCOMPARE(form->lines()[0]->editor(kDebet)->text(), QString("Rp 0"));
        QCOMPARE(form->lines()[0]->editor(kKredit)->text(), QString("Rp 0"));
        // the same account twice: two lines, each its own
        addLine(form, "2");
        addLine(form, "2");
        QCOMPARE(form->lines().size(), 3);
        typeInto(form->lines()[1]->editor(kUraian), "lain");
        QCOMPARE(form->lines()[2]->editor(kUraian)->text(), QString("dagang"));
        QCOMPARE(rowText(ctrl<MemoController>()->data_accountList().last(), "URAIAN"), QString("dagang"));
    }

    void debitShowsRupiahAsTyped()
    {
        ScreenHarness h(1);
        auto *form = openMemoForm(h);
        addLine(form, "1101");
        addLine(form, "2110");
        typeInto(form->lines()[1]->editor(kDebet), "250");
        QLineEdit *debet = form->lines()[0]->editor(kDebet);
        debet->setFocus();
        debet->selectAll();
        const QStringList shown{"Rp 1", "Rp 15", "Rp 150", "Rp 1.500"};
        const QStringList totals{"Debet : Rp 251", "Debet : Rp 265", "Debet : Rp 400", "Debet : Rp 1.750"};
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(debet, "1500"[i]);
            QCOMPARE(debet->text(), shown[i]);
            QCOMPARE(debet->cursorPosition(), int(shown[i].size()));
            QCOMPARE(form->totals().value(0)->text(), totals[i]);
        }
        QCOMPARE(form->totals().value(1)->text(), QString("Kredit : Rp 0"));
        // removing a line takes its amount out of the total
        form->removeLine(1);
        QTRY_COMPARE(form->lines().size(), 1);
        QCOMPARE(form->totals().value(0)->text(), QString("Debet : Rp 1.500"));
    }

    void unbalancedJournalIsRefusedThenSaved()
    {
        ScreenHarness h(1);
        auto *form = openMemoForm(h);
        auto *c = ctrl<MemoController>();
        c->nobuktiController->setText("MEMO2612B-5");
        addLine(form, "1101");
        addLine(form, "2110");
        typeInto(form->lines()[0]->editor(kDebet), "1500");
        typeInto(form->lines()[1]->editor(kKredit), "1000");
        form->field("Keterangan")->setFocus();
        TestEnv::get().notifier.clear();
        h.server.clearRequests();
        form->saveButton()->click();
        QTRY_VERIFY(hasToast("Peringatan !", "Total debet dan kredit tidak seimbang"));
        QVERIFY(!TestEnv::get().notifier.lastToast().success);
        QVERIFY(h.server.requests().isEmpty());
        QVERIFY(!h.dialog<SaveSuccess>());
        QCOMPARE(form->lines().size(), 2); // everything typed stays

        typeInto(form->lines()[1]->editor(kKredit), "1500");
        form->field("Keterangan")->setFocus();
        form->saveButton()->click();
        QTRY_VERIFY(h.dialog<SaveSuccess>());
        QCOMPARE(h.server.endpoints(), (QStringList{"check_nobukti", "tambah_header_memo",
                                                    "tambah_detail_memo", "tambah_detail_memo"}));
        const auto header = *h.server.last("tambah_header_memo");
        QCOMPARE(header.value("DEBET"), QString("1500.0"));
        QCOMPARE(header.value("KREDIT"), QString("1500.0"));
        QCOMPARE(h.server.last("tambah_detail_memo")->value("KREDIT"), QString("1500.0"));
    }

    void stockQuantities_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shownAfter"); // the cell once it lost the focus
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("saves");
        QTest::newRow("ka quantity 25") << "ka"
                                        << "QTY"
                                        << "25"
                                        << "25.0"
                                        << "Total Qty : 25.0" << true;
        QTest::newRow("kb recorded stock 2,5") << "kb"
                                               << "STOCKR"
                                               << "2,5"
                                               << "2.5"
                                               << "Total Qty : 0.0" << true;
        QTest::newRow("ka counted stock 2.5") << "ka"
                                              << "FISIK"
                                              << "2.5"
                                              << "2.5"
                                              << "Total Qty : 0.0" << true;
        QTest::newRow("pk quantity 2,5") << "pk"
                                         << "QTY"
                                         << "2,5"
                                         << "2.5"
                                         << "Total Qty : 2.5" << true;
        QTest::newRow("kb quantity unreadable") << "kb"
                                                << "QTY"
                                                << "2,5,1"
                                                << "2,5,1"
                                                << "Total Qty : 0.0" << false;
        QTest::newRow("pk quantity letters") << "pk"
                                             << "QTY"
                                             << "dua"
                                             << "dua"
                                             << "Total Qty : 0.0" << false;
    }
    void stockQuantities()
    {
        QFETCH(QString, kind);
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(QString, shownAfter);
        QFETCH(QString, total);
        QFETCH(bool, saves);
        ScreenHarness h(1);
        DocumentFormScreen *form = openStockForm(h, kind);
        DocumentController *c = form->controller();
        c->nobuktiController->setText("DOC-1");
        addLine(form, "ab");
        const int col = columnOf(form, field);
        QLineEdit *cell = form->lines()[0]->editor(col);
        QCOMPARE(cell->text(), QString("0.0"));
        cell->setFocus();
        cell->selectAll();
        QTest::keyClicks(cell, keys);
        // the focused cell keeps what was typed
        QCOMPARE(cell->text(), keys);
        form->field("Keterangan")->setFocus();
        QCOMPARE(cell->text(), shownAfter);
        QCOMPARE(form->totals().value(0)->text(), total);

        TestEnv::get().notifier.clear();
        h.server.clearRequests();
        form->saveButton()->click();
        if (!saves) {
            QTRY_VERIFY(hasToast("Peringatan !", "Format angka tidak valid"));
            QVERIFY(h.server.requests().isEmpty());
            return;
        }
        QTRY_VERIFY(h.dialog<SaveSuccess>());
        const QString sent = h.server.requests().last().value(field);
        QCOMPARE(sent, shownAfter);
    }

    void stockFormsShowTheirColumns_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("isEdit");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("headings");
        const QStringList corrections{"No.", "Kode Bahan", "Nama Bahan", "Satuan", "Qty", "Stokr", "Fisik"};
        const QStringList use{"No.", "Kode Bahan", "Nama Bahan", "Satuan", "Keterangan", "Qty"};
        QTest::newRow("ka") << "ka" << false << "Tambah Koreksi Stok Bahan" << corrections;
        QTest::newRow("ka edit") << "ka" << true << "Edit Koreksi Stok Bahan" << corrections;
        QTest::newRow("kb") << "kb" << false << "Tambah Koreksi Stok Barang" << corrections;
        QTest::newRow("kb edit") << "kb" << true << "Edit Koreksi Stok Barang" << corrections;
        QTest::newRow("pk") << "pk" << false << "Tambah Pemakaian Bahan" << use;
        QTest::newRow("pk edit") << "pk" << true << "Edit Pemakaian Bahan" << use;
    }
    void stockFormsShowTheirColumns()
    {
        QFETCH(QString, kind);
        QFETCH(bool, isEdit);
        QFETCH(QString, title);
        QFETCH(QStringList, headings);
        ScreenHarness h(1);
        DocumentFormScreen *form = openStockForm(h, kind, isEdit);
        QCOMPARE(form->title(), title);
        QStringList shown;
        for (const LineColumn &c : form->look().columns)
            shown << c.title;
        QCOMPARE(shown, headings);
        addLine(form, "c");
        QCOMPARE(form->lines()[0]->cell(1)->text(), QString("C-1"));
        QCOMPARE(form->lines()[0]->editor(2)->text(), QString("Cat"));
        QCOMPARE(form->totals().value(0)->text(), QString("Total Qty : 0.0"));
    }

    void cards_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *k : {"memo", "ka", "kb", "pk"})
            QTest::newRow(k) << QString(k);
    }
    void cards()
    {
        QFETCH(QString, kind);
        ScreenHarness h(1);
        const Row open{{"NO_BUKTI", "D-1"}, {"TGL", "2026-12-15"}, {"KET", "a"},      {"NOTES", "a"},
                       {"DEBET", 15250.5},  {"KREDIT", "15250.5"}, {"TOTAL_QTY", 12}, {"POSTED", 0}};
        h.server.on(registerKind(kind).list, FakeServer::Answer::rows(Rows{open}));
        DocumentRegisterScreen *s = openRegister(h, kind);
        QTRY_COMPARE(s->model()->rowCount(), 1);
        const RegisterLook &look = s->look();
        if (kind == "memo") {
            QCOMPARE(s->delegate()->columnCount(), 4);
            QCOMPARE(look.amountPrefix + look.amount(open), QString("Debet: Rp 15.250,50"));
            QCOMPARE(look.secondPrefix + look.secondAmount(open), QString("Kredit: Rp 15.250,50"));
            QCOMPARE(look.middleCaption, QString("Keterangan"));
        } else {
            QCOMPARE(s->delegate()->columnCount(), 3);
            QCOMPARE(look.amountPrefix + look.amount(open), QString("Total QTY: 12"));
            QCOMPARE(look.middleCaption, QString("Keterangan/Notes"));
        }
        // the text columns stand side by side before the actions
        const QRect item = s->list()->visualRect(s->model()->index(0));
        const CardDelegate::Geometry g = s->delegate()->geometry(item);
        for (int i = 1; i < s->delegate()->columnCount(); ++i)
            QVERIFY(g.columns[i].left() > g.columns[i - 1].right());
        QVERIFY(g.columns[s->delegate()->columnCount() - 1].right() < g.divider.left());
    }
};

PEMBELIAN_TEST_MAIN(TestJournalScreens)
#include "test_journal_screens.moc"
