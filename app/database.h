#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QVariantList>

class QSqlError;

// The SQLite database of the user's machines and favorites on the default connection. Every
// insert, update and delete that changes a row is announced (rowInserted, rowUpdated,
// rowRemoved), so that the list models follow without reading the table again.
class DataBase : public QObject
{
    Q_OBJECT
    // True once the file has failed SQLite's integrity check. The start never creates tables in a
    // file it cannot read, and nothing replaces such a file; from then on every write is refused
    // (writeRefused) and the file stays as it is, while reading goes on.
    Q_PROPERTY(bool damaged READ isDamaged NOTIFY damagedChanged)
public:
    enum class Failure { Locked, Damaged, Other };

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
    // Runs SQLite's quick integrity check of the whole file and logs what it found; sets `damaged`
    // when the file fails it. The entry point runs it once the window shows: on a large file it
    // takes a while. A sound file whose favorite table lacks the unit column gets it then.
    void checkIntegrity();

    bool isDamaged() const { return mDamaged; }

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
                                   int hCode = 0, int dCode = 0);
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
    // A write was refused because the file is damaged; nothing was written.
    void writeRefused();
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
    // True, after logging `prefix` and `table` and announcing the refusal, while the file is
    // damaged: the caller then runs no statement.
    bool refusesWrite(const char *prefix, const char *table);

    QSqlDatabase mDataBase;
    int favoriteID = -1;
    bool mDamaged = false;
    // The favorite table has its unit column (made with it, or given it).
    bool mFavoriteUnitColumn = false;
};
