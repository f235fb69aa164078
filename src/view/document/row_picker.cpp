#include "view/document/row_picker.h"
#include "config/theme.h"
#include "core/controller.h"
#include "core/row_list.h"
#include "core/services.h"
#include "view/common/accessible.h"
#include "view/document/icons.h"
#include "view/widget/cells.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {
const QColor kChosen(0x1E, 0xA6, 0xFC);

class PickerDelegate : public QStyledItemDelegate
{
public:
    PickerDelegate(QList<int> stretch, QObject *parent)
        : QStyledItemDelegate(parent), m_stretch(std::move(stretch))
    {
    }
    void paint(QPainter *p, const QStyleOptionViewItem &opt, const QModelIndex &idx) const override
    {
        const auto *model = static_cast<const PickerModel *>(idx.model());
        const bool chosen = model->isChosen(idx.row());
        p->save();
        p->fillRect(opt.rect, chosen ? kChosen : QColor(Qt::white));
        p->setFont(opt.font);
        paintCells(p, opt.rect, idx.data(Qt::UserRole).toStringList(), m_stretch,
                   chosen ? QColor(Qt::white) : QColor(Qt::black));
        p->setPen(palette::grey);
        p->drawLine(opt.rect.bottomLeft(), opt.rect.bottomRight());
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem &opt, const QModelIndex &) const override
    {
        return {400, opt.fontMetrics.height() + 20};
    }

private:
    QList<int> m_stretch;
};
} // namespace

PickerModel::PickerModel(PickerKind *kind, QObject *parent) : QAbstractListModel(parent), m_kind(kind) {}

void PickerModel::setRows(const Rows &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

bool PickerModel::isChosen(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return false;
    const Row &r = m_rows.at(row);
    if (tapped) {
        if (!m_kind->identityKey.isEmpty())
            return rowText(r, m_kind->identityKey) == rowText(*tapped, m_kind->identityKey);
        // known as a list's selection is: by its whole identity, else as it is
        const RowList::Identity id = RowList::identity(*tapped);
        return id.isEmpty() ? r == *tapped : RowList::matches(r, id);
    }
    return !m_kind->preselectValue.isEmpty() && rowText(r, m_kind->preselectKey) == m_kind->preselectValue;
}

QVariant PickerModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    if (role == Qt::UserRole || role == Qt::DisplayRole) {
        QStringList cells;
        for (const PickerColumn &c : m_kind->columns)
            cells << rowText(row, c.key);
        return role == Qt::UserRole ? QVariant(cells) : QVariant(cells.join(u' '));
    }
    if (role == Qt::AccessibleTextRole) {
        // a reader hears the number or code first: a leading "No." column goes last
        QList<PickerColumn> columns = m_kind->columns;
        if (columns.size() > 1 && columns.first().key == QLatin1String("NO_ID"))
            columns.append(columns.takeFirst());
        QStringList parts;
        for (const PickerColumn &c : columns)
            parts << (c.key == QLatin1String("NO_ID") ? c.title + u' ' + rowText(row, c.key)
                                                      : rowText(row, c.key));
        // the line shown chosen says so (a reader may not say the selected state)
        if (isChosen(index.row()))
            parts << QStringLiteral("dipilih");
        return saidTogether(parts);
    }
    return {};
}

RowPicker::RowPicker(PickerKind kind, QWidget *parent) : DialogContent(parent), m_kind(std::move(kind))
{
    // a reader hears the picker by its title
    setAccessibleRole(this, QAccessible::Dialog);
    setAccessibleName(m_kind.title);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 16, 0, 0);
    layout->setSpacing(0);
    auto *title = new QLabel(m_kind.title, this);
    title->setAlignment(Qt::AlignCenter);
    QFont f = title->font();
    f.setPixelSize(18);
    f.setWeight(QFont::DemiBold);
    title->setFont(f);
    layout->addWidget(title);
    layout->addSpacing(12);
    auto *rule = new QFrame(this);
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background: #BFBFBF;"));
    layout->addWidget(rule);

    auto *searchRow = new QHBoxLayout();
    searchRow->setContentsMargins(16, 8, 16, 8);
    auto *icon = new QLabel(this);
    icon->setPixmap(docIcon(QStringLiteral("ic_search")).pixmap(20, 20));
    searchRow->addWidget(icon);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("pickerSearch"));
    m_search->setPlaceholderText(QStringLiteral("Cari disini"));
    m_search->setAccessibleName(m_search->placeholderText());
    // the keyboard starts at the search; Down goes on to the lines
    m_search->installEventFilter(this);
    setFirstFocus(m_search);
    m_search->setStyleSheet(QStringLiteral("QLineEdit { border: none; background: transparent; }"));
    searchRow->addWidget(m_search, 1);
    layout->addLayout(searchRow);

    QStringList titles;
    QList<int> stretch;
    for (const PickerColumn &c : m_kind.columns) {
        titles << c.title;
        stretch << c.stretch;
    }
    auto *header = new CellsHeader(titles, stretch, this);
    header->setObjectName(QStringLiteral("pickerHeader"));
    layout->addWidget(header);

    m_model = new PickerModel(&m_kind, this);
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("pickerList"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new PickerDelegate(stretch, m_list));
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_list, 1);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &i) { tap(i.row()); });
    // a double click chooses the line as a tap does; the keys are below
    connect(m_list, &QListView::activated, this, [this](const QModelIndex &i) { tap(i.row()); });
    m_list->installEventFilter(this);

    auto *rule2 = new QFrame(this);
    rule2->setFixedHeight(1);
    rule2->setStyleSheet(QStringLiteral("background: #BFBFBF;"));
    layout->addWidget(rule2);
    auto *buttons = new QHBoxLayout();
    buttons->setSpacing(0);
    auto *batal = new QPushButton(QStringLiteral("Batal"), this);
    batal->setMinimumHeight(48);
    batal->setStyleSheet(QStringLiteral("QPushButton { background: white; color: black; border-radius: 0;"
                                        " border-bottom-left-radius: 10px; }"));
    auto *simpan = new QPushButton(QStringLiteral("Simpan"), this);
    simpan->setMinimumHeight(48);
    simpan->setStyleSheet(QStringLiteral("QPushButton { background: #1EA6FC; color: white; border-radius: 0;"
                                         " border-bottom-right-radius: 10px; }"));
    buttons->addWidget(batal, 1);
    buttons->addWidget(simpan, 1);
    layout->addLayout(buttons);
    connect(batal, &QPushButton::clicked, this, &RowPicker::cancel);
    setEscapeButton(batal);
    connect(simpan, &QPushButton::clicked, this, &RowPicker::save);

    connect(m_search, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (m_kind.search)
            m_kind.search(t);
    });
    if (m_kind.source)
        connect(m_kind.source, &Controller::changed, this, &RowPicker::refresh);
    refresh();
}

