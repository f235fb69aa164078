#pragma once
#include "view/base_widget/dialog_frame.h"

// After a new document is saved: "Tambah Baru" gives true, "Selesai" false.
class SaveSuccess : public DialogFrame
{
    Q_OBJECT
public:
    SaveSuccess(const QString &title, const QString &message, QWidget *parent = nullptr);
    QSize sizeHint() const override { return {400, 300}; }
};
