#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QStringList>
#include <QVector>

class DataBase;

// A read-only list model over one table whose role Qt::UserRole + 1 + c is the c-th column
// named by the subclass. Columns are found by name in each result, so a table whose columns lie
// in another order, or with more columns than ours, still shows every value under its own role.
//
// The model is read on first use: then only the keys of all rows, in the list's order (by the
// group column, if the subclass names one, then by key). The values of a row are fetched when
// a view or a getter asks for them, a block of rows at a time, and only the recently used blocks
// are kept, so that the rows on screen cost memory and time, not the whole table. The count and
// the row getters still cover every row.
//
// A model that follows a DataBase (followWrites) takes in each row that database inserts,
// changes or deletes as it happens, without reading the table again. Changes made by anything
// else show after updateModel().
//
// When the table cannot be read (another program holds the file locked, or the file cannot be
// opened), the model holds no rows and says why in `readFailure`; ensureRead(), which the pages
// call when they are shown, reads it again, and so does retryRead() while the file is locked.
// The values of a row that cannot be fetched put the whole model in that state at once: every
// row and role then answers an empty value without asking the database again, and the rows go
// as soon as the view that asked is done (a view must not see its model reset while it reads
// it), so that a lock is waited for once, not once per role of each row on screen. Nor once per
// list: for a second after any list met a lock, the reads of every list try once without waiting.
class SqlRowModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(ReadFailure readFailure READ readFailure NOTIFY readFailureChanged)
public:
    enum ReadFailure { NoFailure, Locked, CannotOpen };
    Q_ENUM(ReadFailure)

    struct RoleColumn
    {
        const char *role;
        const char *column;
    };

    // `groupColumn`: the rows come in ascending order of this column, then of their key; null
    // for the order of the keys alone.
    SqlRowModel(const char *table, const char *groupColumn, std::initializer_list<RoleColumn> roles,
                QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // An index in any column of the named ones: a role reads its own column whatever the index's.
    QModelIndex index(int row, int column = 0, const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Reads the table again; views over the model re-read their rows. A read that fails leaves
    // the model without rows, logs the database's reason and sets `readFailure`.
    Q_INVOKABLE void updateModel();
    // The value of the role named `role` in `row` as the table holds it, before any conversion: a
    // number, a text, bytes or an empty value for NULL (and for a row or role outside the model).
    Q_INVOKABLE QVariant storedValue(int row, const QString &role) const;

    // Reads the table when it was not read yet or its last read failed; a model that holds its
    // rows stays as it is, and so does one whose rows are about to go after a failed fetch (the
    // read that failed was just made).
    Q_INVOKABLE void ensureRead();
    // Reads the table again when its last read failed on a lock of another program, without
    // waiting for the lock: a page that says the file is locked calls it now and then, to fill
    // once the lock is gone.
    Q_INVOKABLE void retryRead();

    // From now on takes in the rows that `dataBase` inserts, changes and deletes in this table.
    void followWrites(const DataBase *dataBase);

    ReadFailure readFailure() const;

    // For tests: the reads of any list that waited for a lock of another program (and met it all
    // the same), and the end of the second of reads that do not wait, as if it had passed.
    static int lockWaitCount();
    static void forgetLockMet();

signals:
    void readFailureChanged();

protected:
    static constexpr int FirstRole = Qt::UserRole + 1;
    // The value of `role` in `row`, an empty value for a row or role outside the model.
    QVariant valueAt(int row, int role) const;

private:
    struct Key
    {
        qint64 group;
        qint64 id;
        bool operator<(const Key &other) const
        {
            return group != other.group ? group < other.group : id < other.id;
        }
    };
    struct Row
    {
        QVector<QVariant> values; // one per role
        quint64 used = 0;
    };

    // Reads the keys without telling the views (the first read, which no view has seen before).
    void load() const;
    // Reads the keys again and tells the views; a read waits at most `waitMs` for a lock.
    void readAgain(int waitMs);
    bool readKeys(int waitMs) const;
    // Fetches the values of the block of rows around `row`; false when the database refused.
    bool fetchBlock(int row) const;
    // Runs a SELECT * for the rows with these keys and caches what it finds; a failure sets
    // `mFailure` and has the rows dropped.
    bool fetchRows(const QVector<qint64> &ids) const;
    void trimCache() const;
    // Drops the rows and tells the views of `mFailure` once control is back in the event loop;
    // asked again before that, it still happens once.
    void dropRowsLater() const;
    void dropRows();
    int rowOfId(qint64 id) const;

    void takeInserted(const QString &table, qint64 id);
    void takeUpdated(const QString &table, qint64 id);
    void takeRemoved(const QString &table, qint64 id);

    QString mTable;
    QString mGroupColumn;
    QHash<int, QByteArray> mRoleNames;
    QStringList mColumnNames;

    // What the model holds is filled in by the const readers on first use.
    mutable bool mRead = false;
    mutable ReadFailure mFailure = NoFailure;
    // A fetch failed and the rows are still there, to be dropped by dropRows().
    mutable bool mDropPending = false;
    mutable QVector<Key> mKeys;
    mutable QHash<qint64, Row> mCache;
    mutable quint64 mUseCount = 0;
};
