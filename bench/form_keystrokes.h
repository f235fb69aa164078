#pragma once
// What the form benchmarks share: a shown window with the navigation stack,
// and one digit typed into a line's editor and taken back, in turn.
#include "controller/document_controller.h"
#include "view/common/navigator.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <benchmark/benchmark.h>
#include <functional>

struct BenchWindow
{
    QMainWindow window;
    Navigator *nav;
    BenchWindow()
    {
        window.resize(1280, 800);
        nav = new Navigator(&window);
        window.setCentralWidget(nav);
        Navigator::setRoot(nav);
        window.show();
        QCoreApplication::processEvents();
    }
    ~BenchWindow()
    {
        if (Navigator::root() == nav)
            Navigator::setRoot(nullptr);
    }
};

// each iteration one keystroke; repaint: with the events (the repaint) it causes
inline void typeAndTakeBack(benchmark::State &state, QLineEdit *editor, bool repaint)
{
    editor->setFocus();
    editor->end(false);
    QCoreApplication::processEvents();
    bool grow = true;
    for (auto _ : state) {
        if (grow)
            QTest::keyClick(editor, '5');
        else
            QTest::keyClick(editor, Qt::Key_Backspace);
        grow = !grow;
        if (repaint)
            QCoreApplication::processEvents();
    }
}

// A stored document opened in its form (a FormScreen(isEdit, row)), its
// lines replaced by n lines read back from line(i).
template <class FormScreen>
FormScreen *openWithLines(BenchWindow &w, DocumentController *c, int n, const std::function<Row(int)> &line)
{
    auto *form = new FormScreen(true, Row{{"NO_BUKTI", "B-1"}, {"TGL", "2026-12-15"}});
    w.nav->push(form);
    QCoreApplication::processEvents();
    QList<Line> read;
    for (int i = 0; i < n; ++i)
        read.append(c->lines()->fromStored(line(i)));
    c->lines()->replace(read);
    QCoreApplication::processEvents();
    return form;
}
