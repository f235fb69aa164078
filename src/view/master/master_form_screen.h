#pragma once
#include "core/row.h"
#include "view/common/screen.h"

#include <QCoroTask>

#include <QHash>
#include <QList>
#include <functional>

class MasterDataController;
class QLineEdit;
class QPushButton;
class QTabWidget;

// One input of a form: its label and the controller key it edits.
struct MasterInput
{
    QString label;
    QString key;
    QString hint;
    bool readOnly = false; // shown, never typed into (a picker or a date fills it)
    QString icon;          // base name of an image at its end, or empty
    bool amount = false;   // an amount: marked while unreadable, shown as rupiah when left
    // a tap, also on a read-only input (a picker, a date); context is the form's page
    std::function<void(QWidget *context)> onTap;
};

// A tab page: rows of inputs on a grid of equal columns.
struct MasterTab
{
    QString title;
    QList<QList<MasterInput>> rows;
    int emptyRows = 0; // rows with no input, below the others
    int columns = 5;
};

// Builds the page of a tab: a scrolling raised card with the rows of inputs,
// each bound to the controller's text of its key.
QWidget *masterTabPage(MasterDataController *controller, const MasterTab &tab);

// A tab of a form: its title and what builds its page for the form's controller.
struct MasterFormTab
{
    // a tab of plain inputs, built by masterTabPage
    MasterFormTab(const MasterTab &tab);
    MasterFormTab(QString title, std::function<QWidget *(MasterDataController *)> page);
    QString title;
    std::function<QWidget *(MasterDataController *)> page;
};

struct MasterFormSpec
{
    QString titleAdd;
    QString titleEdit;
    QList<MasterFormTab> tabs;
};

// The add and edit form of a master record: tabs of plain inputs bound to the
// controller's form texts (one tab shows as its page alone), "Batal" and
// "Simpan". It closes after a save that the controller reports as done.
class MasterFormScreen : public Screen
{
    Q_OBJECT
public:
    MasterFormScreen(MasterDataController *controller, MasterFormSpec spec, bool isEdit, Row dataEdit);

    const bool isEdit;
    const Row dataEdit;

    QLineEdit *input(const QString &label) const { return m_inputs.value(label); }
    QStringList labels() const { return m_labels; }
    QTabWidget *tabs() const { return m_tabs; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *cancelButton() const { return m_cancel; }

    // "Simpan": completes with the save's result
    QCoro::Task<bool> simpan();

private:
    MasterDataController *m_controller;
    QHash<QString, QLineEdit *> m_inputs;
    QStringList m_labels;
    QTabWidget *m_tabs;
    QPushButton *m_save;
    QPushButton *m_cancel;
};
