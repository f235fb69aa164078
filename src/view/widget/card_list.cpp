#include "view/widget/card_list.h"
#include "config/theme.h"
#include "core/row_list.h"
#include "view/widget/card_list_accessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <algorithm>
#include <limits>
#include <utility>

CardListView::CardListView(QWidget *parent) : QAbstractItemView(parent)
{
    // the view paints every pixel of its viewport, so its ancestors need not
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // the view holds no selection of its own: its owner's row is shown
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::StrongFocus);
    static const bool accessible = [] {
        QAccessible::installFactory(cardListAccessible);
        return true;
    }();
    Q_UNUSED(accessible);
}

void CardListView::announce(QAccessible::Event what, int row)
{
    // only a reader that listens is told (row -1: nothing to tell)
    if (row < 0 || !QAccessible::isActive())
        return;
    QAccessibleEvent event(this, what);
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

void CardListView::updateRow(int row)
{
    if (row >= 0 && row < rows())
        viewport()->update(visualRect(model()->index(row, 0, rootIndex())));
}

void CardListView::setSelectedRow(int row)
{
    if (row < 0 || row >= rows())
        row = -1;
    if (row == m_selected)
        return;
    const int old = m_selected;
    m_selected = row;
    // a reload keeps the keyboard's place at the selected card, without scrolling
    const bool follow = std::exchange(m_followSelection, false);
    if (row >= 0 && (follow || !currentIndex().isValid()))
        setCurrentQuietly(row);
    updateRow(old);
    updateRow(row);
    announce(QAccessible::SelectionRemove, old);
    announce(QAccessible::Selection, row);
}

void CardListView::setCurrentQuietly(int row, bool said)
{
    if (!selectionModel() || row < 0 || row >= rows())
        return;
    const bool scrolls = hasAutoScroll();
    setAutoScroll(false);
    m_silent = !said;
    selectionModel()->setCurrentIndex(model()->index(row, 0, rootIndex()), QItemSelectionModel::NoUpdate);
    m_silent = false;
    setAutoScroll(scrolls);
}

int CardListView::ensureCurrent(bool said)
{
    if (!currentIndex().isValid() && rows() > 0)
        setCurrentQuietly(m_selected >= 0 ? m_selected : 0, said);
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void CardListView::announceCurrentLater()
{
    if (m_announcing || !QAccessible::isActive())
        return;
    m_announcing = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_announcing = false;
            if (hasFocus())
                announce(QAccessible::Focus, currentIndex().row());
        },
        Qt::QueuedConnection);
}

void CardListView::setKeyboardMark(bool on)
{
    if (on == m_keyboard)
        return;
    m_keyboard = on;
    updateRow(currentIndex().row());
}

void CardListView::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex current = currentIndex();
    const int row = current.isValid() ? current.row() : -1;
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    auto ask = [&](void (CardListView::*signal)(int)) {
        event->accept();
        setKeyboardMark(true);
        if (row < 0) {
            // no card was current: one becomes so, framed and said, and the next key acts on it
            if (ensureCurrent() >= 0)
                scrollTo(currentIndex());
            return;
        }
        scrollTo(current);
        emit(this->*signal)(row);
    };
    if (mods == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_Select:
            return ask(&CardListView::chosen);
        case Qt::Key_F2:
            return ask(&CardListView::editRequested);
        case Qt::Key_Delete:
            return ask(&CardListView::deleteRequested);
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            setKeyboardMark(true);
            break;
        default:
            break;
        }
    } else if (mods == Qt::ControlModifier && event->key() == Qt::Key_P) {
        return ask(&CardListView::printRequested);
    }
    QAbstractItemView::keyPressEvent(event);
}

void CardListView::focusInEvent(QFocusEvent *event)
{
    // the mark shows where the keyboard brought the focus, not a click
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
        m_keyboard = true;
    if (reason != Qt::MouseFocusReason)
        ensureCurrent(false);
    QAbstractItemView::focusInEvent(event);
    updateRow(currentIndex().row());
    // the widget's own Focus event comes after this one: the card's is sent behind it
    announceCurrentLater();
}

void CardListView::focusOutEvent(QFocusEvent *event)
{
    QAbstractItemView::focusOutEvent(event);
    updateRow(currentIndex().row());
}

