#include "support/test_env.h"
#include "view/document/document_look.h"
#include "view/widget/autocomplete_field.h"
#include "view/widget/date_picker.h"
#include "view/widget/date_range_picker.h"

#include <QCalendarWidget>
#include <QSignalSpy>

class TestPurchasingWidgets : public QObject
{
    Q_OBJECT
private slots:
    void rangeByTwoClicks_data()
    {
        QTest::addColumn<QList<QDate>>("clicks");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        const QDate d1(2026, 12, 3), d2(2026, 12, 9), d3(2026, 12, 20);
        QTest::newRow("first click: start only") << QList<QDate>{d1} << d1 << QDate();
        QTest::newRow("second click ends") << QList<QDate>{d1, d2} << d1 << d2;
        QTest::newRow("end before start") << QList<QDate>{d2, d1} << d1 << d2;
        QTest::newRow("same day twice") << QList<QDate>{d1, d1} << d1 << d1;
        QTest::newRow("third click starts anew") << QList<QDate>{d1, d2, d3} << d3 << QDate();
    }
    void rangeByTwoClicks()
    {
        QFETCH(QList<QDate>, clicks);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        DateRangeController state;
        DateRangePicker picker;
        picker.bind(&state);
        QSignalSpy spy(&picker, &DateRangePicker::rangeChanged);
        for (const QDate &d : clicks)
            picker.choose(d);
        QCOMPARE(spy.count(), clicks.size());
        const auto last = spy.last().at(0).value<DateSelection>();
        QCOMPARE(last.kind, DateSelection::Kind::Range);
        QCOMPARE(last.start, start);
        QCOMPARE(last.end, end);
        // the controller-owned state holds the same range for the next opening
        QCOMPARE(state.start(), start);
        QCOMPARE(state.end(), end);
        DateRangePicker reopened;
        reopened.bind(&state);
        QCOMPARE(reopened.rangeStart(), start);
        QCOMPARE(reopened.rangeEnd(), end);
    }

    void rangeOpensOnTodayWithoutState()
    {
        DateRangeController state;
        DateRangePicker picker;
        picker.bind(&state);
        QCOMPARE(picker.rangeStart(), QDate(2026, 12, 15));
        QCOMPARE(picker.rangeEnd(), QDate(2026, 12, 15));
        QCOMPARE(picker.selectedDate(), QDate(2026, 12, 15));
    }

    void rangeByMouse()
    {
        DateRangePicker picker;
        picker.resize(400, 300);
        picker.show();
        picker.setCurrentPage(2026, 12);
        QSignalSpy spy(&picker, &DateRangePicker::rangeChanged);
        emit picker.clicked(QDate(2026, 12, 1));
        emit picker.clicked(QDate(2026, 12, 4));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(picker.rangeStart(), QDate(2026, 12, 1));
        QCOMPARE(picker.rangeEnd(), QDate(2026, 12, 4));
    }

    void dayPickerBounds_data()
    {
        QTest::addColumn<QDate>("initial");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::newRow("this year") << QDate(2026, 3, 5) << QDate(2025, 1, 1) << QDate(2050, 1, 1);
        QTest::newRow("last year") << QDate(2025, 6, 30) << QDate(2025, 1, 1) << QDate(2050, 1, 1);
        QTest::newRow("older document") << QDate(2023, 2, 1) << QDate(2023, 2, 1) << QDate(2050, 1, 1);
        QTest::newRow("past the end") << QDate(2051, 1, 1) << QDate(2025, 1, 1) << QDate(2051, 1, 1);
    }
    void dayPickerBounds()
    {
        QFETCH(QDate, initial);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        DatePickerDialog d(initial);
        QCOMPARE(d.calendar()->minimumDate(), first);
        QCOMPARE(d.calendar()->maximumDate(), last);
        // opening never moves the date the document carries
        QCOMPARE(d.calendar()->selectedDate(), initial);
    }

    void suggestions_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("offered"); // codes, in order
        const QStringList codes{"AB-01", "ab-02", "C-1"};
        const QStringList names{"Pipa", "Baut", "Cat"};
        QTest::newRow("case ignored, by name") << codes << names << "ab" << QStringList{"ab-02", "AB-01"};
        QTest::newRow("upper typed") << codes << names << "AB-0" << QStringList{"ab-02", "AB-01"};
        QTest::newRow("prefix only") << codes << names << "b" << QStringList{};
        QTest::newRow("empty text") << codes << names << "" << QStringList{};
        const QStringList seven{"K1", "K2", "K3", "K4", "K5", "K6", "K7"};
        const QStringList sevenNames{"g", "f", "e", "d", "c", "b", "a"};
        QTest::newRow("five of seven by name")
            << seven << sevenNames << "k" << QStringList{"K7", "K6", "K5", "K4", "K3"};
        QTest::newRow("upper before lower")
            << QStringList{"X1", "X2"} << QStringList{"baut", "Pipa"} << "x" << QStringList{"X2", "X1"};
    }
    void suggestions()
    {
        QFETCH(QStringList, codes);
        QFETCH(QStringList, names);
        QFETCH(QString, typed);
        QFETCH(QStringList, offered);
        Rows list;
        for (int i = 0; i < codes.size(); ++i)
            list.append(Row{{"NO_ID", i}, {"KD_BHN", codes[i]}, {"NA_BHN", names[i]}});
        QStringList got;
        for (int i : suggestItems(list, look::materials(), typed))
            got << rowText(list[i], "KD_BHN");
        QCOMPARE(got, offered);
    }

    void autocompleteOffersOnlyWithFocusAndText()
    {
        QWidget host;
        host.resize(400, 300);
        auto *field = new AutocompleteField(&host);
        field->setGeometry(10, 10, 300, 30);
        field->setProvider([](const QString &t) {
            return QList<AutocompleteField::Suggestion>{{{t + "-1", "satu"}, Row{{"NO_ID", 7}}},
                                                        {{t + "-2", "dua"}, Row{{"NO_ID", 8}}}};
        });
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        QVERIFY(!field->popupVisible());
        QTest::keyClicks(field, "ab");
        QVERIFY(field->popupVisible());
        QCOMPARE(field->suggestions().size(), 2);
        // Enter with nothing highlighted picks nothing
        QSignalSpy picked(field, &AutocompleteField::picked);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(picked.count(), 0);
        // Down highlights the first, Enter picks it: the field empties
        QTest::keyClick(field, Qt::Key_Down);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.at(0).at(0).value<Row>(), (Row{{"NO_ID", 7}}));
        QCOMPARE(field->text(), QString());
        QVERIFY(!field->popupVisible());
    }
};

PEMBELIAN_TEST_MAIN(TestPurchasingWidgets)
#include "test_purchasing_widgets.moc"
