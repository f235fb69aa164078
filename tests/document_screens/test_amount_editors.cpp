// The amount editors of the document lines, offscreen, one kind per line
// shape: what each keystroke shows, what focus loss shows, which texts stay
// marked, and that "Simpan" refuses an amount that does not read.
#include "controller/document_controller.h"
#include "support/register_kinds.h"
#include "support/screen_harness.h"
#include "view/document/document_form.h"

#include <QApplication>
#include <QClipboard>

using Answer = FakeServer::Answer;

namespace {
struct EditorCase
{
    QString kind;  // the register
    QString items; // the endpoint of what the line search offers
    Rows offered;
    QString search; // typed into the line search
    int column;     // the amount's editor
    QString field;  // and its line value
};

Row account(int id, const QString &acno, const QString &name)
{
    return Row{{"NO_ID", id}, {"ACNO", acno}, {"NAMA", name}, {"URAIAN", ""}};
}

QList<EditorCase> editorCases()
{
    const Row purchase{{"NO_ID", 1},
                       {"NO_BUKTI", "BL2612BH-1"},
                       {"TOTAL", 250000},
                       {"KODES", "P01"},
                       {"NAMAS", "CV Sumber"}};
    return {
        {"po", "caribahan", {material(1, "BS-01", "Besi Siku", "btg")}, "bs", 5, "HARGA"},
        {"hut", "cari_beli_bahan_hut", {purchase}, "bl", 4, "BAYAR"},
        {"bkm", "tampilacc", {account(1, "4101", "Penjualan")}, "41", 4, "JUMLAH"},
        {"memo", "tampilacc", {account(1, "4101", "Penjualan")}, "41", 4, "DEBET"},
    };
}

// a new form of the kind with one line picked from its search
DocumentFormScreen *openWithLine(ScreenHarness &h, const EditorCase &e)
{
    h.server.on(e.items, Answer::rows(e.offered));
    auto *reg = openRegister(h, e.kind);
    if (!QTest::qWaitFor([&] { return h.server.count(registerKind(e.kind).list) == 1; }))
        return nullptr;
    reg->addButton()->click();
    auto *form = qobject_cast<DocumentFormScreen *>(h.nav->top());
    if (!form || !QTest::qWaitFor([form] { return !form->controller()->items().isEmpty(); }, 30000))
        return nullptr;
    typeInto(form->field("No. Bukti"), "DOC-1");
    addLine(form, e.search);
    return form;
}

// the new form's one line, its amount's editor focused
struct OpenLine
{
    DocumentFormScreen *form = nullptr;
    DocumentLines *lines = nullptr;
    QLineEdit *amount = nullptr;
};
OpenLine openAmount(ScreenHarness &h, const EditorCase &e)
{
    DocumentFormScreen *form = openWithLine(h, e);
    if (!form || form->lines().size() != 1)
        return {};
    OpenLine o{form, form->controller()->lines(), form->lines()[0]->editor(e.column)};
    o.amount->setFocus();
    return o;
}

bool marked(QLineEdit *e)
{
    return e->property("unreadable").toBool();
}

EditorCase editorCase(const QString &kind)
{
    for (const EditorCase &c : editorCases())
        if (c.kind == kind)
            return c;
    return {};
}
} // namespace

