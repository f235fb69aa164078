#include "output/page_flow.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace output {

QPageLayout a4Layout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(2, 2, 2, 2),
                       QPageLayout::Point);
}

QFont pdfFont(int pointSize, bool bold)
{
    QFont f(QStringLiteral("Helvetica"));
    f.setStyleHint(QFont::Helvetica);
    f.setPointSize(pointSize);
    f.setBold(bold);
    return f;
}

QList<Cell> tableCells(const QList<Column> &columns, const QStringList &texts)
{
    QList<Cell> cells;
    cells.reserve(columns.size());
    for (qsizetype i = 0; i < columns.size(); ++i)
        cells.append(
            Cell{i < texts.size() ? texts.at(i) : QString(), columns.at(i).weight, columns.at(i).align});
    return cells;
}

PageFlow::PageFlow(QPagedPaintDevice &device, QPainter &painter)
    : m_device(device), m_painter(painter), m_scale(device.logicalDpiY() / 72.0),
      m_width(device.width() / m_scale), m_height(device.height() / m_scale)
{
}

const PageFlow::Metrics &PageFlow::metrics(const QFont &font) const
{
    for (const Metrics &m : m_metrics)
        if (m.font == font)
            return m;
    const QFontMetricsF fm(font, &m_device);
    Metrics m{font, fm, fm.ascent() / m_scale, fm.height() / m_scale, {}};
    for (int c = 0; c < 256; ++c)
        m.latin1[c] = fm.horizontalAdvance(QChar(char16_t(c))) / m_scale;
    m_metrics.push_back(m);
    return m_metrics.back();
}

double PageFlow::advance(const QString &text, const Metrics &m) const
{
    return m.fm.horizontalAdvance(text) / m_scale;
}

// Measuring shapes the text as drawing does, which doubles the cost of a
// table; the sum of the characters' advances answers most cells at once.
// Kerning moves a line by far less than the margin allowed here.
bool PageFlow::surelyFits(const QString &text, const Metrics &m, double width) const
{
    double sum = 0;
    for (const QChar c : text) {
        if (c.unicode() > 255)
            return advance(text, m) <= width;
        sum += m.latin1[c.unicode()];
    }
    return sum + 1.0 <= width || advance(text, m) <= width;
}

QList<double> PageFlow::cellWidths(const QList<Cell> &cells, double width) const
{
    double fixed = 0, weights = 0;
    for (const Cell &c : cells) {
        if (c.fixed > 0)
            fixed += c.fixed;
        else
            weights += c.weight;
    }
    const double share = weights > 0 ? std::max(0.0, width - fixed) / weights : 0;
    QList<double> widths;
    widths.reserve(cells.size());
    for (const Cell &c : cells)
        widths.append(c.fixed > 0 ? c.fixed : c.weight * share);
    return widths;
}

QStringList PageFlow::lines(const QString &text, const Metrics &m, double width) const
{
    if (text.isEmpty())
        return {};
    if (!text.contains(u'\n') && surelyFits(text, m, width))
        return {text};
    QString flat = text;
    flat.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(flat, m.font, &m_device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList out;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width * m_scale);
        QString part = flat.mid(line.textStart(), line.textLength());
        while (!part.isEmpty() && (part.back().isSpace() || part.back() == QChar::LineSeparator))
            part.chop(1);
        out.append(part);
    }
    layout.endLayout();
    return out;
}

double PageFlow::rowHeight(const QList<Cell> &cells, const QFont &font, Insets pad) const
{
    const Metrics &m = metrics(font);
    const QList<double> widths = cellWidths(cells, m_width - pad.left - pad.right);
    qsizetype most = 1;
    for (qsizetype i = 0; i < cells.size(); ++i)
        most = std::max(most, lines(cells.at(i).text, m, widths.at(i)).size());
    return pad.top + most * m.lineHeight + pad.bottom;
}

void PageFlow::row(const QList<Cell> &cells, const QFont &font, Insets pad)
{
    const Metrics &m = metrics(font);
    const QList<double> widths = cellWidths(cells, m_width - pad.left - pad.right);
    QList<QStringList> texts;
    texts.reserve(cells.size());
    qsizetype most = 1;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        texts.append(lines(cells.at(i).text, m, widths.at(i)));
        most = std::max(most, texts.last().size());
    }
    ensure(pad.top + most * m.lineHeight + pad.bottom);

    m_painter.setFont(m.font);
    const double top = m_y + pad.top;
    double x = pad.left;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const Qt::Alignment align = cells.at(i).align;
        double baseline = top + m.ascent;
        for (const QString &line : texts.at(i)) {
            double dx = 0;
            if (align & (Qt::AlignRight | Qt::AlignHCenter)) {
                const double free = widths.at(i) - advance(line, m);
                dx = (align & Qt::AlignRight) ? free : free / 2;
            }
            m_painter.drawText(QPointF((x + dx) * m_scale, baseline * m_scale), line);
            baseline += m.lineHeight;
        }
        x += widths.at(i);
    }
    m_y = top + most * m.lineHeight + pad.bottom;
}

void PageFlow::text(const QString &text, const QFont &font, Qt::Alignment align, Insets pad)
{
    row({Cell{text, 1, align}}, font, pad);
}

void PageFlow::rule(Insets pad, double length, double thickness)
{
    ensure(ruleHeight(pad, thickness));
    const double span = m_width - pad.left - pad.right;
    const double len = length > 0 ? std::min(length, span) : span;
    const double x = pad.left + (span - len) / 2;
    m_painter.fillRect(QRectF(x * m_scale, (m_y + pad.top) * m_scale, len * m_scale, thickness * m_scale),
                       Qt::black);
    m_y += ruleHeight(pad, thickness);
}

void PageFlow::table(const QList<Cell> &titles, const QFont &font, qsizetype rows,
                     const std::function<QList<Cell>(qsizetype)> &rowCells, double tail)
{
    const Insets sides{kBlock.left, 0, kBlock.right, 0};
    auto columnTitles = [&] {
        row(titles, font, kBlock);
        rule(kBlock);
        skip(kBlock.top);
    };
    columnTitles();
    onNewPage = [&] {
        skip(16);
        columnTitles();
    };
    for (qsizetype r = 0; r < rows; ++r) {
        const QList<Cell> cells = rowCells(r);
        if (r == rows - 1)
            ensure(rowHeight(cells, font, sides) + kBlock.bottom + ruleHeight(kBlock) + tail);
        row(cells, font, sides);
    }
    skip(kBlock.bottom);
    rule(kBlock);
    onNewPage = nullptr;
}

void PageFlow::ensure(double height)
{
    // on a page that holds only its repeated titles, draw anyway: a taller
    // block would never fit on any page
    if (m_inPageStart || m_y <= m_bodyStart || m_y + height <= m_height)
        return;
    newPage();
}

void PageFlow::newPage()
{
    m_device.newPage();
    ++m_pages;
    m_y = 0;
    if (onNewPage) {
        m_inPageStart = true;
        onNewPage();
        m_inPageStart = false;
    }
    m_bodyStart = m_y;
}

} // namespace output
