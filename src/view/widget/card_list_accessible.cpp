#include "view/widget/card_list_accessible.h"
#include "view/widget/card_list.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWindow>

namespace {

class CardListAccessible;

// One card: a list item, made when a reader asks for it.
class CardAccessible : public QAccessibleInterface,
                       public QAccessibleTableCellInterface,
                       public QAccessibleActionInterface
{
public:
    CardAccessible(CardListView *view, int row) : m_view(view), m_row(row) {}

    int row() const { return m_row; }
    QModelIndex index() const
    {
        return m_view && m_view->model() ? m_view->model()->index(m_row, 0, m_view->rootIndex())
                                         : QModelIndex();
    }

    bool isValid() const override { return m_view && m_row >= 0 && m_row < m_view->rowCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return m_view && m_view->window() ? m_view->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_view); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        const QModelIndex i = index();
        switch (t) {
        case QAccessible::Name: {
            const QString name = i.data(Qt::AccessibleTextRole).toString();
            return name.isEmpty() ? i.data(Qt::DisplayRole).toString() : name;
        }
        case QAccessible::Description:
            return i.data(Qt::AccessibleDescriptionRole).toString();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = m_view->visualRect(index());
        return r.translated(m_view->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.focusable = true;
        s.selected = m_view->selectedRow() == m_row;
        const bool current = m_view->currentIndex().row() == m_row;
        s.active = current;
        s.focused = current && m_view->hasFocus();
        if (!m_view->visualRect(index()).intersects(m_view->viewport()->rect()))
            s.offscreen = true;
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    // as a cell of a one-column table
    bool isSelected() const override { return isValid() && m_view->selectedRow() == m_row; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

    // press chooses the card, as Enter does; setFocus makes it current
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString &name) override
    {
        if (!isValid())
            return;
        if (name == pressAction()) {
            emit m_view->chosen(m_row);
        } else if (name == setFocusAction()) {
            m_view->setFocus(Qt::OtherFocusReason);
            m_view->setCurrentIndex(index());
        }
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name == pressAction())
            return {QStringLiteral("Return")};
        return {};
    }

private:
    QPointer<CardListView> m_view;
    int m_row;
};

// The view: a list, and a one-column table so that a reader can select.
class CardListAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit CardListAccessible(CardListView *view) : QAccessibleWidget(view, QAccessible::List) {}
    ~CardListAccessible() override { forgetItems(); }

    CardListView *view() const { return static_cast<CardListView *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    int childCount() const override { return view()->rowCount(); }
    QAccessibleInterface *child(int index) const override { return item(index); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || child->role() != QAccessible::ListItem)
            return -1;
        auto *cell = const_cast<QAccessibleInterface *>(child)->tableCellInterface();
        if (!cell)
            return -1;
        const int row = cell->rowIndex();
        const auto it = m_items.constFind(row);
        return it != m_items.constEnd() && QAccessible::accessibleInterface(*it) == child ? row : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint p = view()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex i = view()->indexAt(p);
        return i.isValid() ? item(i.row()) : nullptr;
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        return column == 0 ? item(row) : nullptr;
    }
    int selectedCellCount() const override { return view()->selectedRow() >= 0 ? 1 : 0; }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QAccessibleInterface *i = item(view()->selectedRow());
        return i ? QList<QAccessibleInterface *>{i} : QList<QAccessibleInterface *>{};
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return selectedCellCount(); }
    int columnCount() const override { return 1; }
    int rowCount() const override { return view()->rowCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override
    {
        const int row = view()->selectedRow();
        return row >= 0 ? QList<int>{row} : QList<int>{};
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override { return row >= 0 && view()->selectedRow() == row; }
    // a reader's selection is the user's choice, as Enter is; the owner selects
    bool selectRow(int row) override
    {
        if (row < 0 || row >= view()->rowCount())
            return false;
        emit view()->chosen(row);
        return true;
    }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override { forgetItems(); }

private:
    QAccessibleInterface *item(int row) const
    {
        if (row < 0 || row >= view()->rowCount())
            return nullptr;
        const auto it = m_items.constFind(row);
        if (it != m_items.constEnd())
            return QAccessible::accessibleInterface(*it);
        auto *card = new CardAccessible(view(), row);
        m_items.insert(row, QAccessible::registerAccessibleInterface(card));
        return card;
    }
    // the items made so far go with the rows they named
    void forgetItems()
    {
        for (QAccessible::Id id : std::as_const(m_items))
            QAccessible::deleteAccessibleInterface(id);
        m_items.clear();
    }
    mutable QHash<int, QAccessible::Id> m_items;
};

} // namespace

QAccessibleInterface *cardListAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("CardListView") && object && object->isWidgetType())
        if (auto *view = qobject_cast<CardListView *>(object))
            return new CardListAccessible(view);
    return nullptr;
}
