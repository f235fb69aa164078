#include "view/document/document_form.h"
#include "config/config.h"
#include "config/on_hover_button.h"
#include "controller/document_controller.h"
#include "core/task_util.h"
#include "view/base_widget/save_success.h"
#include "view/common/accessible.h"
#include "view/common/bind_text.h"
#include "view/document/icons.h"
#include "view/widget/autocomplete_field.h"
#include "view/widget/cells.h"
#include "view/widget/live_number.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
QFrame *card(QWidget *parent)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QStringLiteral("formCard"));
    f->setStyleSheet(QStringLiteral("QFrame#formCard { background: white; border: 1px solid #E0E0E0;"
                                    " border-radius: 10px; }"));
    return f;
}

QCoro::Task<void> saveFlow(QPointer<DocumentFormScreen> form)
{
    DocumentController *c = form->controller();
    const bool isEdit = form->isEdit();
    const QString message = form->look().successMessage;
    const bool ok = co_await c->save(isEdit);
    if (!form || !ok)
        co_return;
    if (isEdit) {
        form->pop(true);
        co_return;
    }
    showAnimatedDialog_withCallBack(
        form, new SaveSuccess(QStringLiteral("Success !!"), message),
        [form, c](const QVariant &answer) {
            if (!form)
                return;
            if (answer.toBool()) {
                startDetached(c->initAdd(), "new document");
            } else {
                c->notifyListeners();
                form->pop(true);
            }
        },
        true);
}
} // namespace

// ---- a line -----------------------------------------------------------------

LineRow::LineRow(const FormLook *look, DocumentLines *lines, DocumentFormScreen *form, int index,
                 QWidget *parent)
    : QWidget(parent), m_look(look), m_lines(lines), m_form(form), m_index(index)
{
    // a reader entering a line hears its name: number, code, name and total
    setAccessibleRole(this, QAccessible::Pane);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 2, 8, 2);
    layout->setSpacing(6);
    for (int c = 0; c < m_look->columns.size(); ++c) {
        const LineColumn &col = m_look->columns[c];
        const int field = col.field.isEmpty() ? -1 : m_lines->field(col.field);
        m_fields.append(field);
        const bool typed = field >= 0 && m_lines->schema().fields[field].type != LineField::Type::Product;
        QWidget *w = nullptr;
        if (col.editable && typed) {
            auto *e = new QLineEdit(this);
            e->setPlaceholderText(col.hint);
            e->setMinimumWidth(20);
            const auto edited = [this, c](const QString &t) { textEdited(c, t); };
            // an amount takes the live rupiah form as it is typed
            if (col.show == Show::Money)
                connect(new LiveRupiahEdit(e), &LiveRupiahEdit::edited, this, edited);
            else
                connect(e, &QLineEdit::textEdited, this, edited);
            connect(e, &QLineEdit::editingFinished, this, [this, c] { committed(c); });
            // an empty cell says so; a filled one says only its value (not its hint, as Qt would)
            const auto empty = [e, title = col.title](const QString &t) {
                e->setAccessibleDescription(t.isEmpty() ? saidValue(t) : title);
            };
            connect(e, &QLineEdit::textChanged, e, empty);
            empty(e->text());
            w = e;
        } else {
            w = new CellLabel(this);
        }
        // a reader hears a cell by its column
        w->setAccessibleName(col.title);
        w->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        layout->addWidget(w, col.stretch);
        m_cells.append(w);
        m_marked.append(false);
    }
    auto *del = new QToolButton(this);
    del->setObjectName(QStringLiteral("lineDelete"));
    del->setAccessibleName(QStringLiteral("Hapus"));
    del->setIcon(docIcon(QStringLiteral("ic_hapus")));
    del->setIconSize(QSize(20, 20));
    del->setAutoRaise(true);
    del->setFixedWidth(36);
    del->setCursor(Qt::PointingHandCursor);
    connect(del, &QToolButton::clicked, this, [this] { m_form->removeLine(m_index); });
    layout->addWidget(del);
}

QLineEdit *LineRow::editor(int column) const
{
    return qobject_cast<QLineEdit *>(m_cells.value(column));
}
CellLabel *LineRow::cell(int column) const
{
    return qobject_cast<CellLabel *>(m_cells.value(column));
}

void LineRow::setIndex(int index)
{
    m_index = index;
}

QString LineRow::canonical(int column) const
{
    const int f = m_fields[column];
    if (f < 0)
        return QString::number(m_index + 1) + u'.';
    const Show show = m_look->columns[column].show;
    if (show == Show::Text || m_lines->isInvalid(m_index, f))
        return m_lines->text(m_index, f);
    if (show == Show::Quantity) {
        const std::optional<double> q = m_lines->quantity(m_index, f);
        return q ? look::shown(*q) : QString();
    }
    const std::optional<Money> a = m_lines->amount(m_index, f);
    return a ? look::shown(a) : QString();
}

