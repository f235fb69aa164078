#pragma once
#include "config/animated_dialog.h"
#include "core/row.h"

#include <QAbstractListModel>
#include <QList>
#include <functional>
#include <optional>

class Controller;
class QLineEdit;
class QListView;

struct PickerColumn
{
    QString title;
    QString key;
    int stretch = 1;
};

// One kind of pick dialog: where its rows come from and what a pick writes.
struct PickerKind
{
    QString title;
    QList<PickerColumn> columns;
    Controller *source = nullptr; // notifies when its rows change
    std::function<Rows()> rows;
    std::function<void(const QString &)> search; // starts a search, not awaited
    QString identityKey;                         // a key a row is known by in place of its whole identity
    QString preselectKey;                        // a row whose value here equals
    QString preselectValue;                      // this one shows as chosen
    std::function<void(const Row &)> onSave;     // writes the pick into the form
    bool returnsRow = false;                     // closes with the tapped row
};

// The rows of a picker; the chosen one is kept as a row, not as a position,
// so a search that replaces the rows does not change what was picked: it is
// chosen while the rows hold it.
class PickerModel : public QAbstractListModel
{
    Q_OBJECT
public:
    PickerModel(PickerKind *kind, QObject *parent);
    void setRows(const Rows &rows);
    const Rows &rows() const { return m_rows; }
    bool isChosen(int row) const;
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    QVariant data(const QModelIndex &index, int role) const override;

    std::optional<Row> tapped;

private:
    PickerKind *m_kind;
    Rows m_rows;
};

class RowPicker : public DialogContent
{
    Q_OBJECT
public:
    explicit RowPicker(PickerKind kind, QWidget *parent = nullptr);

    QLineEdit *searchField() const { return m_search; }
    QListView *list() const { return m_list; }
    PickerModel *model() const { return m_model; }
    // as a tap on the n-th line, and the two buttons
    void tap(int row);
    void save();
    void cancel() { done(); }
    // the row "Simpan" would take: the one shown chosen (the tapped one, found
    // by identity; none when a search removed it), else the preselected one
    std::optional<Row> chosen() const;

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent *e) override;
    void paintEvent(QPaintEvent *) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void showChosen();
    // the current line said as focused, after the list's own Focus event
    void sayCurrentLine();
    PickerKind m_kind;
    PickerModel *m_model;
    QLineEdit *m_search;
    QListView *m_list;
    bool m_searched = false;
};