class TestAmountEditors : public QObject
{
    Q_OBJECT
private slots:
    // keys: typed one by one, or pasted whole over the field's text; shown and
    // marks: the field after each key ("1" marked, "0" not); left: the field
    // after focus loss; sen: the line's amount (-1: none, the save refused)
    void typing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("marks");
        QTest::addColumn<QString>("left");
        QTest::addColumn<qint64>("sen");
        for (const EditorCase &e : editorCases()) {
            const QByteArray k = e.kind.toUtf8();
            QTest::addRow("%s, digits", k.constData())
                << e.kind << "15000" << false
                << QStringList{"Rp 1", "Rp 15", "Rp 150", "Rp 1.500", "Rp 15.000"} << "00000"
                << "Rp 15.000" << qint64(1500000);
            // the typed dot is no grouping until three digits follow it
            QTest::addRow("%s, typed grouping", k.constData())
                << e.kind << "1.500" << false << QStringList{"Rp 1", "Rp 1.", "Rp 1.5", "Rp 1.50", "Rp 1.500"}
                << "01110"
                << "Rp 1.500" << qint64(150000);
            QTest::addRow("%s, decimals", k.constData())
                << e.kind << "12,5" << false << QStringList{"Rp 1", "Rp 12", "Rp 12,", "Rp 12,5"} << "0010"
                << "Rp 12,50" << qint64(1250);
            QTest::addRow("%s, pasted point decimals", k.constData())
                << e.kind << "1500.50" << true << QStringList{"1500.50"} << "1"
                << "1500.50" << qint64(-1);
            // a thousand grouped by a comma is no 15
            QTest::addRow("%s, pasted comma thousands", k.constData())
                << e.kind << "15,000" << true << QStringList{"15,000"} << "1"
                << "15,000" << qint64(-1);
            QTest::addRow("%s, pasted rupiah", k.constData())
                << e.kind << "Rp 1.500.000,50" << true << QStringList{"Rp 1.500.000,50"} << "0"
                << "Rp 1.500.000,50" << qint64(150000050);
        }
    }
    void typing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, keys);
        QFETCH(bool, paste);
        QFETCH(QStringList, shown);
        QFETCH(QString, marks);
        QFETCH(QString, left);
        QFETCH(qint64, sen);
        const EditorCase e = editorCase(kind);
        ScreenHarness h(1);
        const auto [form, lines, amount] = openAmount(h, e);
        QVERIFY(amount);
        amount->selectAll();
        if (paste) {
            QApplication::clipboard()->setText(keys);
            QTest::keyClick(amount, Qt::Key_V, Qt::ControlModifier);
        }
        for (int i = 0; i < shown.size(); ++i) {
            if (!paste)
                QTest::keyClick(amount, keys.at(i).toLatin1());
            QCOMPARE(amount->text(), shown.at(i));
            QCOMPARE(marked(amount), marks.at(i) == u'1');
        }
        form->field("No. Bukti")->setFocus();
        QCOMPARE(amount->text(), left);
        QCOMPARE(marked(amount), sen < 0);
        if (sen >= 0) {
            QCOMPARE(lines->amount(0, e.field), std::optional(Money::fromSen(sen)));
            return;
        }
        // the text stays as pasted, and is never saved
        QVERIFY(lines->isInvalid(0, lines->field(e.field)));
        TestEnv::get().notifier.clear();
        h.server.clearRequests();
        form->saveButton()->click();
        QTRY_VERIFY(hasToast("Peringatan !", "Format angka tidak valid"));
        QVERIFY(h.server.requests().isEmpty());
        QCOMPARE(amount->text(), left);
    }

    // One key at a caret (or over the selection of that many characters from
    // it) in a field showing a text (empty: the new line's own, which is
    // "Rp 0"): the text and caret after it, its mark, and the line's amount
    // when not marked, whose canonical form focus loss shows. Digits typed or
    // deleted regroup, keeping the caret behind the same digit (a deletion
    // keeps the digits left as they stand, leading zeros too); any other key
    // leaves the text as it made it.
    void caret_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("mark");
        QTest::addColumn<qint64>("sen");
        const auto row = [](const char *name, const char *kind, const char *start, int caret, int selected,
                            int key, const char *text, int after, bool mark, qint64 sen) {
            QTest::newRow(name) << kind << start << caret << selected << key << text << after << mark << sen;
        };
        const int bs = Qt::Key_Backspace, del = Qt::Key_Delete;
        row("dot after the 1", "po", "Rp 1.500", 4, 0, '.', "Rp 1..500", 5, true, 0);
        row("digit after the 1", "po", "Rp 1.500", 4, 0, '9', "Rp 19.500", 5, false, 1950000);
        row("backspace after the dot", "po", "Rp 15.000", 6, 0, bs, "Rp 15000", 5, false, 1500000);
        row("comma at the end", "po", "Rp 1.500", 8, 0, ',', "Rp 1.500,", 9, true, 0);
        row("digit after the dot", "po", "Rp 1.500", 5, 0, '0', "Rp 10.500", 5, false, 1050000);
        row("last digit deleted", "po", "Rp 15.000", 9, 0, bs, "Rp 1.500", 8, false, 150000);
        row("first digit deleted", "hut", "Rp 1.500", 4, 0, bs, "Rp 500", 3, false, 50000);
        row("dot deleted ahead", "hut", "Rp 1.500", 4, 0, del, "Rp 1500", 4, false, 150000);
        row("letter before the digits", "memo", "Rp 1.500", 3, 0, 'a', "Rp a1.500", 4, true, 0);
        row("minus in front", "memo", "Rp 1.500", 0, 0, '-', "-Rp 1.500", 1, false, -150000);
        row("dot over a selected .5", "po", "Rp 1.500", 4, 2, '.', "Rp 1.00", 5, true, 0);
        row("digit over a selected .5", "po", "Rp 1.500", 4, 2, '7', "Rp 1.700", 6, false, 170000);
        row("5 after a new voucher line's Rp 0", "bkm", "", 4, 0, '5', "Rp 5", 4, false, 500);
        row("5 before its 0", "bkm", "", 3, 0, '5', "Rp 50", 4, false, 5000);
        row("its 0 deleted", "bkm", "", 4, 0, bs, "Rp ", 3, true, 0);
        row("7 over the whole of its Rp 0", "bkm", "", 0, 4, '7', "Rp 7", 4, false, 700);
        row("5 after a new journal line's Rp 0", "memo", "", 4, 0, '5', "Rp 5", 4, false, 500);
        row("the 1 of Rp 100.000 deleted", "po", "Rp 100.000", 3, 0, del, "Rp 00.000", 3, false, 0);
        row("the 1 of Rp 100.000 backspaced", "hut", "Rp 100.000", 4, 0, bs, "Rp 00.000", 3, false, 0);
        row("2 before the zeros left", "po", "Rp 00.000", 3, 0, '2', "Rp 200.000", 4, false, 20000000);
        row("the 1 of Rp 1.000.000 deleted", "memo", "Rp 1.000.000", 3, 0, del, "Rp 000.000", 3, false, 0);
        row("a selected 1.0 deleted", "bkm", "Rp 1.000.000", 3, 3, del, "Rp 00.000", 3, false, 0);
        row("the 5 of Rp 5.000,50 deleted", "po", "Rp 5.000,50", 3, 0, del, "Rp 000,50", 3, false, 50);
    }
    void caret()
    {
        QFETCH(QString, kind);
        QFETCH(QString, start);
        QFETCH(int, caret);
        QFETCH(int, selected);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, after);
        QFETCH(bool, mark);
        QFETCH(qint64, sen);
        const EditorCase e = editorCase(kind);
        ScreenHarness h(1);
        const auto [form, lines, amount] = openAmount(h, e);
        QVERIFY(amount);
        if (start.isEmpty())
            QCOMPARE(amount->text(), QString("Rp 0"));
        else
            amount->setText(start);
        amount->setCursorPosition(caret);
        if (selected > 0)
            amount->setSelection(caret, selected);
        if (key < 0x80)
            QTest::keyClick(amount, char(key));
        else
            QTest::keyClick(amount, Qt::Key(key));
        QCOMPARE(amount->text(), text);
        QCOMPARE(amount->cursorPosition(), after);
        QCOMPARE(marked(amount), mark);
        // a marked text is no amount
        QCOMPARE(lines->isInvalid(0, lines->field(e.field)), mark);
        if (mark)
            return;
        QCOMPARE(lines->amount(0, e.field), std::optional(Money::fromSen(sen)));
        form->field("No. Bukti")->setFocus();
        QCOMPARE(amount->text(), Money::fromSen(sen).rupiah());
    }
};

PEMBELIAN_TEST_MAIN(TestAmountEditors)
#include "test_amount_editors.moc"
