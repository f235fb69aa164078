#include "view/document/document_form.h"
#include "config/config.h"
#include "config/on_hover_button.h"
#include "core/controller.h"
#include "core/task_util.h"
#include "view/base_widget/save_success.h"
#include "view/document/icons.h"
#include "view/document/material_search.h"
#include "view/widget/autocomplete_field.h"
#include "view/widget/cells.h"
#include "view/widget/live_number.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace {
using Kind = LineColumn::Kind;

QString moneyText(double v) { return config::format_rupiah(numberText(v)); }

QString canonical(const LineColumn &c, const DataBhn &l)
{
    switch (c.kind) {
    case Kind::Qty:
        return l.qty && std::isfinite(*l.qty) ? qtyText(*l.qty) : QString();
    case Kind::Price:
        return l.harga && std::isfinite(*l.harga) ? moneyText(*l.harga) : QString();
    case Kind::Amount: {
        const double v = l.harga.value_or(0.0) * l.qty.value_or(0.0);
        return std::isfinite(v) ? moneyText(v) : QString();
    }
    case Kind::Text:
        return c.get ? c.get(l) : QString();
    case Kind::Number:
        return QString();
    }
    return QString();
}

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
    const FormKind kind = form->kind();
    const bool isEdit = form->isEdit();
    auto op = isEdit ? kind.edit : kind.save;
    if (!op)
        co_return;
    const bool ok = co_await op();
    if (!form || !ok)
        co_return;
    if (isEdit) {
        form->pop(true);
        co_return;
    }
    showAnimatedDialog_withCallBack(
        form, new SaveSuccess(QStringLiteral("Success !!"), kind.successMessage),
        [form, kind](const QVariant &answer) {
            if (!form)
                return;
            if (answer.toBool()) {
                if (kind.initAdd)
                    kind.initAdd();
                if (kind.controller)
                    kind.controller->notifyListeners();
            } else {
                if (kind.controller)
                    kind.controller->notifyListeners();
                form->pop(true);
            }
        },
        true);
}
}

// ---- a line -----------------------------------------------------------------

LineRow::LineRow(const FormKind *kind, DocumentFormScreen *form, int index, QWidget *parent)
    : QWidget(parent), m_kind(kind), m_form(form), m_index(index)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 2, 8, 2);
    layout->setSpacing(6);
    for (int c = 0; c < m_kind->columns.size(); ++c) {
        const LineColumn &col = m_kind->columns[c];
        QWidget *w = nullptr;
        const bool editable = col.kind == Kind::Qty || col.kind == Kind::Price || (col.kind == Kind::Text && col.set);
        if (editable) {
            auto *e = new QLineEdit(this);
            e->setPlaceholderText(col.hint);
            e->setMinimumWidth(20);
            connect(e, &QLineEdit::textEdited, this, [this, c](const QString &t) { textEdited(c, t); });
            connect(e, &QLineEdit::editingFinished, this, [this, c] { committed(c); });
            w = e;
        } else {
            w = new CellLabel(this);
        }
        w->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        layout->addWidget(w, col.stretch);
        m_cells.append(w);
        m_unreadable.append(QString());
    }
    auto *del = new QToolButton(this);
    del->setObjectName(QStringLiteral("lineDelete"));
    del->setIcon(docIcon(QStringLiteral("ic_hapus")));
    del->setIconSize(QSize(20, 20));
    del->setAutoRaise(true);
    del->setFixedWidth(36);
    del->setCursor(Qt::PointingHandCursor);
    connect(del, &QToolButton::clicked, this, [this] { m_form->removeLine(m_index); });
    layout->addWidget(del);
}

DataBhn *LineRow::line() const
{
    QList<DataBhn> *cart = m_kind->cart ? m_kind->cart() : nullptr;
    if (!cart || m_index < 0 || m_index >= cart->size())
        return nullptr;
    return &(*cart)[m_index];
}

QLineEdit *LineRow::editor(int column) const { return qobject_cast<QLineEdit *>(m_cells.value(column)); }
CellLabel *LineRow::cell(int column) const { return qobject_cast<CellLabel *>(m_cells.value(column)); }

void LineRow::setIndex(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    // another line now: what this row held typed belongs to the old one
    for (QString &t : m_unreadable)
        t.clear();
}

void LineRow::refresh()
{
    const DataBhn *l = line();
    if (!l)
        return;
    for (int c = 0; c < m_cells.size(); ++c) {
        const LineColumn &col = m_kind->columns[c];
        if (col.kind == Kind::Number) {
            static_cast<CellLabel *>(m_cells[c])->setText(QString::number(m_index + 1) + u'.');
            continue;
        }
        const QString text = canonical(col, *l);
        if (auto *e = editor(c)) {
            // an unreadable quantity stays visible while the line holds it
            const bool unreadable = col.kind == Kind::Qty && l->qty && !std::isfinite(*l->qty);
            if (!unreadable)
                m_unreadable[c].clear();
            const QString shown = unreadable && !m_unreadable[c].isEmpty() ? m_unreadable[c] : text;
            // the focused field is the user's
            if (!e->hasFocus() && e->text() != shown)
                e->setText(shown);
        } else if (auto *lab = cell(c)) {
            if (lab->text() != text)
                lab->setText(text);
        }
    }
}

