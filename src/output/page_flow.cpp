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

// Shaping a text costs more than anything else in a table, so each cell is
// shaped once: a left-aligned text that surely fits by the sum of its
// characters' advances (kerning moves a line by far less than the margin
// allowed here) is drawn as it stands; any other is laid out in lines once,
// and those lines are measured and drawn.
bool PageFlow::surelyFits(const QString &text, const Metrics &m, double width) const
{
    double sum = 0;
    for (const QChar c : text) {
        if (c.unicode() > 255)
            return false;
        sum += m.latin1[c.unicode()];
    }
    return sum + 1.0 <= width;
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

PageFlow::Laid PageFlow::lay(const QList<Cell> &cells, const QFont &font, Insets pad) const
{
    const Metrics &m = metrics(font);
    const QList<double> widths = cellWidths(cells, m_width - pad.left - pad.right);
    Laid out;
    out.m_metrics = &m;
    out.m_pad = pad;
    out.m_pieces.reserve(cells.size());
    double x = pad.left;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const Cell &cell = cells.at(i);
        const double width = widths.at(i);
        Laid::Piece piece{x, width, cell.align, QString(), nullptr};
        x += width;
        if (cell.text.isEmpty())
            continue;
        const bool aligned = cell.align & (Qt::AlignRight | Qt::AlignHCenter);
        if (!aligned && !cell.text.contains(u'\n') && surelyFits(cell.text, m, width)) {
            piece.plain = cell.text;
        } else {
            QString flat = cell.text;
            flat.replace(u'\n', QChar::LineSeparator);
            auto layout = std::make_shared<QTextLayout>(flat, m.font, &m_device);
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout->setTextOption(option);
            layout->setCacheEnabled(true); // keeps the shaped glyphs for drawing
            layout->beginLayout();
            for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine())
                line.setLineWidth(width * m_scale);
            layout->endLayout();
            out.m_lines = std::max<qsizetype>(out.m_lines, layout->lineCount());
            piece.layout = std::move(layout);
        }
        out.m_pieces.push_back(std::move(piece));
    }
    out.m_height = pad.top + out.m_lines * m.lineHeight + pad.bottom;
    return out;
}

void PageFlow::draw(const Laid &row)
{
    const Metrics &m = *row.m_metrics;
    ensure(row.m_height);

    m_painter.setFont(m.font);
    const double top = m_y + row.m_pad.top;
    for (const Laid::Piece &piece : row.m_pieces) {
        double baseline = top + m.ascent;
        if (!piece.layout) {
            m_painter.drawText(QPointF(piece.x * m_scale, baseline * m_scale), piece.plain);
            continue;
        }
        for (int i = 0; i < piece.layout->lineCount(); ++i) {
            const QTextLine line = piece.layout->lineAt(i);
            double dx = 0;
            if (piece.align & (Qt::AlignRight | Qt::AlignHCenter)) {
                // the text's own width, without the blanks the line ends with
                const double free = piece.width - line.naturalTextWidth() / m_scale;
                dx = (piece.align & Qt::AlignRight) ? free : free / 2;
            }
            // every line on the row's baselines, whatever fonts filled it in
            line.draw(&m_painter, QPointF((piece.x + dx) * m_scale, baseline * m_scale - line.ascent()));
            baseline += m.lineHeight;
        }
    }
    m_y = top + row.m_lines * m.lineHeight + row.m_pad.bottom;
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
        const Laid laid = lay(rowCells(r), font, sides);
        if (r == rows - 1)
            ensure(laid.height() + kBlock.bottom + ruleHeight(kBlock) + tail);
        draw(laid);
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
