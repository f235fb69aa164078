#pragma once
#include "view/base_widget/dialog_frame.h"

// The delete confirmation: "Tidak" gives false, "Iya" gives true.
class NotifHapus : public DialogFrame
{
    Q_OBJECT
public:
    explicit NotifHapus(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {400, 300}; }
};
