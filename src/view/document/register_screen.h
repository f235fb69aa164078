#pragma once
#include "view/common/screen.h"
#include "view/document/document_look.h"
#include "view/document/register_model.h"
#include "view/widget/card_list.h"

#include <QPointer>

class DocumentController;
class QLineEdit;
class QStackedWidget;
class QToolButton;

// The one document register: search and date row over a list of cards,
// with add, export and print in the app bar, over one kind's controller.
class DocumentRegisterScreen : public Screen
{
    Q_OBJECT
public:
    DocumentRegisterScreen(DocumentController *controller, RegisterLook look);

    DocumentController *controller() const { return m_c; }
    const RegisterLook &look() const { return m_look; }
    RegisterModel *model() const { return m_model; }
    CardDelegate *delegate() const { return m_delegate; }
    CardListView *list() const { return m_list; }
    QLineEdit *searchField() const { return m_search; }
    QToolButton *addButton() const { return m_add; }
    QToolButton *dateButton() const { return m_date; }
    QToolButton *exportButton() const { return m_export; }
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
    void pushForm(bool isEdit, const Row &row);
    DocumentController *m_c;
    RegisterLook m_look;
    RegisterModel *m_model;
    CardDelegate *m_delegate;
    CardListView *m_list;
    QStackedWidget *m_stack;
    QLineEdit *m_search;
    QToolButton *m_add;
    QWidget *m_addHover;
    QToolButton *m_export;
    QToolButton *m_print;
    QToolButton *m_date;
};
