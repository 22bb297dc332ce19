#pragma once

#include "appdatafolder.h"

#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QVariantList>

class QSqlQuery;

// The SQLite database of the user's machines and favorites on the default connection. Every
// insert, update and delete that changes a row is announced (rowInserted, rowUpdated,
// rowRemoved), so that the list models follow without reading the table again.
//
// No write reaches the file before it has passed SQLite's integrity check: the check runs once the
// window shows, and again before a write while it has not passed (another program held the file
// locked). No statement waits longer than LockWaitMs for a lock that another program holds. A
// file of a newer version of the program (a schema this version does not know) is only read.
//
// Each write answers in two ways, under two names: true when it was written (insertInto...,
// update..., remove...), or its outcome (add..., change..., delete...), which the pages ask for
// to tell the user why a write was refused. The star's searches likewise answer true when a
// favorite is stored (search...), or what they found, which tells a file that could not be read
// from one that holds no such favorite (find...).
class DataBase : public QObject
{
    Q_OBJECT
    // True once the file has failed SQLite's integrity check. The start never creates tables in a
    // file it cannot read, and nothing replaces such a file; from then on every write is refused
    // (Damaged) and the file stays as it is, while reading goes on.
    Q_PROPERTY(bool damaged READ isDamaged NOTIFY damagedChanged)
public:
    enum class Failure { Locked, Damaged, Other };

    // How a write of the user's data went, answered by the outcome functions to the page that
    // asked for it, which tells the user (the window's reportWrite()). Nothing was written unless
    // it is Done. A plain number to the pages: compare it by name (DataBase.Done), never as a truth
    // value.
    enum class WriteOutcome {
        // Written.
        Done,
        // Another program holds the file locked; the same write may succeed later.
        Locked,
        // The file is damaged; nothing is written into it any more.
        Damaged,
        // Any other failure (a full disk, a read-only file, a missing table).
        Failed,
        // The file is of a newer version of the program; nothing is written into it.
        Newer,
        // The row to change is no longer there (another program removed it): nothing was changed.
        Gone
    };
    Q_ENUM(WriteOutcome)

    // The unit a favorite's values were typed in. Millimetre and Inch are the only values that
    // are not negative.
    enum Unit { Millimetre = 0, Inch = 1, NoUnit = -1, NotAUnit = -2 };
    Q_ENUM(Unit)
    // What a unit value means, as a Unit cell holds it or a page hands it to a store or a search:
    // the number 0 or 1 (whole or not) is mm or inch; an empty value (NULL, the empty text), as
    // in the rows stored before units were kept, is none; anything else (another number, a text
    // such as "1" or "x", bytes) was never written by the program.
    static Unit unitOf(const QVariant &value);

    // What a search of the star found (the window's reportSearch() tells the user why it could
    // not read): a favorite of the values asked for, none, or nothing, because another program
    // holds the file locked (ReadLocked), the file is damaged (ReadDamaged) or for another reason
    // (ReadFailed).
    enum class SearchOutcome { Found, NotFound, ReadLocked, ReadFailed, ReadDamaged };
    Q_ENUM(SearchOutcome)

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

    // The file lies in `folder`, the data folder that the data manager makes.
    explicit DataBase(QObject *parent = nullptr, const QString &folder = appDataFolder());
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
    // what it found; sets `damaged` and emits damageFound() when the file fails it, and emits
    // newerVersionFound() when it passes it but is of a newer version. The entry point runs it
    // once the window shows: on a large file it takes a while. A file that another program holds
    // locked is checked before the first write. A sound file of this or an older version is
    // brought up to this version's schema once it has passed, or before its first favorite is
    // written.
    void checkIntegrity();

    bool isDamaged() const { return mDamaged; }
    // Why every write is refused, as far as it is known without touching the file: Damaged or
    // Newer once the check found the file so, else Done (a write may still be refused when it is
    // tried). A page asks before it lets the user type what would be stored.
    Q_INVOKABLE WriteOutcome knownWriteRefusal() const;

    // The path of the database file in `folder`.
    static QString dataBasePath(const QString &folder = appDataFolder());
    // The path of this object's database file.
    QString filePath() const { return dataBasePath(mFolder); }
    // Tells a lock of another program and a damaged file from other failures of a statement.
    static Failure failureOf(const QSqlError &error);

