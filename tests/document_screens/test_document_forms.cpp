// What every document form filled by an item search does alike, one row per
// kind: from the register's "Tambah Baru" through the search and the line's
// cells to "Simpan", the success dialog, and "Selesai" back to the register.
#include "controller/document_controller.h"
#include "support/register_kinds.h"
#include "support/screen_harness.h"
#include "view/base_widget/save_success.h"
#include "view/document/document_form.h"
#include "view/widget/cells.h"

#include <QLabel>

using Answer = FakeServer::Answer;

namespace {
using Texts = QList<std::pair<QString, QString>>;

struct FormCase
{
    QString kind;
    QString title; // the new form's
    QString saved; // the success dialog's message
    QString items; // what the item search offers
    Rows offered;
    Texts fields;                         // header fields typed, by label
    QString search;                       // typed into the item search
    QList<std::pair<int, QString>> cells; // the line's cells typed, by column
    QString headerInsert, lineInsert;
    Form header, line; // what they carry (among the rest)
};

Row goodsRow(int id, const QString &code, const QString &name)
{
    return Row{{"NO_ID", id}, {"KD_BRG", code}, {"NA_BRG", name}, {"SATUAN", "pak"}, {"NOTES", ""}};
}

Row ledgerAccount(int id, const QString &acno, const QString &name)
{
    return Row{{"NO_ID", id}, {"ACNO", acno}, {"NAMA", name}, {"URAIAN", ""}};
}

FormCase voucher(const QString &kind, const QString &title, const QString &tipe, const QString &table)
{
    return {kind,
            "Tambah " + title,
            "Berhasil menyimpan " + title + " ...!!",
            "tampilacc",
            {ledgerAccount(1, "4101", "Penjualan"), ledgerAccount(2, "4102", "Pendapatan jasa"),
             ledgerAccount(3, "6101", "Biaya listrik"), ledgerAccount(4, "1101", "Kas Besar")},
            {{"No. Bukti", tipe + "2612B-8"}, {"Cash#", "1101"}, {"Keterangan", "setoran"}},
            "41",
            {{4, "250000"}},
            "tambah_header_" + table,
            "tambah_detail_" + table,
            {{"bacno", "1101"}, {"jumlah", "250000.0"}},
            {}};
}

QList<FormCase> formCases()
{
    const Rows materials{material(1, "BS-01", "Besi Siku", "btg")};
    return {
        {"po",
         "Tambah Purchase Order Bahan",
         "Berhasil menyimpan Purchase Order Bahan...!!",
         "caribahan",
         materials,
         {{"No. Bukti", "PO2612BH-9"}},
         "bs",
         {{5, "1500"}, {6, "2"}},
         "tambah_header_po_bahan",
         "tambah_detail_po_bahan",
         {{"NO_BUKTI", "PO2612BH-9"}, {"TOTAL", "3000.0"}},
         {{"HARGA", "1500.0"}, {"QTY", "2.0"}}},
        {"tr",
         "Tambah Penerimaan Bahan",
         "Berhasil menyimpan Penerimaan Bahan...!!",
         "caribahan",
         materials,
         {{"No. Bukti", "TR2612BH-9"}, {"Keterangan", "dari gudang"}},
         "bs",
         {{5, "7"}},
         "tambah_header_terimabahan",
         "tambah_detail_terimabahan",
         {{"NO_BUKTI", "TR2612BH-9"}, {"NOTES", "dari gudang"}, {"TOTAL_QTY", "7.0"}},
         {{"QTY", "7.0"}}},
        {"so",
         "Tambah Sales Order",
         "Berhasil menyimpan Sales Order...!!",
         "caribrg",
         {goodsRow(1, "KP-01", "Kopi Bubuk")},
         {{"No. Bukti", "SO2612BRG-9"}},
         "kp",
         {{5, "1500"}, {6, "2"}},
         "tambah_header_so",
         "tambah_detail_so",
         {{"NO_BUKTI", "SO2612BRG-9"}, {"TOTAL", "3000.0"}},
         {{"HARGA", "1500.0"}, {"QTY", "2.0"}}},
        {"pk",
         "Tambah Pemakaian Bahan",
         "Berhasil menyimpan Pemakaian Bahan ...!!",
         "caribahan",
         materials,
         {{"No. Bukti", "PK2612BH-9"}},
         "bs",
         {{5, "7"}},
         "tambah_header_pakaibahan",
         "tambah_detail_pakaibahan",
         {{"NO_BUKTI", "PK2612BH-9"}},
         {{"QTY", "7.0"}}},
        voucher("bkm", "Kas Masuk", "BKM", "kas"),
        voucher("bkk", "Kas Keluar", "BKK", "kas"),
        voucher("bbm", "Bank Masuk", "BBM", "bank"),
        voucher("bbk", "Bank Keluar", "BBK", "bank"),
    };
}

FormCase formCase(const QString &kind)
{
    for (const FormCase &f : formCases())
        if (f.kind == kind)
            return f;
    qFatal("no form case %s", qPrintable(kind));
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
private slots:
    void newDocumentFromRegisterToSelesai_data()
    {
        QTest::addColumn<QString>("kind");
        for (const FormCase &f : formCases())
            QTest::newRow(qPrintable(f.kind)) << f.kind;
    }
    void newDocumentFromRegisterToSelesai()
    {
        QFETCH(QString, kind);
        const FormCase f = formCase(kind);
        const RegisterKind &k = registerKind(kind);
        ScreenHarness h(1);
        h.server.on(f.items, Answer::rows(f.offered));
        auto *reg = openRegister(h, kind);
        QTRY_COMPARE(h.server.count(k.list), 1);
        reg->addButton()->click();
        auto *form = qobject_cast<DocumentFormScreen *>(h.nav->top());
        QVERIFY(form);
        QCOMPARE(form->title(), f.title);
        QTRY_COMPARE_WITH_TIMEOUT(form->controller()->items().size(), f.offered.size(), 30000);
        // no database here: the number is typed by hand
        for (const auto &[label, text] : f.fields)
            typeInto(form->field(label), text);
        addLine(form, f.search);
        QCOMPARE(form->lines().size(), 1);
        for (const auto &[column, text] : f.cells)
            typeInto(form->lines()[0]->editor(column), text);
        h.server.clearRequests();
        form->saveButton()->click();
        QTRY_VERIFY(h.dialog<SaveSuccess>());
        auto *success = h.dialog<SaveSuccess>();
        QVERIFY(buttonWithText(success, "Tambah Baru"));
        QVERIFY(dialogSays(success, f.saved));
        QCOMPARE(h.server.endpoints(), (QStringList{"check_nobukti", f.headerInsert, f.lineInsert}));
        const auto header = *h.server.last(f.headerInsert);
        for (const auto &[key, value] : f.header)
            QCOMPARE(header.value(key), value);
        const auto line = *h.server.last(f.lineInsert);
        for (const auto &[key, value] : f.line)
            QCOMPARE(line.value(key), value);
        buttonWithText(success, "Selesai")->click();
        QTRY_COMPARE(h.nav->top(), reg);
        QTRY_COMPARE(h.server.count(k.list), 1);
    }

    // The offered list replaced while its suggestions are open ("Tambah Baru"
    // reads it again): the suggestions follow the new list, and a pick adds
    // the row it showed.
    void suggestionsFollowTheOfferedList_data()
    {
        QTest::addColumn<QString>("kind");
        for (const FormCase &f : formCases())
            QTest::newRow(qPrintable(f.kind)) << f.kind;
    }
    void suggestionsFollowTheOfferedList()
    {
        QFETCH(QString, kind);
        const FormCase f = formCase(kind);
        ScreenHarness h(1);
        h.server.on(f.items, Answer::rows(f.offered));
        auto *reg = openRegister(h, kind);
        reg->addButton()->click();
        auto *form = qobject_cast<DocumentFormScreen *>(h.nav->top());
        QVERIFY(form);
        QTRY_COMPARE_WITH_TIMEOUT(form->controller()->items().size(), f.offered.size(), 30000);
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
