#include "view/home/home_screen.h"
#include "config/on_hover_button.h"
#include "config/theme.h"
#include "controller/home_controller.h"
#include "controller/login_controller.h"
#include "core/registry.h"
#include "view/base_widget/dialog_frame.h"
#include "view/common/navigator.h"
#include "view/home/dashboard.h"
#include "view/home/home_menu.h"
#include "view/home/periode.h"
#include "view/login/login_screen.h"

#include <QApplication>
#include <QCursor>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QHoverEvent>
#include <QLabel>
#include <QMenu>
#include <QProxyStyle>
#include <QTimer>
#include <QToolButton>

QString roleLabel(std::optional<int> role)
{
    switch (role.value_or(0)) {
    case 1:
        return QStringLiteral("Manajer");
    case 2:
        return QStringLiteral("Staff PBL");
    case 3:
        return QStringLiteral("Staff PJL");
    default:
        return {};
    }
}

namespace {
const char *kMenuStyle = "QMenu { background: white; border: 1px solid #E0E0E0; padding: 4px 0; }"
                         "QMenu::item { height: 48px; padding: 0 24px 0 12px; color: rgba(0,0,0,222); }"
                         "QMenu::item:selected { background: #EEF7FF; }"
                         "QMenu::icon { padding-left: 14px; }"
                         "QMenu::right-arrow { width: 10px; height: 10px; }";

// menu entries carry images 20 high
class MenuStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric m, const QStyleOption *o, const QWidget *w) const override
    {
        if (m == PM_SmallIconSize)
            return 20;
        return QProxyStyle::pixelMetric(m, o, w);
    }
};

QMenu *newMenu(QWidget *parent)
{
    static MenuStyle *style = [] {
        auto *s = new MenuStyle();
        s->setParent(qApp);
        return s;
    }();
    auto *m = new QMenu(parent);
    m->setStyle(style);
    m->setStyleSheet(QString::fromLatin1(kMenuStyle));
    m->setToolTipsVisible(true);
    return m;
}

// The user's name and role; it closes by its button and changes nothing.
class ProfilDialog : public DialogFrame
{
public:
    ProfilDialog() : DialogFrame(QStringLiteral("Profil"))
    {
        setObjectName(QStringLiteral("profilDialog"));
        auto *login = ctrl<LoginController>();
        const std::pair<QString, QString> rows[] = {{QStringLiteral("Nama"), LoginController::nama_staff},
                                                    {QStringLiteral("Role"), roleLabel(login->role_staff)}};
        for (const auto &[name, value] : rows) {
            auto *row = new QHBoxLayout();
            auto *n = new QLabel(name, this);
            n->setFont(dialogFont(font(), 14, QFont::Normal));
            n->setStyleSheet(QStringLiteral("color: #9E9E9E;"));
            auto *v = new QLabel(value.isEmpty() ? QStringLiteral("-") : value, this);
            v->setObjectName(name == QStringLiteral("Nama") ? QStringLiteral("profilNama")
                                                            : QStringLiteral("profilRole"));
            v->setFont(dialogFont(font(), 16, QFont::DemiBold));
            v->setStyleSheet(QStringLiteral("color: black;"));
            row->addWidget(n);
            row->addStretch(1);
            row->addWidget(v);
            content()->addLayout(row);
            content()->addSpacing(12);
        }
        addButton(QStringLiteral("Tutup"), QVariant(), ButtonLook{palette::lightBlue, Qt::black});
    }
    QSize sizeHint() const override { return {360, DialogFrame::sizeHint().height()}; }
};
} // namespace

