#include "view/document/register_model.h"
#include "config/theme.h"
#include "model/document_kind.h"
#include "view/common/accessible.h"
#include "view/document/icons.h"
#include "view/widget/card_list.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

void RegisterModel::setRows(const Rows &rows)
{
    if (rows.size() == m_rows.size() && rows.constData() == m_rows.constData())
        return;
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

void RegisterModel::setSelected(int row)
{
    if (row == m_selected)
        return;
    const int old = m_selected;
    m_selected = row;
    for (int r : {old, row})
        if (r >= 0 && r < m_rows.size())
            emit dataChanged(index(r), index(r));
}

QVariant RegisterModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    if (role == RowRole)
        return QVariant::fromValue(m_rows.at(index.row()));
    if (role == Qt::DisplayRole)
        return rowText(m_rows.at(index.row()), QStringLiteral("NO_BUKTI"));
    if (role == Qt::AccessibleTextRole && m_describe)
        return m_describe(m_rows.at(index.row()));
    if (role == CardListView::IdentityRole)
        return cardIdentity(m_rows.at(index.row()));
    return {};
}

QModelIndexList RegisterModel::match(const QModelIndex &start, int role, const QVariant &value, int hits,
                                     Qt::MatchFlags flags) const
{
    if (role == CardListView::IdentityRole && hits == 1)
        return matchCard(*this, m_rows, start, value);
    return QAbstractListModel::match(start, role, value, hits, flags);
}

namespace {
constexpr int kCardHeight = 96;
constexpr int kEditWidth = 84;
constexpr int kDeleteWidth = 96;
constexpr int kIconWidth = 48;

const QIcon &icon(const char *name)
{
    static QHash<QByteArray, QIcon> cache;
    auto it = cache.find(name);
    if (it == cache.end())
        it = cache.insert(name, docIcon(QString::fromLatin1(name)));
    return *it;
}
} // namespace

CardDelegate::CardDelegate(RegisterLook look, std::function<bool(const Row &)> kept, QObject *parent)
    : QStyledItemDelegate(parent), m_look(std::move(look)), m_kept(std::move(kept))
{
    m_small = QApplication::font();
    m_small.setPixelSize(13);
    m_caption = m_small;
    m_big = m_small;
    m_big.setPixelSize(17);
    m_big.setWeight(QFont::DemiBold);
}

QString CardDelegate::dateText(const Row &row)
{
    const QDate d = document::rowDate(row.value(QStringLiteral("TGL")));
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : rowText(row, QStringLiteral("TGL"));
}

QString CardDelegate::accessibleText(const Row &row) const
{
    QStringList parts{rowText(row, QStringLiteral("NO_BUKTI")), dateText(row),
                      rowText(row, m_look.middleKey)};
    if (m_look.amount)
        parts << m_look.amountPrefix + m_look.amount(row);
    if (m_look.secondAmount)
        parts << m_look.secondPrefix + m_look.secondAmount(row);
    return saidTogether(parts);
}

CardDelegate::Geometry CardDelegate::geometry(const QRect &itemRect) const
{
    Geometry g;
    g.card = itemRect.adjusted(12, 6, -12, -6);
    const QRect inner = g.card.adjusted(16, 8, -8, -8);
    const int delW = m_look.deleteIconOnly ? kIconWidth : kDeleteWidth;
    int right = inner.right();
    g.remove = QRect(right - delW + 1, inner.top(), delW, inner.height());
    right -= delW;
    g.divider = QRect(right - 4, inner.top() + 8, 1, inner.height() - 16);
    right -= 9;
    if (m_manager) {
        g.edit = QRect(right - kEditWidth + 1, inner.top(), kEditWidth, inner.height());
        right -= kEditWidth;
    }
    const int width = right - inner.left();
    const int n = columnCount();
    int total = 0;
    for (int i = 0; i < n; ++i)
        total += i < m_look.stretch.size() ? m_look.stretch[i] : 1;
    int x = inner.left();
    for (int i = 0; i < n; ++i) {
        const int s = i < m_look.stretch.size() ? m_look.stretch[i] : 1;
        const int w = width * s / total;
        g.columns[i] = QRect(x, inner.top(), w - 8, inner.height());
        x += w;
    }
    return g;
}

CardDelegate::Part CardDelegate::hit(const QRect &itemRect, const QPoint &pos, const Row &row) const
{
    const Geometry g = geometry(itemRect);
    if (!g.card.contains(pos))
        return Part::None;
    if (!g.edit.isEmpty() && g.edit.contains(pos))
        return Part::Edit;
    // the posted mark is no button: a tap on it is a tap on the card
    if (g.remove.contains(pos))
        return m_kept && m_kept(row) ? Part::Card : Part::Delete;
    return Part::Card;
}

