#include "view/base_widget/save_success.h"
#include "config/theme.h"
#include "view/base_widget/notif_hapus.h"

SaveSuccess::SaveSuccess(const QString &title, const QString &message, QWidget *parent)
    : DialogFrame(title, parent)
{
    fillMessageDialog(this, QStringLiteral("ic_success"), message);
    addButton(QStringLiteral("Tambah Baru"), true, ButtonLook{});
    addButton(QStringLiteral("Selesai"), false, ButtonLook{palette::lightBlue, Qt::black});
}
