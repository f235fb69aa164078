#pragma once
#include "view/common/screen.h"
#include "view/document/register_kind.h"
#include "view/document/register_model.h"

#include <QPointer>

class QLineEdit;
class QListView;
class QStackedWidget;
class QToolButton;

// The one document register: search and date row over a list of cards,
// with add, export and print in the app bar; a kind tells the rest.
class DocumentRegisterScreen : public Screen
{
    Q_OBJECT
public:
    explicit DocumentRegisterScreen(RegisterKind kind);

    const RegisterKind &kind() const { return m_kind; }
    RegisterModel *model() const { return m_model; }
    CardDelegate *delegate() const { return m_delegate; }
    QListView *list() const { return m_list; }
    QLineEdit *searchField() const { return m_search; }
    QToolButton *addButton() const { return m_add; }
    QToolButton *dateButton() const { return m_date; }
    bool showsEmpty() const;

    // the actions, as their buttons and the cards' parts run them
    void openFilter();
    void openAdd();
    void openEdit(int row);
    void askDelete(int row);
    void printSelected();
    void openExport();
    void tapCard(int row, CardDelegate::Part part);

protected:
    void onStart() override;

private:
    void refresh();
    bool isManager() const;
    void pushForm(bool isEdit, const Row &row);
    RegisterKind m_kind;
    RegisterModel *m_model;
    CardDelegate *m_delegate;
    QListView *m_list;
    QStackedWidget *m_stack;
    QLineEdit *m_search;
    QToolButton *m_add;
    QWidget *m_addHover;
    QToolButton *m_export;
    QToolButton *m_print;
    QToolButton *m_date;
};
