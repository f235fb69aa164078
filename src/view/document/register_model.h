#pragma once
#include "core/row.h"
#include "view/document/document_look.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>
#include <functional>

// The rows of a register, one card each.
class RegisterModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { RowRole = Qt::UserRole + 1 };
    explicit RegisterModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}
    // a card's texts as a reader hears them (Qt::AccessibleTextRole)
    void setDescription(std::function<QString(const Row &)> describe) { m_describe = std::move(describe); }

    // replaces the rows; the same list again (shared data) changes nothing
    void setRows(const Rows &rows);
    const Rows &rows() const { return m_rows; }
    void setSelected(int row);
    int selected() const { return m_selected; }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    QVariant data(const QModelIndex &index, int role) const override;
    QModelIndexList match(const QModelIndex &start, int role, const QVariant &value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith |
                                                                Qt::MatchWrap)) const override;

private:
    Rows m_rows;
    int m_selected = -1;
    std::function<QString(const Row &)> m_describe;
};

// Paints a register card and tells which of its parts a click hit.
class CardDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum class Part { Card, Edit, Delete, None };
    struct Geometry
    {
        QRect card;
        // the text columns; the fourth for a second amount only
        QRect columns[4];
        QRect edit; // empty when hidden
        QRect divider;
        QRect remove; // the delete control or the posted mark
    };

    // kept: a document that shows the delivered mark in place of its delete control
    CardDelegate(RegisterLook look, std::function<bool(const Row &)> kept, QObject *parent = nullptr);
    void setManager(bool manager) { m_manager = manager; }
    bool manager() const { return m_manager; }

    Geometry geometry(const QRect &itemRect) const;
    int columnCount() const { return m_look.secondAmount ? 4 : 3; }
    Part hit(const QRect &itemRect, const QPoint &pos, const Row &row) const;
    // the texts of a card, as painted
    static QString dateText(const Row &row);
    // what a reader hears of a card: its number, then the other texts as painted
    QString accessibleText(const Row &row) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

signals:
    void tapped(int row, CardDelegate::Part part);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    RegisterLook m_look;
    std::function<bool(const Row &)> m_kept;
    bool m_manager = false;
    QFont m_small, m_big, m_caption;
};
