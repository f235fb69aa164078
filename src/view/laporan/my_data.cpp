#include "view/laporan/my_data.h"

#include <QBrush>
#include <QLoggingCategory>

// each row's number as it is built, when asked for
// (QT_LOGGING_RULES="pembelian.laporan.rows.debug=true")
Q_LOGGING_CATEGORY(lcReportRows, "pembelian.laporan.rows", QtInfoMsg)

MyData::MyData(const laporan::Kind &kind, Rows rows, QObject *parent)
    : QAbstractTableModel(parent), m_kind(kind), m_rows(std::move(rows))
{
}

QStringList MyData::getRow(int index) const
{
    const Row &row = m_rows.at(index);
    qCDebug(lcReportRows).noquote() << rowText(row, QStringLiteral("NO_BUKTI"));
    QStringList out;
    out.reserve(m_kind.columns.size() + 1);
    for (const laporan::Column &c : m_kind.columns)
        out.append(laporan::cellText(c.cell, row.value(c.key)));
    out.append(QString());
    return out;
}

const QStringList &MyData::cells(int row) const
{
    auto it = m_built.find(row);
    if (it == m_built.end())
        it = m_built.insert(row, getRow(row));
    return *it;
}

Qt::Alignment MyData::alignment(int column) const
{
    if (column < m_kind.columns.size())
        return laporan::cellAlignment(m_kind.columns.at(column).cell);
    return Qt::AlignLeft | Qt::AlignVCenter;
}

int MyData::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int MyData::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_kind.columns.size()) + 1;
}

QVariant MyData::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= columnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return cells(index.row()).at(index.column());
    case Qt::TextAlignmentRole:
        return int(alignment(index.column()));
    case Qt::ForegroundRole:
        return QBrush(Qt::black);
    default:
        return {};
    }
}

QVariant MyData::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return section < m_kind.columns.size() ? m_kind.columns.at(section).header : QString();
    if (role == Qt::TextAlignmentRole)
        return int(alignment(section));
    return {};
}

Qt::ItemFlags MyData::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}
