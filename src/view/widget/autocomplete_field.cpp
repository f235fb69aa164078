#include "view/widget/autocomplete_field.h"
#include "config/theme.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {
// paints a suggestion's cells side by side, by stretch, over a thin divider
class CellsDelegate : public QStyledItemDelegate
{
public:
    CellsDelegate(QList<int> stretch, QObject *parent)
        : QStyledItemDelegate(parent), m_stretch(std::move(stretch))
    {
    }
    void paint(QPainter *p, const QStyleOptionViewItem &opt, const QModelIndex &idx) const override
    {
        p->save();
        const bool sel = opt.state & QStyle::State_Selected;
        p->fillRect(opt.rect, sel ? palette::lightBlue : QColor(Qt::white));
        const QStringList cells = idx.data(Qt::UserRole).toStringList();
        int total = 0;
        for (int i = 0; i < cells.size(); ++i)
            total += i < m_stretch.size() ? m_stretch[i] : 1;
        int x = opt.rect.left() + 8;
        const int w = opt.rect.width() - 16;
        p->setPen(palette::text);
        for (int i = 0; i < cells.size(); ++i) {
            const int s = i < m_stretch.size() ? m_stretch[i] : 1;
            const int cw = total ? w * s / total : w;
            p->drawText(QRect(x, opt.rect.top(), cw - 4, opt.rect.height()), Qt::AlignVCenter | Qt::AlignLeft,
                        opt.fontMetrics.elidedText(cells[i], Qt::ElideRight, cw - 4));
            x += cw;
        }
        p->setPen(palette::grey);
        p->drawLine(opt.rect.bottomLeft(), opt.rect.bottomRight());
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem &opt, const QModelIndex &) const override
    {
        return {100, opt.fontMetrics.height() + 16};
    }

private:
    QList<int> m_stretch;
};
} // namespace

AutocompleteField::AutocompleteField(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, [this] { refreshSuggestions(); });
}

// the popup lives on the window (to float over the form), so it goes with the field
AutocompleteField::~AutocompleteField()
{
    delete m_popup;
}

bool AutocompleteField::popupVisible() const
{
    return m_popup && m_popup->isVisible();
}

void AutocompleteField::refreshSuggestions()
{
    m_current.clear();
    if (hasFocus() && !text().isEmpty() && m_provider)
        m_current = m_provider(text());
    if (m_current.isEmpty())
        hidePopup();
    else
        showPopup();
}

void AutocompleteField::showPopup()
{
    QWidget *host = window();
    if (!m_popup) {
        m_popup = new QListWidget(host);
        m_popup->setObjectName(QStringLiteral("autocompletePopup"));
        m_popup->setFocusPolicy(Qt::NoFocus);
        m_popup->setItemDelegate(new CellsDelegate(m_stretch, m_popup));
        m_popup->setStyleSheet(
            QStringLiteral("QListWidget { border: 1px solid #BFBFBF; background: white; }"));
        connect(m_popup, &QListWidget::itemClicked, this,
                [this](QListWidgetItem *item) { pick(m_popup->row(item)); });
    }
    m_popup->clear();
    for (const Suggestion &s : std::as_const(m_current)) {
        auto *item = new QListWidgetItem(s.cells.join(QStringLiteral("  ")));
        item->setData(Qt::UserRole, s.cells);
        m_popup->addItem(item);
    }
    const int rowH = m_popup->sizeHintForRow(0) > 0 ? m_popup->sizeHintForRow(0) : 32;
    const QPoint at = mapTo(host, QPoint(0, height()));
    m_popup->setGeometry(at.x(), at.y(), width(), rowH * int(m_current.size()) + 4);
    m_popup->show();
    m_popup->raise();
}

void AutocompleteField::hidePopup()
{
    if (m_popup)
        m_popup->hide();
}

void AutocompleteField::pick(int n)
{
    if (n < 0 || n >= m_current.size())
        return;
    const Row row = m_current[n].row;
    m_current.clear();
    hidePopup();
    clear();
    clearFocus();
    emit picked(row);
}

void AutocompleteField::keyPressEvent(QKeyEvent *e)
{
    if (popupVisible()) {
        const int row = m_popup->currentRow();
        switch (e->key()) {
        case Qt::Key_Down:
            m_popup->setCurrentRow(qMin(row + 1, m_popup->count() - 1));
            return;
        case Qt::Key_Up:
            m_popup->setCurrentRow(qMax(row - 1, 0));
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (row >= 0) {
                pick(row);
                // the keyboard stays here for the next line (a tap lets the focus go)
                setFocus(Qt::OtherFocusReason);
            }
            return;
        case Qt::Key_Escape:
            hidePopup();
            return;
        default:
            break;
        }
    } else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        return; // Enter adds nothing
    }
    QLineEdit::keyPressEvent(e);
}

void AutocompleteField::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    refreshSuggestions();
}

void AutocompleteField::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    // a click on a suggestion takes no focus, so the popup may go at once
    hidePopup();
}
