#include "view/base_widget/notif_hapus.h"
#include "config/theme.h"
#include "view/common/accessible.h"

// heading, rule, image, question, rule, "Tidak" | "Iya"
void fillMessageDialog(DialogFrame *frame, const QString &image, const QString &text)
{
    frame->content()->addStretch(1);
    auto *img = new QLabel(frame);
    img->setObjectName(QStringLiteral("dialogImage"));
    img->setPixmap(imagePixmap(image, 100));
    img->setAlignment(Qt::AlignCenter);
    frame->content()->addWidget(img);
    frame->content()->addSpacing(8);
    auto *label = new QLabel(text, frame);
    label->setObjectName(QStringLiteral("dialogText"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(dialogFont(frame->font(), 18, QFont::DemiBold));
    label->setStyleSheet(QStringLiteral("color: black;"));
    frame->content()->addWidget(label);
    frame->content()->addStretch(1);
    frame->setAccessibleName(saidTogether({frame->heading()->text(), text}));
}

NotifHapus::NotifHapus(const QString &number, QWidget *parent)
    : DialogFrame(QStringLiteral("KONFIRMASI"), parent)
{
    fillMessageDialog(this, QStringLiteral("ic_hapus"),
                      QStringLiteral("Apakah anda yakin ingin menghapus data ?"));
    if (!number.isEmpty())
        setAccessibleDescription(QStringLiteral("Data yang akan dihapus: ") + number);
    // the safe answer has the focus, and Escape gives it
    QPushButton *no = addButton(QStringLiteral("Tidak"), false, ButtonLook{});
    addButton(QStringLiteral("Iya"), true, ButtonLook{palette::green, Qt::white});
    setFirstFocus(no);
    setEscapeButton(no);
}
