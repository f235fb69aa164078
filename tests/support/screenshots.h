#pragma once
// What the screenshot walks share: a shot into the walk's folder, and their main.
#include "config/theme.h"
#include "support/screen_harness.h"
#include "view/document/document_form.h"
#include "view/document/filter_tanggal.h"
#include "view/widget/date_range_picker.h"

#include <QApplication>

#include <functional>

namespace screenshots {
inline QString &folder()
{
    static QString dir;
    return dir;
}

// what the user sees now, as <folder>/<name>.png
inline void shot(ScreenHarness &h, const QString &name)
{
    grabScreen(h.window.get(), folder() + "/" + name + ".png");
}

// the register's date filter: a range picked, then a new start alone
inline void filterShots(ScreenHarness &h, DocumentRegisterScreen *reg)
{
    reg->dateButton()->click();
    auto *f = h.dialog<FilterTanggal>();
    f->picker()->choose(QDate(2026, 12, 3));
    f->picker()->choose(QDate(2026, 12, 12));
    shot(h, "02_filter_range");
    f->picker()->choose(QDate(2026, 12, 5));
    shot(h, "03_filter_start_only");
    f->done();
}

// a form field's picker opened, a line of it tapped and shot, then kept
template <class Picker>
void pickerShot(ScreenHarness &h, DocumentFormScreen *form, const QString &field, int rows, int row,
                const QString &name)
{
    QTest::mouseClick(form->field(field), Qt::LeftButton);
    auto *p = h.dialog<Picker>();
    QTRY_COMPARE(p->model()->rowCount(), rows);
    tapLine(p, row);
    shot(h, name);
    p->save();
    QTest::qWait(450);
}

// cells of the form's lines typed: {line, column, text}
struct Cell
{
    int line;
    int column;
    QString text;
};
inline void typeCells(DocumentFormScreen *form, const QList<Cell> &cells)
{
    for (const Cell &c : cells)
        typeInto(form->lines()[c.line]->editor(c.column), c.text);
}

// the form with its notes typed: once while the item search offers what
// begins with prefix, once at rest
inline void formShots(ScreenHarness &h, DocumentFormScreen *form, const QString &notes, const QString &prefix,
                      const QString &searching, const QString &atRest)
{
    form->field("Notes")->setFocus();
    QTest::keyClicks(form->field("Notes"), notes);
    form->search()->setFocus();
    QTest::keyClicks(form->search(), prefix);
    shot(h, searching);
    form->field("Notes")->setFocus();
    shot(h, atRest);
}

// The program: the pinned test environment and the theme, then the walk,
// which writes its PNG files into the folder named first ("screenshots" when
// none) and answers the exit code.
inline int main(int argc, char *argv[], const std::function<int()> &walk)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    qputenv("TZ", "Asia/Jakarta");
    QApplication app(argc, argv);
    applyTheme(app);
    TestEnv env;
    folder() = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(folder());
    return walk();
}

inline int main(int argc, char *argv[], const std::function<void()> &walk)
{
    return main(argc, argv, std::function<int()>([&] {
                    walk();
                    return 0;
                }));
}
} // namespace screenshots
