#include "view/base_widget/save_success.h"
#include "config/theme.h"
#include "view/base_widget/notif_hapus.h"
#include "view/common/accessible.h"

SaveSuccess::SaveSuccess(const QString &title, const QString &message, QWidget *parent)
    : DialogFrame(title, parent)
{
    // announced as an alert; Escape, as "Selesai", closes it
    setAccessibleRole(this, QAccessible::AlertMessage);
    fillMessageDialog(this, QStringLiteral("ic_success"), message);
    addButton(QStringLiteral("Tambah Baru"), true, ButtonLook{});
    QPushButton *done =
        addButton(QStringLiteral("Selesai"), false, ButtonLook{palette::lightBlue, Qt::black});
    setFirstFocus(done);
    setEscapeButton(done);
}