void LineRow::refresh()
{
    if (m_index < 0 || m_index >= m_lines->size())
        return;
    for (int c = 0; c < m_cells.size(); ++c) {
        const QString text = canonical(c);
        if (QLineEdit *e = editor(c)) {
            // the focused field is the user's; its mark follows what it holds
            if (!e->hasFocus() && e->text() != text)
                e->setText(text);
            const bool unreadable = m_fields[c] >= 0 && m_lines->isInvalid(m_index, m_fields[c]);
            if (m_marked[c] != unreadable)
                markUnreadable(e, m_marked[c] = unreadable);
        } else if (CellLabel *lab = cell(c)) {
            if (lab->text() != text)
                lab->setText(text);
        }
    }
    setAccessibleName(spokenName());
}

QString LineRow::spokenName() const
{
    // the number, the two columns after it (code and name, or what stands there)
    // and the last one (the line's total) with its title
    QStringList parts;
    const int n = int(m_cells.size());
    for (int c = 0; c < qMin(3, n); ++c)
        parts << canonical(c);
    if (n > 3)
        parts << m_look->columns[n - 1].title + u' ' + canonical(n - 1);
    return saidTogether(parts);
}

void LineRow::textEdited(int column, const QString &text)
{
    const int f = m_fields[column];
    if (f < 0 || text.isEmpty())
        return; // an emptied cell keeps its value until Enter
    m_lines->setText(m_index, f, text);
}

void LineRow::committed(int column)
{
    QLineEdit *e = editor(column);
    const int f = m_fields[column];
    if (!e || f < 0 || m_index >= m_lines->size())
        return;
    // Enter stores even an emptied text; leaving the field shows the stored value
    if (e->hasFocus() && m_look->columns[column].show == Show::Text)
        m_lines->setText(m_index, f, e->text());
    const QString text = canonical(column);
    if (e->text() != text)
        e->setText(text);
    m_form->sayTotals();
}

// ---- the form ---------------------------------------------------------------

