// What every new document form does alike, one row per kind: from the
// register's "Tambah Baru" through the item search (or the picked document)
// and the line's cells to "Simpan", the success dialog, its "Tambah Baru"
// with the number counted anew on the real database, and "Selesai" back to
// the register; and the item search's suggestions over a replaced list.
#include "controller/document_controller.h"
#include "support/document_kinds.h"
#include "support/mariadb.h"
#include "support/register_kinds.h"
#include "support/screen_harness.h"
#include "view/base_widget/save_success.h"
#include "view/document/document_form.h"
#include "view/widget/cells.h"

#include <QLabel>
#include <QSqlQuery>

using Answer = FakeServer::Answer;

namespace {
using Texts = QList<std::pair<QString, QString>>;

struct FormCase
{
    QString kind;
    QString title;  // the new form's
    QString saved;  // the success dialog's message
    QString table;  // counted for the number
    QString number; // the number proposed without the count: "PO2612BH-" + (count + 1)
    QString items;  // what the item search offers, or the document picker lists
    Rows offered;
    Texts fields;                         // header fields typed, by label
    QString search;                       // typed into the item search
    QList<std::pair<int, QString>> cells; // the line's cells typed, by column
    QString headerInsert, lineInsert;
    Form header, line; // what the first one carries (among the rest)
    // a form without an item search takes its lines from the document picked
    // under this field, whose stored lines are these
    QString source = {};
    Rows picked = {};
};

Row goodsRow(int id, const QString &code, const QString &name)
{
    return Row{{"NO_ID", id}, {"KD_BRG", code}, {"NA_BRG", name}, {"SATUAN", "pak"}, {"NOTES", ""}};
}

Row ledgerAccount(int id, const QString &acno, const QString &name)
{
    return Row{{"NO_ID", id}, {"ACNO", acno}, {"NAMA", name}, {"URAIAN", ""}};
}

// a purchase or a sale as a payment's search offers it
Row settledDocument(const QString &number, const QString &code, const QString &name)
{
    return Row{{"NO_ID", 1},  {"NO_BUKTI", number}, {"TOTAL", 250000},
               {code, "P01"}, {name, "CV Sumber"},  {"NOTES", "kayu"}};
}

FormCase voucher(const QString &kind, const QString &title, const QString &tipe, const QString &table)
{
    return {kind,
            "Tambah " + title,
            "Berhasil menyimpan " + title + " ...!!",
            table,
            tipe + "2612B-",
            "tampilacc",
            {ledgerAccount(1, "4101", "Penjualan"), ledgerAccount(2, "4102", "Pendapatan jasa"),
             ledgerAccount(3, "6101", "Biaya listrik"), ledgerAccount(4, "1101", "Kas Besar")},
            {{"Cash#", "1101"}, {"Keterangan", "setoran"}},
            "41",
            {{4, "250000"}},
            "tambah_header_" + table,
            "tambah_detail_" + table,
            {{"bacno", "1101"}, {"jumlah", "250000.0"}},
            {}};
}

FormCase payment(const QString &kind, const QString &title, const QString &number, const QString &items,
                 const Row &settled, const QString &endpoint, const QString &settledKey)
{
    const QString settles = rowText(settled, "NO_BUKTI");
    return {kind,
            "Tambah " + title,
            "Berhasil menyimpan " + title + "...!!",
            kind,
            number,
            items,
            {settled},
            {},
            settles.left(2).toLower(),
            {{4, "100000"}},
            "tambah_header_" + endpoint,
            "tambah_detail_" + endpoint,
            {{"NO_BUKTI", number + "1"}, {"TOTAL", "250000.0"}, {"BAYAR", "100000.0"}},
            {{settledKey, settles}, {"BAYAR", "100000.0"}}};
}

QList<FormCase> formCases()
{
    const Rows materials{material(1, "BS-01", "Besi Siku", "btg")};
    const Rows goods{goodsRow(1, "KP-01", "Kopi Bubuk")};
    return {
        {"po",
         "Tambah Purchase Order Bahan",
         "Berhasil menyimpan Purchase Order Bahan...!!",
         "po",
         "PO2612BH-",
         "caribahan",
         materials,
         {},
         "bs",
         {{5, "1500"}, {6, "2"}},
         "tambah_header_po_bahan",
         "tambah_detail_po_bahan",
         {{"NO_BUKTI", "PO2612BH-1"}, {"TOTAL", "3000.0"}},
         {{"HARGA", "1500.0"}, {"QTY", "2.0"}}},
        {"tr",
         "Tambah Penerimaan Bahan",
         "Berhasil menyimpan Penerimaan Bahan...!!",
         "stocka",
         "TR2612BH-",
         "caribahan",
         materials,
         {{"Keterangan", "dari gudang"}},
         "bs",
         {{5, "7"}},
         "tambah_header_terimabahan",
         "tambah_detail_terimabahan",
         {{"NO_BUKTI", "TR2612BH-1"}, {"NOTES", "dari gudang"}, {"TOTAL_QTY", "7.0"}},
         {{"QTY", "7.0"}}},
        {"so",
         "Tambah Sales Order",
         "Berhasil menyimpan Sales Order...!!",
         "so",
         "SO2612BRG-",
         "caribrg",
         goods,
         {},
         "kp",
         {{5, "1500"}, {6, "2"}},
         "tambah_header_so",
         "tambah_detail_so",
         {{"NO_BUKTI", "SO2612BRG-1"}, {"TOTAL", "3000.0"}},
         {{"HARGA", "1500.0"}, {"QTY", "2.0"}}},
        {"jl",
         "Tambah Penjualan",
         "Berhasil menyimpan transaksi penjualan...!!",
         "jual",
         "JL2612BR-",
         "cari_surat_jalan",
         {Row{{"NO_ID", 1},
              {"NO_BUKTI", "SJ2612BR-3"},
              {"TGL", "2026-12-14"},
              {"KODEC", "C001"},
              {"NAMAC", "Toko Maju"},
              {"TOTAL", 3000}}},
         {},
         {},
         {{5, "1250"}},
         "tambah_header_jual",
         "tambah_detail_jual",
         {{"NO_BUKTI", "JL2612BR-1"}, {"NO_SJ", "SJ2612BR-3"}, {"TOTAL", "3750.0"}},
         {{"KD_BRG", "KP-01"}, {"HARGA", "1250.0"}},
         "No. SJ",
         {goodsLine(21, "KP-01", 1000, 3)}},
        {"memo",
         "Tambah Memorial",
         "Berhasil menyimpan Memorial ...!!",
         "memo",
         "MEMO2612B-",
         "tampilacc",
         {ledgerAccount(1, "1101", "Kas Besar"), ledgerAccount(2, "4101", "Penjualan")},
         {{"Keterangan", "penyesuaian"}},
         "11",
         {{4, "2500"}, {5, "2500"}},
         "tambah_header_memo",
         "tambah_detail_memo",
         {{"NO_BUKTI", "MEMO2612B-1"}, {"KET", "penyesuaian"}, {"DEBET", "2500.0"}, {"KREDIT", "2500.0"}},
         {{"ACNO", "1101"}, {"DEBET", "2500.0"}}},
        {"ka",
         "Tambah Koreksi Stok Bahan",
         "Berhasil menyimpan Mutasi Bahan ...!!",
         "stocka",
         "KA2612B-",
         "caribahan",
         materials,
         {{"Keterangan", "opname"}},
         "bs",
         {{4, "7"}},
         "tambah_header_mutasibhn",
         "tambah_detail_mutasibhn",
         {{"NO_BUKTI", "KA2612B-1"}, {"NOTES", "opname"}, {"TOTAL_QTY", "7.0"}},
         {{"KD_BHN", "BS-01"}, {"QTY", "7.0"}}},
        // the goods correction says what the material one says
        {"kb",
         "Tambah Koreksi Stok Barang",
         "Berhasil menyimpan Mutasi Bahan ...!!",
         "stockb",
         "KA2612B-",
         "caribrg",
         goods,
         {{"Keterangan", "opname"}},
         "kp",
         {{4, "7"}},
         "tambah_header_mutasibrg",
         "tambah_detail_mutasibrg",
         {{"NO_BUKTI", "KA2612B-1"}, {"NOTES", "opname"}, {"TOTAL_QTY", "7.0"}},
         {{"KD_BRG", "KP-01"}, {"QTY", "7.0"}}},
        {"pk",
         "Tambah Pemakaian Bahan",
         "Berhasil menyimpan Pemakaian Bahan ...!!",
         "stocka",
         "PK2612BH-",
         "caribahan",
         materials,
         {},
         "bs",
         {{5, "7"}},
         "tambah_header_pakaibahan",
         "tambah_detail_pakaibahan",
         {{"NO_BUKTI", "PK2612BH-1"}},
         {{"QTY", "7.0"}}},
        voucher("bkm", "Kas Masuk", "BKM", "kas"),
        voucher("bkk", "Kas Keluar", "BKK", "kas"),
        voucher("bbm", "Bank Masuk", "BBM", "bank"),
        voucher("bbk", "Bank Keluar", "BBK", "bank"),
        payment("hut", "Pembayaran Hutang Bahan", "HUT2612BH-", "cari_beli_bahan_hut",
                settledDocument("BL2612BH-1", "KODES", "NAMAS"), "hut_bahan", "NO_BELI"),
        payment("piu", "Pembayaran Piutang", "PIU2612BR-", "cari_jual_piu",
                settledDocument("JL2612BR-1", "KODEC", "NAMAC"), "piu", "NO_JUAL"),
    };
}

FormCase formCase(const QString &kind)
{
    for (const FormCase &f : formCases())
        if (f.kind == kind)
            return f;
    qFatal("no form case %s", qPrintable(kind));
}

// one row per form; searched: only the forms with an item search
void formRows(bool searched = false)
{
    QTest::addColumn<QString>("kind");
    for (const FormCase &f : formCases())
        if (!searched || !f.search.isEmpty())
            QTest::newRow(qPrintable(f.kind)) << f.kind;
}

// every text of the rows with "9" after it: codes still match what was typed
Rows renamed(Rows rows)
{
    for (Row &r : rows)
        for (auto it = r.begin(); it != r.end(); ++it)
            if (it.value().isString())
                it.value() = it.value().toString() + u'9';
    return rows;
}

// the register's "Tambah Baru": the new form, once it offers what it searches
DocumentFormScreen *openNewForm(ScreenHarness &h, const FormCase &f, DocumentRegisterScreen *reg)
{
    reg->addButton()->click();
    auto *form = qobject_cast<DocumentFormScreen *>(h.nav->top());
    if (form && !f.search.isEmpty() &&
        !QTest::qWaitFor([&] { return form->controller()->items().size() == f.offered.size(); }, 30000))
        qWarning("the offered items did not arrive");
    return form;
}

// the header fields typed, one line added (by the search, or with the picked
// document) and its cells typed
void fill(ScreenHarness &h, DocumentFormScreen *form, const FormCase &f)
{
    for (const auto &[label, text] : f.fields)
        typeInto(form->field(label), text);
    if (f.search.isEmpty()) {
        QTest::mouseClick(form->field(f.source), Qt::LeftButton);
        auto *picker = h.dialog<RowPicker>();
        QVERIFY(picker);
        QTRY_COMPARE(picker->model()->rowCount(), int(f.offered.size()));
        tapLine(picker, 0);
        picker->save();
        QTRY_COMPARE(form->lines().size(), int(f.picked.size()));
    } else {
        addLine(form, f.search);
    }
    QCOMPARE(form->lines().size(), 1);
    for (const auto &[column, text] : f.cells)
        typeInto(form->lines()[0]->editor(column), text);
}

bool dialogSays(QWidget *dialog, const QString &text)
{
    for (QLabel *l : dialog->findChildren<QLabel *>())
        if (l->text() == text)
            return true;
    return false;
}
} // namespace

