#include "config/config.h"
#include "core/money.h"
#include "core/row.h"
#include "support/test_env.h"

#include <limits>
#include <optional>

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

    // what is typed or pasted into an amount field: its amount, the rupiah the
    // field then shows, and the texts sent (plain, and with a decimal point)
    void typedAmounts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<qint64>("sen");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("decimal");
        const auto reads = [](const char *name, const char *typed, qint64 sen, const char *shown,
                              const char *plain, const char *decimal) {
            QTest::newRow(name) << typed << true << sen << shown << plain << decimal;
        };
        reads("grouped", "150.000", 15000000, "Rp 150.000", "150000", "150000.0");
        reads("rupiah", "Rp 150.000", 15000000, "Rp 150.000", "150000", "150000.0");
        reads("ungrouped", "150000", 15000000, "Rp 150.000", "150000", "150000.0");
        reads("decimal comma", "1.500,50", 150050, "Rp 1.500,50", "1500.5", "1500.5");
        reads("negative rupiah", "-Rp 1.500", -150000, "-Rp 1.500", "-1500", "-1500.0");
        reads("zero", "0", 0, "Rp 0", "0", "0.0");
        reads("minus after Rp", "Rp -1.500", -150000, "-Rp 1.500", "-1500", "-1500.0");
        reads("blanks", " Rp  2.500 ", 250000, "Rp 2.500", "2500", "2500.0");
        reads("one decimal", "Rp 1.500,5", 150050, "Rp 1.500,50", "1500.5", "1500.5");
        reads("sen", "0,05", 5, "Rp 0,05", "0.05", "0.05");
        reads("millions", "1.500.000", 150000000, "Rp 1.500.000", "1500000", "1500000.0");
        reads("lower case rp", "rp 5", 500, "Rp 5", "5", "5.0");
        // the zeros a deleted digit leaves in front read as they do ungrouped
        reads("leading zeros grouped", "Rp 00.000", 0, "Rp 0", "0", "0.0");
        reads("a leading zero grouped", "0.500", 50000, "Rp 500", "500", "500.0");
        reads("leading zeros ungrouped", "0500", 50000, "Rp 500", "500", "500.0");
        reads("largest", "92.233.720.368.547.758,07", std::numeric_limits<qint64>::max(),
              "Rp 92.233.720.368.547.758,07", "92233720368547758.07", "92233720368547758.07");
        for (const char *refused : {"1500.50", "1.5", "1.50.000", "Rp", "12a", "", "-", "1,", ",5", "1,555",
                                    "--1", "1 500", "1.500.", "Rp 1.5000", "1e3", "92.233.720.368.547.758,08",
                                    // more than two decimals: a thousand grouped by a comma is no 15
                                    "15,000", "2.000,000", "1,500", "Rp 1.500,505", "0,050"})
            QTest::addRow("refused %s", refused) << refused << false << qint64(0) << ""
                                                 << ""
                                                 << "";
    }
    void typedAmounts()
    {
        QFETCH(QString, typed);
        QFETCH(bool, reads);
        QFETCH(qint64, sen);
        QFETCH(QString, shown);
        QFETCH(QString, plain);
        QFETCH(QString, decimal);
        const std::optional<Money> m = Money::typed(typed);
        QCOMPARE(m.has_value(), reads);
        if (!reads)
            return;
        QCOMPARE(m->sen(), sen);
        QCOMPARE(m->rupiah(), shown);
        QCOMPARE(m->plainText(), plain);
        QCOMPARE(m->decimalText(), decimal);
        // each form reads back as the same amount, the rupiah one as it is typed
        QCOMPARE(Money::typed(shown), m);
        QCOMPARE(Money::plain(plain), m);
        QCOMPARE(Money::plain(decimal), m);
    }

    // what the server sends: plain decimals, rounded to the sen once, half away from zero
    void serverValues_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<qint64>("sen");
        QTest::newRow("number") << QJsonValue(150000) << true << qint64(15000000);
        QTest::newRow("binary noise") << QJsonValue(0.1 + 0.2) << true << qint64(30);
        QTest::newRow("decimal text") << QJsonValue("15000.50") << true << qint64(1500050);
        QTest::newRow("text with blanks") << QJsonValue(" -2.5 ") << true << qint64(-250);
        QTest::newRow("exponent text") << QJsonValue("1e3") << true << qint64(100000);
        QTest::newRow("half up") << QJsonValue(1500.555) << true << qint64(150056);
        QTest::newRow("half away below zero") << QJsonValue(-2.345) << true << qint64(-235);
        QTest::newRow("below half a sen") << QJsonValue("0.0049") << true << qint64(0);
        QTest::newRow("rupiah text is no plain decimal") << QJsonValue("Rp 1.500") << false << qint64(0);
        QTest::newRow("grouped text is no plain decimal") << QJsonValue("1.500.000") << false << qint64(0);
        QTest::newRow("letters") << QJsonValue("abc") << false << qint64(0);
        QTest::newRow("empty text") << QJsonValue("") << false << qint64(0);
        QTest::newRow("true") << QJsonValue(true) << false << qint64(0);
        QTest::newRow("past 64 bits of sen") << QJsonValue(1e17) << false << qint64(0);
        QTest::newRow("null") << QJsonValue() << false << qint64(0);
    }
    void serverValues()
    {
        QFETCH(QJsonValue, value);
        QFETCH(bool, reads);
        QFETCH(qint64, sen);
        const std::optional<Money> m = Money::fromJson(value);
        QCOMPARE(m.has_value(), reads);
        if (reads)
            QCOMPARE(m->sen(), sen);
    }

    // an amount times a quantity, rounded to the sen once, half away from zero
    void products_data()
    {
        QTest::addColumn<qint64>("sen");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<qint64>("product");
        QTest::newRow("whole") << qint64(150000) << 2.5 << true << qint64(375000);
        QTest::newRow("ten sen thrice") << qint64(10) << 3.0 << true << qint64(30);
        QTest::newRow("half a sen up") << qint64(101) << 0.5 << true << qint64(51);
        QTest::newRow("half a sen away below zero") << qint64(-101) << 0.5 << true << qint64(-51);
        QTest::newRow("negative quantity") << qint64(101) << -0.5 << true << qint64(-51);
        QTest::newRow("below half a sen") << qint64(1) << 0.4 << true << qint64(0);
        QTest::newRow("decimal quantity") << qint64(12345678900) << 0.098765 << true << qint64(1219320977);
        QTest::newRow("0.1 as typed") << qint64(333) << 0.1 << true << qint64(33);
        QTest::newRow("1.005 as typed") << qint64(100) << 1.005 << true << qint64(101);
        QTest::newRow("seven decimals") << qint64(1000000) << 0.1234567 << true << qint64(123457);
        QTest::newRow("large quantity") << qint64(150) << 2e6 << true << qint64(300000000);
        QTest::newRow("tiny quantity") << qint64(100) << 1e-300 << true << qint64(0);
        QTest::newRow("past 64 bits") << std::numeric_limits<qint64>::max() << 2.0 << false << qint64(0);
        QTest::newRow("endless quantity")
            << qint64(100) << std::numeric_limits<double>::infinity() << false << qint64(0);
    }
    void products()
    {
        QFETCH(qint64, sen);
        QFETCH(double, quantity);
        QFETCH(bool, fits);
        QFETCH(qint64, product);
        const std::optional<Money> p = Money::fromSen(sen).times(quantity);
        QCOMPARE(p.has_value(), fits);
        if (fits)
            QCOMPARE(p->sen(), product);
    }

    // A price as the server sent it, finer than the sen, times a quantity:
    // rounded once, from every digit it came with; kept only where it is finer.
    void productsOfThePriceAsSent_data()
    {
        QTest::addColumn<QJsonValue>("price");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QString>("kept"); // empty: to the sen already, or not a price
        QTest::addColumn<std::optional<qint64>>("product");
        QTest::newRow("four decimals") << QJsonValue(12500.1667) << 3.0 << "12500.1667" << std::optional<qint64>(3750050);
        QTest::newRow("a third") << QJsonValue(12500.0 + 1.0 / 6) << 3.0 << "12500.166666666666"
                                 << std::optional<qint64>(3750050);
        QTest::newRow("as a text") << QJsonValue(" 416666.6667 ") << 3.0 << "416666.6667" << std::optional<qint64>(125000000);
        QTest::newRow("half a sen away below zero") << QJsonValue("-0.005") << 1.0 << "-0.005" << std::optional<qint64>(-1);
        QTest::newRow("an exponent") << QJsonValue("25e-4") << 2.5 << "25e-4" << std::optional<qint64>(1);
        QTest::newRow("decimal quantity") << QJsonValue(0.333) << 0.3 << "0.333" << std::optional<qint64>(10);
        QTest::newRow("to the sen") << QJsonValue("12500.10") << 3.0 << "" << std::optional<qint64>(3750030);
        QTest::newRow("whole") << QJsonValue(1500) << 2.0 << "" << std::optional<qint64>(300000);
        QTest::newRow("no number") << QJsonValue("dua") << 2.0 << "" << std::optional<qint64>();
        QTest::newRow("past 64 bits") << QJsonValue("92233720368547758.005") << 2.0 << "92233720368547758.005"
                                      << std::optional<qint64>();
    }
    void productsOfThePriceAsSent()
    {
        QFETCH(QJsonValue, price);
        QFETCH(double, quantity);
        QFETCH(QString, kept);
        QFETCH(std::optional<qint64>, product);
        const std::optional<QString> finer = Money::finerThanSen(price);
        QCOMPARE(finer.value_or(QString()), kept);
        const QString plain = price.isString() ? price.toString() : QString::number(price.toDouble(), 'g', 17);
        const std::optional<Money> p = Money::times(finer.value_or(plain), quantity);
        QCOMPARE(p.has_value(), product.has_value());
        if (p && product)
            QCOMPARE(p->sen(), *product);
    }

    // a number past what an amount holds: no amount (0), and no rupiah text
    void tooLargeToWrite()
    {
        QCOMPARE(config::convert_rupiah("-15e300"), 0.0);
        QCOMPARE(config::format_rupiah("-15e300"), QString());
        QCOMPARE(config::format_rupiah("1e-300"), QString("Rp 0"));
        QVERIFY(!Money::fromSen(std::numeric_limits<qint64>::max()).plus(Money::fromSen(1)));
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
        QCOMPARE(config::validateDouble(input), ok ? QString() : QStringLiteral("Format angka tidak valid"));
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
