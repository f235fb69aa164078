#include "view/master/text_binding.h"
#include "core/controller.h"

#include <QLineEdit>

void bindText(QLineEdit *edit, TextField *field)
{
    edit->setText(field->text());
    QObject::connect(edit, &QLineEdit::textEdited, field, [field](const QString &t) { field->setText(t); });
    QObject::connect(field, &TextField::textChanged, edit, [edit](const QString &t) {
        if (edit->text() != t)
            edit->setText(t);
    });
}
