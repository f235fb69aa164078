#pragma once
#include "view/common/screen.h"
#include "view/document/form_kind.h"

#include <QList>

class AutocompleteField;
class CellLabel;
class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class DocumentFormScreen;

// One line of the line table: real editors, refreshed in place. An editor
// with the focus is never rewritten; the others show the line's values.
class LineRow : public QWidget
{
    Q_OBJECT
public:
    LineRow(const FormKind *kind, DocumentFormScreen *form, int index, QWidget *parent = nullptr);
    int index() const { return m_index; }
    void setIndex(int index);
    void refresh();
    // the editor of a column (nullptr for a plain cell)
    QLineEdit *editor(int column) const;
    CellLabel *cell(int column) const;

private:
    DataBhn *line() const;
    void textEdited(int column, const QString &text);
    void committed(int column);
    const FormKind *m_kind;
    DocumentFormScreen *m_form;
    int m_index;
    QList<QWidget *> m_cells;
    QStringList m_unreadable; // per column: typed text that is not a number, kept on show
};

// The one document form: header fields, the line search, the line table
// and the totals; a kind tells the differences.
class DocumentFormScreen : public Screen
{
    Q_OBJECT
public:
    DocumentFormScreen(FormKind kind, bool isEdit, Row row);

    bool isEdit() const { return m_isEdit; }
    const FormKind &kind() const { return m_kind; }
    QLineEdit *field(const QString &label) const;
    AutocompleteField *search() const { return m_search; }
    QList<LineRow *> lines() const { return m_rows; }
    QLabel *qtyFooter() const { return m_qtyFooter; }
    QLabel *totalFooter() const { return m_totalFooter; }
    QToolButton *saveButton() const { return m_save; }

    // "Simpan", as the app bar runs it
    void simpan();
    // a line editor stored its value: the totals follow
    void lineChanged(int index, bool totals);
    void removeLine(int index);

protected:
    void onStart() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void syncLines();
    void pickSuggestion(int key);
    FormKind m_kind;
    bool m_isEdit;
    Row m_row;
    QList<std::pair<QLineEdit *, const FormField *>> m_fields;
    AutocompleteField *m_search = nullptr;
    QWidget *m_linesHost;
    QVBoxLayout *m_linesLayout;
    QScrollArea *m_scroll;
    QList<LineRow *> m_rows;
    QLabel *m_qtyFooter;
    QLabel *m_totalFooter = nullptr;
    QToolButton *m_save;
    int m_localEdit = -1; // the line whose own edit caused the notification
};