void LineRow::textEdited(int column, const QString &text)
{
    DataBhn *l = line();
    if (!l)
        return;
    const LineColumn &col = m_kind->columns[column];
    QLineEdit *e = editor(column);
    switch (col.kind) {
    case Kind::Text:
        if (text.isEmpty())
            return; // an emptied cell keeps the stored text until Enter
        col.set(*l, text);
        m_form->lineChanged(m_index, col.totalsOnEdit);
        return;
    case Kind::Qty: {
        if (text.isEmpty())
            return; // keeps the last quantity
        const std::optional<double> v = parseNumber(text);
        m_unreadable[column] = v ? QString() : text;
        // an unreadable quantity is held as not-a-number: the save refuses it
        l->qty = v ? *v : std::numeric_limits<double>::quiet_NaN();
        m_form->lineChanged(m_index, true);
        return;
    }
    case Kind::Price: {
        if (text.isEmpty())
            return;
        const LiveText live = liveRupiah(text, e->cursorPosition());
        if (live.text != text) {
            e->setText(live.text);
            e->setCursorPosition(live.cursor);
        }
        l->harga = config::convert_rupiah(live.text);
        m_form->lineChanged(m_index, true);
        return;
    }
    case Kind::Number:
    case Kind::Amount:
        return;
    }
}

void LineRow::committed(int column)
{
    DataBhn *l = line();
    QLineEdit *e = editor(column);
    if (!l || !e)
        return;
    const LineColumn &col = m_kind->columns[column];
    if (col.kind == Kind::Text) {
        // Enter stores even an empty text; leaving the field shows the stored one
        if (e->hasFocus() && col.set) {
            col.set(*l, e->text());
            m_form->lineChanged(m_index, true);
        }
    }
    if (!m_unreadable[column].isEmpty() && l->qty && !std::isfinite(*l->qty))
        return;
    const QString text = canonical(col, *l);
    if (e->text() != text)
        e->setText(text);
}

// ---- the form ---------------------------------------------------------------

