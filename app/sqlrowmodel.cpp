#include "sqlrowmodel.h"

#include "database.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

namespace {
// Rows fetched together when a view or a getter asks for one that is not at hand.
constexpr int kBlockRows = 64;
// Rows kept at most; beyond it the less recently used half is dropped.
constexpr int kCacheRows = 1024;
// How long a read waits for a lock that another program holds: a page that is shown never
// freezes for long; it says that the file is locked and reads again when it is shown again, and
// while it says so.
constexpr int kReadWaitMs = DataBase::LockWaitMs;
// After a read of any list has met a lock, the reads of the next second (the rest of the user's
// action: the other lists and pages it shows) try once without waiting, so that one action
// waits for a lock once, not once per list.
constexpr qint64 kLockRememberedMs = 1000;

QElapsedTimer &lastLockMet()
{
    static QElapsedTimer clock;
    return clock;
}

int lockWaits = 0;

int readWaitMs()
{
    const QElapsedTimer &met = lastLockMet();
    return met.isValid() && met.elapsed() < kLockRememberedMs ? 0 : kReadWaitMs;
}

// Records a read of a list that failed with `error` after waiting up to `waitMs` for a lock: a
// lock of another program that it met starts the second of reads that do not wait, and counts as
// a wait where the read waited for it. Answers what the list then says: locked, or cannot be
// opened.
SqlRowModel::ReadFailure recordFailedRead(const QSqlError &error, int waitMs)
{
    if (DataBase::failureOf(error) != DataBase::Failure::Locked)
        return SqlRowModel::CannotOpen;
    if (waitMs > 0)
        ++lockWaits;
    lastLockMet().start();
    return SqlRowModel::Locked;
}

bool connectionOpen()
{
    return QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).isOpen();
}
} // namespace

SqlRowModel::SqlRowModel(const char *table, const char *groupColumn, std::initializer_list<RoleColumn> roles,
                         QObject *parent)
    : QAbstractListModel(parent)
    , mTable(QLatin1String(table))
    , mGroupColumn(groupColumn ? QLatin1String(groupColumn) : QLatin1String(""))
{
    int c = 0;
    for (const RoleColumn &entry : roles) {
        mRoleNames.insert(FirstRole + c++, entry.role);
        mColumnNames << QLatin1String(entry.column);
    }
    Q_ASSERT(mGroupColumn.isEmpty() || mColumnNames.contains(mGroupColumn));
}

int SqlRowModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    load();
    return mKeys.size();
}

QModelIndex SqlRowModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= mColumnNames.size())
        return {};
    return createIndex(row, column);
}

QVariant SqlRowModel::data(const QModelIndex &index, int role) const
{
    load();
    const int c = role - FirstRole;
    const int row = index.row();
    if (!index.isValid() || c < 0 || c >= mColumnNames.size() || row < 0 || row >= mKeys.size())
        return {};
    const qint64 id = mKeys.at(row).id;
    auto found = mCache.find(id);
    if (found == mCache.end()) {
        // After a failed fetch nothing is asked of the database until the table is read again.
        if (mFailure != NoFailure || !fetchBlock(row))
            return {};
        found = mCache.find(id);
        // Deleted by another program since the keys were read.
        if (found == mCache.end())
            return {};
    }
    found->used = ++mUseCount;
    return found->values.at(c);
}

QHash<int, QByteArray> SqlRowModel::roleNames() const
{
    return mRoleNames;
}

int SqlRowModel::lockWaitCount()
{
    return lockWaits;
}

void SqlRowModel::forgetLockMet()
{
    lastLockMet().invalidate();
}

SqlRowModel::ReadFailure SqlRowModel::readFailure() const
{
    load();
    return mFailure;
}

void SqlRowModel::updateModel()
{
    readAgain(readWaitMs());
}

void SqlRowModel::readAgain(int waitMs)
{
    // The views have not yet learnt of a failure whose rows are still to be dropped.
    const ReadFailure before = mDropPending ? NoFailure : mFailure;
    mDropPending = false;
    beginResetModel();
    mRead = true;
    readKeys(waitMs);
    endResetModel();
    if (mFailure != before)
        emit readFailureChanged();
}

void SqlRowModel::ensureRead()
{
    if (!mRead)
        load();
    else if (mFailure != NoFailure && !mDropPending)
        updateModel();
}

void SqlRowModel::retryRead()
{
    // Asked again and again while the lock lasts: an attempt never waits for it.
    if (mRead && mFailure == Locked)
        readAgain(0);
}

