#pragma once
#include <QList>
#include <QScrollArea>
#include <functional>

class QLabel;
class PieChartWidget;

// One stat card: image, title, count, "Increased 0%"; white, corners 10,
// a thin grey border and a soft shadow.
class DashboardCard : public QWidget
{
    Q_OBJECT
public:
    DashboardCard(const QString &title, const QString &image, QWidget *parent = nullptr);
    QString title() const;
    QString countText() const;
    void setCount(int n);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QLabel *m_title;
    QLabel *m_count;
};

// The home screen's body: the row of four cards and the "Statistics" card,
// scrolling vertically. Cards are (width - 160) / 4 wide with gaps of 32.
class Dashboard : public QScrollArea
{
    Q_OBJECT
public:
    // cardRow: the row of cards (the home screen's menu_utama)
    Dashboard(QWidget *cardRow, QWidget *parent = nullptr);
    PieChartWidget *statistics() const { return m_stats; }

protected:
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void fit();
    QWidget *m_content;
    QWidget *m_row;
    PieChartWidget *m_stats;
};

// The row of cards: it lays them out to its own width.
class DashboardRow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kGrowRoom = 24;
    explicit DashboardRow(QWidget *parent = nullptr);
    void addCard(QWidget *wrapped, DashboardCard *card);
    QList<DashboardCard *> cards() const { return m_cards; }
    static int cardWidth(int rowWidth) { return std::max(0, (rowWidth - 160) / 4); }
    void fitTo(int width);

private:
    QList<QWidget *> m_wrapped;
    QList<DashboardCard *> m_cards;
};
