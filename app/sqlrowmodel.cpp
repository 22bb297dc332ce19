#include "sqlrowmodel.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

SqlRowModel::SqlRowModel(const char *table, const QString &queryText, std::initializer_list<RoleColumn> roles,
                         QObject *parent)
    : QSqlQueryModel(parent)
    , mTable(QLatin1String(table))
    , mQueryText(queryText)
{
    int c = 0;
    for (const RoleColumn &entry : roles) {
        mRoleNames.insert(FirstRole + c++, entry.role);
        mColumnNames << QLatin1String(entry.column);
    }
    mColumnOfRole.fill(-1, mColumnNames.size());
}

QVariant SqlRowModel::data(const QModelIndex &index, int role) const
{
    const int c = role - FirstRole;
    if (c < 0 || c >= mColumnOfRole.size() || mColumnOfRole.at(c) < 0)
        return {};
    const QModelIndex cell = QSqlQueryModel::index(index.row(), mColumnOfRole.at(c));
    return QSqlQueryModel::data(cell, Qt::DisplayRole);
}

QHash<int, QByteArray> SqlRowModel::roleNames() const
{
    return mRoleNames;
}

void SqlRowModel::updateModel()
{
    // One reset around the query, the fetching and the column lookup: views read the rows once,
    // and only with the columns of the new result.
    beginResetModel();
    setQuery(mQueryText);
    while (canFetchMore())
        fetchMore();
    const QSqlRecord columns = record();
    for (int c = 0; c < mColumnNames.size(); ++c)
        mColumnOfRole[c] = columns.indexOf(mColumnNames.at(c));
    endResetModel();
    // A failure to run the query shows in the model's error, one while fetching rows in the query's.
    QSqlError error = lastError();
    if (!error.isValid())
        error = query().lastError();
    if (error.isValid())
        qWarning() << "Couldn't read" << qUtf8Printable(mTable) << error.text();
}

QVariant SqlRowModel::valueAt(int row, int role) const
{
    return data(index(row, 0), role);
}

QVariant SqlRowModel::storedValue(int row, const QString &role) const
{
    const int r = mRoleNames.key(role.toUtf8(), -1);
    return r < 0 ? QVariant() : valueAt(row, r);
}
