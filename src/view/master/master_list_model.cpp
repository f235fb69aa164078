#include "view/master/master_list_model.h"
#include "controller/master_data_controller.h"

MasterRowsModel::MasterRowsModel(MasterDataController *controller, QStringList keys, QObject *parent)
    : QAbstractListModel(parent), m_controller(controller), m_keys(std::move(keys))
{
}

int MasterRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant MasterRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    switch (role) {
    case NumberRole:
        return numberText(index.row());
    case CellsRole:
    case Qt::DisplayRole: {
        QStringList cells;
        for (int c = 0; c < m_keys.size(); ++c)
            cells << cellText(index.row(), c);
        if (role == CellsRole)
            return cells;
        return numberText(index.row()) + QLatin1Char(' ') + cells.join(QLatin1String(" | "));
    }
    default:
        return {};
    }
}

void MasterRowsModel::refresh()
{
    beginResetModel();
    m_rows = m_controller->list;
    m_firstNumber = m_controller->rowNumber(0);
    endResetModel();
}

QString MasterRowsModel::numberText(int row) const
{
    return QString::number(m_firstNumber + row) + QLatin1Char('.');
}

QString MasterRowsModel::cellText(int row, int column) const
{
    return rowText(m_rows.at(row), m_keys.at(column));
}
