#include "view/base_widget/save_success.h"

#include <QIcon>

SaveSuccess::SaveSuccess(const QString &title, const QString &message, QWidget *parent)
    : DialogFrame(title, parent)
{
    content()->addStretch(1);
    auto *img = new QLabel(this);
    img->setPixmap(QIcon(QStringLiteral(":/assets/images/ic_success.svg")).pixmap(100, 100));
    img->setAlignment(Qt::AlignCenter);
    content()->addWidget(img);
    content()->addSpacing(8);
    auto *m = new QLabel(message, this);
    m->setAlignment(Qt::AlignCenter);
    m->setWordWrap(true);
    QFont f = m->font();
    f.setPixelSize(18);
    f.setWeight(QFont::DemiBold);
    m->setFont(f);
    content()->addWidget(m);
    content()->addStretch(1);
    addButton(QStringLiteral("Tambah Baru"), true);
    addButton(QStringLiteral("Selesai"), false,
              QStringLiteral("QPushButton { background: #BBDEFB; color: black; border-radius: 0;"
                             " border-bottom-right-radius: 10px; }"));
}
