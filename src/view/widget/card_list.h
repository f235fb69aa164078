#pragma once
#include "core/row.h"

#include <QAbstractItemView>
#include <QAccessible>

class QPainter;

// A list of cards of one height, one per row of its model, scrolled by the
// pixel. It lays out, paints and hit-tests only the rows in view, so a new
// list of 100,000 rows costs what one of ten does. Its viewport is opaque
// (white): what lies beneath it is never painted with it.
//
// Without a mouse: it takes the focus (Tab); Up, Down, Page Up, Page Down,
// Home and End move the current card, marked while the keyboard moves it;
// Enter or Space choose it, F2 asks to edit it, Delete to delete it, Ctrl+P
// to print it. Taking the focus, it makes a card current when none is (the
// selected one, else the first); a reload keeps the current card by its
// identity (IdentityRole), found again wherever the new rows put it, and when
// it is gone the card that followed it (so after a delete the next card is
// current), else the same place. The selection is its owner's (a
// controller's): the view shows the row it is given and tells what the user
// chose. A screen reader sees a list named after the screen it is on (or its
// accessible name), of one item per row, named by the model's
// Qt::AccessibleTextRole.
class CardListView : public QAbstractItemView
{
    Q_OBJECT
public:
    // a row's identity (a text), as its model tells it: what the current card
    // is found again by after a reload (none: kept by its place)
    static constexpr int IdentityRole = Qt::UserRole + 100;

    explicit CardListView(QWidget *parent = nullptr);

    // every row's height: the delegate's size hint for the first row
    int rowHeight() const;

    // the selected row (-1: none), as its owner holds it
    int selectedRow() const { return m_selected; }
    void setSelectedRow(int row);
    int rowCount() const { return rows(); }

    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &point) const override;
    void reset() override;
    void setModel(QAbstractItemModel *model) override;

signals:
    // the user's wishes for one row (Enter or Space, or a screen reader's
    // selection; F2; Delete; Ctrl+P)
    void chosen(int row);
    void editRequested(int row);
    void deleteRequested(int row);
    void printRequested(int row);

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &) const override { return false; }
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void updateGeometries() override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;

private:
    int rows() const;
    void updateRow(int row);
    void setKeyboardMark(bool on);
    void rowsMoved();
    // a reader hears that row `row` changed so
    void announce(QAccessible::Event what, int row);
    // the current card, made so when none is: the selected one, else the first
    int ensureCurrent(bool said = true);
    // makes row current without scrolling; `said`: the reader hears it now
    void setCurrentQuietly(int row, bool said = true);
    // the reader hears the current card as the focus, after the list's own focus event
    void announceCurrentLater();
    mutable int m_rowHeight = 0; // 0: ask the delegate again
    int m_selected = -1;
    bool m_keyboard = false;        // the keyboard moved the current card: it is marked
    bool m_followSelection = false; // a reload put the current card at the selected one's old place
    bool m_announcing = false;      // a Focus of the current card is on its way
    bool m_silent = false;          // the current card changes unsaid
    int m_place = -1;               // the current row when the model began its reset
    QVariant m_placeIds[2];         // the identities of that row and the one after it
    QList<QMetaObject::Connection> m_resets;
};

// A row's identity for IdentityRole: its NO_BUKTI and its NO_ID, as two
// texts (none when it has neither).
QVariant cardIdentity(const Row &row);
// IdentityRole's match, over the rows a model shows (the quick form of
// QAbstractItemModel::match for one hit, from start on, wrapping round).
QModelIndexList matchCard(const QAbstractItemModel &model, const Rows &rows, const QModelIndex &start,
                          const QVariant &identity);

// A card's rounded edge, `width` pixels wide and centred on `outline`, over
// the white the view paints: filled as a ring, which costs a fraction of
// stroking it.
void paintCardEdge(QPainter *painter, const QRectF &outline, qreal radius, const QColor &color,
                   qreal width = 1);
