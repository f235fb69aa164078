#include "config/config.h"
#include "core/row.h"
#include "support/test_env.h"

class TestMoney : public QObject
{
    Q_OBJECT
private slots:
    void examples_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("rupiah");
        QTest::newRow("whole") << "15000" << 15000.0 << "Rp 15.000";
        QTest::newRow("trailing .0") << "15000.0" << 15000.0 << "Rp 15.000";
        QTest::newRow("cents") << "1500.5" << 1500.5 << "Rp 1.500,50";
        QTest::newRow("ends in 5") << "100.05" << 100.05 << "Rp 100,05";
        QTest::newRow("dot is decimal") << "15.000" << 15.0 << "Rp 15";
        QTest::newRow("formatted") << "Rp 15.000" << 15000.0 << "Rp 15.000";
        QTest::newRow("formatted cents") << "Rp 1.500,50" << 1500.5 << "Rp 1.500,50";
        QTest::newRow("rp garbage") << "Rp x" << 0.0 << "Rp 0";
        QTest::newRow("comma") << "1,5" << 0.0 << "Rp 0";
        QTest::newRow("letters") << "abc" << 0.0 << "Rp 0";
        QTest::newRow("negative") << "-1500" << -1500.0 << "-Rp 1.500";
        QTest::newRow("two points") << "50.5000.0" << 0.0 << "Rp 0";
        QTest::newRow("plus and minus") << "+-2" << 0.0 << "Rp 0";
        QTest::newRow("rupiah ungrouped") << "Rp 1500" << 1500.0 << "Rp 1.500";
        QTest::newRow("rupiah millions") << "Rp 1.500.000,50" << 1500000.5 << "Rp 1.500.000,50";
        QTest::newRow("rupiah short group") << "Rp 1.5" << 0.0 << "Rp 0";
        QTest::newRow("rupiah long group") << "Rp 1.5000" << 0.0 << "Rp 0";
        QTest::newRow("rupiah long lead") << "Rp 1500.000" << 0.0 << "Rp 0";
    }

    // a number read is sent as plain decimal text, which reads again as that number
    void plainFormReadsBack_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("past 300 digits") << "-15e300";
        QTest::newRow("tiny") << "1e-300";
        QTest::newRow("ordinary") << "1500.5";
    }
    void plainFormReadsBack()
    {
        QFETCH(QString, input);
        const double v = config::convert_rupiah(input);
        QVERIFY(v != 0);
        // exactly: a fuzzy compare takes 1e-300 for 0
        QVERIFY2(config::convert_rupiah(numberText(v)) == v, qPrintable(numberText(v).left(20)));
    }
    void examples()
    {
        QFETCH(QString, input);
        QFETCH(double, number);
        QFETCH(QString, rupiah);
        QCOMPARE(config::convert_rupiah(input), number);
        QCOMPARE(config::format_rupiah(input), rupiah);
        // formatting twice changes nothing, and the text converts back
        QCOMPARE(config::format_rupiah(rupiah), rupiah);
        QCOMPARE(config::convert_rupiah(rupiah), number);
    }

    void nullText() { QCOMPARE(config::format_rupiah(QString()), QString()); }

    void validate_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("ok");
        QTest::newRow("slash and dot") << "12/05.5" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("backslash") << "12\\5" << true;
        QTest::newRow("comma") << "1,5" << false;
        QTest::newRow("50 digits") << QString(50, '1') << true;
        QTest::newRow("51 digits") << QString(51, '1') << false;
        QTest::newRow("letter") << "1a" << false;
        QTest::newRow("arabic-indic digit") << QString::fromUtf8("\u0661") << false;
    }
    void validate()
    {
        QFETCH(QString, input);
        QFETCH(bool, ok);
        QCOMPARE(config::validateDouble(input),
                 ok ? QString() : QStringLiteral("Format angka tidak valid"));
    }

    void parseNumber_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<double>("value");
        QTest::newRow("int") << "25" << true << 25.0;
        QTest::newRow("blanks") << " 12 " << true << 12.0;
        QTest::newRow("point") << "2.5" << true << 2.5;
        QTest::newRow("comma") << "2,5" << true << 2.5;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("inf") << "inf" << false << 0.0;
    }
    void parseNumber()
    {
        QFETCH(QString, input);
        QFETCH(bool, readable);
        QFETCH(double, value);
        const auto v = ::parseNumber(input);
        QCOMPARE(v.has_value(), readable);
        if (readable)
            QCOMPARE(*v, value);
    }
};

PEMBELIAN_TEST_MAIN(TestMoney)
#include "test_money.moc"
