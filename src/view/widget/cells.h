#pragma once
#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QStringList>
#include <QWidget>

class QPainter;

// Texts side by side in columns of relative widths (the header row of a
// table and its lines use the same split, so they line up).
QList<QRect> splitCells(const QRect &rect, const QList<int> &stretch, int padding = 8);
void paintCells(QPainter *p, const QRect &rect, const QStringList &texts, const QList<int> &stretch,
                const QColor &color);

// A painted header row of column titles.
class CellsHeader : public QWidget
{
    Q_OBJECT
public:
    CellsHeader(QStringList titles, QList<int> stretch, QWidget *parent = nullptr);
    QStringList titles() const { return m_titles; }
    QList<int> stretch() const { return m_stretch; }
    QSize sizeHint() const override { return {400, 40}; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QStringList m_titles;
    QList<int> m_stretch;
};

// A one-line text cell of a table row, heard as its accessible name (its
// column) and its text. Changing its text repaints only the
// cell: the row's layout (and the table's) is not asked again, so a long
// table does not lay itself out anew at every keystroke.
class CellLabel : public QWidget
{
    Q_OBJECT
public:
    explicit CellLabel(QWidget *parent = nullptr);
    QString text() const { return m_text; }
    void setText(const QString &text);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {10, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_text;
};

// The white rounded panel a dialog of these screens is drawn on.
void paintPanel(QWidget *w, int radius = 10);