    // Machines: true when written.
    Q_INVOKABLE bool insertIntoMachineTable(const QVariantList &data);
    Q_INVOKABLE bool insertIntoMachineTable(const QString &nr, const QString &name,
                                            const QString &manufacturer, int type, int unit,
                                            const QString &control, int controlIndex,
                                            const QString &location);
    Q_INVOKABLE bool updateMachineRecord(int id, const QString &nr, const QString &name,
                                         const QString &manufacturer, int type, int unit,
                                         const QString &control, int controlIndex, const QString &location);
    Q_INVOKABLE bool removeMachineRecord(int id);
    // The same writes, answering their outcome; an insert takes the values of its list form.
    Q_INVOKABLE WriteOutcome addMachine(const QVariantList &data);
    Q_INVOKABLE WriteOutcome changeMachine(int id, const QString &nr, const QString &name,
                                           const QString &manufacturer, int type, int unit,
                                           const QString &control, int controlIndex, const QString &location);
    Q_INVOKABLE WriteOutcome deleteMachine(int id);

    // Favorites: true when written. An insert takes, after the values of the table's columns, the
    // unit the values were typed in (0 mm, 1 inch; any other value, or none, stores no unit). The
    // unit is stored where the table has its column: a file that could not take it keeps its
    // favorites without. Every insert adds its row: favorites need not differ.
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
    // The same writes, answering their outcome; an insert takes the values of its list form, a
    // touch-probe favorite without its product code and text, which it puts first itself (3,
    // "Touch Probes").
    Q_INVOKABLE WriteOutcome addFavorite(const QVariantList &data);
    Q_INVOKABLE WriteOutcome addTouchProbeFavorite(const QVariantList &data);
    Q_INVOKABLE WriteOutcome deleteFavorite(int id);

    // The searches of the star: true when a favorite of these values is stored, whose id they
    // keep (getFavoriteID()); false also when the file could not be read. A favorite of another
    // control (`controlIndex`, the position in the product's own control list) gives another call
    // and is not found; nor is a tool favorite stored in the other `unit` (0 mm, 1 inch), while one
    // stored without a unit is. Left out (-1), the control or the unit is not compared.
    Q_INVOKABLE bool searchContent(int productID, int contentID, double radius, double cornerRadius,
                                   double wearToleranceR, double wearToleranceL, int numberCuttingEdges,
                                   double breakageToleranceR, double breakageToleranceL,
                                   double cylinderHeight, double tcTolerance = 0, double axialPosRadius = 0,
                                   int hCode = 0, int dCode = 0, int unit = -1, int controlIndex = -1);
    Q_INVOKABLE bool searchTouchProbeContent(int contentID, bool dimension, double touchingPosX,
                                             double touchingPosY, double touchingPosZ,
                                             double positionTolerance, double nominalPosX, double nominalPosY,
                                             double nominalPosZ, int toolNumber, double wpWidth,
                                             const QString &numberWCS, double firstTouchingAngle,
                                             double secondTouchingAngle, double thirdTouchingAngle,
                                             double measuringPosZ, double safetyDistance,
                                             const QString &measuringDirection, int valueComponentAvailable,
                                             bool referencing, int controlIndex = -1);
    // The same searches, answering what they found.
    Q_INVOKABLE SearchOutcome findContent(int productID, int contentID, double radius, double cornerRadius,
                                          double wearToleranceR, double wearToleranceL,
                                          int numberCuttingEdges, double breakageToleranceR,
                                          double breakageToleranceL, double cylinderHeight,
                                          double tcTolerance = 0, double axialPosRadius = 0, int hCode = 0,
                                          int dCode = 0, int unit = -1, int controlIndex = -1);
    Q_INVOKABLE SearchOutcome findTouchProbeContent(
        int contentID, bool dimension, double touchingPosX, double touchingPosY, double touchingPosZ,
        double positionTolerance, double nominalPosX, double nominalPosY, double nominalPosZ, int toolNumber,
        double wpWidth, const QString &numberWCS, double firstTouchingAngle, double secondTouchingAngle,
        double thirdTouchingAngle, double measuringPosZ, double safetyDistance,
        const QString &measuringDirection, int valueComponentAvailable, bool referencing,
        int controlIndex = -1);
    Q_INVOKABLE int getFavoriteID() const;

signals:
    void damagedChanged();
    // The check of checkIntegrity() found the file damaged. Damage that a write finds is the
    // outcome of that write instead (Damaged), told by the page that asked for it.
    void damageFound();
    // The check of checkIntegrity() found the file of a newer version of the program: nothing
    // will be written into it. A write refused for it answers so itself (Newer).
    void newerVersionFound();
    // A row of `table` ("MachineTable", "FavoriteTable") with the key `id` was added, changed or
    // deleted by one of the statements above.
    void rowInserted(const QString &table, qint64 id);
    void rowUpdated(const QString &table, qint64 id);
    void rowRemoved(const QString &table, qint64 id);

private:
    // Whether the favorite table has its unit column: not known until the file could be read.
    enum class UnitColumn { Unknown, Present, Absent };