void CardDelegate::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const Row row = index.data(RegisterModel::RowRole).value<Row>();
    const auto *model = qobject_cast<const RegisterModel *>(index.model());
    const bool selected = model && model->selected() == index.row();
    const Geometry g = geometry(option.rect);

    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // the face is the view's own white
    paintCardEdge(p, QRectF(g.card).adjusted(0.5, 0.5, -0.5, -0.5), 8,
                  selected ? palette::green : palette::grey, selected ? 2 : 1);

    const int lineH = g.columns[0].height() / 2;
    auto drawLine = [&](const QRect &col, int line, const QString &caption, const QString &value,
                        int indent = 0) {
        QRect r(col.left() + indent, col.top() + line * lineH, col.width() - indent, lineH);
        p->setFont(m_small);
        p->setPen(palette::text);
        const int cw = caption.isEmpty() ? 0 : QFontMetrics(m_small).horizontalAdvance(caption);
        if (cw)
            p->drawText(r, Qt::AlignVCenter | Qt::AlignLeft, caption);
        p->setFont(m_big);
        const QRect vr = r.adjusted(cw, 0, 0, 0);
        p->drawText(vr, Qt::AlignVCenter | Qt::AlignLeft,
                    QFontMetrics(m_big).elidedText(value, Qt::ElideRight, vr.width()));
    };

    // date and number
    {
        QRect r(g.columns[0].left(), g.columns[0].top(), g.columns[0].width(), lineH);
        p->setFont(m_small);
        p->setPen(palette::text);
        p->drawText(r, Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Tanggal : ") + dateText(row));
        drawLine(g.columns[0], 1, QStringLiteral("No Bukti : "), rowText(row, QStringLiteral("NO_BUKTI")));
    }
    // who or what
    {
        const QRect c = g.columns[1];
        icon("ic_user").paint(p, QRect(c.left(), c.top() + (lineH - 16) / 2, 16, 16));
        p->setFont(m_small);
        p->setPen(palette::text);
        p->drawText(QRect(c.left() + 22, c.top(), c.width() - 22, lineH), Qt::AlignVCenter | Qt::AlignLeft,
                    m_look.middleCaption);
        drawLine(c, 1, QString(), rowText(row, m_look.middleKey));
    }
    // amount
    {
        const QRect c = g.columns[2];
        drawLine(QRect(c.left(), c.top() + lineH / 2, c.width(), c.height()), 0, m_look.amountPrefix,
                 m_look.amount ? m_look.amount(row) : QString());
    }
    if (m_look.secondAmount) {
        const QRect c = g.columns[3];
        drawLine(QRect(c.left(), c.top() + lineH / 2, c.width(), c.height()), 0, m_look.secondPrefix,
                 m_look.secondAmount(row));
    }
    // actions
    p->setFont(m_small);
    p->setPen(palette::text);
    if (!g.edit.isEmpty()) {
        const QRect ir(g.edit.left() + 8, g.edit.center().y() - 10, 20, 20);
        icon("ic_edit").paint(p, ir);
        p->drawText(g.edit.adjusted(34, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Edit"));
    }
    p->fillRect(g.divider, palette::grey);
    if (m_kept && m_kept(row)) {
        QRect ir(0, 0, 32, 32);
        ir.moveCenter(g.remove.center());
        const QIcon &mark = icon("ic_delivered");
        if (!mark.isNull()) {
            mark.paint(p, ir);
        } else {
            // the delivered mark drawn, where the image is not bundled
            p->setPen(Qt::NoPen);
            p->setBrush(palette::green);
            p->drawEllipse(ir.adjusted(4, 4, -4, -4));
            p->setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            const QPointF c = QRectF(ir).center();
            p->drawPolyline(QList<QPointF>{c + QPointF(-6, 0), c + QPointF(-2, 4), c + QPointF(6, -4)});
            p->setPen(palette::text);
        }
    } else if (m_look.deleteIconOnly) {
        QRect ir(0, 0, 24, 24);
        ir.moveCenter(g.remove.center());
        icon("ic_hapus").paint(p, ir);
    } else {
        const QRect ir(g.remove.left() + 8, g.remove.center().y() - 10, 20, 20);
        icon("ic_hapus").paint(p, ir);
        p->drawText(g.remove.adjusted(34, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                    QStringLiteral("Hapus"));
    }
    p->restore();
}

QSize CardDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return {600, kCardHeight};
}

bool CardDelegate::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                               const QModelIndex &index)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    auto *me = static_cast<QMouseEvent *>(event);
    if (me->button() != Qt::LeftButton)
        return false;
    const Row row = index.data(RegisterModel::RowRole).value<Row>();
    const Part part = hit(option.rect, me->position().toPoint(), row);
    if (part == Part::None)
        return false;
    emit tapped(index.row(), part);
    return true;
}
