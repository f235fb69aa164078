#pragma once
#include "core/row.h"

#include <QAbstractListModel>
#include <QStringList>

class MasterDataController;

// The rows a master list shows, taken from its controller. Cells are read
// from a row only when a card is painted, so a reply of every record is
// cheap to show.
class MasterRowsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { NumberRole = Qt::UserRole + 1, CellsRole };

    MasterRowsModel(MasterDataController *controller, QStringList keys, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QModelIndexList match(const QModelIndex &start, int role, const QVariant &value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith |
                                                                Qt::MatchWrap)) const override;

    // the controller's current rows replace the shown ones
    void refresh();
    const Row &rowAt(int row) const { return m_rows.at(row); }
    QString numberText(int row) const; // "11."
    QString cellText(int row, int column) const;
    int columnCount() const { return m_keys.size(); }

private:
    MasterDataController *m_controller;
    QStringList m_keys;
    Rows m_rows;
    int m_firstNumber = 1;
};