DocumentFormScreen::DocumentFormScreen(DocumentController *controller, FormLook look, bool isEdit, Row row)
    : Screen(isEdit ? look.editTitle : look.addTitle), m_c(controller), m_look(std::move(look)),
      m_isEdit(isEdit), m_row(std::move(row))
{
    setTitleSeparator(m_look.titleSeparator);
    m_save = appBarAction(QStringLiteral("Simpan"), QStringLiteral("ic_save"), appBar(), false);
    m_save->setObjectName(QStringLiteral("formSave"));
    appBarActions()->addWidget(new OnHoverButton(m_save, appBar()));
    connect(m_save, &QToolButton::clicked, this, &DocumentFormScreen::simpan);

    bodyLayout()->setContentsMargins(16, 12, 16, 8);
    bodyLayout()->setSpacing(10);

    // header card
    QFrame *header = card(body());
    auto *grid = new QVBoxLayout(header);
    grid->setContentsMargins(16, 12, 16, 12);
    grid->setSpacing(8);
    int currentRow = -1;
    QHBoxLayout *rowLayout = nullptr;
    for (const FormField &f : std::as_const(m_look.fields)) {
        if (f.row != currentRow) {
            currentRow = f.row;
            rowLayout = new QHBoxLayout();
            rowLayout->setSpacing(16);
            grid->addLayout(rowLayout);
        }
        if (f.blank) {
            // a widget, not a spacer: the row's spacing falls around it as around a field
            auto *gap = new QWidget(header);
            gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            rowLayout->addWidget(gap, f.stretch);
            continue;
        }
        auto *box = new QVBoxLayout();
        box->setSpacing(4);
        auto *label = new QLabel(f.label, header);
        label->setProperty("role", QStringLiteral("fieldLabel"));
        box->addWidget(label);
        auto *edit = new QLineEdit(header);
        edit->setObjectName(f.label);
        edit->setPlaceholderText(f.hint);
        const bool readOnly = f.readOnly == FormField::ReadOnly::Always ||
                              (f.readOnly == FormField::ReadOnly::WhenEditing && m_isEdit);
        edit->setReadOnly(readOnly);
        formField(label, edit, f.icon.isEmpty() ? QIcon() : docIcon(f.icon),
                  f.onTap ? std::function<void()>([this, tap = f.onTap] { tap(this); }) : nullptr);
        if (f.field)
            bindText(edit, f.field);
        box->addWidget(edit);
        rowLayout->addLayout(box, f.stretch);
        m_fields.append({edit, &f});
    }
    bodyLayout()->addWidget(header);

    // line search
    if (m_look.hasSearch) {
        QFrame *searchCard = card(body());
        auto *sl = new QHBoxLayout(searchCard);
        sl->setContentsMargins(12, 8, 12, 8);
        m_search = new AutocompleteField(searchCard);
        m_search->setObjectName(QStringLiteral("lineSearch"));
        m_search->setPlaceholderText(QStringLiteral("Cari disini"));
        m_search->setAccessibleName(m_search->placeholderText());
        m_search->addAction(docIcon(QStringLiteral("ic_search")), QLineEdit::LeadingPosition)
            ->setText(m_search->placeholderText());
        m_search->setCellStretch(m_look.search.stretch);
        m_search->setProvider([this](const QString &typed) {
            QList<AutocompleteField::Suggestion> out;
            const ItemSearch &s = m_look.search;
            m_offered = m_c->items();
            for (int i : suggestItems(m_offered, s, typed)) {
                QStringList cells;
                for (const QString &key : s.shown)
                    cells << s.cell(m_offered[i], key);
                out.append({cells, m_offered[i]});
            }
            return out;
        });
        connect(m_search, &AutocompleteField::picked, this, &DocumentFormScreen::pickSuggestion);
        sl->addWidget(m_search);
        bodyLayout()->addWidget(searchCard);
    }

    // line table
    QFrame *table = card(body());
    auto *tl = new QVBoxLayout(table);
    tl->setContentsMargins(0, 4, 0, 4);
    tl->setSpacing(0);
    auto *headRow = new QHBoxLayout();
    headRow->setContentsMargins(8, 0, 8, 0);
    headRow->setSpacing(6);
    for (const LineColumn &c : std::as_const(m_look.columns)) {
        auto *l = new QLabel(c.title, table);
        QFont hf = l->font();
        hf.setWeight(QFont::DemiBold);
        l->setFont(hf);
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        l->setMinimumHeight(36);
        headRow->addWidget(l, c.stretch);
    }
    headRow->addSpacing(36);
    tl->addLayout(headRow);
    auto *rule = new QFrame(table);
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background: #BFBFBF;"));
    tl->addWidget(rule);
    m_scroll = new QScrollArea(table);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // no Tab stop of its own: Tab goes through the lines' editors
    m_scroll->setFocusPolicy(Qt::NoFocus);
    // only the lines in view (and a few around them) have their row of
    // editors; the host is as tall as all lines together
    m_linesHost = new QWidget(m_scroll);
    m_linesHost->installEventFilter(this);
    m_scroll->setWidget(m_linesHost);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, &DocumentFormScreen::syncLines);
    tl->addWidget(m_scroll, 1);
    bodyLayout()->addWidget(table, 1);

    // footer
    auto *footer = new QHBoxLayout();
    footer->addStretch(1);
    for (int i = 0; i < m_look.totals.size(); ++i) {
        if (i > 0)
            footer->addSpacing(32);
        auto *total = new QLabel(body());
        // a set minimum, not one that follows the text: a total growing with each
        // keystroke never changes what the window may be resized to
        total->setMinimumWidth(120);
        total->setObjectName(QStringLiteral("total_") + m_look.totals[i].sum);
        QFont ff = total->font();
        ff.setPixelSize(16);
        ff.setWeight(QFont::DemiBold);
        total->setFont(ff);
        footer->addWidget(total);
        m_totals.append(total);
    }
    bodyLayout()->addLayout(footer);

    // the lines follow the controller's lines model: a keystroke repaints its own line
    DocumentLines *model = m_c->lines();
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &a, const QModelIndex &b) {
                for (LineRow *r : std::as_const(m_rows))
                    if (r->index() >= a.row() && r->index() <= b.row())
                        r->refresh();
            });
    connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
        // the rows below keep their lines, now further down
        for (LineRow *r : std::as_const(m_rows))
            if (r->index() >= first)
                r->setIndex(r->index() + last - first + 1);
        syncLines();
        sayTotals(true);
    });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &, int first, int last) {
        // the removed lines' rows go, so an editor keeps showing its own line
        for (int i = int(m_rows.size()) - 1; i >= 0; --i) {
            LineRow *r = m_rows[i];
            if (r->index() > last) {
                r->setIndex(r->index() - (last - first + 1));
            } else if (r->index() >= first) {
                m_rows.removeAt(i);
                // the keyboard in a line that goes waits in the line search
                if (const QWidget *focus = QApplication::focusWidget(); focus && r->isAncestorOf(focus) && m_search)
                    m_search->setFocus(Qt::OtherFocusReason);
                r->hide();
                r->deleteLater(); // its delete button may be the one still clicking
            }
        }
        syncLines();
        sayTotals(true);
    });
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        syncLines();
        // lines loaded or emptied are not the user's change: their totals are not said
        m_saidTotals = totalsText();
    });
    connect(m_c, &Controller::changed, this, &DocumentFormScreen::refresh);
    syncLines();
    m_saidTotals = totalsText();
}

