#include "view/base_widget/notif_hapus.h"

#include <QIcon>

NotifHapus::NotifHapus(QWidget *parent) : DialogFrame(QStringLiteral("KONFIRMASI"), parent)
{
    content()->addStretch(1);
    auto *img = new QLabel(this);
    img->setPixmap(QIcon(QStringLiteral(":/assets/images/ic_hapus.svg")).pixmap(100, 100));
    img->setAlignment(Qt::AlignCenter);
    content()->addWidget(img);
    content()->addSpacing(8);
    auto *q = new QLabel(QStringLiteral("Apakah anda yakin ingin menghapus data ?"), this);
    q->setAlignment(Qt::AlignCenter);
    q->setWordWrap(true);
    QFont f = q->font();
    f.setPixelSize(18);
    f.setWeight(QFont::DemiBold);
    q->setFont(f);
    content()->addWidget(q);
    content()->addStretch(1);
    addButton(QStringLiteral("Tidak"), false);
    addButton(QStringLiteral("Iya"), true,
              QStringLiteral("QPushButton { background: #1CAF82; color: white; border-radius: 0;"
                             " border-bottom-right-radius: 10px; }"));
}
