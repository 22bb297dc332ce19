#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QVariantList>

class QSqlError;
class QSqlQuery;

// The SQLite database of the user's machines and favorites on the default connection. Every
// insert, update and delete that changes a row is announced (rowInserted, rowUpdated,
// rowRemoved), so that the list models follow without reading the table again.
//
// No write reaches the file before it has passed SQLite's integrity check: the check runs once the
// window shows, and again before a write while it has not passed (another program held the file
// locked). No statement waits longer than LockWaitMs for a lock that another program holds.
class DataBase : public QObject
{
    Q_OBJECT
    // True once the file has failed SQLite's integrity check. The start never creates tables in a
    // file it cannot read, and nothing replaces such a file; from then on every write is refused
    // (writeRefused) and the file stays as it is, while reading goes on.
    Q_PROPERTY(bool damaged READ isDamaged NOTIFY damagedChanged)
    // True when the last write failed because the file is damaged or locked by another program:
    // the window has been told (writeRefused, writeLocked), so the page that wrote says nothing of
    // its own. False after a write that succeeded or failed for another reason.
    Q_PROPERTY(bool failureAnnounced READ failureAnnounced NOTIFY failureAnnouncedChanged)
public:
    enum class Failure { Locked, Damaged, Other };

    // The longest a statement waits for a lock that another program holds on the file; then it
    // fails, and the page says that the file is locked.
    static constexpr int LockWaitMs = 250;

    // While it lives, statements on the default connection wait at most `milliseconds` for a lock
    // that another program holds on the file; then the wait before is in force again.
    class BusyWait
    {
    public:
        explicit BusyWait(int milliseconds);
        ~BusyWait();
        BusyWait(const BusyWait &) = delete;
        BusyWait &operator=(const BusyWait &) = delete;

    private:
        int mBefore = -1;
    };

    explicit DataBase(QObject *parent = nullptr);
    ~DataBase() override;

    bool connectToDataBase();
    bool openDataBase();
    bool restoreDataBase();
    bool createMachineTable();
    bool createFavoriteTable();
    void closeDataBase();
    // After the lists were first read: statements wait for a lock of another program again.
    void endStartUp();
    // Runs SQLite's quick integrity check of the whole file, without waiting for a lock, and logs
    // what it found; sets `damaged` when the file fails it. The entry point runs it once the
    // window shows: on a large file it takes a while. A file that another program holds locked is
    // checked before the first write. A sound file whose favorite table lacks the unit column gets
    // it once it has passed.
    void checkIntegrity();

    bool isDamaged() const { return mDamaged; }
    bool failureAnnounced() const { return mFailureAnnounced; }

    // The path of the database file in the application-data folder.
    static QString dataBasePath();
    // Tells a lock of another program and a damaged file from other failures of a statement.
    static Failure failureOf(const QSqlError &error);

    // Machines
    Q_INVOKABLE bool insertIntoMachineTable(const QVariantList &data);
    Q_INVOKABLE bool insertIntoMachineTable(const QString &nr, const QString &name,
                                            const QString &manufacturer, int type, int unit,
                                            const QString &control, int controlIndex,
                                            const QString &location);
    Q_INVOKABLE bool updateMachineRecord(int id, const QString &nr, const QString &name,
                                         const QString &manufacturer, int type, int unit,
                                         const QString &control, int controlIndex, const QString &location);
    Q_INVOKABLE bool removeMachineRecord(int id);

