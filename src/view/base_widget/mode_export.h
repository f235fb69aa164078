#pragma once
#include "view/base_widget/dialog_frame.h"

// The export choice: "Export Semua Transaksi" 2, "Export per Transaksi" 1, "Export by Customer" 3.
// A dialog named by its heading, opening at its first choice; Escape closes it with no value.
class ModeExport : public DialogFrame
{
    Q_OBJECT
public:
    explicit ModeExport(int mode = 1, QWidget *parent = nullptr);
    QSize sizeHint() const override { return {400, DialogFrame::sizeHint().height()}; }
    // the option tile with this label (nullptr when none)
    QPushButton *tile(const QString &label) const;

private:
    QList<QPushButton *> m_tiles;
};
