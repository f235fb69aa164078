#pragma once
#include <QDate>
#include <QObject>

// What a date picker reports when its selection changes.
struct DateSelection
{
    enum class Kind { None, Range, Single, Multiple };
    Kind kind = Kind::None;
    QDate start; // invalid when missing
    QDate end;   // invalid when missing

    static DateSelection none() { return {}; }
    static DateSelection range(QDate s, QDate e) { return {Kind::Range, s, e}; }
    static DateSelection single(QDate d) { return {Kind::Single, d, d}; }
};

// The range a register or a report lists, as its filter sets it.
struct ListRange
{
    QString label;   // both dates as "dd/MM/yyyy" joined by " - "
    QString tglawal; // "yyyy-MM-dd"
    QString tglakhir;
    bool complete = true; // the last picked range had both ends: the filter's "OK" acts

    // today to today
    void setToday(QDate today);
    // A picker's selection: a range with a start shows in the label at once
    // and is taken only with both ends; anything else marks it incomplete.
    // False for no selection (nothing changes, nobody is told).
    bool apply(const DateSelection &selection);
};

// The state of a date-range picker that a controller owns, so that the
// range outlives the dialog that shows it.
class DateRangeController : public QObject
{
    Q_OBJECT
public:
    explicit DateRangeController(QObject *parent = nullptr) : QObject(parent) {}
    QDate start() const { return m_start; }
    QDate end() const { return m_end; }
    void setRange(QDate s, QDate e)
    {
        if (s == m_start && e == m_end)
            return;
        m_start = s;
        m_end = e;
        emit changed();
    }

signals:
    void changed();

private:
    QDate m_start;
    QDate m_end;
};