    // Favorites. An insert takes, after the values of the table's columns, the unit the values
    // were typed in (0 mm, 1 inch; any other value, or none, stores no unit). The unit is stored
    // where the table has its column: a file that could not take it keeps its favorites without.
    Q_INVOKABLE bool insertIntoFavoriteTable(const QVariantList &data);
    Q_INVOKABLE bool insertIntoFavoriteTable(
        int productID, const QString &product, int contentID, const QString &contentName,
        const QString &control, int controlIndex, double radius, double cornerRadius, double wearToleranceR,
        double wearToleranceL, int numberCuttingEdges, double breakageToleranceR, double breakageToleranceL,
        double cylinderHeight, double tcTolerance, double axialPosRadius, int hCode, int dCode,
        const QString &cycleCall, const QString &favoriteName, bool isFavorite, int unit = -1);
    Q_INVOKABLE bool insertTouchProbeIntoFavoriteTable(const QVariantList &data);
    Q_INVOKABLE bool insertTouchProbeIntoFavoriteTable(
        int contentID, const QString &contentName, const QString &control, int controlIndex, bool dimension,
        double touchingPosX, double touchingPosY, double touchingPosZ, double positionTolerance,
        double nominalPosX, double nominalPosY, double nominalPosZ, int toolNumber, double wpWidth,
        const QString &numberWCS, double firstTouchingAngle, double secondTouchingAngle,
        double thirdTouchingAngle, double measuringPosZ, double safetyDistance,
        const QString &measuringDirection, int valueComponentAvailable, bool referencing,
        const QString &cycleCall, const QString &favoriteName, bool isFavorite, int unit = -1);
    Q_INVOKABLE bool removeFavoriteRecord(int id);
    Q_INVOKABLE bool searchContent(int productID, int contentID, double radius, double cornerRadius,
                                   double wearToleranceR, double wearToleranceL, int numberCuttingEdges,
                                   double breakageToleranceR, double breakageToleranceL,
                                   double cylinderHeight, double tcTolerance = 0, double axialPosRadius = 0,
                                   int hCode = 0, int dCode = 0, int unit = -1);
    Q_INVOKABLE bool
    searchTouchProbeContent(int contentID, bool dimension, double touchingPosX, double touchingPosY,
                            double touchingPosZ, double positionTolerance, double nominalPosX,
                            double nominalPosY, double nominalPosZ, int toolNumber, double wpWidth,
                            const QString &numberWCS, double firstTouchingAngle, double secondTouchingAngle,
                            double thirdTouchingAngle, double measuringPosZ, double safetyDistance,
                            const QString &measuringDirection, int valueComponentAvailable, bool referencing);
    Q_INVOKABLE int getFavoriteID() const;

signals:
    void damagedChanged();
    void failureAnnouncedChanged();
    // A write was refused because the file is damaged; nothing was written.
    void writeRefused();
    // A write failed because another program holds the file locked; nothing was written.
    void writeLocked();
    // A row of `table` ("MachineTable", "FavoriteTable") with the key `id` was added, changed or
    // deleted by one of the statements above.
    void rowInserted(const QString &table, qint64 id);
    void rowUpdated(const QString &table, qint64 id);
    void rowRemoved(const QString &table, qint64 id);

private:
    // Logs why the file could not be read and tells a lock of another program from damage.
    Failure logFailure(const QSqlError &error) const;
    static void setBusyTimeout(int milliseconds);
    void setDamaged(bool damaged);
    // Gives the favorite table of a sound, writable file its unit column, once.
    void addFavoriteUnitColumn();
    void setFailureAnnounced(bool announced);
    // What the integrity check came to: the file passed or failed it, or it could not run because
    // another program held the file locked, or for another reason (no file open, a read error).
    enum class Check { Passed, Damaged, Locked, NotRun };
    // Runs the integrity check unless the file has passed or failed it already, waiting at most
    // `waitMs` for a lock.
    Check runIntegrityCheck(int waitMs);
    // The one gate of every write: true when the statement may run, which is when the file has
    // passed the integrity check (run now if it has not). Otherwise it logs `prefix` and `table`
    // with the reason, tells the window when the file is damaged or locked, and answers false:
    // the caller then runs no statement.
    bool mayWrite(const char *prefix, const char *table);
    // Runs the write `query` (prepared when `prepared`); on failure logs it, and tells the window
    // when the file was locked by another program or found damaged.
    bool runWrite(QSqlQuery &query, bool prepared, const char *prefix, const char *table);
    bool runWrite(const QString &statement, const char *prefix, const char *table);
    void announce(Failure failure);

    QSqlDatabase mDataBase;
    int favoriteID = -1;
    bool mDamaged = false;
    // The favorite table has its unit column (made with it, or given it).
    bool mFavoriteUnitColumn = false;
    bool mIntegrityPassed = false;
    bool mFailureAnnounced = false;
};
