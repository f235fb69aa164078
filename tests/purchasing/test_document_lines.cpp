// The lines a purchasing form types into: what a typed text becomes, which
// cells hold an unreadable value, and the totals that follow.
#include "support/document_kinds.h"

#include <QSignalSpy>
#include <limits>

class TestDocumentLines : public QObject
{
    Q_OBJECT

private slots:
    void init() { freshRun(); }

    // each row types one text into one cell of a fresh line (price 1500, quantity 2)
    void typedTextBecomesValue_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // the cell's value as sent, "" when none
        QTest::addColumn<bool>("invalid");
        QTest::addColumn<double>("sumQty");
        QTest::addColumn<double>("sumTotal");
        for (const char *k : {"po", "tr", "bl"}) {
            const bool priced = QByteArray(k) != "tr";
            const double total = priced ? 3000 : 0;
            auto row = [&](const char *name) -> QTestData & {
                return QTest::addRow("%s %s", k, name) << QString(k);
            };
            row("qty whole") << "QTY"
                             << "25"
                             << "25.0" << false << 25.0 << (priced ? 37500.0 : 0.0);
            row("qty decimal comma") << "QTY"
                                     << "2,5"
                                     << "2.5" << false << 2.5 << (priced ? 3750.0 : 0.0);
            row("qty decimal point") << "QTY"
                                     << " 0.5 "
                                     << "0.5" << false << 0.5 << (priced ? 750.0 : 0.0);
            row("qty letters") << "QTY"
                               << "dua"
                               << "" << true << 0.0 << 0.0;
            row("qty two commas") << "QTY"
                                  << "1,2,3"
                                  << "" << true << 0.0 << 0.0;
            row("note") << "KET"
                        << "a & b + c"
                        << "a & b + c" << false << 2.0 << total;
            if (priced) {
                row("price rupiah") << "HARGA"
                                    << "Rp 2.500"
                                    << "2500.0" << false << 2.0 << 5000.0;
                row("price decimal comma") << "HARGA"
                                           << "1.250,5"
                                           << "1250.5" << false << 2.0 << 2501.0;
                // a point before decimals is no grouping: never read as 1250.5, nor as 12505
                row("price decimal point") << "HARGA"
                                           << "1250.5"
                                           << "" << true << 2.0 << 0.0;
                row("price letters") << "HARGA"
                                     << "Rp abc"
                                     << "" << true << 2.0 << 0.0;
            }
        }
    }
    void typedTextBecomesValue()
    {
        QFETCH(QString, kind);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, invalid);
        QFETCH(double, sumQty);
        QFETCH(double, sumTotal);
        KindUnderTest k = kindUnderTest(kind);
        DocumentLines *lines = k.c->lines();
        addLine(k.c, "B1", 1500, 2);
        QSignalSpy notified(k.c, &Controller::changed);

        lines->setText(0, lines->field(field), typed);

        QCOMPARE(lines->values().first().value(field), stored);
        QCOMPARE(lines->isInvalid(0, lines->field(field)), invalid);
        // an unreadable number keeps what was typed, so the form can show it
        if (invalid)
            QCOMPARE(lines->text(0, lines->field(field)), typed);
        QCOMPARE(k.c->sumQty(), sumQty);
        QCOMPARE(k.c->sumTotal(), rp(sumTotal));
        QCOMPARE(lines->isReadable(), !invalid);
        if (lines->schema().fields[lines->field(field)].isNumber())
            QVERIFY(notified.count() > 0); // the totals follow at once
        // a readable value typed next mends the cell
        if (invalid) {
            lines->setText(0, lines->field(field), "3");
            QVERIFY(!lines->isInvalid(0, lines->field(field)));
            QVERIFY(lines->isReadable());
        }
    }

    void totalsFollowLinesAddedAndRemoved()
    {
        KindUnderTest k = kindUnderTest("po");
        addLine(k.c, "B1", 1500, 2);
        addLine(k.c, "B2", 100, 3);
        addLine(k.c, "B1", 10, 1); // the same material again is a line of its own
        QCOMPARE(k.c->lines()->size(), 3);
        QCOMPARE(k.c->sumQty(), 6.0);
        QCOMPARE(k.c->sumTotal(), rp(3310.0));
        k.c->lines()->removeLine(1);
        QCOMPARE(k.c->sumQty(), 3.0);
        QCOMPARE(k.c->sumTotal(), rp(3010.0));
        QCOMPARE(k.c->lines()->textValue(1, "KD_BHN"), std::optional<QString>("B1"));
        // sums carry no noise of binary fractions into what is sent
        k.c->lines()->clear();
        addLine(k.c, "B1", 0.1, 1);
        addLine(k.c, "B2", 0.2, 1);
        QCOMPARE(k.c->lines()->sentSum("sumTotal"), QString("0.3"));
        // a product past what an amount holds is unreadable, not 0
        k.c->lines()->setAmount(0, k.c->lines()->field("HARGA"),
                                Money::fromSen(std::numeric_limits<qint64>::max()));
        k.c->lines()->setQuantity(0, k.c->lines()->field("QTY"), 2);
        QVERIFY(!k.c->lines()->isReadable());
    }

    void newLineCopiesTheItem()
    {
        KindUnderTest k = kindUnderTest("po");
        k.c->addKeranjang(Row{{"NO_ID", 7},
                              {"KD_BHN", "AB-01"},
                              {"NA_BHN", "Pipa"},
                              {"SATUAN", "btg"},
                              {"NOTES", "ukuran 3/4"}});
        const DocumentValues v = k.c->baca_tabeld().first();
        QCOMPARE(k.c->lines()->at(0).id, std::optional<int>(7));
        QCOMPARE(v.value("KD_BHN"), QString("AB-01"));
        QCOMPARE(v.value("KET"), QString("ukuran 3/4")); // the material's note becomes the line's
        QCOMPARE(v.value("HARGA"), QString("0.0"));
        QCOMPARE(v.value("QTY"), QString("0.0"));
        QCOMPARE(v.value("TOTAL"), QString("0.0"));
        // an item row of the wrong kind adds nothing and says why
        k.c->addKeranjang(Row{{"NO_ID", "tujuh"}, {"KD_BHN", "X"}});
        QCOMPARE(k.c->lines()->size(), 1);
        QCOMPARE(TestEnv::get().notifier.lastToast().title, QString("Error"));
    }
};

PEMBELIAN_TEST_MAIN(TestDocumentLines)
#include "test_document_lines.moc"