class TestDocumentForms : public QObject
{
    Q_OBJECT
    QSqlDatabase db;

private slots:
    void initTestCase() { OPEN_TESTDB(db); }

    // From the register's "Tambah Baru" to "Simpan", the success dialog,
    // its "Tambah Baru" (the next number, nothing left of the saved
    // document), a second document and "Selesai" back to the register.
    void newDocumentFromRegisterToSelesai_data() { formRows(); }
    void newDocumentFromRegisterToSelesai()
    {
        QFETCH(QString, kind);
        const FormCase f = formCase(kind);
        const RegisterKind &k = registerKind(kind);
        testdb::recreateDatedTables(db, {f.table});
        ScreenHarness h(1);
        testdb::useForClient();
        h.server.on(f.items, Answer::rows(f.offered));
        h.server.on("select_detail", Answer::rows(f.picked));
        // the server keeps each header where the next number is counted
        int stored = 0;
        h.server.on(f.headerInsert, [&](const FakeServer::Request &) {
            QSqlQuery q(db);
            q.prepare("INSERT INTO `" + f.table + "` (NO_BUKTI, TGL) VALUES (?, '2026-12-15')");
            q.addBindValue(QString("saved-%1").arg(++stored));
            q.exec();
            return Answer();
        });
        auto *reg = openRegister(h, kind);
        QTRY_COMPARE(h.server.count(k.list), 1);
        auto *form = openNewForm(h, f, reg);
        QVERIFY(form);
        QCOMPARE(form->title(), f.title);
        QTRY_COMPARE_WITH_TIMEOUT(form->field("No. Bukti")->text(), f.number + "1", 30000);
        fill(h, form, f);
        h.server.clearRequests();
        form->saveButton()->click();
        QTRY_VERIFY(h.dialog<SaveSuccess>());
        auto *success = h.dialog<SaveSuccess>();
        QVERIFY(dialogSays(success, f.saved));
        QCOMPARE(h.server.endpoints(), (QStringList{"check_nobukti", f.headerInsert, f.lineInsert}));
        const auto header = *h.server.last(f.headerInsert);
        for (const auto &[key, value] : f.header)
            QCOMPARE(header.value(key), value);
        const auto line = *h.server.last(f.lineInsert);
        for (const auto &[key, value] : f.line)
            QCOMPARE(line.value(key), value);

        buttonWithText(success, "Tambah Baru")->click();
        QTRY_VERIFY(!h.dialog<SaveSuccess>());
        QCOMPARE(h.nav->top(), form);
        QTRY_COMPARE_WITH_TIMEOUT(form->field("No. Bukti")->text(), f.number + "2", 30000);
        QCOMPARE(form->lines().size(), 0);
        for (const auto &[label, text] : f.fields)
            QCOMPARE(form->field(label)->text(), QString());
        if (!f.search.isEmpty())
            QTRY_COMPARE(form->controller()->items().size(), f.offered.size());

        fill(h, form, f);
        h.server.clearRequests();
        form->saveButton()->click();
        QTRY_VERIFY(h.dialog<SaveSuccess>());
        QVERIFY(formValues(h.server.last(f.headerInsert)->form).contains(f.number + "2"));
        buttonWithText(h.dialog<SaveSuccess>(), "Selesai")->click();
        QTRY_COMPARE(h.nav->top(), reg);
        QTRY_COMPARE(h.server.count(k.list), 1);
    }

