#include "view/base_widget/dialog_frame.h"

#include <QPainter>
#include <QPainterPath>

DialogFrame::DialogFrame(const QString &heading, QWidget *parent) : DialogContent(parent)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 16, 0, 0);
    outer->setSpacing(0);
    auto *title = new QLabel(heading, this);
    title->setObjectName(QStringLiteral("dialogHeading"));
    title->setAlignment(Qt::AlignCenter);
    QFont f = title->font();
    f.setPixelSize(16);
    f.setWeight(QFont::DemiBold);
    title->setFont(f);
    outer->addWidget(title);
    outer->addSpacing(12);
    auto *rule = new QFrame(this);
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background: #BFBFBF;"));
    outer->addWidget(rule);
    m_content = new QVBoxLayout();
    m_content->setContentsMargins(16, 8, 16, 8);
    outer->addLayout(m_content, 1);
    m_buttons = new QHBoxLayout();
    m_buttons->setSpacing(0);
    outer->addLayout(m_buttons);
}

QPushButton *DialogFrame::addButton(const QString &text, const QVariant &result, const QString &style)
{
    auto *b = new QPushButton(text, this);
    b->setMinimumHeight(48);
    b->setStyleSheet(style.isEmpty() ? QStringLiteral("QPushButton { background: transparent; color: black;"
                                                      " border-top: 1px solid #BFBFBF; border-radius: 0; }")
                                     : style);
    connect(b, &QPushButton::clicked, this, [this, result] { done(result); });
    m_buttons->addWidget(b, 1);
    return b;
}

void DialogFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(rect(), 10, 10);
    p.fillPath(path, Qt::white);
}