HomeScreen::HomeScreen() : Screen(QStringLiteral("Program Pembelian"), false)
{
    // a white title bar with a thin shadow
    appBar()->setStyleSheet(
        QStringLiteral("QWidget#appBar { background: white; }"
                       "QLabel#appBarTitle { color: rgba(0,0,0,222); font-size: 20px;"
                       " font-weight: 500; }"
                       "QToolButton { border: none; background: transparent; border-radius: 6px;"
                       " color: rgba(0,0,0,222); font-size: 15px; }"
                       "QToolButton:hover { background: #EEF7FF; }"
                       "QToolButton::menu-indicator { image: none; width: 0; }"));
    appBar()->setFixedHeight(64);
    auto *shadow = new QGraphicsDropShadowEffect(appBar());
    shadow->setBlurRadius(6);
    shadow->setOffset(0, 1);
    shadow->setColor(QColor(0, 0, 0, 50));
    appBar()->setGraphicsEffect(shadow);
    appBar()->raise();

    // the home icon asks for a side drawer, which this screen does not have
    m_homeButton = new QToolButton(appBar());
    m_homeButton->setObjectName(QStringLiteral("homeIcon"));
    m_homeButton->setIcon(imageIcon(QStringLiteral("ic_home")));
    m_homeButton->setIconSize(QSize(30, 30));
    m_homeButton->setFixedSize(40, 40);
    m_homeButton->setAccessibleName(QStringLiteral("Home"));
    addLeading(m_homeButton);

    const QList<HomeMenu> &menus = homeMenus();
    for (int i = 0; i < menus.size(); ++i) {
        auto *b = new QToolButton(appBar());
        b->setText(menus[i].label);
        b->setIcon(imageIcon(menus[i].image));
        b->setIconSize(QSize(24, 24));
        b->setToolTip(menus[i].tooltip);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setFixedSize(150, 44);
        b->setPopupMode(QToolButton::InstantPopup);
        b->setMenu(buildMenu(i, b));
        appBarActions()->addWidget(b);
        m_menuButtons.append(b);
    }
    appBarActions()->addSpacing(16);
    auto *userIcon = new QLabel(appBar());
    userIcon->setPixmap(imagePixmap(QStringLiteral("ic_user"), 28));
    appBarActions()->addWidget(userIcon);
    auto *userName = new QLabel(LoginController::nama_staff, appBar());
    userName->setObjectName(QStringLiteral("userName"));
    userName->setStyleSheet(QStringLiteral("color: #1CAF82; font-size: 15px; font-weight: 500;"));
    appBarActions()->addWidget(userName);
    appBarActions()->addSpacing(12);

    m_optionButton = new QToolButton(appBar());
    m_optionButton->setObjectName(QStringLiteral("optionMenu"));
    m_optionButton->setIcon(imageIcon(QStringLiteral("ic_setting")));
    m_optionButton->setIconSize(QSize(30, 30));
    m_optionButton->setToolTip(QStringLiteral("Option Menu"));
    m_optionButton->setAccessibleName(m_optionButton->toolTip());
    m_optionButton->setPopupMode(QToolButton::InstantPopup);
    m_optionMenu = newMenu(m_optionButton);
    dropStaleHoverAfter(m_optionMenu);
    // its entries follow the role at the moment it opens
    connect(m_optionMenu, &QMenu::aboutToShow, this, &HomeScreen::rebuildOptionMenu);
    m_optionButton->setMenu(m_optionMenu);
    appBarActions()->addWidget(m_optionButton);

    bodyLayout()->setContentsMargins(0, 0, 0, 0);
    m_dashboard = new Dashboard(menu_utama(), body());
    bodyLayout()->addWidget(m_dashboard);
    // nothing on the home screen changes with the controller today; listen anyway
    connect(ctrl<HomeController>(), &Controller::changed, this, qOverload<>(&QWidget::update));
}

QWidget *HomeScreen::menu_utama()
{
    auto *home = ctrl<HomeController>();
    auto *row = new DashboardRow();
    struct CardSpec
    {
        QString title;
        QString image;
        int HomeController::*count;
    };
    const CardSpec specs[] = {
        {QStringLiteral("Transaksi Stok"), QStringLiteral("ic_po"), &HomeController::transaksiStok},
        {QStringLiteral("Purchase Order"), QStringLiteral("ic_tax"), &HomeController::purchaseOrder},
        {QStringLiteral("Transaksi Penerimaan"), QStringLiteral("ic_ongkir"),
         &HomeController::transaksiPenerimaan},
        {QStringLiteral("Kas Masuk"), QStringLiteral("ic_penjualan"), &HomeController::kasMasuk},
    };
    for (const CardSpec &s : specs) {
        auto *card = new DashboardCard(s.title, s.image);
        card->setCount(home->*s.count);
        row->addCard(new OnHoverButton(card, row), card);
        auto member = s.count;
        connect(home, &Controller::changed, card, [card, home, member] { card->setCount(home->*member); });
    }
    m_row = row;
    return row;
}

