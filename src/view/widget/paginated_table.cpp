#include "view/widget/paginated_table.h"
#include "view/common/accessible.h"

#include <QAbstractTableModel>
#include <QAccessible>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The rows of one page of the source: row r is the source's row offset + r.
class PageModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    void show(QAbstractItemModel *source, int offset, int count)
    {
        beginResetModel();
        m_source = source;
        m_offset = offset;
        m_count = count;
        endResetModel();
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() || !m_source ? 0 : m_count;
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() || !m_source ? 0 : m_source->columnCount();
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!m_source || !index.isValid())
            return {};
        const QModelIndex at = m_source->index(m_offset + index.row(), index.column());
        if (role == Qt::AccessibleTextRole) {
            // a reader hears a cell with its column, so that a row read out says what each value is
            const QString title = headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString();
            const QString value = at.data(Qt::DisplayRole).toString();
            if (title.isEmpty())
                return value;
            return title + u": "_s + saidValue(value);
        }
        return m_source->data(at, role);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (!m_source || orientation != Qt::Horizontal)
            return {};
        return m_source->headerData(section, orientation, role);
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

private:
    QAbstractItemModel *m_source = nullptr;
    int m_offset = 0;
    int m_count = 0;
};

namespace {
QPushButton *footerButton(const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(u"QPushButton { border: none; padding: 6px 12px; color: black; }"
                     "QPushButton:disabled { color: #BFBFBF; }"_s);
    return b;
}
} // namespace

PaginatedTable::PaginatedTable(int rowsPerPage, QWidget *parent)
    : QWidget(parent), m_rowsPerPage(qMax(1, rowsPerPage)), m_pageModel(new PageModel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_view = new QTableView(this);
    m_view->setObjectName(u"paginatedTableView"_s);
    m_view->setModel(m_pageModel);
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    // reached by Tab (a tap leaves the focus where it is); Up and Down move the current row
    m_view->setFocusPolicy(Qt::TabFocus);
    m_view->setTabKeyNavigation(false);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setShowGrid(false);
    m_view->setWordWrap(false);
    m_view->setTextElideMode(Qt::ElideRight);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_view->horizontalHeader()->setFixedHeight(kHeadingHeight);
    m_view->horizontalHeader()->setHighlightSections(false);
    m_view->horizontalHeader()->setSectionsClickable(false);
    m_view->horizontalHeader()->setMinimumSectionSize(1); // the widths are ours (fitColumns)
    m_view->setStyleSheet(u"QTableView { background: white; border: none; }"
                          "QTableView::item { border-bottom: 1px solid #E0E0E0; padding: 0 8px; }"
                          // an item's text stands 3 more pixels in than its padding: titles follow it
                          "QHeaderView::section { background: white; border: none;"
                          " border-bottom: 1px solid #E0E0E0; font-weight: bold; padding: 0 11px; }"_s);
    // a whole page without scrolling: the page is the unit of moving on
    m_view->setFixedHeight(kHeadingHeight + m_rowsPerPage * kRowHeight + 1);
    layout->addWidget(m_view);

    auto *footer = new QWidget(this);
    footer->setObjectName(u"paginatedTableFooter"_s);
    footer->setFixedHeight(56);
    auto *fl = new QHBoxLayout(footer);
    fl->setContentsMargins(8, 0, 8, 0);
    fl->addStretch(1);
    m_footer = new QLabel(footer);
    m_footer->setObjectName(u"paginatedTableShowing"_s);
    // a Tab stop, so that a reader hears which rows are shown
    m_footer->setFocusPolicy(Qt::TabFocus);
    fl->addWidget(m_footer);
    fl->addSpacing(16);
    m_previous = footerButton(u"Previous"_s, footer);
    m_next = footerButton(u"Next"_s, footer);
    fl->addWidget(m_previous);
    fl->addWidget(m_next);
    layout->addWidget(footer);

    m_view->viewport()->installEventFilter(this);
    m_view->installEventFilter(this);
    connect(m_previous, &QPushButton::clicked, this, &PaginatedTable::previousPage);
    connect(m_next, &QPushButton::clicked, this, &PaginatedTable::nextPage);
    refresh();
}

PaginatedTable::~PaginatedTable() = default;

void PaginatedTable::setSource(QAbstractItemModel *source, bool firstPage)
{
    QAbstractItemModel *old = m_source;
    m_source = source;
    if (source && source->parent() != this)
        source->setParent(this);
    if (firstPage)
        m_page = 0;
    m_page = qBound(0, m_page, pageCount() - 1);
    refresh();
    if (old && old != source)
        old->deleteLater();
}

