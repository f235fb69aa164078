#include "view/home/periode.h"
#include "core/prefs.h"
#include "view/base_widget/toast.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

SettingPeriode::SettingPeriode() : Screen(QStringLiteral("Setting Periode"))
{
    setTitleCentered(true);
    bodyLayout()->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout();
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(16);
    m_field = new QLineEdit(body());
    m_field->setObjectName(QStringLiteral("periodeField"));
    m_field->setFixedHeight(30);
    m_field->setPlaceholderText(QStringLiteral("01/2022"));
    m_field->setAccessibleName(QStringLiteral("Periode"));
    m_field->setStyleSheet(
        QStringLiteral("QLineEdit { border: 1px solid #1CAF82; border-radius: 8px; padding: 0 8px;"
                       " background: white; }"
                       "QLineEdit:focus { border: 1px solid #1CAF82; }"));
    QPalette pal = m_field->palette();
    pal.setColor(QPalette::PlaceholderText, QColor(0x9E, 0x9E, 0x9E));
    m_field->setPalette(pal);
    row->addWidget(m_field, 0, Qt::AlignTop);
    m_simpan = new QPushButton(QStringLiteral("Simpan"), body());
    m_simpan->setObjectName(QStringLiteral("periodeSimpan"));
    m_simpan->setFixedHeight(30);
    m_simpan->setFlat(true);
    m_simpan->setCursor(Qt::PointingHandCursor);
    m_simpan->setStyleSheet(
        QStringLiteral("QPushButton { background: transparent; color: #1EA6FC; border: none;"
                       " padding: 0 8px; font-weight: 500; }"
                       "QPushButton:hover { background: #E3F2FD; border-radius: 4px; }"));
    row->addWidget(m_simpan, 0, Qt::AlignTop);
    row->addStretch(1);
    bodyLayout()->addLayout(row);
    bodyLayout()->addStretch(1);
    connect(m_simpan, &QPushButton::clicked, this, [this] { simpan(); });
    // Enter in the box stores as "Simpan" does
    connect(m_field, &QLineEdit::returnPressed, this, [this] { simpan(); });
}

bool SettingPeriode::simpan()
{
    const QString text = m_field->text();
    if (!prefs::isValidPeriode(text)) {
        Toast(QStringLiteral("Peringatan !"), QStringLiteral("Format periode harus MM/yyyy"), false);
        return false;
    }
    if (!prefs::setValue(QStringLiteral("periode"), text)) {
        // the page stays, with what was typed, so that it can be tried again
        Toast(QStringLiteral("Error"), QStringLiteral("Periode tidak dapat disimpan di ") + prefs::filePath(),
              false);
        return false;
    }
    Toast(QStringLiteral("Success !"),
          QStringLiteral("Periode ") + text + QStringLiteral(" berhasil disimpan"), true);
    pop();
    return true;
}

void SettingPeriode::resizeEvent(QResizeEvent *e)
{
    Screen::resizeEvent(e);
    // a fifth of the window's width
    m_field->setFixedWidth(std::max(80, window()->width() / 5));
}
