#pragma once
#include "core/row.h"
#include "view/document/filter_tanggal.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <functional>

class Controller;
class Screen;
class TextField;

// What one kind of document register shows on its cards and whom it lets do what.
struct RegisterLook
{
    QString title;
    QString middleCaption;                     // over the middle column's value
    QString middleKey;                         // the row key it shows
    QString amountPrefix;                      // the right column's caption
    std::function<QString(const Row &)> amount;
    QList<int> stretch{1, 1, 1};               // the three columns' widths
    bool deleteForManagerOnly = false;         // others get "No Access"
    bool postedShowsDelivered = false;         // a posted row shows the mark, no delete
    bool deleteIconOnly = false;               // the delete control without its caption
    bool lightAppBar = false;                  // a white app bar with a rule before the title
};

// How a register reaches its controller; each kind fills it from its own one.
struct RegisterHooks
{
    Controller *controller = nullptr;
    std::function<Rows()> rows;
    std::function<int()> selectedIndex; // -1 when none
    std::function<void(int)> select;    // a tap on a card
    std::function<QString()> label;
    TextField *search = nullptr;
    std::function<void()> initData;
    std::function<void()> reload;       // starts the list load without waiting
    FilterTanggal::Binding filter;
    std::function<QCoro::Task<bool>(QString)> remove;
    std::function<void()> print;
    std::function<void()> exportAll;
    std::function<void()> exportDetail;
    std::function<Screen *(bool isEdit, const Row &row)> form;
};

struct RegisterKind
{
    RegisterLook look;
    RegisterHooks hooks;
};