void RowPicker::showEvent(QShowEvent *e)
{
    DialogContent::showEvent(e);
    if (!m_searched) {
        m_searched = true;
        if (m_kind.search)
            m_kind.search(QString());
    }
}

void RowPicker::refresh()
{
    if (m_kind.rows)
        m_model->setRows(m_kind.rows());
    showChosen();
}

void RowPicker::showChosen()
{
    // the view's selection mirrors the chosen line, so a screen reader hears it selected
    QItemSelection chosen;
    for (int i = 0; i < m_model->rows().size(); ++i)
        if (m_model->isChosen(i)) {
            chosen.select(m_model->index(i), m_model->index(i));
            break;
        }
    m_list->selectionModel()->select(chosen, QItemSelectionModel::ClearAndSelect);
}

bool RowPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier && m_model->rowCount() > 0) {
            m_list->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    if (watched == m_list && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason && m_model->rowCount() > 0) {
        // with no current line, the chosen one becomes current, else the first
        if (!m_list->currentIndex().isValid()) {
            int row = 0;
            for (int i = 0; i < m_model->rowCount(); ++i)
                if (m_model->isChosen(i)) {
                    row = i;
                    break;
                }
            m_list->setCurrentIndex(m_model->index(row));
        }
        QMetaObject::invokeMethod(this, &RowPicker::sayCurrentLine, Qt::QueuedConnection);
    }
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_Space && mods == Qt::NoModifier) {
            tap(m_list->currentIndex().row());
            // said wherever a reader stays silent on a line's selection or new name
            if (m_list->currentIndex().isValid())
                announce(this, m_list->currentIndex().data(Qt::AccessibleTextRole).toString());
            return true;
        }
        // Enter chooses the current line and closes, as "Simpan" after a tap
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
            if (m_list->currentIndex().isValid()) {
                tap(m_list->currentIndex().row());
                save();
            }
            return true;
        }
    }
    return DialogContent::eventFilter(watched, event);
}

void RowPicker::sayCurrentLine()
{
    if (!m_list->hasFocus() || !m_list->currentIndex().isValid() || !QAccessible::isActive())
        return;
    // the list's own Focus event came first: the line is said last
    QAccessibleEvent focus(m_list, QAccessible::Focus);
    focus.setChild(m_list->currentIndex().row());
    QAccessible::updateAccessibility(&focus);
}

void RowPicker::tap(int row)
{
    if (row < 0 || row >= m_model->rows().size())
        return;
    QList<int> was;
    for (int i = 0; i < m_model->rowCount(); ++i)
        if (m_model->isChosen(i))
            was << i;
    m_model->tapped = m_model->rows().at(row);
    showChosen();
    m_list->viewport()->update();
    if (!QAccessible::isActive())
        return;
    // the lines whose "dipilih" came or went are named anew
    for (int i = 0; i < m_model->rowCount(); ++i)
        if (m_model->isChosen(i) != was.contains(i)) {
            QAccessibleEvent named(m_list, QAccessible::NameChanged);
            named.setChild(i);
            QAccessible::updateAccessibility(&named);
        }
}

std::optional<Row> RowPicker::chosen() const
{
    // the tapped row only while the rows shown hold it (as the newest reply has it)
    for (int i = 0; i < m_model->rows().size(); ++i)
        if (m_model->isChosen(i))
            return m_model->rows().at(i);
    return std::nullopt;
}

void RowPicker::save()
{
    const std::optional<Row> row = chosen();
    if (!row) {
        services::notifier().toast(QStringLiteral("Peringatan"), QStringLiteral("Belum ada data terpilih"),
                                   false);
        return;
    }
    if (m_kind.onSave)
        m_kind.onSave(*row);
    if (m_kind.returnsRow && m_model->tapped)
        done(QVariant::fromValue(*row));
    else
        done();
}

QSize RowPicker::sizeHint() const
{
    const QWidget *w = window();
    if (!w || w == this)
        return {900, 600};
    return {qMax(400, w->width() - 80), qMax(300, w->height() - 100)};
}

void RowPicker::paintEvent(QPaintEvent *)
{
    paintPanel(this);
}
