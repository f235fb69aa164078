#include "view/common/accessible.h"
#include "view/common/on_tap.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {
constexpr char kRole[] = "pembelianAccessibleRole";

QAccessibleInterface *roleFactory(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(kRole);
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Role(role.toInt()));
}

// F4 or Alt+Down on the field opens its picker
class PickerKeys : public QObject
{
public:
    PickerKeys(QLineEdit *edit, std::function<void()> open) : QObject(edit), m_open(std::move(open)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
            if ((key->key() == Qt::Key_F4 && mods == Qt::NoModifier) ||
                (key->key() == Qt::Key_Down && mods == Qt::AltModifier)) {
                m_open();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_open;
};
} // namespace

void setAccessibleRole(QWidget *w, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    w->setProperty(kRole, int(role));
}

void labelField(QLabel *label, QWidget *field)
{
    label->setBuddy(field);
    field->setAccessibleName(label->text());
}

void pickerField(QLineEdit *edit, const QIcon &icon, const QString &name, std::function<void()> open)
{
    auto opened = [edit, open = std::move(open)] {
        edit->setFocus(Qt::OtherFocusReason);
        open();
    };
    onTap(edit, opened);
    edit->setCursor(Qt::PointingHandCursor);
    edit->installEventFilter(new PickerKeys(edit, opened));
    if (icon.isNull())
        return;
    QAction *action = edit->addAction(icon, QLineEdit::TrailingPosition);
    action->setText(name);
    QObject::connect(action, &QAction::triggered, edit, opened);
    // the action's button: a Tab stop of its own, named as the picker it opens
    for (QToolButton *b : edit->findChildren<QToolButton *>())
        if (b->defaultAction() == action) {
            b->setFocusPolicy(Qt::TabFocus);
            b->setAccessibleName(name);
            b->setToolTip(name);
        }
}

void formField(QLabel *label, QLineEdit *edit, const QIcon &icon, std::function<void()> open)
{
    labelField(label, edit);
    if (open) {
        const QString hint = edit->placeholderText();
        pickerField(edit, icon, hint.isEmpty() ? label->text() : hint, std::move(open));
    } else if (!icon.isNull()) {
        edit->addAction(icon, QLineEdit::TrailingPosition)->setText(label->text());
    }
}

QString saidTogether(const QStringList &parts)
{
    QStringList said;
    for (const QString &p : parts)
        if (!p.trimmed().isEmpty())
            said << p;
    return said.join(QStringLiteral(", "));
}

QString dateButtonName(const QString &range)
{
    return QStringLiteral("Tanggal ") + range;
}

QString saidValue(const QString &text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("kosong") : text;
}

void announce(QWidget *host, const QString &text)
{
    if (!host || text.isEmpty() || !QAccessible::isActive())
        return;
    // one a host: a screen reader hears it when it shows, named by the text
    auto *notice = host->findChild<QWidget *>(QStringLiteral("announcement"), Qt::FindDirectChildrenOnly);
    if (!notice) {
        notice = new QWidget(host);
        notice->setObjectName(QStringLiteral("announcement"));
        notice->setAttribute(Qt::WA_TransparentForMouseEvents);
        notice->setFocusPolicy(Qt::NoFocus);
        notice->setGeometry(0, 0, 1, 1);
        setAccessibleRole(notice, QAccessible::Notification);
    }
    notice->hide();
    notice->setAccessibleName(text);
    notice->show();
}
