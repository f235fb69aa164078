#pragma once
#include "view/common/screen.h"
#include "view/document/document_look.h"

#include <QList>

class AutocompleteField;
class CellLabel;
class DocumentController;
class DocumentLines;
class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class DocumentFormScreen;

// One line of the line table: real editors over one line of the controller's
// lines, refreshed in place. An editor with the focus is never rewritten.
class LineRow : public QWidget
{
    Q_OBJECT
public:
    LineRow(const FormLook *look, DocumentLines *lines, DocumentFormScreen *form, int index,
            QWidget *parent = nullptr);
    int index() const { return m_index; }
    void setIndex(int index);
    void refresh();
    // the editor of a column (nullptr for a plain cell)
    QLineEdit *editor(int column) const;
    CellLabel *cell(int column) const;
    // what a reader hears the line called: its number, code, name and total
    QString spokenName() const;

private:
    QString canonical(int column) const;
    void textEdited(int column, const QString &text);
    void committed(int column);
    const FormLook *m_look;
    DocumentLines *m_lines;
    DocumentFormScreen *m_form;
    int m_index;
    QList<int> m_fields; // per column: the schema field, -1 for the line number
    QList<QWidget *> m_cells;
    QList<bool> m_marked; // per column: its editor shows the unreadable mark
};

// The one document form: header fields, the line search, the line table
// and the totals over one kind's controller; its look tells the rest.
class DocumentFormScreen : public Screen
{
    Q_OBJECT
public:
    DocumentFormScreen(DocumentController *controller, FormLook look, bool isEdit, Row row);

    bool isEdit() const { return m_isEdit; }
    DocumentController *controller() const { return m_c; }
    const FormLook &look() const { return m_look; }
    QLineEdit *field(const QString &label) const;
    AutocompleteField *search() const { return m_search; }
    // the rows of editors of the lines in and around the view, in line order
    QList<LineRow *> lines() const;
    // the footer's totals, in the look's order
    QList<QLabel *> totals() const { return m_totals; }
    QToolButton *saveButton() const { return m_save; }

    // "Simpan", as the app bar runs it
    void simpan();
    void removeLine(int index);
    // the footer's totals as one text ("Qty : 4.0 Total : Rp 50.000")
    QString totalsText() const;
    // says the totals as a notification: always (a line added or removed), or
    // when they changed since last said (a line's value)
    void sayTotals(bool always = false);

protected:
    void onStart() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    // gives the lines in and around the view their rows of editors
    void syncLines();
    void pickSuggestion(const Row &item);
    QString totalText(int i) const;
    DocumentController *m_c;
    FormLook m_look;
    bool m_isEdit;
    Row m_row;
    QList<std::pair<QLineEdit *, const FormField *>> m_fields;
    AutocompleteField *m_search = nullptr;
    Rows m_offered; // the items the open suggestions were made from
    QWidget *m_linesHost;
    QScrollArea *m_scroll;
    QList<LineRow *> m_rows; // in no order: each knows its line
    int m_rowHeight = 0;
    bool m_syncing = false;
    QList<QLabel *> m_totals;
    QString m_saidTotals;
    QToolButton *m_save;
};
