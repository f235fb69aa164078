#include "view/common/screen.h"
#include "view/common/accessible.h"
#include "view/common/navigator.h"

#include "config/theme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

Screen::Screen(const QString &title, bool backIcon, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("screen"));
    setAccessibleRole(this, QAccessible::Pane);
    setAccessibleName(title);
    setAttribute(Qt::WA_StyledBackground);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    m_appBar = new QWidget(this);
    m_appBar->setObjectName(QStringLiteral("appBar"));
    m_appBar->setAttribute(Qt::WA_StyledBackground);
    m_appBar->setFixedHeight(56);
    auto *bar = m_bar = new QHBoxLayout(m_appBar);
    bar->setContentsMargins(8, 0, 12, 0);
    if (backIcon) {
        m_back = new QToolButton(m_appBar);
        m_back->setObjectName(QStringLiteral("appBarIcon"));
        m_back->setIcon(QIcon(QStringLiteral(":/assets/images/ic_back.svg")));
        m_back->setIconSize(QSize(24, 24));
        m_back->setToolTip(QStringLiteral("Back"));
        m_back->setAccessibleName(m_back->toolTip());
        connect(m_back, &QToolButton::clicked, this, [this] { pop(); });
        bar->addWidget(m_back);
    }
    m_title = new QLabel(title, m_appBar);
    m_title->setObjectName(QStringLiteral("appBarTitle"));
    bar->addWidget(m_title);
    bar->addStretch(1);
    m_actions = new QHBoxLayout();
    bar->addLayout(m_actions);
    outer->addWidget(m_appBar);

    m_body = new QWidget(this);
    m_bodyLayout = new QVBoxLayout(m_body);
    outer->addWidget(m_body, 1);
}

void Screen::setTitleCentered(bool centered)
{
    const int i = m_bar->indexOf(m_title);
    m_bar->setStretch(i, centered ? 1 : 0);
    m_bar->setStretch(i + 1, centered ? 0 : 1);
    m_title->setAlignment(centered ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    // an empty box as wide as the back icon keeps the title in the middle
    if (centered && !m_balance && m_back) {
        m_balance = new QWidget(m_appBar);
        m_balance->setFixedWidth(m_back->sizeHint().width());
        m_bar->addWidget(m_balance);
    }
    if (m_balance)
        m_balance->setVisible(centered);
}

void Screen::addLeading(QWidget *w)
{
    m_bar->insertWidget(m_bar->indexOf(m_title), w);
}

static QString separatorStyle(bool light)
{
    return light ? QStringLiteral("background: #BFBFBF; border: none;")
                 : QStringLiteral("background: rgba(255,255,255,170); border: none;");
}

void Screen::setTitleSeparator(bool shown)
{
    if (!m_separator && shown) {
        // the rule with the gap after it, so that hiding it takes the gap too
        m_separator = new QWidget(m_appBar);
        auto *l = new QHBoxLayout(m_separator);
        l->setContentsMargins(0, 0, 12, 0);
        m_rule = new QWidget(m_separator);
        m_rule->setObjectName(QStringLiteral("appBarSeparator"));
        m_rule->setAttribute(Qt::WA_StyledBackground);
        m_rule->setFixedSize(1, 24);
        m_rule->setStyleSheet(separatorStyle(m_light));
        l->addWidget(m_rule);
        m_bar->insertWidget(m_bar->indexOf(m_title), m_separator);
    }
    if (m_separator)
        m_separator->setVisible(shown);
}

// the white back icon drawn in the dark text colour
static QIcon darkIcon(const QIcon &icon, QSize size)
{
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pm = icon.pixmap(size, dpr);
    QPainter p(&pm);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(pm.rect(), palette::text);
    p.end();
    return QIcon(pm);
}

void Screen::setAppBarLight()
{
    m_light = true;
    m_appBar->setStyleSheet(
        QStringLiteral("QWidget#appBar { background: white; border-bottom: 1px solid #E0E0E0; }"
                       "QLabel#appBarTitle { color: rgba(0,0,0,222); }"));
    if (m_back)
        m_back->setIcon(darkIcon(m_back->icon(), m_back->iconSize()));
    if (m_rule)
        m_rule->setStyleSheet(separatorStyle(true));
}

void Screen::focusFirst()
{
    if (m_firstFocus && m_firstFocus->isVisibleTo(this) && m_firstFocus->isEnabled()) {
        m_firstFocus->setFocus(Qt::OtherFocusReason);
        return;
    }
    // the body's first stop of Tab
    for (QWidget *w = m_body->nextInFocusChain(); w && w != m_body; w = w->nextInFocusChain()) {
        if (!m_body->isAncestorOf(w))
            continue;
        if (w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    setFocus(Qt::OtherFocusReason);
}

Navigator *Screen::navigator() const
{
    return Navigator::of(this);
}

void Screen::pop(const QVariant &result)
{
    Navigator *n = navigator();
    if (n && n->top() == this)
        n->pop(result);
}

void Screen::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!m_started) {
        m_started = true;
        onStart();
    }
}
