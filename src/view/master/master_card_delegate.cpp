#include "view/master/master_card_delegate.h"
#include "config/theme.h"
#include "view/master/master_icons.h"
#include "view/master/master_list_model.h"
#include "view/widget/card_list.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>
#include <numeric>

namespace {
constexpr int kPad = 12;
}

QList<QRect> masterColumns(const QRect &area, const QList<int> &weights)
{
    QList<QRect> cols;
    const int sum = std::accumulate(weights.begin(), weights.end(), 0);
    if (sum <= 0)
        return cols;
    int acc = 0;
    for (int w : weights) {
        const int x0 = area.left() + area.width() * acc / sum;
        acc += w;
        const int x1 = area.left() + area.width() * acc / sum;
        cols.append(QRect(x0, area.top(), x1 - x0, area.height()));
    }
    return cols;
}

MasterCardDelegate::MasterCardDelegate(QList<int> weights, QObject *parent)
    : QStyledItemDelegate(parent), m_weights(std::move(weights)), m_edit(master_icons::edit()),
      m_delete(master_icons::remove())
{
}

QRect MasterCardDelegate::cardRect(const QRect &itemRect)
{
    return itemRect.adjusted(8, 4, -8, -4);
}

QRect MasterCardDelegate::iconRect(const QRect &itemRect, Icon icon) const
{
    const QList<QRect> cols = masterColumns(cardRect(itemRect).adjusted(kPad, 0, -kPad, 0), m_weights);
    if (cols.isEmpty() || icon == Icon::None)
        return {};
    const QRect actions = cols.last();
    const int half = actions.width() / 2;
    const QRect part = icon == Icon::Edit ? QRect(actions.left(), actions.top(), half, actions.height())
                                          : QRect(actions.left() + half, actions.top(),
                                                  actions.width() - half, actions.height());
    QRect r(0, 0, kIconSize, kIconSize);
    r.moveCenter(part.center());
    return r;
}

MasterCardDelegate::Icon MasterCardDelegate::iconAt(const QRect &itemRect, const QPoint &pos) const
{
    // a little slack around the 25 x 25 image
    if (iconRect(itemRect, Icon::Edit).adjusted(-4, -4, 4, 4).contains(pos))
        return Icon::Edit;
    if (iconRect(itemRect, Icon::Delete).adjusted(-4, -4, 4, 4).contains(pos))
        return Icon::Delete;
    return Icon::None;
}

void MasterCardDelegate::clearHover()
{
    if (m_hoverIcon == Icon::None)
        return;
    m_hoverIcon = Icon::None;
    m_hoverRow = -1;
    if (auto *view = qobject_cast<QAbstractItemView *>(parent()))
        view->viewport()->update();
}

QSize MasterCardDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // the list gives each card its full width; a width taken from the view
    // before its scroll bar showed would run the cards under it
    return {400, kCardHeight};
}

void MasterCardDelegate::paint(QPainter *p, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    auto *model = qobject_cast<const MasterRowsModel *>(index.model());
    if (!model)
        return;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QRect card = cardRect(option.rect);
    // the face is the view's own white
    // the selected card is edged in green, as a register's is
    const bool selected = option.state & QStyle::State_Selected;
    paintCardEdge(p, QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 6,
                  selected ? palette::green : QColor(0xE0, 0xE0, 0xE0), selected ? 2 : 1);

    const QList<QRect> cols = masterColumns(card.adjusted(kPad, 0, -kPad, 0), m_weights);
    p->setPen(palette::text);
    p->setFont(option.font);
    const QFontMetrics fm(option.font);
    const int row = index.row();
    auto drawCell = [&](const QRect &r, const QString &text) {
        const QRect inner = r.adjusted(0, 0, -6, 0);
        p->drawText(inner, Qt::AlignVCenter | Qt::AlignLeft,
                    fm.elidedText(text, Qt::ElideRight, inner.width()));
    };
    drawCell(cols.at(0), model->numberText(row));
    for (int c = 0; c < model->columnCount() && c + 1 < cols.size() - 1; ++c)
        drawCell(cols.at(c + 1), model->cellText(row, c));

    auto drawIcon = [&](Icon which, const QIcon &icon) {
        QRect r = iconRect(option.rect, which);
        if (row == m_hoverRow && which == m_hoverIcon) {
            const QPoint c = r.center();
            r.setSize(r.size() * 1.1);
            r.moveCenter(c);
        }
        icon.paint(p, r);
    };
    drawIcon(Icon::Edit, m_edit);
    drawIcon(Icon::Delete, m_delete);
    // the thin rule between the two icons
    const QRect actions = cols.last();
    const int mid = actions.left() + actions.width() / 2;
    p->setPen(QPen(palette::grey, 1));
    p->drawLine(mid, card.center().y() - 12, mid, card.center().y() + 12);
    p->restore();
}

bool MasterCardDelegate::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                                     const QModelIndex &index)
{
    if (event->type() == QEvent::MouseMove) {
        const auto *me = static_cast<QMouseEvent *>(event);
        const Icon icon = iconAt(option.rect, me->position().toPoint());
        if (icon != m_hoverIcon || index.row() != m_hoverRow) {
            m_hoverIcon = icon;
            m_hoverRow = icon == Icon::None ? -1 : index.row();
            if (auto *view = qobject_cast<QAbstractItemView *>(parent()))
                view->viewport()->update();
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() != Qt::LeftButton)
            return false;
        switch (iconAt(option.rect, me->position().toPoint())) {
        case Icon::Edit:
            emit editClicked(index.row());
            return true;
        case Icon::Delete:
            emit deleteClicked(index.row());
            return true;
        case Icon::None:
            emit cardClicked(index.row());
            return false;
        }
    }
    return false;
}
