#pragma once
#include "controller/login_controller.h"
#include "core/registry.h"
#include "support/fake_server.h"
#include "support/test_env.h"
#include "view/common/navigator.h"
#include "view/common/screen.h"
#include "view/document/register_screen.h"
#include "view/document/row_picker.h"
#include "view/widget/autocomplete_field.h"

#include <QAbstractButton>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QProcess>
#include <QTest>
#include <functional>
#include <memory>

// A window with the navigation stack, a fresh controller scope, a logged-in
// role and the fake server; what the screen tests share.
struct ScreenHarness
{
    FakeServer server;
    std::unique_ptr<QMainWindow> window;
    Navigator *nav = nullptr;

    explicit ScreenHarness(int role = 1, QSize size = {1280, 800})
    {
        server.useForClient();
        TestEnv::get().notifier.clear();
        TestEnv::get().freshScope();
        ctrl<LoginController>()->role_staff = role;
        LoginController::nama_staff = QStringLiteral("budi");
        window = std::make_unique<QMainWindow>();
        window->resize(size);
        nav = new Navigator(window.get());
        window->setCentralWidget(nav);
        Navigator::setRoot(nav);
        window->show();
        // under a real display the keyboard goes to the active window only
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get(), 3000))
            qWarning("test window not active");
    }
    // The screens go first, so that what their calls still bring back finds
    // them gone; then those calls end, against the server that is still here.
    ~ScreenHarness()
    {
        if (Navigator::root() == nav)
            Navigator::setRoot(nullptr);
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        testdetail::settle();
    }
    template <class S> S *push(S *screen)
    {
        nav->push(screen);
        return screen;
    }
    // the newest open dialog of a type (dialogs live over the window)
    template <class D> D *dialog() const
    {
        const QList<D *> all = window->findChildren<D *>();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if ((*it)->isVisible())
                return *it;
        return nullptr;
    }
};

// Saves what the user sees to path. Under a real X server the screen itself is
// grabbed (a widget's own grab hides painting faults); offscreen, the window's
// grab is all there is.
inline void grabScreen(QWidget *window, const QString &path)
{
    QTest::qWait(450); // let the dialog transitions finish
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        QCoreApplication::processEvents();
        QProcess::execute(QStringLiteral("import"),
                          {QStringLiteral("-window"), QStringLiteral("root"), path});
    } else {
        window->grab().save(path);
    }
}

// the button of a widget that carries this text
inline QAbstractButton *buttonWithText(QWidget *root, const QString &text)
{
    if (!root)
        return nullptr;
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>())
        if (b->text() == text && b->isVisible())
            return b;
    return nullptr;
}

// replaces a field's text by typing, as a user would
inline void typeInto(QLineEdit *e, const QString &text)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
}

// a tap on a part of a register card
inline void clickCard(DocumentRegisterScreen *s, int row, CardDelegate::Part part)
{
    const CardDelegate::Geometry g = s->delegate()->geometry(s->list()->visualRect(s->model()->index(row)));
    const QPoint at = part == CardDelegate::Part::Edit     ? g.edit.center()
                      : part == CardDelegate::Part::Delete ? g.remove.center()
                                                           : g.columns[1].center();
    QTest::mouseClick(s->list()->viewport(), Qt::LeftButton, {}, at);
}

// a tap on a picker's line
inline void tapLine(RowPicker *p, int row)
{
    QTest::mouseClick(p->list()->viewport(), Qt::LeftButton, {},
                      p->list()->visualRect(p->model()->index(row)).center());
}

// a line added through the form's item search: typed, then the suggestion picked
template <class Form> void addLine(Form *form, const QString &typed, int pick = 0)
{
    form->search()->setFocus();
    QTest::keyClicks(form->search(), typed);
    form->search()->pick(pick);
}

inline bool hasToast(const QString &title, const QString &message)
{
    return TestEnv::get().notifier.has(title, message);
}

// the rows the item searches and the party pickers offer
inline Row material(int id, const QString &code, const QString &name, const QString &unit,
                    const QString &notes = {})
{
    return Row{{"NO_ID", id}, {"KD_BHN", code}, {"NA_BHN", name}, {"SATUAN", unit}, {"NOTES", notes}};
}

// a stored line of a material document
inline Row materialLine(int id, const QString &code, const QString &name, const QString &unit,
                        const QString &note, double price, double qty)
{
    return Row{{"NO_ID", id}, {"KD_BHN", code}, {"NA_BHN", name}, {"SATUAN", unit},
               {"KET", note}, {"HARGA", price}, {"QTY", qty},     {"TOTAL", price * qty}};
}

inline Row supplier(int id, const QString &code, const QString &name, const QString &city,
                    const QString &address)
{
    return Row{{"NO_ID", id}, {"KODES", code}, {"NAMAS", name}, {"KOTA", city}, {"ALAMAT", address}};
}

inline Row orderRow(const QString &number, const QString &date = QStringLiteral("2026-12-15"),
                    const QString &namas = QStringLiteral("CV Sumber Makmur"), double total = 150000)
{
    return Row{{"NO_ID", 1},
               {"NO_BUKTI", number},
               {"TGL", date},
               {"JTEMPO", date},
               {"KODES", "S001"},
               {"NAMAS", namas},
               {"ALAMAT", "Jl. Mawar 5"},
               {"KOTA", "Bandung"},
               {"NOTES", "kirim pagi"},
               {"TOTAL_QTY", 3.0},
               {"TOTAL", total},
               {"NETT", total},
               {"POSTED", 0}};
}
