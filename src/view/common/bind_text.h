#pragma once
#include "core/controller.h"

#include <QLineEdit>

// Binds a line edit to a controller's text field both ways: typing sets the
// field; a change of the field shows in the edit, never rewriting the text
// under the cursor when it already matches.
inline void bindText(QLineEdit *edit, TextField *field)
{
    edit->setText(field->text());
    QObject::connect(edit, &QLineEdit::textEdited, field, &TextField::setText);
    QObject::connect(field, &TextField::textChanged, edit, [edit](const QString &t) {
        if (edit->text() != t)
            edit->setText(t);
    });
}
