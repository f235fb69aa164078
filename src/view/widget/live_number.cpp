#include "view/widget/live_number.h"
#include "view/common/bind_text.h"

#include <QLineEdit>
#include <QStyle>

LiveRupiahEdit::LiveRupiahEdit(QLineEdit *edit) : QObject(edit), m_edit(edit)
{
    m_live.shown(edit->text());
    // A text the form has not seen was set by the program. The change an edit
    // announces after the edit, which may since have been regrouped, is stale.
    connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text == m_edit->text() && text != m_live.text())
            m_live.shown(text);
    });
    // where the next edit begins: the selection it replaces, or the caret (both
    // change only after the edit has been told)
    const auto remember = [this] {
        m_from = m_edit->hasSelectedText() ? m_edit->selectionStart() : m_edit->cursorPosition();
    };
    remember();
    connect(edit, &QLineEdit::cursorPositionChanged, this, remember);
    connect(edit, &QLineEdit::selectionChanged, this, remember);
    connect(edit, &QLineEdit::textEdited, this, [this](const QString &text) {
        const LiveRupiah::Step step = m_live.edited(text, m_edit->cursorPosition(), m_from);
        if (step.text != text) {
            m_edit->setText(step.text);
            m_edit->setCursorPosition(step.cursor);
        }
        emit edited(step.text);
    });
}

void markUnreadable(QLineEdit *edit, bool unreadable)
{
    if (edit->property("unreadable").toBool() == unreadable)
        return;
    edit->setProperty("unreadable", unreadable);
    // the style sheet's rule on the property applies once the edit is polished again
    edit->style()->unpolish(edit);
    edit->style()->polish(edit);
}

void bindAmount(QLineEdit *edit, TextField *field)
{
    bindText(edit, field);
    const auto mark = [edit](const QString &text) {
        markUnreadable(edit, !text.isEmpty() && !Money::typed(text));
    };
    mark(field->text());
    QObject::connect(field, &TextField::textChanged, edit, mark);
    QObject::connect(edit, &QLineEdit::editingFinished, field, [field] {
        if (const std::optional<Money> m = Money::typed(field->text()))
            field->setText(m->rupiah());
    });
}
