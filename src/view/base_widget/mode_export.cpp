#include "view/base_widget/mode_export.h"
#include "config/theme.h"

#include <QIcon>

ModeExport::ModeExport(int mode, QWidget *parent) : DialogFrame(QStringLiteral("EXPORT DATA"), parent)
{
    Q_UNUSED(mode);
    const QString family = poppinsFamily();
    const std::pair<const char *, int> options[] = {
        {"Export Semua Transaksi", 2}, {"Export per Transaksi", 1}, {"Export by Customer", 3}};
    for (const auto &[label, value] : options) {
        auto *tile = new QPushButton(QIcon(QStringLiteral(":/assets/images/ic_download.svg")),
                                     QString::fromUtf8(label), this);
        tile->setIconSize(QSize(30, 30));
        tile->setMinimumHeight(56);
        tile->setStyleSheet(QStringLiteral("QPushButton { background: white; color: black; border: 1px solid "
                                           "#1CAF82; border-radius: 10px; font-family: '%1'; font-size: 14px;"
                                           " font-weight: 600; }")
                                .arg(family));
        const int v = value;
        connect(tile, &QPushButton::clicked, this, [this, v] { done(v); });
        content()->addWidget(tile);
        content()->addSpacing(16);
    }
}