int PaginatedTable::pageCount() const
{
    const int rows = m_source ? m_source->rowCount() : 0;
    return qMax(1, (rows + m_rowsPerPage - 1) / m_rowsPerPage);
}

void PaginatedTable::setPage(int page)
{
    const int bounded = qBound(0, page, pageCount() - 1);
    if (bounded == m_page)
        return;
    m_page = bounded;
    refresh();
}

void PaginatedTable::refresh()
{
    const int total = m_source ? m_source->rowCount() : 0;
    const int first = m_page * m_rowsPerPage;
    const int count = qBound(0, total - first, m_rowsPerPage);
    m_pageModel->show(m_source, first, count);
    m_footer->setText(total == 0
                          ? u"Showing 0 to 0 of 0 entries"_s
                          : u"Showing %1 to %2 of %3 entries"_s.arg(first + 1).arg(first + count).arg(total));
    // the page buttons say the rows they led to
    m_previous->setAccessibleDescription(m_footer->text());
    m_next->setAccessibleDescription(m_footer->text());
    const bool previous = m_page > 0;
    const bool next = m_page + 1 < pageCount();
    if (previous)
        m_previous->setEnabled(true);
    if (next)
        m_next->setEnabled(true);
    // a page button that goes out of use hands the keyboard to the other one, not to what follows
    if (m_next->hasFocus() && !next && previous)
        m_previous->setFocus(Qt::OtherFocusReason);
    else if (m_previous->hasFocus() && !previous && next)
        m_next->setFocus(Qt::OtherFocusReason);
    m_previous->setEnabled(previous);
    m_next->setEnabled(next);
    fitColumns();
}

bool PaginatedTable::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    if (watched == m_view && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason && m_pageModel->rowCount() > 0) {
        // the first row becomes current when none is; it is said after the table's own focus
        if (!m_view->currentIndex().isValid())
            m_view->setCurrentIndex(m_pageModel->index(0, 0));
        QMetaObject::invokeMethod(this, &PaginatedTable::sayCurrentRow, Qt::QueuedConnection);
    }
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        // Down past the page's last row goes on to the next page's first, Up the other way
        const auto *key = static_cast<QKeyEvent *>(event);
        const QModelIndex current = m_view->currentIndex();
        const int column = current.isValid() ? current.column() : 0;
        if (key->modifiers() == Qt::NoModifier && current.isValid()) {
            if (key->key() == Qt::Key_Down && current.row() == m_pageModel->rowCount() - 1 &&
                m_page + 1 < pageCount()) {
                nextPage();
                m_view->setCurrentIndex(m_pageModel->index(0, column));
                return true;
            }
            if (key->key() == Qt::Key_Up && current.row() == 0 && m_page > 0) {
                previousPage();
                m_view->setCurrentIndex(m_pageModel->index(m_pageModel->rowCount() - 1, column));
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PaginatedTable::sayCurrentRow()
{
    if (!m_view->hasFocus() || !m_view->currentIndex().isValid() || !QAccessible::isActive())
        return;
    // the view's Focus event named the table; this one names the cell, last
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(m_view);
    QAccessibleTableInterface *cells = table ? table->tableInterface() : nullptr;
    QAccessibleInterface *cell =
        cells ? cells->cellAt(m_view->currentIndex().row(), m_view->currentIndex().column()) : nullptr;
    if (!cell)
        return;
    QAccessibleEvent focus(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void PaginatedTable::fitColumns()
{
    QHeaderView *header = m_view->horizontalHeader();
    const int n = m_pageModel->columnCount();
    if (n == 0)
        return;
    header->setSectionResizeMode(QHeaderView::Fixed);
    // public through the base class, where QTableView hides it
    const QAbstractItemView *view = m_view;
    QList<int> wanted(n);
    int total = 0;
    int titled = 0;
    for (int c = 0; c < n; ++c) {
        wanted[c] = qMax(view->sizeHintForColumn(c), header->sectionSizeHint(c));
        total += wanted[c];
        if (!m_pageModel->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().isEmpty())
            ++titled;
    }
    const int room = m_view->viewport()->width();
    int spare = qMax(0, room - total);
    for (int c = 0; c < n; ++c) {
        int width = total > room ? wanted[c] * room / total : wanted[c];
        if (spare > 0 && titled > 0 &&
            !m_pageModel->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().isEmpty()) {
            const int share = spare / titled--;
            width += share;
            spare -= share;
        }
        header->resizeSection(c, width);
    }
}