    // Logs why the file could not be read and tells a lock of another program from damage.
    Failure logFailure(const QSqlError &error) const;
    static void setBusyTimeout(int milliseconds);
    void setDamaged(bool damaged);
    // What the integrity check came to: the file passed or failed it, or passed it but is of a
    // newer version (only read), or it could not run because another program held the file
    // locked, or for another reason (no file open, a read error).
    enum class Check { Passed, Damaged, Newer, Locked, NotRun };
    // Runs the integrity check unless the file has passed or failed it already, waiting at most
    // `waitMs` for a lock.
    Check runIntegrityCheck(int waitMs);
    // Brings a sound file up to this version's schema (PRAGMA user_version counts the steps it
    // has taken), each step in a transaction of its own, waiting at most `waitMs` for a lock.
    // Locked, Damaged or Failed when that kept the step from being taken: it is tried again
    // before the next favorite is written. A file that cannot take it (Failed) keeps its
    // favorites, and stores them, without a unit. A file of a newer version is never changed
    // (Newer).
    WriteOutcome upgradeSchema(int waitMs);
    // Whether a file that has taken `version` schema steps is of a newer version of the program,
    // which is then only read (`mNewer`); logged the first time it is found so.
    bool isNewerVersion(int version);
    // The one step so far: the favorite table gets its unit column, where it has none, and the
    // file counts the step, in one transaction. An invalid error when it was taken.
    QSqlError takeUnitStep();
    // Whether the favorite table has its unit column; read from the file while it is not known
    // (the start met a lock). Unknown while the file cannot be read (`error` says why).
    UnitColumn unitColumn(QSqlError *error);
    // The one gate of every write: Done when the statement may run, which is when the file has
    // passed the integrity check (run now if it has not) and is not of a newer version. Otherwise
    // it logs `prefix` and `table` with the reason and answers why the write is refused: the
    // caller then runs no statement.
    WriteOutcome mayWrite(const char *prefix, const char *table);
    // Runs the write `query` (prepared when `prepared`); on failure logs it and answers why,
    // marking the file damaged when it was found so.
    WriteOutcome runWrite(QSqlQuery &query, bool prepared, const char *prefix, const char *table);
    WriteOutcome runWrite(const QString &statement, const char *prefix, const char *table);
    // The outcome of a statement that failed with `error`; a damaged file is marked so.
    WriteOutcome outcomeOf(const QSqlError &error);
    // What a search of the star answers when a read of the file failed with `error`; a damaged
    // file is marked so.
    SearchOutcome readOutcomeOf(const QSqlError &error);
    // The columns of one kind of favorite and how its insert and search log.
    struct FavoriteKind;
    static const FavoriteKind ToolFavorite;
    static const FavoriteKind TouchProbeFavorite;
    // Stores a favorite of `kind`: `data` holds the values of its columns, then its unit.
    WriteOutcome storeFavorite(const FavoriteKind &kind, const QVariantList &data);
    // The search of the star for a favorite of `kind` equal to `data` in every column that it
    // compares: the control where `controlIndex` is given, the unit where `unit` is 0 or 1 and
    // the table has the column. The id of a favorite found is kept in `favoriteID`.
    SearchOutcome searchFavorite(const FavoriteKind &kind, const QVariantList &data, int unit,
                                 int controlIndex);

    QSqlDatabase mDataBase;
    QString mFolder;
    int favoriteID = -1;
    bool mDamaged = false;
    UnitColumn mUnitColumn = UnitColumn::Unknown;
    // Whether the schema still has to be brought up to this version's in this session.
    bool mSchemaPending = true;
    bool mIntegrityPassed = false;
    // The file passed the check but is of a newer version: it is only read.
    bool mNewer = false;
};