    // The offered list replaced while its suggestions are open ("Tambah Baru"
    // reads it again): the suggestions follow the new list, and a pick adds
    // the row it showed.
    void suggestionsFollowTheOfferedList_data() { formRows(true); }
    void suggestionsFollowTheOfferedList()
    {
        QFETCH(QString, kind);
        const FormCase f = formCase(kind);
        ScreenHarness h(1);
        h.server.on(f.items, Answer::rows(f.offered));
        auto *form = openNewForm(h, f, openRegister(h, kind));
        QVERIFY(form);
        form->search()->setFocus();
        QTest::keyClicks(form->search(), f.search);
        QVERIFY(form->search()->popupVisible());
        const QStringList before = form->search()->suggestions().value(0).cells;

        const Rows again = renamed(f.offered);
        h.server.on(f.items, Answer::rows(again));
        await(form->controller()->initAdd(), 30000);
        QCOMPARE(form->controller()->items(), again);
        QVERIFY(form->search()->popupVisible());
        const QStringList shown = form->search()->suggestions().value(0).cells;
        QVERIFY(!shown.isEmpty());
        QVERIFY(shown != before);
        form->search()->pick(0);
        QCOMPARE(form->lines().size(), 1);
        QCOMPARE(form->lines()[0]->cell(1)->text(), shown.at(0));
    }
};

PEMBELIAN_TEST_MAIN(TestDocumentForms)
#include "test_document_forms.moc"
