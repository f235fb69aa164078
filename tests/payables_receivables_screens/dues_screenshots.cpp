// Renders the payables and receivables screens with plausible data to PNG
// files, as a user sees them: for each side, a register of 120 transactions
// paged through, a transaction entered from a purchase or a sale, and a
// payment that settles two of them. dues_screenshots <folder> [side...],
// the sides "payables" and "receivables" (both when none is named).
#include "payables_receivables/dues_fixture.h"
#include "support/screenshots.h"
#include "view/widget/autocomplete_field.h"

#include <QLineEdit>
#include <QPushButton>

using Answer = FakeServer::Answer;

namespace {
using namespace screenshots;

// one side's names: its transactions, payments, documents and parties
struct Side
{
    QString transactions; // the kinds of dues_fixture.h
    QString payments;
    QStringList parties; // the parties' names
    QStringList notes;   // the documents' notes
};

Side side(const QString &name)
{
    if (name == QLatin1String("payables"))
        return {"thutbahan",
                "hutbahan",
                {"CV Sumber Makmur", "PT Baja Prima", "UD Jaya Abadi", "Toko Bangunan Sentosa"},
                {"Besi siku 40 x 40", "Baut dan mur", "Cat kayu", QString()}};
    return {"tpiu",
            "piu",
            {"Toko Maju Jaya", "CV Sinar Terang", "PT Karya Mandiri", "UD Berkah Abadi"},
            {"Kemeja batik 20 pcs", "Celana kain", "Seragam kantor", QString()}};
}

Rows documents(const Side &s, const QString &prefix, const Party &p)
{
    const QList<QJsonValue> totals{2750000, "1250000.00", 480000, 12500000};
    Rows out;
    for (int i = 0; i < 4; ++i) {
        Row r{{"NO_ID", i + 1},
              {"NO_BUKTI", prefix + QString::number(i + 1)},
              {p.code, QString("P00%1").arg(4 + i % 3)},
              {p.name, s.parties.at(i % 3)},
              {"TOTAL", totals.at(i)}};
        if (!s.notes.at(i).isEmpty())
            r.insert("NOTES", s.notes.at(i));
        out.append(r);
    }
    return out;
}

Rows records(const Side &s, const TransactionKind &k, int n)
{
    Rows out;
    for (int i = 1; i <= n; ++i)
        out.append(
            Row{{"NO_ID", i},
                {"NO_BUKTI", k.number(i > 60 ? "2612" : "2611", i)},
                {"TGL", QString("2026-%1-%2").arg(i > 60 ? "12" : "11").arg(1 + i % 28, 2, 10, QChar('0'))},
                {k.referenceKey, k.reference("2612", i)},
                {k.party.code, QString("P00%1").arg(1 + i % 4)},
                {k.party.name, s.parties.at(i % 4)},
                {"TOTAL", 125000.0 * (1 + i % 9)}});
    return out;
}

void walk(const QString &sideName)
{
    const Side s = side(sideName);
    ScreenHarness h(1);
    const TransactionKind t = transactionKind(s.transactions);
    const PaymentKind p = paymentKind(s.payments);
    const KindCase &e = kind(s.transactions);
    const QString at = sideName + "_";

    const Rows all = records(s, t, 120);
    h.server.on(e.search, Answer::rows(all));
    h.server.on(e.page, [all](const FakeServer::Request &r) {
        return Answer::rows(all.mid(r.value("offset").toInt(), r.value("limit").toInt()));
    });
    h.server.on(e.count, Answer::count(int(all.size())));
    const Rows docs = documents(s, t.referencePrefix + "2612" + t.infix, t.party);
    h.server.on(t.documentSearch, Answer::rows(docs));
    h.server.on(p.openDocuments, Answer::rows(docs));
    h.server.on(p.partySearch, Answer::rows(Rows{Row{{"NO_ID", 4},
                                                     {p.party.code, "P004"},
                                                     {p.party.name, s.parties.at(0)},
                                                     {"KOTA", "Bandung"},
                                                     {"ALAMAT", "Jl. Mawar 5"}},
                                                 Row{{"NO_ID", 5},
                                                     {p.party.code, "P005"},
                                                     {p.party.name, s.parties.at(1)},
                                                     {"KOTA", "Bekasi"},
                                                     {"ALAMAT", "Jl. Industri 2"}}}));

    // the transaction register, then a page of 50, then the last page
    auto *reg = h.push(t.registerScreen());
    QTest::qWait(300);
    shot(h, at + "01_register_all");
    typeInto(reg->pageField(), "2");
    QTest::keyClick(reg->pageField(), Qt::Key_Return);
    QTest::qWait(300);
    shot(h, at + "02_register_page2");
    reg->nextButton()->click();
    QTest::qWait(300);
    shot(h, at + "03_register_page3");

    // a transaction entered from a purchase or a sale
    reg->addButton()->click();
    auto *form = qobject_cast<MasterFormScreen *>(h.nav->top());
    QTest::qWait(300);
    QTest::mouseClick(form->input(t.referenceLabel), Qt::LeftButton);
    RowPicker *picker = t.picker(h.window.get());
    QTest::qWait(300);
    picker->tap(1);
    shot(h, at + "04_document_picker");
    picker->save();
    typeInto(form->input("No Bukti"), t.number("2612", 5));
    // an amount that does not read stays as typed, marked; one that reads shows as rupiah once left
    typeInto(form->input("Total"), "1250000.50");
    typeInto(form->input("Notes"), "termin pertama");
    shot(h, at + "05a_transaction_total_unreadable");
    typeInto(form->input("Total"), "1.250.000");
    form->input("Notes")->setFocus();
    shot(h, at + "05_transaction_form");
    form->saveButton()->click();
    QTest::qWait(400);
    shot(h, at + "06_after_save");
    h.nav->top()->backButton()->click();
    QTest::qWait(300);

    // a payment that settles two documents
    Row open = orderRow(p.number("2612", 1), "2026-12-14", s.parties.at(0), 2750000);
    Row posted = orderRow(p.number("2612", 2), "2026-12-15", s.parties.at(1), 1250000);
    for (Row *r : {&open, &posted}) {
        r->insert(p.party.name, r->value("NAMAS"));
        r->insert(p.party.code, r->value("KODES"));
    }
    posted.insert("POSTED", 1);
    h.server.on(p.list, Answer::rows(Rows{open, posted}));
    auto *payments = h.push(p.registerScreen());
    QTest::qWait(300);
    shot(h, at + "07_payment_register");
    payments->addButton()->click();
    auto *pay = qobject_cast<DocumentFormScreen *>(h.nav->top());
    QTest::qWait(400);
    QTest::mouseClick(pay->field("Kode " + p.party.word), Qt::LeftButton);
    RowPicker *party = p.partyPicker(h.window.get());
    QTest::qWait(300);
    party->tap(0);
    shot(h, at + "08_party_picker");
    party->save();
    QTest::qWait(400); // the picker's closing transition
    pay->search()->setFocus();
    QTest::keyClicks(pay->search(), p.settledPrefix.toLower());
    QTest::qWait(200);
    shot(h, at + "09_document_search");
    pay->search()->pick(0);
    addLine(pay, docs.at(0).value("NO_BUKTI").toString());
    typeCells(pay, {{0, 4, "1000000.50"}, {1, 4, "2750000"}});
    pay->lines()[1]->editor(2)->setFocus();
    shot(h, at + "10a_payment_amount_unreadable");
    typeCells(pay, {{0, 4, "1000000"}});
    // no database here to count this month's payments: the number is typed
    typeInto(pay->field("No. Bukti"), p.number("2612", 3));
    pay->lines()[1]->editor(2)->setFocus();
    shot(h, at + "10_payment_form");
    pay->saveButton()->click();
    QTest::qWait(400);
    shot(h, at + "11_payment_saved");
}
} // namespace

int main(int argc, char *argv[])
{
    return screenshots::main(argc, argv, [argc, argv] {
        QStringList sides;
        for (int i = 2; i < argc; ++i)
            sides << QString::fromLocal8Bit(argv[i]);
        if (sides.isEmpty())
            sides = {"payables", "receivables"};
        for (const QString &s : sides)
            walk(s);
    });
}
