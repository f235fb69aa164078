#pragma once
#include "view/common/screen.h"

#include <QPointer>
#include <optional>

class Dashboard;
class DashboardRow;
class QMenu;
class QToolButton;
struct HomeMenuGroup;

// The logged-in user's main screen: the title bar with the three menus, the
// user's name and the option menu, over the dashboard.
class HomeScreen : public Screen
{
    Q_OBJECT
public:
    // option values
    static constexpr int kPeriode = 6;
    static constexpr int kLogout = 7;

    HomeScreen();

    // the row of four stat cards, listening to HomeController
    QWidget *menu_utama();

    QToolButton *menuButton(const QString &label) const;
    QToolButton *optionButton() const { return m_optionButton; }
    QToolButton *homeButton() const { return m_homeButton; }
    Dashboard *dashboard() const { return m_dashboard; }
    DashboardRow *cardRow() const { return m_row; }
    // the group handler of menu > group, as choosing an item runs it
    void chooseItem(const QString &menu, const QString &group, int value);
    // the option menu's entries, built as when it opens
    QStringList optionLabels();
    void onOption(int value);
    // "Profil": the user's name and role
    void showProfil();

private:
    QMenu *buildMenu(int menuIndex, QToolButton *button);
    // clears the highlight of app bar buttons the pointer left while menu was open
    void dropStaleHoverAfter(QMenu *menu);
    void onGroup(const HomeMenuGroup &group, int value);
    void rebuildOptionMenu();

    QToolButton *m_homeButton;
    QToolButton *m_optionButton;
    QMenu *m_optionMenu;
    QList<QToolButton *> m_menuButtons;
    Dashboard *m_dashboard;
    DashboardRow *m_row = nullptr;
};

// The role's label: 1 "Manajer", 2 "Staff PBL", 3 "Staff PJL", else empty.
QString roleLabel(std::optional<int> role);
