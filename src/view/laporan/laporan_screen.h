#pragma once
#include "view/common/screen.h"

class LaporanController;
class MyData;
class PaginatedTable;
class QPushButton;
class QStackedWidget;

// The one report screen: the date box over the report's paged table (or
// "Tidak ada data"), "Export" and "Cetak" in the app bar. It shows its
// controller's state and rebuilds on every change.
class LaporanScreen : public Screen
{
    Q_OBJECT
public:
    static constexpr int kRowsPerPage = 8;

    explicit LaporanScreen(LaporanController *controller);

    LaporanController *controller() const { return m_controller; }
    QToolButton *exportButton() const { return m_export; }
    QToolButton *printButton() const { return m_print; }
    QPushButton *dateBox() const { return m_date; }
    QLabel *dateLabel() const { return m_dateLabel; }
    PaginatedTable *table() const { return m_table; }
    MyData *tableSource() const;
    bool showsEmpty() const;

    // what the date box and "Cetak" do
    void openFilter();
    void print();

protected:
    void onStart() override;

private:
    void refresh();

    LaporanController *m_controller;
    QToolButton *m_export;
    QToolButton *m_print;
    QPushButton *m_date;
    QLabel *m_dateLabel;
    QStackedWidget *m_stack;
    PaginatedTable *m_table;
    int m_shownVersion = -1;
};
