#include "view/widget/card_list_accessible.h"
#include "view/widget/card_list.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <memory>

namespace {

// how many items of rows that went are deleted in one turn of the UI thread
constexpr qsizetype kDropsPerTurn = 2000;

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
//
// Its items are kept by row and read the row they stand for when asked: a
// selection or a change of a card's data keeps them (a reader hears the same
// object selected), and new rows (a reload, rows put in or taken out) give
// each kept item the texts of the row now at its place, so that a reload
// neither loses the reader's place nor costs a turn per item made. The items
// of rows past the new end go in pieces of kDropsPerTurn, one piece a turn.
class CardListAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit CardListAccessible(CardListView *view)
        : QAccessibleWidget(view, QAccessible::List), m_dropping(std::make_shared<QList<QAccessible::Id>>())
    {
    }
    ~CardListAccessible() override
    {
        // a closed list's items go as those of rows that went
        keepRows(0);
    }

    // named by its own accessible name, else by the screen it is on
    QString text(QAccessible::Text t) const override
    {
        QString s = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !s.isEmpty())
            return s;
        for (const QWidget *w = view()->parentWidget(); w; w = w->parentWidget())
            if (!w->accessibleName().isEmpty())
                return w->accessibleName();
        return s;
    }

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
        return row >= 0 && row < m_items.size() && m_items.at(row) &&
                       QAccessible::accessibleInterface(m_items.at(row)) == child
                   ? row
                   : -1;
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
    void modelChange(QAccessibleTableModelChangeEvent *event) override
    {
        // a card's data (its selection among them) keeps every item
        if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged)
            keepRows(view()->rowCount());
    }

private:
    QAccessibleInterface *item(int row) const
    {
        if (row < 0 || row >= view()->rowCount())
            return nullptr;
        if (row >= m_items.size())
            m_items.resize(row + 1, 0);
        if (QAccessible::Id id = m_items.at(row))
            return QAccessible::accessibleInterface(id);
        auto *card = new CardAccessible(view(), row);
        m_items[row] = QAccessible::registerAccessibleInterface(card);
        return card;
    }
    // the items of rows past `count` go, a piece a turn; they are invalid meanwhile
    void keepRows(qsizetype count)
    {
        if (m_items.size() <= count)
            return;
        for (qsizetype r = count; r < m_items.size(); ++r)
            if (QAccessible::Id id = m_items.at(r))
                m_dropping->append(id);
        m_items.resize(count);
        m_items.squeeze();
        scheduleDrops();
    }
    void scheduleDrops() const
    {
        if (m_dropping->isEmpty())
            return;
        // with no turns to come, all at once
        if (!QCoreApplication::instance() || QCoreApplication::closingDown()) {
            for (QAccessible::Id id : std::as_const(*m_dropping))
                QAccessible::deleteAccessibleInterface(id);
            m_dropping->clear();
            return;
        }
        // a second chain over the same list only ends sooner
        QTimer::singleShot(0, [pending = m_dropping] { dropPiece(pending); });
    }
    // the list of ids outlives the view: what is left goes whether or not the list still is
    static void dropPiece(const std::shared_ptr<QList<QAccessible::Id>> &list)
    {
        if (list->isEmpty())
            return;
        const qsizetype n = std::min(kDropsPerTurn, list->size());
        for (qsizetype i = list->size() - n; i < list->size(); ++i)
            QAccessible::deleteAccessibleInterface(list->at(i));
        list->resize(list->size() - n);
        if (!list->isEmpty())
            QTimer::singleShot(0, [list] { dropPiece(list); });
    }
    mutable QList<QAccessible::Id> m_items; // by row; 0: none made
    std::shared_ptr<QList<QAccessible::Id>> m_dropping;
};

} // namespace

QAccessibleInterface *cardListAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("CardListView") && object && object->isWidgetType())
        if (auto *view = qobject_cast<CardListView *>(object))
            return new CardListAccessible(view);
    return nullptr;
}
