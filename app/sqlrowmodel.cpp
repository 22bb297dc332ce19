#include "sqlrowmodel.h"

#include <QSqlQuery>

SqlRowModel::SqlRowModel(const QString &queryText, const QList<QByteArray> &roleNames, QObject *parent)
    : QSqlQueryModel(parent), mQueryText(queryText)
{
    for (int c = 0; c < roleNames.size(); ++c)
        mRoleNames.insert(FirstRole + c, roleNames.at(c));
}

QVariant SqlRowModel::data(const QModelIndex &index, int role) const
{
    if (!mRoleNames.contains(role))
        return {};
    const QModelIndex cell = QSqlQueryModel::index(index.row(), role - FirstRole);
    return QSqlQueryModel::data(cell, Qt::DisplayRole);
}

QHash<int, QByteArray> SqlRowModel::roleNames() const
{
    return mRoleNames;
}

void SqlRowModel::updateModel()
{
    setQuery(mQueryText);
    while (canFetchMore())
        fetchMore();
}

QVariant SqlRowModel::valueAt(int row, int role) const
{
    return data(index(row, 0), role);
}