QLineEdit *DocumentFormScreen::field(const QString &label) const
{
    for (const auto &[edit, f] : m_fields)
        if (f->label == label)
            return edit;
    return nullptr;
}

void DocumentFormScreen::onStart()
{
    if (m_isEdit)
        startDetached(m_c->initEdit(m_row), "document form");
    else
        startDetached(m_c->initAdd(), "document form");
    refresh();
}

QList<LineRow *> DocumentFormScreen::lines() const
{
    QList<LineRow *> shown;
    for (LineRow *r : m_rows)
        if (!r->isHidden())
            shown.append(r);
    std::sort(shown.begin(), shown.end(), [](LineRow *a, LineRow *b) { return a->index() < b->index(); });
    return shown;
}

bool DocumentFormScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_linesHost && event->type() == QEvent::Resize)
        syncLines();
    return Screen::eventFilter(watched, event);
}

void DocumentFormScreen::syncLines()
{
    // the host's new height may resize it at once, which lands here again
    if (m_syncing)
        return;
    const QScopedValueRollback<bool> syncing(m_syncing, true);
    const int n = m_c->lines()->size();
    if (m_rowHeight <= 0) {
        auto *probe = new LineRow(&m_look, m_c->lines(), this, 0, m_linesHost);
        m_rowHeight = probe->sizeHint().height();
        delete probe;
    }
    m_linesHost->setMinimumHeight(n * m_rowHeight);
    // the lines in view and two around them, and the line being typed into
    const int top = m_scroll->verticalScrollBar()->value();
    const int height = qMax(m_scroll->viewport()->height(), m_rowHeight);
    const int first = qMax(0, top / m_rowHeight - 2);
    const int last = qMin(n - 1, (top + height) / m_rowHeight + 2);
    const QWidget *focus = QApplication::focusWidget();
    QList<LineRow *> free;
    QSet<int> placed;
    for (LineRow *r : std::as_const(m_rows)) {
        const bool typing = focus && r->isAncestorOf(focus);
        const bool wanted = r->index() < n && ((r->index() >= first && r->index() <= last) || typing);
        if (wanted && !placed.contains(r->index()))
            placed.insert(r->index());
        else
            free.append(r);
    }
    for (int i = first; i <= last; ++i) {
        if (placed.contains(i))
            continue;
        LineRow *r = free.isEmpty() ? nullptr : free.takeLast();
        if (!r) {
            r = new LineRow(&m_look, m_c->lines(), this, i, m_linesHost);
            m_rows.append(r);
        }
        r->setIndex(i);
        placed.insert(i);
    }
    for (LineRow *r : std::as_const(free))
        r->hide();
    // rows keep their editors; each now shows the line at its position
    const int width = m_linesHost->width();
    for (LineRow *r : std::as_const(m_rows)) {
        if (free.contains(r))
            continue;
        r->setGeometry(0, r->index() * m_rowHeight, width, m_rowHeight);
        r->refresh();
        r->show();
    }
}

void DocumentFormScreen::refresh()
{
    // open suggestions of a list that was replaced are made again from the new one
    if (m_search && m_search->popupVisible() && !m_c->items().isSharedWith(m_offered))
        m_search->refreshSuggestions();
    for (int i = 0; i < m_totals.size(); ++i)
        m_totals[i]->setText(totalText(i));
    // a document stored in part is repaired under its own number
    for (const auto &[edit, f] : std::as_const(m_fields))
        if (f->isNumber)
            edit->setReadOnly(m_isEdit || m_c->isStoredIncomplete());
}

QString DocumentFormScreen::totalText(int i) const
{
    const FormTotal &t = m_look.totals[i];
    const DocumentLines *lines = m_c->lines();
    return t.caption + (t.show == Show::Quantity ? look::shown(lines->quantitySum(t.sum))
                                                 : look::shown(lines->amountSum(t.sum)));
}

QString DocumentFormScreen::totalsText() const
{
    QStringList all;
    for (int i = 0; i < m_look.totals.size(); ++i)
        all << totalText(i);
    return all.join(u' ');
}

void DocumentFormScreen::sayTotals(bool always)
{
    const QString now = totalsText();
    if (now == m_saidTotals && !always)
        return;
    m_saidTotals = now;
    announce(this, now);
}

void DocumentFormScreen::removeLine(int index)
{
    m_c->lines()->removeLine(index);
}

void DocumentFormScreen::pickSuggestion(const Row &item)
{
    m_c->addKeranjang(item);
}

void DocumentFormScreen::simpan()
{
    startDetached(saveFlow(QPointer<DocumentFormScreen>(this)), "save");
}
