#pragma once

#include <QSqlQueryModel>

// A read-only list model over one SQL query whose role Qt::UserRole + 1 + c is column c.
// The rows are all fetched when the query runs, so counts and row getters cover the whole table.
class SqlRowModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    SqlRowModel(const QString &queryText, const QList<QByteArray> &roleNames, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Re-runs the query; views over the model re-read their rows.
    Q_INVOKABLE void updateModel();

protected:
    static constexpr int FirstRole = Qt::UserRole + 1;
    // The value of `role` in `row`, an empty value for a row or role outside the model.
    QVariant valueAt(int row, int role) const;

private:
    QString mQueryText;
    QHash<int, QByteArray> mRoleNames;
};
