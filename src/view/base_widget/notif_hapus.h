#pragma once
#include "view/base_widget/dialog_frame.h"

// The delete confirmation: "Tidak" gives false, "Iya" gives true. A reader
// hears which card it asks about (its number, when given) beside the
// question shown.
class NotifHapus : public DialogFrame
{
    Q_OBJECT
public:
    explicit NotifHapus(const QString &number = QString(), QWidget *parent = nullptr);
    QSize sizeHint() const override { return {400, 300}; }
};

// The body NotifHapus and SaveSuccess share: an image 100 high over a text.
void fillMessageDialog(DialogFrame *frame, const QString &image, const QString &text);
