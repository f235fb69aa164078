#include "view/base_widget/dialog_frame.h"
#include "config/theme.h"
#include "view/common/accessible.h"

#include <QPainter>
#include <QPainterPath>

QWidget *dialogRule(QWidget *parent)
{
    auto *rule = new QWidget(parent);
    rule->setObjectName(QStringLiteral("dialogRule"));
    rule->setFixedHeight(1);
    rule->setAttribute(Qt::WA_StyledBackground);
    rule->setStyleSheet(QStringLiteral("background: #BFBFBF;"));
    return rule;
}

QFont dialogFont(const QFont &base, int pixelSize, QFont::Weight weight, const QString &family)
{
    return sizedFont(base, pixelSize, weight, family);
}

DialogFrame::DialogFrame(const QString &heading, QWidget *parent) : DialogContent(parent)
{
    setObjectName(QStringLiteral("dialogFrame"));
    // a reader hears a dialog named by its heading (and, with a message, by that too)
    setAccessibleRole(this, QAccessible::Dialog);
    setAccessibleName(heading);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 16, 0, 0);
    outer->setSpacing(0);
    m_heading = new QLabel(heading, this);
    m_heading->setObjectName(QStringLiteral("dialogHeading"));
    m_heading->setAlignment(Qt::AlignCenter);
    m_heading->setFont(dialogFont(font(), 16, QFont::DemiBold));
    m_heading->setStyleSheet(QStringLiteral("color: black;"));
    outer->addWidget(m_heading);
    outer->addSpacing(16);
    outer->addWidget(dialogRule(this));
    m_content = new QVBoxLayout();
    m_content->setContentsMargins(16, 16, 16, 16);
    m_content->setSpacing(0);
    outer->addLayout(m_content, 1);
    m_buttons = new QHBoxLayout();
    m_buttons->setContentsMargins(0, 0, 0, 0);
    m_buttons->setSpacing(0);
    outer->addLayout(m_buttons);
}

QPushButton *DialogFrame::makeButton(const QString &text, const QVariant &result)
{
    if (!m_bottomRule) {
        m_bottomRule = dialogRule(this);
        static_cast<QVBoxLayout *>(layout())->insertWidget(layout()->count() - 1, m_bottomRule);
    }
    auto *b = new QPushButton(text, this);
    b->setFixedHeight(50);
    b->setCursor(Qt::PointingHandCursor);
    b->setFont(dialogFont(font(), 16, QFont::Medium));
    connect(b, &QPushButton::clicked, this, [this, result] { done(result); });
    m_buttons->addWidget(b, 1);
    m_buttonList.append(b);
    return b;
}

QPushButton *DialogFrame::addButton(const QString &text, const QVariant &result, ButtonLook look)
{
    QPushButton *b = makeButton(text, result);
    m_looks.insert(b, look);
    restyleButtons();
    return b;
}

QPushButton *DialogFrame::addButton(const QString &text, const QVariant &result, const QString &style)
{
    if (style.isEmpty())
        return addButton(text, result, ButtonLook{});
    QPushButton *b = makeButton(text, result);
    b->setStyleSheet(style);
    return b;
}

void DialogFrame::restyleButtons()
{
    for (int i = 0; i < m_buttonList.size(); ++i) {
        QPushButton *b = m_buttonList[i];
        if (!m_looks.contains(b))
            continue;
        const ButtonLook look = m_looks.value(b);
        const QString fill =
            look.fill.isValid() ? look.fill.name(QColor::HexArgb) : QStringLiteral("transparent");
        const int left = i == 0 ? 10 : 0;
        const int right = i == m_buttonList.size() - 1 ? 10 : 0;
        b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; padding: 0;"
                                        " border-radius: 0; border-bottom-left-radius: %3px;"
                                        " border-bottom-right-radius: %4px; }"
                                        "QPushButton:hover { background: %5; }")
                             .arg(fill, look.text.name(QColor::HexArgb))
                             .arg(left)
                             .arg(right)
                             .arg(look.fill.isValid() ? look.fill.darker(108).name(QColor::HexArgb)
                                                      : QStringLiteral("#F2F2F2")));
    }
}

void DialogFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 10, 10);
    p.fillPath(path, Qt::white);
}
