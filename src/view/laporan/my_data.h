#pragma once
#include "controller/laporan_kind.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>

// The rows of one report as its paged table reads them: the report's
// columns, then an empty one. It keeps the controller's list as it was given
// (shared, not copied) and builds a row's cells when the table first asks.
class MyData : public QAbstractTableModel
{
    Q_OBJECT
public:
    MyData(const laporan::Kind &kind, Rows rows, QObject *parent = nullptr);

    const Rows &rows() const { return m_rows; }
    // the cells of row index, in column order (the last one empty)
    QStringList getRow(int index) const;
    bool isRowCountApproximate() const { return false; }
    int selectedRowCount() const { return 0; } // rows cannot be selected

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    const QStringList &cells(int row) const;
    Qt::Alignment alignment(int column) const;

    const laporan::Kind &m_kind;
    const Rows m_rows;
    mutable QHash<int, QStringList> m_built;
};
