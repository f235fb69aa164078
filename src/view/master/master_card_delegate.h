#pragma once
#include <QIcon>
#include <QList>
#include <QRect>
#include <QStyledItemDelegate>

// The columns of a master list: weights of the number, each cell and the
// actions (the actions part holds the edit and the delete icon, half each).
QList<QRect> masterColumns(const QRect &area, const QList<int> &weights);

// Paints a master row as a card (number, cells, edit and delete icons) and
// tells which icon a click hit. One delegate serves the whole list.
class MasterCardDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kCardHeight = 56;
    static constexpr int kIconSize = 25;
    enum class Icon { None, Edit, Delete };

    explicit MasterCardDelegate(QList<int> weights, QObject *parent = nullptr);

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // the card area inside a row's rect, and its columns
    static QRect cardRect(const QRect &itemRect);
    QRect iconRect(const QRect &itemRect, Icon icon) const;
    Icon iconAt(const QRect &itemRect, const QPoint &pos) const;
    // the pointer left the cards
    void clearHover();

signals:
    void editClicked(int row);
    void deleteClicked(int row);
    // a tap on the card away from its icons
    void cardClicked(int row);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    QList<int> m_weights;
    QIcon m_edit;
    QIcon m_delete;
    // the icon under the pointer, drawn 1.1 times as large
    int m_hoverRow = -1;
    Icon m_hoverIcon = Icon::None;
};
