#pragma once
#include <QDate>
#include <QObject>
#include <QString>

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

// The range of a list or report filter: the text of its date box, whether
// the last pick had both ends (the filter's "OK" acts only then), and the
// range that is sent ("yyyy-MM-dd").
struct DateRangeFilter
{
    QString label = QStringLiteral("Pilih tanggal");
    bool rangeValid = true;
    QString tglawal;
    QString tglakhir;

    // the range and the label become today to today
    void setToday(QDate today);
    // the range and the label become start to end (both ends given)
    void setRange(QDate start, QDate end);
    // A pick in the picker: the label follows a picked start at once, the
    // range only a pick with both ends. false when there is nothing to take
    // (no value), and then nothing changes.
    bool applySelection(const DateSelection &selection);

    static QString sentDate(QDate d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }
    static QString shownDate(QDate d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
};

// The range of the rows a list shows. A load that failed puts the filter's
// range, label and picker back to it; before any rows were shown, the range
// that failed stays, under no label, so that the picker shows what the next
// "OK" sends.
class ShownRange
{
public:
    // the rows of from to ("yyyy-MM-dd") are shown; a label that names no
    // range (no rows came before) now names theirs
    void took(DateRangeFilter &filter, const QString &from, const QString &to);
    // a load of askedFrom to askedTo failed
    void restore(DateRangeFilter &filter, DateRangeController &picker, const QString &askedFrom,
                 const QString &askedTo) const;

private:
    QString m_from;
    QString m_to;
};