DocumentFormScreen::DocumentFormScreen(FormKind kind, bool isEdit, Row row)
    : Screen(isEdit ? kind.editTitle : kind.addTitle), m_kind(std::move(kind)), m_isEdit(isEdit), m_row(std::move(row))
{
    setTitleSeparator(m_kind.titleSeparator);
    m_save = new QToolButton(appBar());
    m_save->setObjectName(QStringLiteral("formSave"));
    m_save->setText(QStringLiteral("Simpan"));
    m_save->setIcon(docIcon(QStringLiteral("ic_save")));
    m_save->setIconSize(QSize(20, 20));
    m_save->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_save->setCursor(Qt::PointingHandCursor);
    m_save->setStyleSheet(QStringLiteral("QToolButton { border: none; color: white; font-size: 14px; padding: 4px 8px; }"));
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
    for (const FormField &f : std::as_const(m_kind.fields)) {
        if (f.row != currentRow) {
            currentRow = f.row;
            rowLayout = new QHBoxLayout();
            rowLayout->setSpacing(16);
            grid->addLayout(rowLayout);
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
        if (!f.icon.isEmpty())
            edit->addAction(docIcon(f.icon), QLineEdit::TrailingPosition);
        if (f.onTap) {
            edit->installEventFilter(this);
            edit->setCursor(Qt::PointingHandCursor);
        }
        if (TextField *tf = f.field) {
            edit->setText(tf->text());
            connect(tf, &TextField::textChanged, edit, [edit](const QString &t) {
                if (edit->text() != t)
                    edit->setText(t);
            });
            connect(edit, &QLineEdit::textEdited, tf, [tf](const QString &t) { tf->setText(t); });
        }
        box->addWidget(edit);
        rowLayout->addLayout(box, f.stretch);
        m_fields.append({edit, &f});
    }
    bodyLayout()->addWidget(header);

    // line search
    if (m_kind.materials) {
        QFrame *searchCard = card(body());
        auto *sl = new QHBoxLayout(searchCard);
        sl->setContentsMargins(12, 8, 12, 8);
        m_search = new AutocompleteField(searchCard);
        m_search->setObjectName(QStringLiteral("lineSearch"));
        m_search->setPlaceholderText(QStringLiteral("Cari disini"));
        m_search->addAction(docIcon(QStringLiteral("ic_search")), QLineEdit::LeadingPosition);
        m_search->setCellStretch(m_kind.suggestionStretch);
        m_search->setProvider([this](const QString &typed) {
            QList<AutocompleteField::Suggestion> out;
            const QList<DataBhn> all = m_kind.materials();
            for (int i : suggestMaterials(all, typed)) {
                QStringList cells{all[i].kd_bhn.value_or(QString()), all[i].na_bhn.value_or(QString())};
                if (m_kind.suggestionShowsUnit)
                    cells << all[i].satuan.value_or(QString());
                out.append({cells, i});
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
    for (const LineColumn &c : std::as_const(m_kind.columns)) {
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
    m_linesHost = new QWidget(m_scroll);
    m_linesLayout = new QVBoxLayout(m_linesHost);
    m_linesLayout->setContentsMargins(0, 0, 0, 0);
    m_linesLayout->setSpacing(0);
    m_linesLayout->addStretch(1);
    m_scroll->setWidget(m_linesHost);
    tl->addWidget(m_scroll, 1);
    bodyLayout()->addWidget(table, 1);

    // footer
    auto *footer = new QHBoxLayout();
    footer->addStretch(1);
    m_qtyFooter = new QLabel(body());
    m_qtyFooter->setObjectName(QStringLiteral("qtyFooter"));
    QFont ff = m_qtyFooter->font();
    ff.setPixelSize(16);
    ff.setWeight(QFont::DemiBold);
    m_qtyFooter->setFont(ff);
    footer->addWidget(m_qtyFooter);
    if (m_kind.showsMoneyTotal) {
        footer->addSpacing(32);
        m_totalFooter = new QLabel(body());
        m_totalFooter->setObjectName(QStringLiteral("totalFooter"));
        m_totalFooter->setFont(ff);
        footer->addWidget(m_totalFooter);
    }
    bodyLayout()->addLayout(footer);

    if (m_kind.controller)
        connect(m_kind.controller, &Controller::changed, this, &DocumentFormScreen::refresh);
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
    if (m_kind.init)
        m_kind.init(m_isEdit, m_row);
    refresh();
}

bool DocumentFormScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        for (const auto &[edit, f] : std::as_const(m_fields)) {
            if (edit == watched && f->onTap) {
                f->onTap(this);
                break;
            }
        }
    }
    return Screen::eventFilter(watched, event);
}

void DocumentFormScreen::syncLines()
{
    const int n = m_kind.cart ? int(m_kind.cart()->size()) : 0;
    while (m_rows.size() > n) {
        LineRow *r = m_rows.takeLast();
        delete r;
    }
    while (m_rows.size() < n) {
        auto *r = new LineRow(&m_kind, this, int(m_rows.size()), m_linesHost);
        m_linesLayout->insertWidget(m_linesLayout->count() - 1, r);
        m_rows.append(r);
    }
}

void DocumentFormScreen::refresh()
{
    const int n = m_kind.cart ? int(m_kind.cart()->size()) : 0;
    if (m_localEdit >= 0 && m_localEdit < m_rows.size() && m_rows.size() == n) {
        // a keystroke in one line: only that line and the totals change
        m_rows[m_localEdit]->refresh();
    } else {
        syncLines();
        for (LineRow *r : std::as_const(m_rows))
            r->refresh();
    }
    const double q = m_kind.sumQty ? m_kind.sumQty() : 0.0;
    m_qtyFooter->setText(m_kind.qtyCaption + (std::isfinite(q) ? qtyText(q) : QStringLiteral("-")));
    if (m_totalFooter) {
        const double t = m_kind.sumTotal ? m_kind.sumTotal() : 0.0;
        m_totalFooter->setText(QStringLiteral("Total : ") + (std::isfinite(t) ? moneyText(t) : QStringLiteral("-")));
    }
}

void DocumentFormScreen::lineChanged(int index, bool totals)
{
    m_localEdit = index;
    if (totals && m_kind.hitungSubTotal)
        m_kind.hitungSubTotal();
    else if (m_kind.controller)
        m_kind.controller->notifyListeners();
    m_localEdit = -1;
}

void DocumentFormScreen::removeLine(int index)
{
    QList<DataBhn> *cart = m_kind.cart ? m_kind.cart() : nullptr;
    if (!cart || index < 0 || index >= cart->size())
        return;
    cart->removeAt(index);
    // the rows below move up: each row now shows the line at its position
    if (index < m_rows.size()) {
        LineRow *gone = m_rows.takeAt(index);
        delete gone;
        for (int i = index; i < m_rows.size(); ++i)
            m_rows[i]->setIndex(i);
    }
    if (m_kind.hitungSubTotal)
        m_kind.hitungSubTotal();
}

void DocumentFormScreen::pickSuggestion(int key)
{
    if (!m_kind.materials || !m_kind.addLine)
        return;
    const QList<DataBhn> all = m_kind.materials();
    if (key < 0 || key >= all.size())
        return;
    m_kind.addLine(lineFromMaterial(all[key]));
}

void DocumentFormScreen::simpan()
{
    startDetached(saveFlow(QPointer<DocumentFormScreen>(this)), "save");
}