void SqlRowModel::followWrites(const DataBase *dataBase)
{
    connect(dataBase, &DataBase::rowInserted, this, &SqlRowModel::takeInserted);
    connect(dataBase, &DataBase::rowUpdated, this, &SqlRowModel::takeUpdated);
    connect(dataBase, &DataBase::rowRemoved, this, &SqlRowModel::takeRemoved);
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

void SqlRowModel::load() const
{
    if (mRead)
        return;
    mRead = true;
    readKeys(readWaitMs());
}

bool SqlRowModel::readKeys(int waitMs) const
{
    mKeys.clear();
    mCache.clear();
    if (!connectionOpen()) {
        qWarning() << "Couldn't read" << qUtf8Printable(mTable) << "the database is not open";
        mFailure = CannotOpen;
        return false;
    }
    const DataBase::BusyWait wait(waitMs);
    QSqlQuery query;
    query.setForwardOnly(true);
    // In the order of the keys, which for a table keyed by its row id is the order it is stored in.
    const QString text = mGroupColumn.isEmpty()
        ? QStringLiteral("SELECT id FROM %1 ORDER BY id").arg(mTable)
        : QStringLiteral("SELECT id, %2 FROM %1 ORDER BY id").arg(mTable, mGroupColumn);
    bool ok = query.exec(text);
    while (ok && query.next())
        mKeys.append({mGroupColumn.isEmpty() ? 0 : query.value(1).toLongLong(), query.value(0).toLongLong()});
    // A page that cannot be read shows while stepping through the rows.
    const QSqlError error = query.lastError();
    if (!ok || error.isValid()) {
        qWarning() << "Couldn't read" << qUtf8Printable(mTable) << error.text();
        mKeys.clear();
        mFailure = recordFailedRead(error, waitMs);
        return false;
    }
    if (!mGroupColumn.isEmpty())
        std::sort(mKeys.begin(), mKeys.end());
    mFailure = NoFailure;
    return true;
}

bool SqlRowModel::fetchBlock(int row) const
{
    const int first = row - row % kBlockRows;
    const int last = std::min(first + kBlockRows, int(mKeys.size()));
    QVector<qint64> ids;
    for (int r = first; r < last; ++r)
        if (!mCache.contains(mKeys.at(r).id))
            ids << mKeys.at(r).id;
    return fetchRows(ids);
}

bool SqlRowModel::fetchRows(const QVector<qint64> &ids) const
{
    if (ids.isEmpty())
        return true;
    const int waitMs = readWaitMs();
    const DataBase::BusyWait wait(waitMs);
    QStringList marks;
    marks.reserve(ids.size());
    for (int i = 0; i < ids.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery query;
    query.setForwardOnly(true);
    bool ok = query.prepare(
        QStringLiteral("SELECT * FROM %1 WHERE id IN (%2)").arg(mTable, marks.join(QStringLiteral(", "))));
    for (qint64 id : ids)
        query.addBindValue(id);
    ok = ok && query.exec();
    QVector<int> columns(mColumnNames.size(), -1);
    int idColumn = -1;
    if (ok) {
        const QSqlRecord record = query.record();
        for (int c = 0; c < mColumnNames.size(); ++c)
            columns[c] = record.indexOf(mColumnNames.at(c));
        idColumn = record.indexOf(QStringLiteral("id"));
    }
    while (ok && query.next()) {
        Row row;
        row.values.resize(columns.size());
        for (int c = 0; c < columns.size(); ++c)
            if (columns.at(c) >= 0)
                row.values[c] = query.value(columns.at(c));
        row.used = ++mUseCount;
        mCache.insert(query.value(idColumn).toLongLong(), row);
    }
    const QSqlError error = query.lastError();
    if (!ok || error.isValid()) {
        qWarning() << "Couldn't read" << qUtf8Printable(mTable) << error.text();
        mFailure = recordFailedRead(error, waitMs);
        dropRowsLater();
        return false;
    }
    trimCache();
    return true;
}

void SqlRowModel::trimCache() const
{
    if (mCache.size() <= kCacheRows)
        return;
    QVector<quint64> uses;
    uses.reserve(mCache.size());
    for (const Row &row : qAsConst(mCache))
        uses << row.used;
    auto middle = uses.begin() + uses.size() / 2;
    std::nth_element(uses.begin(), middle, uses.end());
    const quint64 oldestKept = *middle;
    for (auto it = mCache.begin(); it != mCache.end();)
        it = it->used < oldestKept ? mCache.erase(it) : std::next(it);
}

void SqlRowModel::dropRowsLater() const
{
    if (mDropPending)
        return;
    mDropPending = true;
    // Asked from inside a view (data()), or from a getter a view's binding calls.
    QMetaObject::invokeMethod(const_cast<SqlRowModel *>(this), &SqlRowModel::dropRows, Qt::QueuedConnection);
}

void SqlRowModel::dropRows()
{
    // Read again since: that read holds.
    if (!mDropPending)
        return;
    mDropPending = false;
    beginResetModel();
    mKeys.clear();
    mCache.clear();
    endResetModel();
    emit readFailureChanged();
}

int SqlRowModel::rowOfId(qint64 id) const
{
    const auto found = std::find_if(mKeys.cbegin(), mKeys.cend(),
                                    [id](const Key &key) { return key.id == id; });
    return found == mKeys.cend() ? -1 : int(found - mKeys.cbegin());
}

void SqlRowModel::takeInserted(const QString &table, qint64 id)
{
    // A model not read yet, or whose last read failed, reads the new row with all the others.
    if (table != mTable || !mRead || mFailure != NoFailure)
        return;
    if (!fetchRows({id}))
        return;
    const auto found = mCache.constFind(id);
    if (found == mCache.cend())
        return;
    const int groupRole = mColumnNames.indexOf(mGroupColumn);
    const Key key {groupRole < 0 ? 0 : found->values.at(groupRole).toLongLong(), id};
    const int row = int(std::upper_bound(mKeys.cbegin(), mKeys.cend(), key) - mKeys.cbegin());
    beginInsertRows(QModelIndex(), row, row);
    mKeys.insert(row, key);
    endInsertRows();
}

void SqlRowModel::takeUpdated(const QString &table, qint64 id)
{
    if (table != mTable || !mRead)
        return;
    mCache.remove(id);
    const int row = rowOfId(id);
    if (row >= 0)
        emit dataChanged(index(row, 0), index(row, 0));
}

void SqlRowModel::takeRemoved(const QString &table, qint64 id)
{
    if (table != mTable || !mRead)
        return;
    const int row = rowOfId(id);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    mKeys.remove(row);
    mCache.remove(id);
    endRemoveRows();
}
