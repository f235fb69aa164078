#include "view/base_widget/mode_export.h"
#include "config/theme.h"

#include <QHBoxLayout>
#include <QMouseEvent>

namespace {
// One option: outlined in green, corners 10, the download image and a label.
class ExportTile : public QPushButton
{
public:
    ExportTile(const QString &label, QWidget *parent) : QPushButton(parent)
    {
        setObjectName(QStringLiteral("exportTile"));
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(56);
        setStyleSheet(QStringLiteral("QPushButton#exportTile { background: white; border: 1px solid #1CAF82;"
                                     " border-radius: 10px; padding: 0; }"
                                     "QPushButton#exportTile:hover { background: #F3FBF8; }"));
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(16, 0, 16, 0);
        row->setSpacing(16);
        auto *img = new QLabel(this);
        img->setPixmap(imagePixmap(QStringLiteral("ic_download"), 30));
        img->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(img);
        auto *text = new QLabel(label, this);
        text->setObjectName(QStringLiteral("exportLabel"));
        text->setFont(dialogFont(font(), 14, QFont::DemiBold, poppinsFamily()));
        text->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(text, 1);
        setAccessibleName(label);
        setText(QString()); // the label child shows it
        // Enter chooses the focused tile, as Space does
        setAutoDefault(true);
        setProperty("label", label);
    }
};
} // namespace

ModeExport::ModeExport(int mode, QWidget *parent) : DialogFrame(QStringLiteral("EXPORT DATA"), parent)
{
    Q_UNUSED(mode); // every caller gives 1; the choices do not depend on it
    const std::pair<QString, int> options[] = {{QStringLiteral("Export Semua Transaksi"), 2},
                                               {QStringLiteral("Export per Transaksi"), 1},
                                               {QStringLiteral("Export by Customer"), 3}};
    bool first = true;
    for (const auto &[label, value] : options) {
        if (!first)
            content()->addSpacing(16);
        first = false;
        auto *tile = new ExportTile(label, this);
        const int v = value;
        connect(tile, &QPushButton::clicked, this, [this, v] { done(v); });
        content()->addWidget(tile);
        m_tiles.append(tile);
    }
    // the keyboard starts at the first choice; Escape closes with nothing chosen
    setFirstFocus(m_tiles.first());
    setEscapeCloses(true);
}

QPushButton *ModeExport::tile(const QString &label) const
{
    for (QPushButton *t : m_tiles)
        if (t->property("label").toString() == label)
            return t;
    return nullptr;
}
