#pragma once
// What the form benchmarks share: a shown window with the navigation stack,
// and one digit typed into a line's editor and taken back, in turn.
#include "view/common/navigator.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <benchmark/benchmark.h>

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
