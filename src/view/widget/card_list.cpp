#include "view/widget/card_list.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <algorithm>
#include <limits>

CardListView::CardListView(QWidget *parent) : QAbstractItemView(parent)
{
    // the view paints every pixel of its viewport, so its ancestors need not
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

int CardListView::rows() const
{
    return model() ? model()->rowCount(rootIndex()) : 0;
}

int CardListView::rowHeight() const
{
    if (m_rowHeight <= 0 && rows() > 0) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const QModelIndex first = model()->index(0, 0, rootIndex());
        if (QAbstractItemDelegate *d = itemDelegateForIndex(first))
            m_rowHeight = d->sizeHint(option, first).height();
    }
    return std::max(1, m_rowHeight);
}

int CardListView::verticalOffset() const
{
    return verticalScrollBar()->value();
}

QRect CardListView::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != 0)
        return {};
    const int h = rowHeight();
    return {0, index.row() * h - verticalOffset(), viewport()->width(), h};
}

QModelIndex CardListView::indexAt(const QPoint &point) const
{
    if (point.x() < 0 || point.x() >= viewport()->width())
        return {};
    const qint64 y = qint64(point.y()) + verticalOffset();
    if (y < 0)
        return {};
    const qint64 row = y / rowHeight();
    if (row >= rows())
        return {};
    return model()->index(int(row), 0, rootIndex());
}

void CardListView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    const QRect r = visualRect(index);
    if (r.isEmpty())
        return;
    QScrollBar *bar = verticalScrollBar();
    const int top = r.top() + verticalOffset();
    const int height = viewport()->height();
    switch (hint) {
    case PositionAtTop:
        bar->setValue(top);
        break;
    case PositionAtBottom:
        bar->setValue(top + r.height() - height);
        break;
    case PositionAtCenter:
        bar->setValue(top - (height - r.height()) / 2);
        break;
    case EnsureVisible:
        if (r.top() < 0)
            bar->setValue(top);
        else if (r.bottom() >= height)
            bar->setValue(top + r.height() - height);
        break;
    }
}

void CardListView::reset()
{
    QAbstractItemView::reset();
    m_rowHeight = 0;
    // laid out at once, not a turn later: the next frame shows the new rows,
    // and is the only one they cost
    executeDelayedItemsLayout();
}

QModelIndex CardListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    const int n = rows();
    if (n == 0)
        return {};
    const QModelIndex current = currentIndex();
    const int page = std::max(1, viewport()->height() / rowHeight());
    int row = current.isValid() ? current.row() : 0;
    switch (cursorAction) {
    case MoveUp:
    case MovePrevious:
        --row;
        break;
    case MoveDown:
    case MoveNext:
        ++row;
        break;
    case MovePageUp:
        row -= page;
        break;
    case MovePageDown:
        row += page;
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = n - 1;
        break;
    default:
        break;
    }
    return model()->index(std::clamp(row, 0, n - 1), 0, rootIndex());
}

void CardListView::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    if (!selectionModel())
        return;
    const QModelIndex top = indexAt(rect.topLeft());
    const QModelIndex bottom = indexAt(rect.bottomLeft());
    if (!top.isValid())
        return;
    selectionModel()->select(QItemSelection(top, bottom.isValid() ? bottom : top), command);
}

QRegion CardListView::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region;
    for (const QItemSelectionRange &range : selection) {
        if (range.parent() != rootIndex())
            continue;
        const QRect top = visualRect(model()->index(range.top(), 0, rootIndex()));
        const QRect bottom = visualRect(model()->index(range.bottom(), 0, rootIndex()));
        region += QRect(top.topLeft(), bottom.bottomRight()).intersected(viewport()->rect());
    }
    return region;
}

void CardListView::updateGeometries()
{
    const int h = rowHeight();
    const qint64 content = qint64(rows()) * h;
    QScrollBar *bar = verticalScrollBar();
    bar->setSingleStep(h);
    bar->setPageStep(viewport()->height());
    bar->setRange(
        0, int(std::clamp<qint64>(content - viewport()->height(), 0, std::numeric_limits<int>::max())));
    QAbstractItemView::updateGeometries();
}

void CardListView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QRect area = event->rect();
    painter.fillRect(area, Qt::white);
    const int n = rows();
    if (n == 0)
        return;
    const int h = rowHeight();
    const int offset = verticalOffset();
    const int first = std::max(0, (area.top() + offset) / h);
    const int last = std::min(n - 1, (area.bottom() + offset) / h);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State state = option.state;
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model()->index(row, 0, rootIndex());
        option.rect = QRect(0, row * h - offset, viewport()->width(), h);
        option.state = state;
        if (QAbstractItemDelegate *d = itemDelegateForIndex(index))
            d->paint(&painter, option, index);
    }
}

void CardListView::resizeEvent(QResizeEvent *event)
{
    QAbstractItemView::resizeEvent(event);
    updateGeometries();
}

void CardListView::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
    scheduleDelayedItemsLayout();
}

void CardListView::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
    scheduleDelayedItemsLayout();
}

void paintCardEdge(QPainter *painter, const QRectF &outline, qreal radius, const QColor &color, qreal width)
{
    const qreal half = width / 2;
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addRoundedRect(outline.adjusted(-half, -half, half, half), radius + half, radius + half);
    ring.addRoundedRect(outline.adjusted(half, half, -half, -half), std::max<qreal>(0, radius - half),
                        std::max<qreal>(0, radius - half));
    painter->fillPath(ring, color);
}
