#include "view/login/login_screen.h"
#include "config/theme.h"
#include "controller/db_controller.h"
#include "controller/login_controller.h"
#include "controller/register_controller.h"
#include "core/registry.h"
#include "core/task_util.h"
#include "view/common/bind_text.h"
#include "view/common/navigator.h"
#include "view/home/home_screen.h"
#include "view/login/login_animation.h"

#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSvgRenderer>
#include <QVBoxLayout>

// ---- LoginTitle ------------------------------------------------------------

LoginTitle::LoginTitle(QWidget *parent) : QWidget(parent)
{
    m_font = sizedFont(font(), 48, QFont::Black);
    setAccessibleName(companyName());
}

QSize LoginTitle::sizeHint() const
{
    const QFontMetrics fm(m_font);
    const int w = std::max(fm.horizontalAdvance(companyName()), fm.horizontalAdvance(programName()));
    return {w + 8, fm.height() + 8};
}

void LoginTitle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm(m_font);
    auto pathOf = [&](const QString &text) {
        QPainterPath path;
        const double x = (width() - fm.horizontalAdvance(text)) / 2.0;
        const double y = (height() - fm.height()) / 2.0 + fm.ascent();
        path.addText(QPointF(x, y), m_font, text);
        return path;
    };
    // the outlined company name
    p.setPen(QPen(Qt::white, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(pathOf(companyName()));
    // the program's name lies on top, fully transparent
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 0));
    p.drawPath(pathOf(programName()));
}

// ---- LoginScreen -----------------------------------------------------------

namespace {
QLineEdit *loginField(const QString &hint, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setFixedWidth(350);
    e->setFixedHeight(48);
    e->setPlaceholderText(hint);
    // the hint is the field's only label: a reader hears it as its name
    e->setAccessibleName(hint);
    e->setAlignment(Qt::AlignCenter);
    e->setStyleSheet(
        QStringLiteral("QLineEdit { color: white; background: transparent; border: 1px solid white;"
                       " border-radius: 10px; padding: 0 12px; font-size: 16px; }"
                       "QLineEdit:focus { border: 1px solid white; }"));
    QPalette pal = e->palette();
    pal.setColor(QPalette::PlaceholderText, QColor(255, 255, 255, 180));
    e->setPalette(pal);
    return e;
}
} // namespace

LoginScreen::LoginScreen() : Screen(QStringLiteral("Login"), false)
{
    appBar()->hide();
    auto *page = bodyLayout();
    page->setContentsMargins(24, 24, 24, 24);
    page->addStretch(1);

    auto *panel = new QWidget(body());
    panel->setObjectName(QStringLiteral("loginPanel"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(
        QStringLiteral("QWidget#loginPanel { background: transparent; border: 1px solid white;"
                       " border-radius: 20px; }"));
    auto *col = new QVBoxLayout(panel);
    col->setContentsMargins(48, 24, 48, 40);
    col->setSpacing(16);
    m_animation = new LoginAnimation(panel);
    col->addWidget(m_animation, 0, Qt::AlignHCenter);
    col->addWidget(new LoginTitle(panel), 0, Qt::AlignHCenter);
    col->addSpacing(8);

    m_username = loginField(QStringLiteral("Username"), panel);
    m_username->setObjectName(QStringLiteral("username"));
    col->addWidget(m_username, 0, Qt::AlignHCenter);
    m_password = loginField(QStringLiteral("Password"), panel);
    m_password->setObjectName(QStringLiteral("password"));
    m_password->setEchoMode(QLineEdit::Password);
    col->addWidget(m_password, 0, Qt::AlignHCenter);
    col->addSpacing(8);

    m_login = new QPushButton(QStringLiteral("Login"), panel);
    m_login->setObjectName(QStringLiteral("loginButton"));
    m_login->setFixedWidth(120);
    m_login->setFixedHeight(40);
    m_login->setCursor(Qt::PointingHandCursor);
    m_login->setStyleSheet(
        QStringLiteral("QPushButton { background: white; color: #1EA6FC; font-weight: bold;"
                       " font-size: 15px; border-radius: 6px; }"
                       "QPushButton:hover { background: #E3F2FD; }"));
    connect(m_login, &QPushButton::clicked, this, &LoginScreen::login);
    col->addWidget(m_login, 0, Qt::AlignHCenter);

    page->addWidget(panel, 0, Qt::AlignCenter);
    page->addStretch(1);
}

void LoginScreen::onStart()
{
    // the first lookups of a run, in this order; none of the three is waited for
    startDetached(ctrl<db_controller>()->create_tabel(), "create_tabel");
    auto *login = ctrl<LoginController>();
    bindText(m_username, &login->usernameLogin);
    bindText(m_password, &login->passwordLogin);
    // the screen listens to the controller, as its fields do
    connect(login, &Controller::changed, this, qOverload<>(&QWidget::update));
    startDetached(login->initData(), "LoginController.initData");
    startDetached(ctrl<RegisterController>()->initData(), "RegisterController.initData");
}

namespace {
QCoro::Task<void> loginAndEnter(QPointer<LoginScreen> screen)
{
    const bool ok = co_await ctrl<LoginController>()->getLogin();
    if (!ok || !screen)
        co_return;
    if (Navigator *nav = screen->navigator(); nav && nav->top() == screen)
        nav->replace(new HomeScreen());
}
} // namespace

void LoginScreen::login()
{
    startDetached(loginAndEnter(QPointer<LoginScreen>(this)), "login");
}

void LoginScreen::resizeEvent(QResizeEvent *e)
{
    Screen::resizeEvent(e);
    m_background = QPixmap();
}

void LoginScreen::paintEvent(QPaintEvent *)
{
    // the background covers the whole screen, cropped to keep its aspect
    if (m_background.size() != size() * devicePixelRatioF()) {
        QSvgRenderer r(imagePath(QStringLiteral("background")));
        const QSizeF img = r.defaultSize();
        const double s = std::max(width() / img.width(), height() / img.height());
        const QSizeF drawn = img * s;
        m_background = QPixmap(size() * devicePixelRatioF());
        m_background.setDevicePixelRatio(devicePixelRatioF());
        m_background.fill(palette::primary);
        QPainter bp(&m_background);
        r.render(&bp, QRectF(QPointF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), drawn));
    }
    QPainter p(this);
    p.drawPixmap(0, 0, m_background);
}
