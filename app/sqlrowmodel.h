#pragma once

#include <QSqlQueryModel>
#include <QVector>

// A read-only list model over one SQL query whose role Qt::UserRole + 1 + c is the c-th column
// named by the subclass. Columns are found by name in each result, so a table whose columns lie in
// another order, or with more columns than ours, still shows every value under its own role.
// The rows are all fetched when the query runs, so counts and row getters cover the whole table.
class SqlRowModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    struct RoleColumn
    {
        const char *role;
        const char *column;
    };

    SqlRowModel(const char *table, const QString &queryText, std::initializer_list<RoleColumn> roles,
                QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Re-runs the query; views over the model re-read their rows. A query that fails leaves the
    // model without rows and logs the database's reason.
    Q_INVOKABLE void updateModel();
    // The value of the role named `role` in `row` as the table holds it, before any conversion: a
    // number, a text, bytes or an empty value for NULL (and for a row or role outside the model).
    Q_INVOKABLE QVariant storedValue(int row, const QString &role) const;

protected:
    static constexpr int FirstRole = Qt::UserRole + 1;
    // The value of `role` in `row`, an empty value for a row or role outside the model.
    QVariant valueAt(int row, int role) const;

private:
    QString mTable;
    QString mQueryText;
    QHash<int, QByteArray> mRoleNames;
    QStringList mColumnNames;
    // Column of the current result for each role, -1 where the result has no such column.
    QVector<int> mColumnOfRole;
};
