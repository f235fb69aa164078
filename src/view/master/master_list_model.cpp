#include "view/master/master_list_model.h"
#include "controller/master_data_controller.h"
#include "view/common/accessible.h"
#include "view/widget/card_list.h"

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
    case CardListView::IdentityRole:
        return cardIdentity(m_rows.at(index.row()));
    case Qt::AccessibleTextRole: {
        // the code first, then the other cells, then the row's number, as a reader wants them
        QStringList parts;
        for (int c = 0; c < m_keys.size(); ++c)
            parts << cellText(index.row(), c);
        parts << QStringLiteral("No. ") + numberText(index.row());
        return saidTogether(parts);
    }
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

QModelIndexList MasterRowsModel::match(const QModelIndex &start, int role, const QVariant &value, int hits,
                                       Qt::MatchFlags flags) const
{
    if (role == CardListView::IdentityRole && hits == 1)
        return matchCard(*this, m_rows, start, value);
    return QAbstractListModel::match(start, role, value, hits, flags);
}

void MasterRowsModel::refresh()
{
    const Rows &rows = m_controller->list();
    const int first = m_controller->rowNumber(0);
    // the same rows again (a tap, a form text) change nothing
    if (rows.size() == m_rows.size() && rows.constData() == m_rows.constData() && first == m_firstNumber)
        return;
    beginResetModel();
    m_rows = rows;
    m_firstNumber = first;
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
