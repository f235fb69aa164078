#pragma once
#include <QList>
#include <QString>
#include <functional>

class Screen;

// The home screen's three two-level menus. A value identifies an item only
// within its group: every group has its own handler.
struct HomeMenuItem
{
    QString label;
    QString image; // base name under assets/images
    int value;
    std::function<Screen *()> make; // the page it pushes
};

struct HomeMenuGroup
{
    QString label;
    QString image;
    QList<HomeMenuItem> items;
    // constructs the page of the first item with this value (nullptr: none)
    Screen *screenFor(int value) const;
};

struct HomeMenu
{
    QString label;
    QString image;
    QString tooltip;
    QList<HomeMenuGroup> groups;
};

// "Master", "Transaksi", "Laporan", in order
const QList<HomeMenu> &homeMenus();
