#include "view/widget/cells.h"
#include "config/theme.h"
#include "view/common/accessible.h"

#include <QAccessibleWidget>

#include <QPainter>
#include <QPainterPath>

QList<QRect> splitCells(const QRect &rect, const QList<int> &stretch, int padding)
{
    QList<QRect> out;
    int total = 0;
    for (int s : stretch)
        total += s;
    if (total <= 0)
        return out;
    const QRect inner = rect.adjusted(padding, 0, -padding, 0);
    int x = inner.left();
    int acc = 0;
    for (int s : stretch) {
        acc += s;
        const int next = inner.left() + inner.width() * acc / total;
        out.append(QRect(x, rect.top(), next - x, rect.height()));
        x = next;
    }
    return out;
}

void paintCells(QPainter *p, const QRect &rect, const QStringList &texts, const QList<int> &stretch,
                const QColor &color)
{
    const QList<QRect> cells = splitCells(rect, stretch);
    p->setPen(color);
    const QFontMetrics fm(p->font());
    for (int i = 0; i < cells.size() && i < texts.size(); ++i) {
        const QRect r = cells[i].adjusted(2, 0, -4, 0);
        p->drawText(r, Qt::AlignVCenter | Qt::AlignLeft, fm.elidedText(texts[i], Qt::ElideRight, r.width()));
    }
}

CellsHeader::CellsHeader(QStringList titles, QList<int> stretch, QWidget *parent)
    : QWidget(parent), m_titles(std::move(titles)), m_stretch(std::move(stretch))
{
    setFixedHeight(40);
}

void CellsHeader::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QFont f = font();
    f.setWeight(QFont::DemiBold);
    p.setFont(f);
    paintCells(&p, rect(), m_titles, m_stretch, palette::text);
    p.setPen(palette::grey);
    p.drawLine(rect().bottomLeft(), rect().bottomRight());
}

namespace {
// A reader hears a cell as its column's name and its value: "Total: Rp 50.000",
// "Keterangan: kosong".
class CellLabelAccessible : public QAccessibleWidget
{
public:
    explicit CellLabelAccessible(CellLabel *cell) : QAccessibleWidget(cell, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const auto *cell = static_cast<const CellLabel *>(widget());
        const QString value = saidValue(cell->text());
        return cell->accessibleName().isEmpty() ? value
                                                : cell->accessibleName() + QStringLiteral(": ") + value;
    }
};

QAccessibleInterface *cellLabelAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("CellLabel") && object && object->isWidgetType())
        return new CellLabelAccessible(static_cast<CellLabel *>(object));
    return nullptr;
}
} // namespace

CellLabel::CellLabel(QWidget *parent) : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(cellLabelAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void CellLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
}

QSize CellLabel::sizeHint() const
{
    return {40, fontMetrics().height() + 18};
}

void CellLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(palette::text);
    const QRect r = rect().adjusted(2, 0, -2, 0);
    p.drawText(r, Qt::AlignVCenter | Qt::AlignLeft,
               fontMetrics().elidedText(m_text, Qt::ElideRight, r.width()));
}

void paintPanel(QWidget *w, int radius)
{
    QPainter p(w);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(w->rect(), radius, radius);
    p.fillPath(path, Qt::white);
}