QMenu *HomeScreen::buildMenu(int menuIndex, QToolButton *button)
{
    QMenu *first = newMenu(button);
    const HomeMenu &menu = homeMenus()[menuIndex];
    for (int g = 0; g < menu.groups.size(); ++g) {
        const HomeMenuGroup &group = menu.groups[g];
        QMenu *second = newMenu(first);
        second->setTitle(group.label);
        second->setIcon(imageIcon(group.image));
        QAction *groupAction = first->addMenu(second);
        groupAction->setToolTip(group.label);
        for (const HomeMenuItem &item : group.items) {
            QAction *a = second->addAction(imageIcon(item.image), item.label);
            const int value = item.value;
            connect(a, &QAction::triggered, this,
                    [this, menuIndex, g, value] { onGroup(homeMenus()[menuIndex].groups[g], value); });
        }
    }
    // A page opened from this menu does not open it again when it closes: a
    // menu open over the home screen would take the next click on another
    // menu only to close itself.
    dropStaleHoverAfter(first);
    return first;
}

void HomeScreen::dropStaleHoverAfter(QMenu *menu)
{
    // While a menu is open it takes the pointer's moves, so the button it was
    // opened from never hears that the pointer left and stays highlighted.
    connect(menu, &QMenu::aboutToHide, this, [this] {
        QTimer::singleShot(0, this, [this] {
            const QPoint cursor = QCursor::pos();
            for (QToolButton *b : appBar()->findChildren<QToolButton *>()) {
                const QPoint local = b->mapFromGlobal(cursor);
                if (!b->underMouse() || b->rect().contains(local))
                    continue;
                b->setAttribute(Qt::WA_UnderMouse, false);
                QHoverEvent hoverLeave(QEvent::HoverLeave, local, cursor, local);
                QCoreApplication::sendEvent(b, &hoverLeave);
                QEvent leave(QEvent::Leave);
                QCoreApplication::sendEvent(b, &leave);
                b->update();
            }
        });
    });
}

QToolButton *HomeScreen::menuButton(const QString &label) const
{
    for (QToolButton *b : m_menuButtons)
        if (b->text() == label)
            return b;
    return nullptr;
}

void HomeScreen::onGroup(const HomeMenuGroup &group, int value)
{
    // the first row with this value; no match does nothing
    Screen *screen = group.screenFor(value);
    Navigator *nav = navigator();
    if (!screen)
        return;
    if (!nav) {
        delete screen;
        return;
    }
    nav->push(screen);
}

void HomeScreen::chooseItem(const QString &menu, const QString &group, int value)
{
    for (const HomeMenu &m : homeMenus())
        if (m.label == menu)
            for (const HomeMenuGroup &g : m.groups)
                if (g.label == group) {
                    onGroup(g, value);
                    return;
                }
}

void HomeScreen::rebuildOptionMenu()
{
    m_optionMenu->clear();
    // read once, without listening
    if (ctrl<LoginController>()->role_staff != 1)
        m_optionMenu->addAction(imageIcon(QStringLiteral("ic_staff")), QStringLiteral("Profil"), this,
                                &HomeScreen::showProfil);
    m_optionMenu->addAction(imageIcon(QStringLiteral("ic_tanggal")), QStringLiteral("Periode"), this,
                            [this] { onOption(kPeriode); });
    m_optionMenu->addAction(imageIcon(QStringLiteral("ic_logout")), QStringLiteral("Logout"), this,
                            [this] { onOption(kLogout); });
}

QStringList HomeScreen::optionLabels()
{
    rebuildOptionMenu();
    QStringList out;
    for (QAction *a : m_optionMenu->actions())
        out << a->text();
    return out;
}

void HomeScreen::onOption(int value)
{
    Navigator *nav = navigator();
    if (!nav)
        return;
    if (value == kPeriode)
        nav->push(new SettingPeriode());
    else if (value == kLogout)
        nav->replace(new LoginScreen());
}

void HomeScreen::showProfil()
{
    showAnimatedDialog(this, new ProfilDialog());
}
