#pragma once
#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QTextLayout;

namespace output {

// A4 portrait with 2 points of margin: the page of every report and invoice.
QPageLayout a4Layout();
// The printed font ("Helvetica", a sans-serif where the system has no such font).
QFont pdfFont(int pointSize, bool bold = false);

struct Insets
{
    double left = 0, top = 0, right = 0, bottom = 0;
};

// One cell of a row: a fixed width in points, or a share (weight) of the
// width the fixed cells leave.
struct Cell
{
    QString text;
    double weight = 1;
    Qt::Alignment align = Qt::AlignLeft;
    double fixed = 0;
};

// A column of a table: its share of the row and its alignment.
struct Column
{
    double weight;
    Qt::Alignment align;
};
QList<Cell> tableCells(const QList<Column> &columns, const QStringList &texts);

// Lays blocks top to bottom in points on the device's pages. A block that
// does not fit below the last one starts a new page, on which onNewPage
// draws first (repeated column titles); text wider than its cell wraps.
class PageFlow
{
public:
    PageFlow(QPagedPaintDevice &device, QPainter &painter);

    double width() const { return m_width; }
    double pageHeight() const { return m_height; }
    double y() const { return m_y; }
    int pages() const { return m_pages; }
    std::function<void()> onNewPage;

    void skip(double points) { m_y += points; }
    // starts a new page unless `height` more points fit on this one
    void ensure(double height);
    void newPage();

private:
    struct Metrics;

public:
    // A row measured, its cells shaped: ready to draw.
    class Laid
    {
    public:
        double height() const { return m_height; }

    private:
        friend class PageFlow;
        // one cell: a text that fits drawn as it stands, or its shaped lines
        struct Piece
        {
            double x;
            double width;
            Qt::Alignment align;
            QString plain;
            std::shared_ptr<QTextLayout> layout;
        };
        std::vector<Piece> m_pieces;
        const Metrics *m_metrics = nullptr;
        Insets m_pad;
        double m_height = 0;
        qsizetype m_lines = 1;
    };
    Laid lay(const QList<Cell> &cells, const QFont &font, Insets pad = {}) const;
    // starts a new page unless the row fits, then draws it
    void draw(const Laid &row);

    double rowHeight(const QList<Cell> &cells, const QFont &font, Insets pad = {}) const
    {
        return lay(cells, font, pad).height();
    }
    void row(const QList<Cell> &cells, const QFont &font, Insets pad = {}) { draw(lay(cells, font, pad)); }
    void text(const QString &text, const QFont &font, Qt::Alignment align, Insets pad = {});
    static double ruleHeight(Insets pad, double thickness = 1) { return pad.top + thickness + pad.bottom; }
    // length <= 0: across the width inside the insets; otherwise centred
    void rule(Insets pad, double length = 0, double thickness = 1);

    // Column titles and a rule, the rows, a closing rule; every further page
    // opens with the titles and their rule. The last row keeps `tail` more
    // points on its page, for what must follow the table there. Each row's
    // cells are asked for once, in order.
    void table(const QList<Cell> &titles, const QFont &font, qsizetype rows,
               const std::function<QList<Cell>(qsizetype)> &rowCells, double tail = 0);
    static constexpr Insets kBlock{16, 4, 16, 4};

private:
    struct Metrics
    {
        QFont font;
        QFontMetricsF fm;
        double ascent;
        double lineHeight;
        std::array<double, 256> latin1; // advance of each Latin-1 character, points
    };
    const Metrics &metrics(const QFont &font) const;
    QList<double> cellWidths(const QList<Cell> &cells, double width) const;
    bool surelyFits(const QString &text, const Metrics &m, double width) const;

    QPagedPaintDevice &m_device;
    QPainter &m_painter;
    double m_scale;  // device units per point
    double m_width;  // points
    double m_height; // points
    double m_y = 0;
    int m_pages = 1;
    double m_bodyStart = 0; // where a page's own content begins
    bool m_inPageStart = false;
    mutable std::deque<Metrics> m_metrics; // stable references: rows nest through onNewPage
};

} // namespace output
