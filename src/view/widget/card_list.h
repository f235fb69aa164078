#pragma once
#include <QAbstractItemView>

class QPainter;

// A list of cards of one height, one per row of its model, scrolled by the
// pixel. It lays out, paints and hit-tests only the rows in view, so a new
// list of 100,000 rows costs what one of ten does. Its viewport is opaque
// (white): what lies beneath it is never painted with it.
class CardListView : public QAbstractItemView
{
    Q_OBJECT
public:
    explicit CardListView(QWidget *parent = nullptr);

    // every row's height: the delegate's size hint for the first row
    int rowHeight() const;

    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &point) const override;
    void reset() override;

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
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;

private:
    int rows() const;
    mutable int m_rowHeight = 0; // 0: ask the delegate again
};

// A card's rounded edge, `width` pixels wide and centred on `outline`, over
// the white the view paints: filled as a ring, which costs a fraction of
// stroking it.
void paintCardEdge(QPainter *painter, const QRectF &outline, qreal radius, const QColor &color,
                   qreal width = 1);
