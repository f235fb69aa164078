#pragma once
#include "core/row.h"
#include "view/common/screen.h"
#include "view/widget/card_list.h"

#include <QList>
#include <QStringList>
#include <functional>

class MasterDataController;
class MasterRowsModel;
class MasterCardDelegate;
class QComboBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;

// What one kind's list shows.
struct MasterListSpec
{
    QString title;
    QStringList headers; // the cell columns' headers, after the number's
    QString numberHeader = QStringLiteral("No.");
    QStringList keys;   // the row keys shown under them
    QList<int> weights; // number, each cell, actions
    // the add (false, empty row) or edit (true, the row) form
    std::function<Screen *(bool isEdit, const Row &row)> makeForm;
};

// A paged master-data list: search box, header, one card per row, paging
// footer. It shows its controller's state and refreshes on every change.
class MasterListScreen : public Screen
{
    Q_OBJECT
public:
    MasterListScreen(MasterDataController *controller, MasterListSpec spec);

    MasterDataController *controller() const { return m_controller; }
    QLineEdit *searchField() const { return m_search; }
    QLineEdit *pageField() const { return m_page; }
    QLabel *showingLabel() const { return m_showing; }
    QComboBox *pageSizeBox() const { return m_pageSize; }
    QPushButton *previousButton() const { return m_previous; }
    QPushButton *nextButton() const { return m_next; }
    QPushButton *addButton() const { return m_add; }
    CardListView *listView() const { return m_list; }
    QLabel *emptyLabel() const { return m_empty; }
    MasterRowsModel *rowsModel() const { return m_model; }
    MasterCardDelegate *delegate() const { return m_delegate; }

    // what the card icons do
    void openEdit(int row);
    void confirmDelete(int row);

protected:
    void onStart() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void setEnabledLook(QPushButton *b, bool active);

    MasterDataController *m_controller;
    MasterListSpec m_spec;
    QLineEdit *m_search;
    QLineEdit *m_page;
    QLabel *m_showing;
    QComboBox *m_pageSize;
    QPushButton *m_previous;
    QPushButton *m_next;
    QPushButton *m_add;
    CardListView *m_list;
    QLabel *m_empty;
    QStackedWidget *m_rowsArea;
    MasterRowsModel *m_model;
    MasterCardDelegate *m_delegate;
};