void CardListView::mousePressEvent(QMouseEvent *event)
{
    setKeyboardMark(false);
    QAbstractItemView::mousePressEvent(event);
}

void CardListView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QAbstractItemView::currentChanged(current, previous);
    updateRow(previous.row());
    if (hasFocus() && !m_silent)
        announce(QAccessible::Focus, current.row());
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
    m_selected = -1; // the owner tells the selection in the new rows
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
    // with no current card, any move starts at the first
    if (!current.isValid())
        return model()->index(cursorAction == MoveEnd ? n - 1 : 0, 0, rootIndex());
    const int page = std::max(1, viewport()->height() / rowHeight());
    int row = current.row();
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
    const int current = hasFocus() ? currentIndex().row() : -1;
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model()->index(row, 0, rootIndex());
        option.rect = QRect(0, row * h - offset, viewport()->width(), h);
        option.state = state;
        if (row == m_selected)
            option.state |= QStyle::State_Selected;
        if (row == current)
            option.state |= QStyle::State_HasFocus;
        if (QAbstractItemDelegate *d = itemDelegateForIndex(index))
            d->paint(&painter, option, index);
        if (row == current && m_keyboard) {
            // the keyboard's place: a blue frame just inside the row, round every card's kind
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            paintCardEdge(&painter, QRectF(option.rect).adjusted(3, 2, -3, -2), 9, palette::primary, 2);
            painter.restore();
        }
    }
}

void CardListView::resizeEvent(QResizeEvent *event)
{
    QAbstractItemView::resizeEvent(event);
    updateGeometries();
}

void CardListView::setModel(QAbstractItemModel *model)
{
    for (const QMetaObject::Connection &c : std::as_const(m_resets))
        disconnect(c);
    m_resets.clear();
    QAbstractItemView::setModel(model);
    if (!model)
        return;
    // The current card survives new rows, found again by its identity; gone
    // (deleted, say), the card that followed it, else its place; the selected
    // card, found again by its owner, takes it back. It is put back once the
    // selection model has forgotten it, which it does after the view's own
    // reset.
    m_resets << connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        m_place = currentIndex().row();
        m_followSelection = m_place >= 0 && m_place == m_selected;
        for (int i = 0; i < 2; ++i) {
            const QModelIndex at =
                m_place >= 0 ? this->model()->index(m_place + i, 0, rootIndex()) : QModelIndex();
            m_placeIds[i] = at.isValid() ? at.data(IdentityRole) : QVariant();
        }
    });
    m_resets << connect(model, &QAbstractItemModel::modelReset, this, [this] {
        const int place = std::exchange(m_place, -1);
        QVariant ids[2];
        std::swap(ids, m_placeIds);
        if (place < 0 || rows() == 0)
            return;
        const QModelIndex near = this->model()->index(std::min(place, rows() - 1), 0, rootIndex());
        for (const QVariant &id : ids) {
            if (!id.isValid())
                continue;
            const QModelIndexList found =
                this->model()->match(near, IdentityRole, id, 1, Qt::MatchExactly | Qt::MatchWrap);
            if (!found.isEmpty()) {
                setCurrentQuietly(found.first().row());
                return;
            }
        }
        setCurrentQuietly(near.row());
    });
}

void CardListView::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
    scheduleDelayedItemsLayout();
    rowsMoved();
}

void CardListView::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
    scheduleDelayedItemsLayout();
    rowsMoved();
}

void CardListView::rowsMoved()
{
    // the selection was a place among the old rows: its owner tells it again
    m_selected = -1;
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&event);
    }
}

QVariant cardIdentity(const Row &row)
{
    const RowList::Identity id = RowList::identity(row);
    if (id.isEmpty())
        return {};
    return QStringList{id.number, id.id};
}

QModelIndexList matchCard(const QAbstractItemModel &model, const Rows &rows, const QModelIndex &start,
                          const QVariant &identity)
{
    const qsizetype n = rows.size();
    const QStringList parts = identity.toStringList();
    const RowList::Identity wanted{parts.value(0), parts.value(1)};
    if (n == 0 || wanted.isEmpty())
        return {};
    const qsizetype from = std::clamp<qsizetype>(start.isValid() ? start.row() : 0, 0, n - 1);
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype row = (from + i) % n;
        if (RowList::matches(rows.at(row), wanted))
            return {model.index(int(row), 0)};
    }
    return {};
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
