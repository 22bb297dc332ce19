// The database file, its schema and the machine and favorite statements, read back through the
// two list models.
#include "database.h"
#include "datafolder.h"
#include "favoritesmodel.h"
#include "machinemodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

#include <dlfcn.h>

namespace {
using Outcome = DataBase::WriteOutcome;

const QString kMachineSchema = QStringLiteral(
    "CREATE TABLE MachineTable (id INTEGER PRIMARY KEY AUTOINCREMENT, Nr VARCHAR(255) NOT NULL, Name "
    "VARCHAR(255) "
    "NOT NULL, Manufacturer VARCHAR(255) NOT NULL, Type INTEGER NOT NULL, Unit INTEGER NOT NULL, Control "
    "VARCHAR(255) NOT NULL, ControlIndex INTEGER NOT NULL, Location VARCHAR(255) NOT NULL )");
const QString kFavoriteSchema = QStringLiteral(
    "CREATE TABLE FavoriteTable (id INTEGER PRIMARY KEY AUTOINCREMENT, ProductID INTEGER NOT NULL, Product "
    "VARCHAR(255) NOT NULL, ContentID INTEGER NOT NULL, ContentName VARCHAR(255) NOT NULL, Control "
    "VARCHAR(255) "
    "NOT NULL, ControlIndex INTEGER NOT NULL, Radius REAL, CornerRadius REAL, WearToleranceR REAL, "
    "WearToleranceL "
    "REAL, NumberCuttingEdges INTEGER, BreakageToleranceR REAL, BreakageToleranceL REAL, CylinderHeight "
    "REAL, "
    "TCTolerance REAL, AxialPosRadius REAL, HCode INTEGER, DCode INTEGER, FavoriteName VARCHAR(255), "
    "IsFavorite "
    "BOOL, Dimension BOOL, TouchingPosX REAL, TouchingPosY REAL, TouchingPosZ REAL, PositionTolerance REAL, "
    "NominalPosX REAL, NominalPosY REAL, NominalPosZ REAL, ToolNumber INTEGER, WPWidth REAL, NumberWCS "
    "VARCHAR(255), FirstTouchingAngle REAL, SecondTouchingAngle REAL, ThirdTouchingAngle REAL, MeasuringPosZ "
    "REAL, SafetyDistance REAL, MeasuringDirection VARCHAR(255), ValueComponentAvailable INTEGER, "
    "Referencing "
    "BOOL, CycleCall VARCHAR(255), Unit INTEGER )");

constexpr double kNotGiven = 9999999.0;

QString schemaOf(const QString &table)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = :name"));
    query.bindValue(QStringLiteral(":name"), table);
    if (!query.exec() || !query.next())
        return QString();
    return query.value(0).toString();
}

QVariant cell(const QString &sql)
{
    QSqlQuery query;
    if (!query.exec(sql) || !query.next())
        return QVariant();
    return query.value(0);
}

Outcome storeLaserFavorite(DataBase &db, double radius = 5.0,
                           const QString &call = QStringLiteral("G65 P9603 H1."), int productID = 0)
{
    return db.addFavorite(QVariantList()
                          << productID << QStringLiteral("Raylance") << 20113 << QStringLiteral("End mill")
                          << QStringLiteral("Fanuc") << 1 << radius << 1.0 << 0.1 << 0.2 << 4 << 0.3 << 0.4
                          << 0 << 0 << 0 << 1 << 2 << call << QStringLiteral("Favorite 1") << true);
}

bool insertLaserFavorite(DataBase &db, double radius = 5.0,
                         const QString &call = QStringLiteral("G65 P9603 H1."), int productID = 0)
{
    return storeLaserFavorite(db, radius, call, productID) == Outcome::Done;
}

bool searchLaserFavorite(DataBase &db, double radius = 5.0, int productID = 0)
{
    return db.searchContent(productID, 20113, radius, 1.0, 0.1, 0.2, 4, 0.3, 0.4, 0, 0, 0, 1, 2);
}

// One laser favorite and one machine.
bool storeOneOfEach(DataBase &db)
{
    return insertLaserFavorite(db) && db.insertIntoMachineTable("M1", "Mill", "", 0, 1, "Fanuc", 2, "");
}

// A new file with one laser favorite and one machine, checked and past the start, as a window
// after its start holds it.
bool startedWithOneOfEach(DataBase &db)
{
    if (!db.connectToDataBase() || !storeOneOfEach(db))
        return false;
    db.checkIntegrity();
    db.endStartUp();
    return true;
}

// A touch-probe favorite of a corner in 2 axes with X only given.
Outcome storeProbeFavorite(DataBase &db, const QString &wcs = QStringLiteral("G54"), double tolerance = 0.05)
{
    return db.addTouchProbeFavorite(QVariantList()
                                    << 50200 << QStringLiteral("Corner in 2 axes") << QStringLiteral("Fanuc")
                                    << 2 << true << 10.5 << kNotGiven << kNotGiven << tolerance << kNotGiven
                                    << kNotGiven << kNotGiven << 7 << 0 << wcs << kNotGiven << kNotGiven
                                    << kNotGiven << kNotGiven << 2.0 << QStringLiteral("X") << 0 << false
                                    << QStringLiteral("G65 P9811 X10.5") << QStringLiteral("Probe") << true);
}

bool insertProbeFavorite(DataBase &db, const QString &wcs = QStringLiteral("G54"), double tolerance = 0.05)
{
    return storeProbeFavorite(db, wcs, tolerance) == Outcome::Done;
}

// Every role of every row, as the pages read them.
QVariantList allValues(const FavoritesModel &model)
{
    QVariantList values;
    const QList<int> roles = model.roleNames().keys();
    for (int row = 0; row < model.rowCount(); ++row)
        for (int role : roles)
            values << model.data(model.index(row, 0), role);
    return values;
}

// The column definitions of the favorite table, without the statement around them.
QStringList favoriteColumns()
{
    const int open = kFavoriteSchema.indexOf(QLatin1Char('('));
    const int close = kFavoriteSchema.lastIndexOf(QLatin1Char(')'));
    QStringList columns = kFavoriteSchema.mid(open + 1, close - open - 1).split(QStringLiteral(", "));
    for (QString &column : columns)
        column = column.trimmed();
    return columns;
}

// The favorite table of the versions that kept no unit: it ends with CycleCall.
QString olderFavoriteSchema()
{
    return QString(kFavoriteSchema).replace(QStringLiteral(", Unit INTEGER"), QString());
}

// A closed database file with that older favorite table (or `favoriteSchema`), holding one laser
// favorite; like every file of the versions before the schema was counted, at user_version 0.
void storeOlderFile(const QString &favoriteSchema = olderFavoriteSchema())
{
    DataBase db;
    QVERIFY(db.openDataBase());
    QVERIFY(db.createMachineTable());
    QSqlQuery create;
    QVERIFY2(create.exec(favoriteSchema), qPrintable(create.lastError().text()));
    QVERIFY(create.exec(QStringLiteral("PRAGMA user_version = 0")));
    QVERIFY(insertLaserFavorite(db));
    db.closeDataBase();
}

// Name and type of each column of the favorite table, in order.
QStringList favoriteTableColumns()
{
    QSqlQuery query;
    QStringList columns;
    if (query.exec(QStringLiteral("PRAGMA table_info(FavoriteTable)")))
        while (query.next())
            columns << query.value(1).toString() + QLatin1Char(' ') + query.value(2).toString();
    return columns;
}

// A closed database file of 303 favorites (several pages of them) and one machine, for the tests
// that damage its last page.
void storeFileToDamage()
{
    DataBase db;
    QVERIFY(db.connectToDataBase());
    QSqlDatabase::database().transaction();
    for (int i = 0; i < 303; ++i)
        QVERIFY(insertLaserFavorite(db, i));
    QVERIFY(db.insertIntoMachineTable("M1", "Mill", "", 0, 1, "Fanuc", 2, ""));
    QSqlDatabase::database().commit();
    db.closeDataBase();
}

// storeFileToDamage()'s file with the last page of favorites damaged, where the newest rows lie;
// the machines' page and the first favorites are whole. Answers the bytes of the damaged file.
QByteArray damageLastFavoritePage()
{
    storeFileToDamage();
    QFile file(DataBase::dataBasePath());
    if (!file.open(QIODevice::ReadWrite) || !file.seek(file.size() - 4096 + 8)
        || file.write(QByteArray(32, '\xff')) != 32)
        return QByteArray();
    file.close();
    return readFile(DataBase::dataBasePath());
}

// Another program's connection to the database file, holding the lock its first statement takes
// ("BEGIN EXCLUSIVE": it commits; "BEGIN IMMEDIATE": it writes) until release().
class OtherProgram
{
public:
    explicit OtherProgram(const QString &lock)
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        connection.setDatabaseName(DataBase::dataBasePath());
        mLocked = connection.open() && QSqlQuery(connection).exec(lock);
    }
    ~OtherProgram() { release(); }
    OtherProgram(const OtherProgram &) = delete;
    OtherProgram &operator=(const OtherProgram &) = delete;

    bool holdsTheLock() const { return mLocked; }

    // Lets go of the lock and of the file; true when the lock was held until now.
    bool release()
    {
        if (!QSqlDatabase::contains(kName))
            return false;
        const bool released = mLocked
            && QSqlQuery(QSqlDatabase::database(kName)).exec(QStringLiteral("ROLLBACK"));
        mLocked = false;
        QSqlDatabase::database(kName).close();
        QSqlDatabase::removeDatabase(kName);
        return released;
    }

private:
    const QString kName = QStringLiteral("other program");
    bool mLocked = false;
};

// Every kind of write of the pages, by name: on the machine `machineId` and the favorite
// `favoriteId` where they change a row.
QMap<QString, std::function<Outcome()>> writesOf(DataBase &db, int machineId, int favoriteId)
{
    return {
        {"insert machine",
         [&db] {
             return db.addMachine(QVariantList {QStringLiteral("M2"), QStringLiteral("Lathe"), QString(), 1,
                                                0, QStringLiteral("Okuma"), 6, QString()});
         }},
        {"update machine",
         [&db, machineId] { return db.changeMachine(machineId, "M9", "Big", "", 0, 0, "Siemens", 7, ""); }},
        {"remove machine", [&db, machineId] { return db.deleteMachine(machineId); }},
        {"insert tool favorite", [&db] { return storeLaserFavorite(db, 6); }},
        {"insert probe favorite", [&db] { return storeProbeFavorite(db); }},
        {"remove favorite", [&db, favoriteId] { return db.deleteFavorite(favoriteId); }},
    };
}

// A text of these UTF-16 code units: a lone surrogate cannot be written as a literal.
QString units(std::initializer_list<ushort> codes)
{
    QString text;
    for (ushort code : codes)
        text.append(QChar(code));
    return text;
}

// Texts as the core is given them and as it stores them: as given, but that half a character (a
// surrogate without its partner) is stored as U+FFFD and the character after it kept.
void textsToStore()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    const ushort high = 0xD83D, low = 0xDE00, replacement = 0xFFFD;
    QTest::newRow("lone high surrogate") << units({'x', 0xD800, 'y'}) << units({'x', replacement, 'y'});
    QTest::newRow("lone low surrogate") << units({'x', 0xDC00, 'y'}) << units({'x', replacement, 'y'});
    QTest::newRow("two lone low surrogates")
        << units({'x', 0xDC00, 0xDC01, 'y'}) << units({'x', replacement, replacement, 'y'});
    QTest::newRow("high surrogate at the end") << units({'M', high}) << units({'M', replacement});
    QTest::newRow("pair reversed") << units({low, high, '1'}) << units({replacement, replacement, '1'});
    QTest::newRow("high surrogate before a pair")
        << units({0xD800, high, low}) << units({replacement, high, low});
    QTest::newRow("pair kept") << units({'K', high, low, 'l'}) << units({'K', high, low, 'l'});
}

// A row of textsToStore() for a text stored as given (a null text as the empty text).
void asGiven(const char *tag, const QString &text)
{
    QTest::newRow(tag) << text << (text.isNull() ? QStringLiteral("") : text);
}

// A favorite of control `control` (the position in its product's list) typed in `unit`: an end
// mill of the laser, or a single point of the touch probe.
Outcome storeOfControl(DataBase &db, bool touchProbe, int control, int unit)
{
    if (touchProbe)
        return db.addTouchProbeFavorite(
            {50100,     "Single point", "Control", control,   true, 10, kNotGiven, kNotGiven,
             0,         kNotGiven,      kNotGiven, kNotGiven, 0,    0,  "54",      kNotGiven,
             kNotGiven, kNotGiven,      kNotGiven, 0,         "",   0,  false,     "CALL",
             "Probe",   true,           unit});
    return db.addFavorite(QVariantList()
                          << 0 << QStringLiteral("Raylance") << 20113 << QStringLiteral("End mill")
                          << QStringLiteral("Control") << control << 5 << 1 << 0 << 0 << 4 << 0 << 0 << 0 << 0
                          << 0 << 1 << 2 << QStringLiteral("CALL") << QStringLiteral("Mill") << true << unit);
}

// The star's search of a page of control `control` in `unit` for storeOfControl()'s favorite:
// what it found.
DataBase::SearchOutcome findOfControl(DataBase &db, bool touchProbe, int control, int unit)
{
    if (touchProbe)
        return db.findTouchProbeContent(50100, true, 10, kNotGiven, kNotGiven, 0, kNotGiven, kNotGiven,
                                        kNotGiven, 0, 0, "54", kNotGiven, kNotGiven, kNotGiven, kNotGiven, 0,
                                        "", 0, false, control);
    return db.findContent(0, 20113, 5, 1, 0, 0, 4, 0, 0, 0, 0, 0, 1, 2, unit, control);
}

// The same search under the name that answers true or false.
bool searchOfControl(DataBase &db, bool touchProbe, int control, int unit)
{
    if (touchProbe)
        return db.searchTouchProbeContent(50100, true, 10, kNotGiven, kNotGiven, 0, kNotGiven, kNotGiven,
                                          kNotGiven, 0, 0, "54", kNotGiven, kNotGiven, kNotGiven, kNotGiven,
                                          0, "", 0, false, control);
    return db.searchContent(0, 20113, 5, 1, 0, 0, 4, 0, 0, 0, 0, 0, 1, 2, unit, control);
}

// Counts, while it lives, the reads of one table that the database refused, by the line the list
// model logs for each; those lines are not passed on.
class RefusedReads
{
public:
    explicit RefusedReads(const QString &table)
    {
        sPrefix = QStringLiteral("Couldn't read %1 ").arg(table);
        sCount = 0;
        sPrevious = qInstallMessageHandler(take);
    }
    ~RefusedReads() { qInstallMessageHandler(sPrevious); }
    RefusedReads(const RefusedReads &) = delete;
    RefusedReads &operator=(const RefusedReads &) = delete;

    int count() const { return sCount; }

private:
    static void take(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (message.startsWith(sPrefix))
            ++sCount;
        else
            sPrevious(type, context, message);
    }
    static inline QString sPrefix;
    static inline int sCount = 0;
    static inline QtMessageHandler sPrevious = nullptr;
};

bool searchProbeFavorite(DataBase &db, const QString &wcs = QStringLiteral("G54"), double tolerance = 0.05)
{
    return db.searchTouchProbeContent(50200, true, 10.5, kNotGiven, kNotGiven, tolerance, kNotGiven,
                                      kNotGiven, kNotGiven, 7, 0, wcs, kNotGiven, kNotGiven, kNotGiven,
                                      kNotGiven, 2.0, QStringLiteral("X"), 0, false);
}

// SQLite's authorizer as sqlite3.h declares it (the build needs nothing else of that header): a
// function asked about each action of a statement while it is prepared.
using Authorizer = int (*)(void *, int, const char *, const char *, const char *, const char *);
using SetAuthorizer = int (*)(void *, Authorizer, void *);
constexpr int kSqliteOk = 0;
constexpr int kSqliteDeny = 1;
constexpr int kSqlitePragma = 19;

int refuseQuickCheck(void *, int action, const char *name, const char *, const char *, const char *)
{
    return action == kSqlitePragma && qstrcmp(name, "quick_check") == 0 ? kSqliteDeny : kSqliteOk;
}

// `name`, a function of the SQLite library that the SQL driver has loaded; null when it cannot be
// reached.
template<typename Function>
Function libraryFunction(const char *name)
{
    void *library = ::dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (library == nullptr)
        return nullptr;
    // The driver keeps the library loaded.
    const auto function = reinterpret_cast<Function>(::dlsym(library, name));
    ::dlclose(library);
    return function;
}

// `name`, a function of the SQLite library of the SQL driver, and the driver's connection to
// pass it; false when they cannot be reached.
template<typename Function>
bool sqliteFunction(const char *name, Function *function, void **connection)
{
    const QVariant handle = QSqlDatabase::database().driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    *function = libraryFunction<Function>(name);
    *connection = *static_cast<void *const *>(handle.constData());
    return *function != nullptr;
}

// Makes the default connection refuse SQLite's integrity check (`refuse`), or run it again: the
// check then fails as a read error would stop it, neither locked nor damaged. False when the
// SQLite library of the SQL driver cannot be reached.
bool refuseIntegrityCheck(bool refuse)
{
    SetAuthorizer setAuthorizer = nullptr;
    void *connection = nullptr;
    return sqliteFunction("sqlite3_set_authorizer", &setAuthorizer, &connection)
        && setAuthorizer(connection, refuse ? refuseQuickCheck : nullptr, nullptr) == kSqliteOk;
}

// Counts, while it lives, the waits of the default connection for a lock of another program: each
// time a statement meets such a lock, where it would wait for it (at most the busy timeout), it
// gives up at once instead. Then the busy timeout is as before.
class LockWaits
{
public:
    LockWaits()
        : mTimeout(cell(QStringLiteral("PRAGMA busy_timeout")).toInt())
    {
        sCount = 0;
        BusyHandler setBusyHandler = nullptr;
        void *connection = nullptr;
        mCounting = sqliteFunction("sqlite3_busy_handler", &setBusyHandler, &connection)
            && setBusyHandler(connection, count, nullptr) == kSqliteOk;
    }
    ~LockWaits() { QSqlQuery().exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(mTimeout)); }
    LockWaits(const LockWaits &) = delete;
    LockWaits &operator=(const LockWaits &) = delete;

    bool counting() const { return mCounting; }
    int count() const { return sCount; }

private:
    using BusyHandler = int (*)(void *, int (*)(void *, int), void *);
    static int count(void *, int)
    {
        ++sCount;
        return 0;
    }
    static inline int sCount = 0;
    const int mTimeout;
    bool mCounting = false;
};
// SQLite's file-system layer (its VFS) as sqlite3.h declares it in its version 3; only the sleep
// is called here, the other members are copied along. A connection waits for a lock of another
// program by the sleeps of its VFS, between which its busy handler tries again.
struct Vfs
{
    int iVersion;
    int szOsFile;
    int mxPathname;
    Vfs *pNext;
    const char *zName;
    void *pAppData;
    void *xOpen, *xDelete, *xAccess, *xFullPathname, *xDlOpen, *xDlError, *xDlSym, *xDlClose, *xRandomness;
    int (*xSleep)(Vfs *vfs, int microseconds);
    void *xCurrentTime, *xGetLastError, *xCurrentTimeInt64, *xSetSystemCall, *xGetSystemCall,
        *xNextSystemCall;
};

// Adds up, while it lives, the waits for a lock of another program on the connections opened
// meanwhile: the sleeps their busy handlers ask of the file-system layer, each as long as it asks
// for. No clock is read, so a busy machine that oversleeps does not change the sum. (Those
// connections go on sleeping through the same layer after it; only the sum starts afresh.)
class LockSleeps
{
public:
    LockSleeps()
    {
        using Find = Vfs *(*)(const char *);
        const auto find = libraryFunction<Find>("sqlite3_vfs_find");
        mRegister = libraryFunction<Register>("sqlite3_vfs_register");
        mUnregister = libraryFunction<Unregister>("sqlite3_vfs_unregister");
        Vfs *const before = find ? find(nullptr) : nullptr;
        if (before == nullptr || mRegister == nullptr || mUnregister == nullptr || before->iVersion < 3)
            return;
        if (before != &sCounting) {
            sCounted = before;
            sCounting = *before;
            sCounting.pNext = nullptr;
            sCounting.zName = "tarnwick-test-counting";
            sCounting.xSleep = sleep;
        }
        sMicroseconds = 0;
        // The layer of every connection opened from now on.
        mCounting = mRegister(&sCounting, 1) == kSqliteOk;
    }
    ~LockSleeps()
    {
        if (mCounting && mRegister(sCounted, 1) == kSqliteOk)
            mUnregister(&sCounting);
    }
    LockSleeps(const LockSleeps &) = delete;
    LockSleeps &operator=(const LockSleeps &) = delete;

    bool counting() const { return mCounting; }
    // The waits so far, in whole milliseconds.
    int ms() const { return int(sMicroseconds / 1000); }

private:
    using Register = int (*)(Vfs *, int);
    using Unregister = int (*)(Vfs *);
    static int sleep(Vfs *, int microseconds)
    {
        sMicroseconds += microseconds;
        return sCounted->xSleep(sCounted, microseconds);
    }
    static inline Vfs sCounting {};
    static inline Vfs *sCounted = nullptr;
    static inline qint64 sMicroseconds = 0;
    Register mRegister = nullptr;
    Unregister mUnregister = nullptr;
    bool mCounting = false;
};
} // namespace

class TestDataBase : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QSqlDatabase::database().close();
        const QString dataFolder = QFileInfo(DataBase::dataBasePath()).absolutePath();
        QDir(dataFolder).removeRecursively();
        QVERIFY(QDir().mkpath(dataFolder));
    }

    void newFileGetsBothTables()
    {
        DataBase db;
        QCOMPARE(db.getFavoriteID(), -1);
        QVERIFY(db.connectToDataBase());
        QVERIFY(QFile::exists(DataBase::dataBasePath()));
        QCOMPARE(schemaOf("MachineTable"), kMachineSchema);
        QCOMPARE(schemaOf("FavoriteTable"), kFavoriteSchema);
        FavoritesModel favorites;
        MachineModel machines;
        QCOMPARE(favorites.rowCount(), 0);
        QCOMPARE(machines.rowCount(), 0);
    }

    void existingFileIsOpenedAsItIs()
    {
        {
            DataBase db;
            QVERIFY(db.connectToDataBase());
            QVERIFY(db.insertIntoMachineTable("M1", "Mill", "", 0, 1, "Fanuc", 2, ""));
        }
        DataBase db;
        QVERIFY(db.connectToDataBase());
        QCOMPARE(cell("SELECT COUNT(*) FROM MachineTable").toInt(), 1);
        QCOMPARE(schemaOf("MachineTable"), kMachineSchema);
        QCOMPARE(
            cell("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name LIKE '%Table'").toInt(),
            2);
    }

    void fileWithoutTablesIsRepaired_data()
    {
        QTest::addColumn<bool>("withMachineTable");
        QTest::newRow("zero bytes") << false;
        QTest::newRow("machine table only") << true;
    }

    void fileWithoutTablesIsRepaired()
    {
        QFETCH(bool, withMachineTable);
        {
            QFile file(DataBase::dataBasePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        if (withMachineTable) {
            DataBase db;
            QVERIFY(db.openDataBase());
            QVERIFY(db.createMachineTable());
            QVERIFY(db.insertIntoMachineTable("M7", "Lathe", "", -1, 0, "Okuma", 6, "Hall 2"));
        }
        DataBase db;
        QVERIFY(db.connectToDataBase());
        QCOMPARE(schemaOf("MachineTable"), kMachineSchema);
        QCOMPARE(schemaOf("FavoriteTable"), kFavoriteSchema);
        QCOMPARE(cell("SELECT COUNT(*) FROM MachineTable").toInt(), withMachineTable ? 1 : 0);
        QVERIFY(insertLaserFavorite(db));
    }

    void fileThatCannotBeOpenedFails()
    {
        // A folder where the database file should be.
        QVERIFY(QDir().mkpath(DataBase::dataBasePath()));
        DataBase db;
        QVERIFY(!db.connectToDataBase());
        QTest::ignoreMessage(QtDebugMsg, "Error insert into  MachineTable");
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^\".*\"$"));
        QVERIFY(!db.insertIntoMachineTable("M1", "Mill", "", 0, 0, "Fanuc", 2, ""));
        MachineModel machines;
        QCOMPARE(machines.rowCount(), 0);
        QCOMPARE(machines.getName(0), QString());
        QVERIFY(QDir(DataBase::dataBasePath()).removeRecursively());
    }

    void machineTextsAreStoredAsGiven_data()
    {
        textsToStore();
        asGiven("quotes", "O'Brien \"Mill\"");
        asGiven("statement", "x'); DROP TABLE MachineTable; --");
        asGiven("semicolons", "a;b;c");
        asGiven("non-Latin", QString::fromUtf8("Фреза 铣床 ฟ ü"));
        asGiven("empty", QStringLiteral(""));
        asGiven("null", QString());
        asGiven("longer than 255", QString(300, QLatin1Char('W')));
    }

    void machineTextsAreStoredAsGiven()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        DataBase db;
        QVERIFY(db.connectToDataBase());
        QVERIFY(db.insertIntoMachineTable(text, text, text, 0, 1, text, 2, text));
        MachineModel machines;
        QCOMPARE(machines.rowCount(), 1);
        QCOMPARE(machines.getNr(0), stored);
        QCOMPARE(machines.getName(0), stored);
        QCOMPARE(machines.getManufacturer(0), stored);
        QCOMPARE(machines.getControl(0), stored);
        QCOMPARE(machines.getLocation(0), stored);
        QCOMPARE(cell("SELECT typeof(Location) FROM MachineTable").toString(), QStringLiteral("text"));
        QVERIFY(db.updateMachineRecord(machines.getId(0), text, "Renamed", text, 1, 0, text, 3,
                                       QStringLiteral("Hall ") + text));
        machines.updateModel();
        QCOMPARE(machines.getName(0), QStringLiteral("Renamed"));
        QCOMPARE(machines.getNr(0), stored);
        QCOMPARE(machines.getLocation(0), QStringLiteral("Hall ") + stored);
        QCOMPARE(cell("SELECT COUNT(*) FROM sqlite_master WHERE name = 'MachineTable'").toInt(), 1);
    }

    void machineStatements()
    {
        DataBase db;
        QVERIFY(db.connectToDataBase());
        MachineModel machines;
        QCOMPARE(machines.rowCount(), 0);
        QVERIFY(db.insertIntoMachineTable("M1", "Mill", "", 0, 1, "Fanuc", 2, ""));
        QCOMPARE(machines.rowCount(), 0);
        machines.updateModel();
        QCOMPARE(machines.rowCount(), 1);
        QCOMPARE(machines.getNr(0), QStringLiteral("M1"));
        QCOMPARE(machines.getType(0), 0);
        QCOMPARE(machines.getUnit(0), 1);
        QCOMPARE(machines.getControl(0), QStringLiteral("Fanuc"));
        QCOMPARE(machines.getControlIndex(0), 2);
        const int firstId = machines.getId(0);

        // Machines are not unique; the list form converts texts of numbers.
        QVERIFY(db.insertIntoMachineTable(QVariantList {"M1", "Mill", "", "1", "1", "Fanuc", 2, ""}));
        QVERIFY(db.insertIntoMachineTable(QVariantList {"M3", "C", "", 0, 0, "Okuma", 6, "", "ignored"}));
        machines.updateModel();
        QCOMPARE(machines.rowCount(), 3);
        QCOMPARE(machines.getType(1), 1);

        // Rows stay in the order they were added; after removing the middle one the last moves up.
        const int lastId = machines.getId(2);
        QVERIFY(db.removeMachineRecord(machines.getId(1)));
        QCOMPARE(machines.rowCount(), 3);
        machines.updateModel();
        QCOMPARE(machines.rowCount(), 2);
        QCOMPARE(machines.getId(1), lastId);
        QCOMPARE(machines.getName(1), QStringLiteral("C"));

        // Update keeps the id. Unknown ids change nothing: the removal succeeds, the update says
        // that it wrote nothing.
        QVERIFY(db.updateMachineRecord(firstId, "M9", "Big mill", "Maker", 1, 0, "Siemens", 7, "Hall 1"));
        QCOMPARE(machines.getName(0), QStringLiteral("Mill"));
        machines.updateModel();
        QCOMPARE(machines.getId(0), firstId);
        QCOMPARE(machines.getNr(0), QStringLiteral("M9"));
        QCOMPARE(machines.getManufacturer(0), QStringLiteral("Maker"));
        QCOMPARE(machines.getControlIndex(0), 7);
        QCOMPARE(machines.getLocation(0), QStringLiteral("Hall 1"));
        QVERIFY(db.removeMachineRecord(4711));
        QVERIFY(!db.updateMachineRecord(4711, "x", "x", "x", 0, 0, "x", 0, "x"));
        machines.updateModel();
        QCOMPARE(machines.rowCount(), 2);

        // A deleted id is never given again.
        QVERIFY(db.removeMachineRecord(lastId));
        QVERIFY(db.insertIntoMachineTable("M4", "D", "", 0, 0, "Fanuc", 2, ""));
        machines.updateModel();
        QVERIFY(machines.getId(1) > lastId);
    }

    // Another program removed the machine that the form edits since the list was read: the change
    // finds no row to change and says so (Gone), not that it was written; under the name that
    // answers true or false it answers false. Nothing is written, and the list is not told of a
    // change.
    void changeOfAMachineRemovedMeanwhileIsGone()
    {
        DataBase db;
        QVERIFY(startedWithOneOfEach(db));
        QVERIFY(db.insertIntoMachineTable("M2", "Lathe", "", 1, 0, "Okuma", 6, ""));
        MachineModel machines;
        machines.followWrites(&db);
        QCOMPARE(machines.rowCount(), 2);
        const int id = machines.getId(0);
        QSqlQuery other;
        QVERIFY(other.exec(QStringLiteral("DELETE FROM MachineTable WHERE id = %1").arg(id)));
        const QByteArray before =
            cell(QStringLiteral("SELECT group_concat(id || Nr || Name) FROM MachineTable")).toByteArray();

        QSignalSpy updated(&db, &DataBase::rowUpdated);
        QCOMPARE(db.changeMachine(id, "M9", "Big", "", 0, 0, "Siemens", 7, ""), Outcome::Gone);
        QVERIFY(!db.updateMachineRecord(id, "M9", "Big", "", 0, 0, "Siemens", 7, ""));
        QCOMPARE(updated.count(), 0);
        QCOMPARE(cell(QStringLiteral("SELECT COUNT(*) FROM MachineTable")).toInt(), 1);
        QCOMPARE(
            cell(QStringLiteral("SELECT group_concat(id || Nr || Name) FROM MachineTable")).toByteArray(),
            before);
        QCOMPARE(machines.rowCount(), 2);
        QCOMPARE(machines.getName(0), QStringLiteral("Mill"));

        // The machine that is still there is changed as before.
        QCOMPARE(db.changeMachine(machines.getId(1), "M9", "Big", "", 0, 0, "Siemens", 7, ""), Outcome::Done);
        QCOMPARE(updated.count(), 1);
    }

    void shortListsRunNoStatement()
    {
        DataBase db;
        QVERIFY(db.connectToDataBase());
        QVERIFY(!db.insertIntoMachineTable(QVariantList {"M1", "Mill", "", 0, 1, "Fanuc", 2}));
        QVERIFY(!db.insertIntoFavoriteTable(QVariantList {0, "Raylance", 20113}));
        QVariantList probe;
        for (int i = 0; i < 27; ++i)
            probe.append(0);
        QVERIFY(!db.insertTouchProbeIntoFavoriteTable(probe));
        QVERIFY(!db.insertIntoMachineTable(QVariantList()));
        QCOMPARE(cell("SELECT COUNT(*) FROM MachineTable").toInt(), 0);
        QCOMPARE(cell("SELECT COUNT(*) FROM FavoriteTable").toInt(), 0);
    }

    void toolFavoriteSearch()
    {
        DataBase db;
        QVERIFY(db.connectToDataBase());
        QTest::ignoreMessage(QtDebugMsg, "No entry found in Database");
        QVERIFY(!searchLaserFavorite(db));
        QCOMPARE(db.getFavoriteID(), -1);

        QVERIFY(insertLaserFavorite(db));
        const int id = cell("SELECT MAX(id) FROM FavoriteTable").toInt();
        QTest::ignoreMessage(QtDebugMsg,
                             qPrintable(QStringLiteral("Entry exists in Database with id: %1").arg(id)));
        QVERIFY(searchLaserFavorite(db));
        QCOMPARE(db.getFavoriteID(), id);

        // One number off in its last decimal, or another product: no match, the id stays.
        QTest::ignoreMessage(QtDebugMsg, "No entry found in Database");
        QVERIFY(!searchLaserFavorite(db, 5.0001));
        QVERIFY(!searchLaserFavorite(db, 5.0, 1));
        QCOMPARE(db.getFavoriteID(), id);

        // The short form compares the last four numbers with 0.
        QVERIFY(!db.searchContent(0, 20113, 5.0, 1.0, 0.1, 0.2, 4, 0.3, 0.4, 0));
        QVERIFY(db.insertIntoFavoriteTable(2, "Halvik/Dunmore", 20100, "End mill", "Fanuc", 2, 4, 0, 0, 0, 0,
                                           0, 0, 0, 0, 0, 0, 0, "call", "", true));
        QVERIFY(db.searchContent(2, 20100, 4, 0, 0, 0, 0, 0, 0, 0));
        QVERIFY(db.getFavoriteID() > id);

        // The search never matches a touch-probe row, whose tool columns are NULL.
        QVERIFY(insertProbeFavorite(db));
        QVERIFY(!db.searchContent(3, 50200, 0, 0, 0, 0, 0, 0, 0, 0));
    }

    void touchProbeFavoriteSearch()
    {
        DataBase db;
        QVERIFY(db.connectToDataBase());
        QVERIFY(insertProbeFavorite(db));
        QVERIFY(searchProbeFavorite(db));
        QCOMPARE(db.getFavoriteID(), cell("SELECT id FROM FavoriteTable").toInt());
        // Handed without them, the favorite gets the touch probe's product code and text.
        QCOMPARE(cell("SELECT ProductID FROM FavoriteTable").toInt(), 3);
        QCOMPARE(cell("SELECT Product FROM FavoriteTable").toString(), QStringLiteral("Touch Probes"));
        QCOMPARE(cell("SELECT Dimension FROM FavoriteTable").toInt(), 1);
        QCOMPARE(cell("SELECT Referencing FROM FavoriteTable").toInt(), 0);
        QCOMPARE(cell("SELECT Radius FROM FavoriteTable"), QVariant(QVariant::String));

        // Work-offset texts compare with case; the probe search is silent when it finds nothing.
        QVERIFY(!searchProbeFavorite(db, QStringLiteral("g54")));
        QVERIFY(!searchProbeFavorite(db, QStringLiteral("G54"), 0.050001));

        // Empty texts are stored as empty texts and found again.
        QVERIFY(insertProbeFavorite(db, QString()));
        QCOMPARE(cell("SELECT typeof(NumberWCS) FROM FavoriteTable WHERE NumberWCS = ''").toString(),
                 QStringLiteral("text"));
        QVERIFY(searchProbeFavorite(db, QString()));
        QVERIFY(searchProbeFavorite(db, QStringLiteral("")));

        // The touch-probe search never matches a tool row.
        QVERIFY(insertLaserFavorite(db));
        QVERIFY(!db.searchTouchProbeContent(20113, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, "", 0, 0, 0, 0, 0, "", 0,
                                            false));
    }

    void favoriteTextsAreStoredAsGiven_data()
    {
        textsToStore();
        asGiven("quotes", "Fav 'one' \"two\"");
        asGiven("statement", "'); DELETE FROM FavoriteTable; --");
        asGiven("non-Latin", QString::fromUtf8("Любимый 收藏 ✓"));
        asGiven("empty", QStringLiteral(""));
        asGiven("null", QString());
    }

    void favoriteTextsAreStoredAsGiven()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        DataBase db;
        QVERIFY(db.connectToDataBase());
        QVERIFY(db.insertIntoFavoriteTable(1, text, 10110, text, text, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                           text, text, true));
        QVERIFY(db.insertTouchProbeIntoFavoriteTable(51400, text, text, 0, false, 1, 2, 3, 0, 4, 5, 6, 0, 0,
                                                     text, 7, 8, 9, 10, 0, text, 1, true, text, text, true));
        FavoritesModel favorites;
        QCOMPARE(favorites.rowCount(), 2);
        for (int row = 0; row < 2; ++row) {
            QCOMPARE(favorites.getContentName(row), stored);
            QCOMPARE(favorites.getControl(row), stored);
            QCOMPARE(favorites.getCycleCall(row), stored);
            QCOMPARE(favorites.getFavoriteName(row), stored);
        }
        QCOMPARE(favorites.getProduct(0), stored);
        QCOMPARE(favorites.getNumberWCS(1), stored);
        QCOMPARE(favorites.getMeasuringDirection(1), stored);
        QVERIFY(db.searchTouchProbeContent(51400, false, 1, 2, 3, 0, 4, 5, 6, 0, 0, text, 7, 8, 9, 10, 0,
                                           text, 1, true));
    }

    void favoriteRemoval()
    {
        DataBase db;
        QVERIFY(db.connectToDataBase());
        QTest::ignoreMessage(QtDebugMsg, "Entry with id: -1 successfully removed!");
        QVERIFY(db.removeFavoriteRecord(-1));

        // Two equal favorites (an older version stored them twice): the search finds the first;
        // after removing it, the other.
        QVERIFY(insertLaserFavorite(db));
        QVERIFY(insertLaserFavorite(db, 6));
        QSqlQuery equal;
        QVERIFY(equal.exec(QStringLiteral("UPDATE FavoriteTable SET Radius = 5")));
        QVERIFY(searchLaserFavorite(db));
        const int first = db.getFavoriteID();
        FavoritesModel favorites;
        QCOMPARE(favorites.rowCount(), 2);
        QVERIFY(db.removeFavoriteRecord(first));
        QCOMPARE(favorites.rowCount(), 2);
        favorites.updateModel();
        QCOMPARE(favorites.rowCount(), 1);
        QVERIFY(searchLaserFavorite(db));
        QVERIFY(db.getFavoriteID() != first);

        // A statement on a missing table fails with its two log lines.
        QSqlQuery drop;
        QVERIFY(drop.exec(QStringLiteral("DROP TABLE FavoriteTable")));
        QTest::ignoreMessage(QtDebugMsg, "Error delete row  FavoriteTable");
        QTest::ignoreMessage(QtDebugMsg, "\"no such table: FavoriteTable Unable to execute statement\"");
        QVERIFY(!db.removeFavoriteRecord(1));
        QTest::ignoreMessage(QtDebugMsg, "Error insert into  FavoriteTable");
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("no such table"));
        QVERIFY(!insertLaserFavorite(db));
        QTest::ignoreMessage(QtDebugMsg, "Error insert into Touch Probe FavoriteTable");
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("no such table"));
        QVERIFY(!insertProbeFavorite(db));
        QTest::ignoreMessage(QtDebugMsg, "Error select row  FavoriteTable");
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("no such table"));
        QVERIFY(!searchLaserFavorite(db));
        favorites.updateModel();
        QCOMPARE(favorites.rowCount(), 0);
        QCOMPARE(favorites.getId(0), 0);
    }

    void favoritesModelRowsAndRoles()
    {
        DataBase db;
        QVERIFY(db.connectToDataBase());
        QVERIFY(insertProbeFavorite(db));
        const QString longCall = QStringLiteral("G65 P9603 H1.\nG65 P9604 D2.\n")
            + QString(400, QLatin1Char('7'));
        QVERIFY(insertLaserFavorite(db, 5.0, longCall));
        QVERIFY(db.insertIntoFavoriteTable(2, "Halvik/Dunmore", 40600, "TC-Compare measurement", "Heidenhain",
                                           3, 0, 0, 0, 0, 0, 0, 0, 0, 0.02, 0, 0, 0, "call", "3D", true));

        FavoritesModel favorites;
        QCOMPARE(favorites.rowCount(), 3);
        QCOMPARE(favorites.getProductID(0), 0);
        QCOMPARE(favorites.getProductID(1), 2);
        QCOMPARE(favorites.getProductID(2), 3);

        const QHash<int, QByteArray> roles = favorites.roleNames();
        QCOMPARE(roles.size(), 42);
        QCOMPARE(roles.value(Qt::UserRole + 1), QByteArray("id"));
        QCOMPARE(roles.value(Qt::UserRole + 22), QByteArray("dimension"));
        QCOMPARE(roles.value(Qt::UserRole + 23), QByteArray("touchingPositionX"));
        QCOMPARE(roles.value(Qt::UserRole + 41), QByteArray("cycleCall"));
        QCOMPARE(roles.value(Qt::UserRole + 42), QByteArray("unit"));
        QVERIFY(!roles.contains(Qt::DisplayRole));
        QCOMPARE(favorites.data(favorites.index(0, 5), Qt::UserRole + 3).toString(),
                 QStringLiteral("Raylance"));
        QVERIFY(!favorites.data(favorites.index(0, 0), Qt::DisplayRole).isValid());
        QVERIFY(!favorites.data(favorites.index(0, 0), Qt::UserRole + 43).isValid());

        // Tool row: tool values; its touch-probe columns read as 0.
        QCOMPARE(favorites.getProduct(0), QStringLiteral("Raylance"));
        QCOMPARE(favorites.getContentID(0), 20113);
        QCOMPARE(favorites.getContentName(0), QStringLiteral("End mill"));
        QCOMPARE(favorites.getControlIndex(0), 1);
        QCOMPARE(favorites.getRadius(0), 5.0);
        QCOMPARE(favorites.getCornerRadius(0), 1.0);
        QCOMPARE(favorites.getWearToleranceR(0), 0.1);
        QCOMPARE(favorites.getWearToleranceL(0), 0.2);
        QCOMPARE(favorites.getNumberCuttingEdges(0), 4);
        QCOMPARE(favorites.getBreakageToleranceR(0), 0.3);
        QCOMPARE(favorites.getBreakageToleranceL(0), 0.4);
        QCOMPARE(favorites.getHCode(0), 1);
        QCOMPARE(favorites.getDCode(0), 2);
        QCOMPARE(favorites.getFavoriteName(0), QStringLiteral("Favorite 1"));
        QVERIFY(favorites.isFavorite(0));
        QCOMPARE(favorites.getCycleCall(0), longCall);
        QCOMPARE(favorites.getTouchingPositionX(0), 0.0);
        QVERIFY(!favorites.isDimensionAbsolute(0));
        QCOMPARE(favorites.getNumberWCS(0), QString());
        QCOMPARE(favorites.getTCTolerance(1), 0.02);

        // Touch-probe row: its values, not-given positions as stored; tool columns read as 0.
        QCOMPARE(favorites.getRadius(2), 0.0);
        QCOMPARE(favorites.getHCode(2), 0);
        QVERIFY(favorites.isDimensionAbsolute(2));
        QCOMPARE(favorites.getTouchingPositionX(2), 10.5);
        QCOMPARE(favorites.getTouchingPositionY(2), kNotGiven);
        QCOMPARE(favorites.getTouchingPositionZ(2), kNotGiven);
        QCOMPARE(favorites.getPositionTolerance(2), 0.05);
        QCOMPARE(favorites.getNominalPosX(2), kNotGiven);
        QCOMPARE(favorites.getNominalPosY(2), kNotGiven);
        QCOMPARE(favorites.getNominalPosZ(2), kNotGiven);
        QCOMPARE(favorites.getToolNumber(2), 7);
        QCOMPARE(favorites.getWpWidth(2), 0.0);
        QCOMPARE(favorites.getNumberWCS(2), QStringLiteral("G54"));
        QCOMPARE(favorites.getFirstTouchingAngle(2), kNotGiven);
        QCOMPARE(favorites.getSecondTouchingAngle(2), kNotGiven);
        QCOMPARE(favorites.getThirdTouchingAngle(2), kNotGiven);
        QCOMPARE(favorites.getMeasuringPosZ(2), kNotGiven);
        QCOMPARE(favorites.getSafetyDistance(2), 2.0);
        QCOMPARE(favorites.getMeasuringDirection(2), QStringLiteral("X"));
        QCOMPARE(favorites.getValueComponentAvailable(2), 0);
        QVERIFY(!favorites.isReferencing(2));

        // Rows outside the model answer empty values.
        for (int row : {-1, 3}) {
            QCOMPARE(favorites.getId(row), 0);
            QCOMPARE(favorites.getRadius(row), 0.0);
            QCOMPARE(favorites.getCycleCall(row), QString());
            QVERIFY(!favorites.isFavorite(row));
        }
    }

    // A favorite keeps the unit it was stored in; a list form takes it after the table's values.
    // No unit, or a number that is none, stores an empty unit.
    void favoriteUnits()
    {
        DataBase db;
        QVERIFY(db.connectToDataBase());
        QVERIFY(insertLaserFavorite(db));
        QVERIFY(db.insertIntoFavoriteTable(0, "Raylance", 20113, "End mill", "Fanuc", 1, 5, 1, 0, 0, 4, 0, 0,
                                           0, 0, 0, 1, 2, "G65 P9603", "inch", true, 1));
        QVERIFY(db.insertTouchProbeIntoFavoriteTable(50100, "Single point", "Fanuc", 2, true, 10, kNotGiven,
                                                     kNotGiven, 0, kNotGiven, kNotGiven, kNotGiven, 0, 0,
                                                     "54", kNotGiven, kNotGiven, kNotGiven, kNotGiven, 0, "",
                                                     0, false, "G65 P9700", "mm", true, 0));
        QVERIFY(db.insertIntoFavoriteTable(0, "Raylance", 20113, "End mill", "Fanuc", 1, 5, 1, 0, 0, 4, 0, 0,
                                           0, 0, 0, 1, 3, "G65 P9603", "no unit", true, 7));
        FavoritesModel favorites;
        QCOMPARE(favorites.rowCount(), 4);
        QCOMPARE(favorites.getUnit(0), -1);
        QCOMPARE(favorites.getUnit(1), 1);
        QCOMPARE(favorites.getUnit(2), -1);
        QCOMPARE(favorites.getUnit(3), 0);
        QCOMPARE(cell("SELECT COUNT(*) FROM FavoriteTable WHERE Unit IS NULL").toInt(), 2);
    }

    // The star of a cycle page lights for a favorite of equal values in the page's unit, or of no
    // stored unit; values typed in the other unit make another call, and the star must not offer
    // to remove that favorite.
    void favoriteSearchHoldsToTheUnit()
    {
        DataBase db;
        QVERIFY(db.connectToDataBase());
        const auto search = [&db](double radius, int unit) {
            return db.searchContent(0, 20113, radius, 1, 0, 0, 4, 0, 0, 0, 0, 0, 1, 2, unit);
        };
        QVERIFY(db.insertIntoFavoriteTable(0, "Raylance", 20113, "End mill", "Fanuc", 1, 5, 1, 0, 0, 4, 0, 0,
                                           0, 0, 0, 1, 2, "G65 P9603", "mm", true, 0));
        QVERIFY(db.insertIntoFavoriteTable(0, "Raylance", 20113, "End mill", "Fanuc", 1, 6, 1, 0, 0, 4, 0, 0,
                                           0, 0, 0, 1, 2, "G65 P9603", "older", true, -1));
        QVERIFY(search(5, 0));
        QVERIFY(!search(5, 1));
        QVERIFY(search(5, -1));
        QVERIFY(search(6, 0));
        QVERIFY(search(6, 1));
        // An empty Unit cell is no unit, as the list reads it: either unit finds it.
        QSqlQuery update;
        QVERIFY(update.exec(QStringLiteral("UPDATE FavoriteTable SET Unit = '' WHERE Radius = 6")));
        QVERIFY(search(6, 0));
        QVERIFY(search(6, 1));
    }

    // A file of a version that kept no unit: its favorites are read as they are; once the file has
    // passed its check (at the latest before the first write), its favorite table gets the unit
    // column at its end, every other column as it was, and its favorites keep their unit from then
    // on. Those stored before have none.
    void olderFileGetsTheUnitColumnAtItsEnd()
    {
        storeOlderFile();
        DataBase db;
        QVERIFY(db.connectToDataBase());
        const QStringList olderColumns = favoriteTableColumns();
        QCOMPARE(olderColumns.last(), QStringLiteral("CycleCall VARCHAR(255)"));
        FavoritesModel favorites;
        QCOMPARE(favorites.rowCount(), 1);
        QCOMPARE(favorites.getUnit(0), -1);

        QVERIFY(db.insertIntoFavoriteTable(0, "Raylance", 20113, "End mill", "Fanuc", 1, 5, 1, 0, 0, 4, 0, 0,
                                           0, 0, 0, 1, 2, "G65 P9603", "first write", true, 1));
        QCOMPARE(favoriteTableColumns(), olderColumns + QStringList {QStringLiteral("Unit INTEGER")});
        favorites.updateModel();
        QCOMPARE(favorites.rowCount(), 2);
        QCOMPARE(favorites.getUnit(0), -1);
        QCOMPARE(favorites.getUnit(1), 1);
        QCOMPARE(favorites.getCycleCall(0), QStringLiteral("G65 P9603 H1."));

        // Checked again, or opened again, the file keeps its one unit column.
        db.checkIntegrity();
        DataBase again;
        QVERIFY(again.connectToDataBase());
        again.checkIntegrity();
        QCOMPARE(favoriteTableColumns(), olderColumns + QStringList {QStringLiteral("Unit INTEGER")});
    }

    // A file that cannot take the column (here: a connection that may only read) keeps its table
    // as it is, and its favorites are read without a unit.
    void fileThatCannotTakeTheUnitColumnStillReads()
    {
        storeOlderFile();
        DataBase db;
        QVERIFY(db.connectToDataBase());
        QSqlQuery readOnly;
        QVERIFY(readOnly.exec(QStringLiteral("PRAGMA query_only = 1")));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Couldn't add the unit column to the favorites"));
        db.checkIntegrity();
        QVERIFY(!db.isDamaged());
        QCOMPARE(schemaOf("FavoriteTable"), olderFavoriteSchema());
        FavoritesModel favorites;
        QCOMPARE(favorites.rowCount(), 1);
        QCOMPARE(favorites.getUnit(0), -1);
        QCOMPARE(favorites.getCycleCall(0), QStringLiteral("G65 P9603 H1."));
        QVERIFY(readOnly.exec(QStringLiteral("PRAGMA query_only = 0")));
    }

    void favoritesModelSpecialGetters()
    {
        DataBase db;
        QVERIFY(db.connectToDataBase());
        QVERIFY(db.insertTouchProbeIntoFavoriteTable(51500, "Check", "Okuma", 5, false, 1, 2, 3, 0, 0, 0, 0,
                                                     0, 0, "", 0, 0, 0, 0, 0, "", -1, true, "CALL", "",
                                                     true));
        FavoritesModel favorites;
        QCOMPARE(favorites.getValueComponentAvailable(0), -1);
        QVERIFY(favorites.isReferencing(0));
        QSqlQuery query;
        QVERIFY(query.exec(
            QStringLiteral("UPDATE FavoriteTable SET ValueComponentAvailable = 2.7, Referencing = 0.5")));
        favorites.updateModel();
        QCOMPARE(favorites.getValueComponentAvailable(0), 2);
        QVERIFY(favorites.isReferencing(0));
    }

    void modelsHoldEveryRow()
    {
        DataBase db;
        QVERIFY(db.connectToDataBase());
        QSqlDatabase::database().transaction();
        for (int i = 0; i < 300; ++i) {
            QVERIFY(insertLaserFavorite(db, i));
            QVERIFY(db.insertIntoMachineTable(QString::number(i), "Mill", "", 0, 0, "Fanuc", 2, ""));
        }
        QSqlDatabase::database().commit();
        FavoritesModel favorites;
        MachineModel machines;
        QCOMPARE(favorites.rowCount(), 300);
        QCOMPARE(machines.rowCount(), 300);
        QCOMPARE(machines.getNr(299), QStringLiteral("299"));
        double sum = 0;
        for (int row = 0; row < 300; ++row)
            sum += favorites.getRadius(row);
        QCOMPARE(sum, 299.0 * 300.0 / 2.0);
        favorites.updateModel();
        QCOMPARE(favorites.rowCount(), 300);
    }

    // Far more rows than the model keeps at hand: every row, read in any order, gives its own
    // values, also rows read again after others have pushed them out.
    void largeListsGiveEveryRowItsValues()
    {
        DataBase db;
        QVERIFY(db.connectToDataBase());
        constexpr int kRows = 5000;
        QSqlDatabase::database().transaction();
        for (int i = 0; i < kRows; ++i)
            QVERIFY(db.insertIntoMachineTable(QString::number(i), "Mill", "", 0, 0, "Fanuc", 2, ""));
        QSqlDatabase::database().commit();
        MachineModel machines;
        QCOMPARE(machines.rowCount(), kRows);
        for (int row : {kRows - 1, 0, 2500, 63, 64, kRows - 65, 1})
            QCOMPARE(machines.getNr(row), QString::number(row));
        int wrong = 0;
        for (int row = kRows - 1; row >= 0; --row)
            wrong += machines.getNr(row) != QString::number(row);
        for (int row = 0; row < kRows; row += 7)
            wrong += machines.getNr(row) != QString::number(row);
        QCOMPARE(wrong, 0);
        QCOMPARE(machines.getNr(kRows), QString());
    }

    // A model that follows the database takes each insert, change and delete in where it
    // belongs, without reading the table again; a write that fails changes nothing.
    void modelsFollowTheWritesOfTheirDatabase()
    {
        DataBase db;
        QVERIFY(db.connectToDataBase());
        QVERIFY(insertProbeFavorite(db));
        QVERIFY(db.insertIntoMachineTable("M1", "Mill", "", 0, 1, "Fanuc", 2, ""));
        FavoritesModel favorites;
        MachineModel machines;
        favorites.followWrites(&db);
        machines.followWrites(&db);
        QCOMPARE(favorites.rowCount(), 1);
        QCOMPARE(machines.rowCount(), 1);
        QSignalSpy favoritesReset(&favorites, &QAbstractItemModel::modelReset);
        QSignalSpy machinesReset(&machines, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&favorites, &QAbstractItemModel::rowsInserted);

        // Favorites are grouped by product: a laser favorite goes before the touch probe's, a
        // second one of the same product after the first.
        QVERIFY(insertLaserFavorite(db, 5.0, QStringLiteral("first")));
        QVERIFY(insertLaserFavorite(db, 6.0, QStringLiteral("second")));
        QVERIFY(db.insertIntoFavoriteTable(2, "Halvik/Dunmore", 40600, "TC", "Heidenhain", 3, 0, 0, 0, 0, 0,
                                           0, 0, 0, 0.02, 0, 0, 0, "3D", "3D", true));
        QCOMPARE(inserted.count(), 3);
        QCOMPARE(inserted.at(0).at(1).toInt(), 0);
        QCOMPARE(inserted.at(1).at(1).toInt(), 1);
        QCOMPARE(inserted.at(2).at(1).toInt(), 2);
        QStringList calls;
        for (int row = 0; row < favorites.rowCount(); ++row)
            calls << favorites.getCycleCall(row);
        QCOMPARE(calls, (QStringList {"first", "second", "3D", "G65 P9811 X10.5"}));

        QVERIFY(db.removeFavoriteRecord(favorites.getId(1)));
        QCOMPARE(favorites.rowCount(), 3);
        QCOMPARE(favorites.getCycleCall(1), QStringLiteral("3D"));
        QTest::ignoreMessage(QtDebugMsg, "Entry with id: 4711 successfully removed!");
        QVERIFY(db.removeFavoriteRecord(4711));
        QCOMPARE(favorites.rowCount(), 3);

        QSignalSpy changed(&machines, &QAbstractItemModel::dataChanged);
        QVERIFY(db.insertIntoMachineTable("M2", "Lathe", "", 1, 0, "Okuma", 6, ""));
        QCOMPARE(machines.getName(1), QStringLiteral("Lathe"));
        QVERIFY(db.updateMachineRecord(machines.getId(0), "M9", "Big mill", "", 0, 0, "Siemens", 7, ""));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(machines.getName(0), QStringLiteral("Big mill"));
        QCOMPARE(machines.getControlIndex(0), 7);
        QVERIFY(db.removeMachineRecord(machines.getId(0)));
        QCOMPARE(machines.rowCount(), 1);
        QCOMPARE(machines.getName(0), QStringLiteral("Lathe"));

        // A write the database refuses leaves the lists as they are.
        QTest::ignoreMessage(QtDebugMsg, "Error insert into  MachineTable");
        QTest::ignoreMessage(QtDebugMsg, "Expected 8 values, got 1");
        QVERIFY(!db.insertIntoMachineTable(QVariantList {"M3"}));
        QCOMPARE(machines.rowCount(), 1);
        QCOMPARE(favoritesReset.count(), 0);
        QCOMPARE(machinesReset.count(), 0);

        // Rows written by anything else show after a new read.
        QSqlQuery other;
        QVERIFY(other.exec(QStringLiteral("DELETE FROM MachineTable")));
        QCOMPARE(machines.rowCount(), 1);
        machines.updateModel();
        QCOMPARE(machines.rowCount(), 0);
    }

    void damagedFileIsReportedAndLeftAsItIs_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("page header overwritten") << "header";
        QTest::newRow("cell offsets overwritten") << "cells";
        QTest::newRow("not a database") << "text";
    }

    void damagedFileIsReportedAndLeftAsItIs()
    {
        QFETCH(QString, damage);
        storeFileToDamage();
        // One page of favorites damaged: the last one of the file, where the newest rows lie.
        QFile file(DataBase::dataBasePath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        const qint64 lastPage = file.size() - 4096;
        QVERIFY(lastPage > 4096 * 4);
        if (damage == QLatin1String("header")) {
            QVERIFY(file.seek(lastPage) && file.write(QByteArray(8, '\xff')) == 8);
        } else if (damage == QLatin1String("cells")) {
            QVERIFY(file.seek(lastPage + 8) && file.write(QByteArray(32, '\xff')) == 32);
        } else {
            QVERIFY(file.resize(0) && file.write("machines and favorites") > 0);
        }
        file.close();
        const QByteArray damaged = readFile(DataBase::dataBasePath());

        // Opening it reads only the list of tables; that fails when the file is no database at all.
        if (damage == QLatin1String("text"))
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^The database is damaged: .*file is not a database"));
        DataBase db;
        QSignalSpy damagedChanged(&db, &DataBase::damagedChanged);
        QCOMPARE(db.connectToDataBase(), damage != QLatin1String("text"));
        QVERIFY(!db.isDamaged());

        // The check of the whole file finds every kind of damage.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^The database is damaged: \".*tarnwickDataBase.db\" \"\\S"));
        db.checkIntegrity();
        QVERIFY(db.isDamaged());
        QCOMPARE(damagedChanged.count(), 1);
        QCOMPARE(db.property("damaged").toBool(), true);

        // The lists say why they stay empty. (Cell offsets out of range are found by the check; a
        // plain read may take them for rows of nothing.)
        if (damage != QLatin1String("cells")) {
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^Couldn't read FavoriteTable \"(database disk image "
                                                    "is malformed|file is not a database)"));
            FavoritesModel favorites;
            QCOMPARE(favorites.rowCount(), 0);
        }
        if (damage == QLatin1String("text"))
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^Couldn't read MachineTable \"file is not a database"));
        MachineModel machines;
        QCOMPARE(machines.rowCount(), damage == QLatin1String("text") ? 0 : 1);

        // Nothing was created in it, nothing written over it.
        db.closeDataBase();
        QCOMPARE(readFile(DataBase::dataBasePath()), damaged);
    }

    void lockedFileCountsAsExisting()
    {
        {
            DataBase db;
            QVERIFY(db.connectToDataBase());
            QVERIFY(storeOneOfEach(db));
            db.closeDataBase();
        }
        OtherProgram other(QStringLiteral("BEGIN EXCLUSIVE"));
        QVERIFY(other.holdsTheLock());

        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression("^The database is locked by another program: .*database is locked"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Couldn't read FavoriteTable \"database is locked"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Couldn't read MachineTable \"database is locked"));
        SqlRowModel::forgetLockMet();
        const int listWaits = SqlRowModel::lockWaitCount();
        const LockSleeps waited;
        QVERIFY2(waited.counting(), "the SQLite library of the SQL driver can be reached");
        DataBase db;
        QVERIFY(db.connectToDataBase());
        // The start's own read meets the lock and waits for it once, more briefly than a list's
        // read may; making the lists and ending the start wait for nothing.
        const int startMs = waited.ms();
        QVERIFY2(startMs > 0 && startMs < DataBase::LockWaitMs, qPrintable(QString::number(startMs)));
        FavoritesModel favorites;
        MachineModel machines;
        db.endStartUp();
        QCOMPARE(waited.ms(), startMs);
        QVERIFY(!db.isDamaged());
        // The lists' first reads wait for it once: the first list's read, not the other's.
        QCOMPARE(favorites.rowCount(), 0);
        QCOMPARE(machines.rowCount(), 0);
        QCOMPARE(SqlRowModel::lockWaitCount() - listWaits, 1);
        QVERIFY2(waited.ms() - startMs <= DataBase::LockWaitMs, qPrintable(QString::number(waited.ms())));

        // After the start, a statement waits for the lock as briefly as a read, then fails with the
        // reason.
        QCOMPARE(cell(QStringLiteral("PRAGMA busy_timeout")).toInt(), DataBase::LockWaitMs);
        QTest::ignoreMessage(QtDebugMsg, "Error insert into  MachineTable");
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("database is locked"));
        QCOMPARE(db.addMachine(QVariantList {QStringLiteral("M2"), QStringLiteral("Lathe"), QString(), 1, 0,
                                             QStringLiteral("Okuma"), 6, QString()}),
                 Outcome::Locked);

        // Once the other program lets go, the lists fill.
        QVERIFY(other.release());
        favorites.updateModel();
        machines.updateModel();
        QCOMPARE(favorites.rowCount(), 1);
        QCOMPARE(machines.rowCount(), 1);
        QCOMPARE(schemaOf("FavoriteTable"), kFavoriteSchema);
    }

    // A file that another program holds locked across the start, or a folder where the file should
    // be: the lists are empty and say why; a list is read again when asked to (the pages ask when
    // they are shown, and again and again while they say that the file is locked), and fills once
    // the lock is gone.
    void unreadableFileLeavesListsThatSayWhy_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("failure");
        QTest::newRow("locked by another program") << true << int(SqlRowModel::Locked);
        QTest::newRow("a folder at the path") << false << int(SqlRowModel::CannotOpen);
    }

    void unreadableFileLeavesListsThatSayWhy()
    {
        QFETCH(bool, locked);
        QFETCH(int, failure);
        {
            DataBase db;
            QVERIFY(db.connectToDataBase());
            QVERIFY(storeOneOfEach(db));
            db.closeDataBase();
        }
        const QString path = DataBase::dataBasePath();
        OtherProgram other(locked ? QStringLiteral("BEGIN EXCLUSIVE") : QString());
        if (locked) {
            QVERIFY(other.holdsTheLock());
        } else {
            QVERIFY(QFile::rename(path, path + QStringLiteral(".aside")));
            QVERIFY(QDir().mkdir(path));
        }

        DataBase db;
        QCOMPARE(db.connectToDataBase(), locked);
        FavoritesModel favorites;
        MachineModel machines;
        favorites.followWrites(&db);
        machines.followWrites(&db);
        db.endStartUp();
        QSignalSpy failureChanged(&favorites, &SqlRowModel::readFailureChanged);
        QCOMPARE(favorites.rowCount(), 0);
        QCOMPARE(machines.rowCount(), 0);
        QCOMPARE(int(favorites.readFailure()), failure);
        QCOMPARE(int(machines.readFailure()), failure);
        QCOMPARE(favorites.property("readFailure").toInt(), failure);
        // Asked again while nothing has changed: still empty, still saying why. A retry, which a
        // page makes while it says that the file is locked, does not wait for the lock.
        favorites.ensureRead();
        // (Outside the second after a lock, when a read would wait.)
        SqlRowModel::forgetLockMet();
        const int waits = SqlRowModel::lockWaitCount();
        favorites.retryRead();
        QCOMPARE(SqlRowModel::lockWaitCount(), waits);
        QCOMPARE(int(favorites.readFailure()), failure);
        QCOMPARE(favorites.rowCount(), 0);
        QCOMPARE(failureChanged.count(), 0);

        if (locked) {
            QVERIFY(other.release());
            favorites.retryRead();
            machines.ensureRead();
            QCOMPARE(favorites.rowCount(), 1);
            QCOMPARE(machines.rowCount(), 1);
            QCOMPARE(favorites.readFailure(), SqlRowModel::NoFailure);
            QCOMPARE(machines.readFailure(), SqlRowModel::NoFailure);
            QCOMPARE(failureChanged.count(), 1);
            QCOMPARE(favorites.getFavoriteName(0), QStringLiteral("Favorite 1"));
            // A list that holds its rows is not read again.
            QSignalSpy reset(&favorites, &QAbstractItemModel::modelReset);
            favorites.ensureRead();
            favorites.retryRead();
            QCOMPARE(reset.count(), 0);
        } else {
            // Only a lock passes: a list that cannot be opened is not retried.
            QSignalSpy reset(&favorites, &QAbstractItemModel::modelReset);
            favorites.retryRead();
            QCOMPARE(reset.count(), 0);
            db.closeDataBase();
            QVERIFY(QDir().rmdir(path));
            QVERIFY(QFile::rename(path + QStringLiteral(".aside"), path));
        }
    }

    // Once the check has found the file damaged, every write is refused before any statement
    // runs, with the damage as the reason; the file stays byte for byte as it was and reading
    // goes on.
    void writesIntoADamagedFileAreRefused()
    {
        const QByteArray damaged = damageLastFavoritePage();
        QVERIFY(!damaged.isEmpty());

        DataBase db;
        QVERIFY(db.connectToDataBase());
        MachineModel machines;
        machines.followWrites(&db);
        QCOMPARE(machines.rowCount(), 1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^The database is damaged: "));
        QSignalSpy found(&db, &DataBase::damageFound);
        db.checkIntegrity();
        QVERIFY(db.isDamaged());
        QCOMPARE(found.count(), 1);

        // Each write answers the damage to the page that asked, which says so: the window does not
        // say it again.
        const auto writes = writesOf(db, machines.getId(0), 1);
        for (auto write = writes.cbegin(); write != writes.cend(); ++write) {
            QTest::ignoreMessage(QtDebugMsg, "Refused: the database is damaged");
            QVERIFY2(write.value()() == Outcome::Damaged, qPrintable(write.key()));
        }
        QCOMPARE(found.count(), 1);
        QCOMPARE(machines.rowCount(), 1);
        QCOMPARE(machines.getName(0), QStringLiteral("Mill"));
        QVERIFY(searchLaserFavorite(db, 7));
        db.closeDataBase();
        QCOMPARE(readFile(DataBase::dataBasePath()), damaged);
    }

    // Another program holds a lock on the file: a write lock (it writes), or an exclusive one (it
    // commits). No statement waits longer for it than a read does: a write fails within a few
    // hundred milliseconds and tells the window that the file is locked; a list says so just as
    // quickly. Once the lock is gone the same write succeeds.
    void lockOfAnotherProgramIsWaitedForBriefly_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("succeeds");
        DataBase db;
        const QStringList writes = writesOf(db, 0, 0).keys();
        for (const char *lock : {"BEGIN IMMEDIATE", "BEGIN EXCLUSIVE"}) {
            for (const QString &write : writes)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(lock, write)))
                    << lock << write << false;
            // A write lock leaves reading to the others.
            const bool readable = QLatin1String(lock) == QLatin1String("BEGIN IMMEDIATE");
            for (const char *read : {"read favorites", "read machines"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(lock, read)))
                    << lock << read << readable;
        }
    }

    void lockOfAnotherProgramIsWaitedForBriefly()
    {
        QFETCH(QString, lock);
        QFETCH(QString, operation);
        QFETCH(bool, succeeds);
        DataBase db;
        QVERIFY(startedWithOneOfEach(db));
        FavoritesModel favorites;
        MachineModel machines;
        QCOMPARE(favorites.rowCount(), 1);
        QCOMPARE(machines.rowCount(), 1);
        auto operations = writesOf(db, machines.getId(0), favorites.getId(0));
        const auto read = [](SqlRowModel &model) {
            model.updateModel();
            return model.readFailure() == SqlRowModel::NoFailure && model.rowCount() == 1;
        };
        const auto outcome = [](bool done) { return done ? Outcome::Done : Outcome::Failed; };
        operations.insert(QStringLiteral("read favorites"), [&] { return outcome(read(favorites)); });
        operations.insert(QStringLiteral("read machines"), [&] { return outcome(read(machines)); });
        const bool write = !operation.startsWith(QLatin1String("read"));

        OtherProgram other(lock);
        QVERIFY(other.holdsTheLock());
        const QByteArray before = readFile(DataBase::dataBasePath());
        // A statement that meets the lock waits for it at most this long; the operation meets it
        // once, or not at all where it succeeds.
        QCOMPARE(cell(QStringLiteral("PRAGMA busy_timeout")).toInt(), DataBase::LockWaitMs);
        Outcome answer;
        int waits = 0;
        if (write) {
            LockWaits lockWaits;
            QVERIFY2(lockWaits.counting(), "the SQLite library of the SQL driver can be reached");
            answer = operations.value(operation)();
            waits = lockWaits.count();
        } else {
            RefusedReads refused(QLatin1String(
                operation == QLatin1String("read favorites") ? "FavoriteTable" : "MachineTable"));
            answer = operations.value(operation)();
            waits = refused.count();
        }
        QCOMPARE(waits, succeeds ? 0 : 1);
        QCOMPARE(answer == Outcome::Done, succeeds);
        if (write) {
            QCOMPARE(answer, Outcome::Locked);
        } else {
            const bool saysLocked = favorites.readFailure() == SqlRowModel::Locked
                || machines.readFailure() == SqlRowModel::Locked;
            QCOMPARE(saysLocked, !succeeds);
        }
        QCOMPARE(readFile(DataBase::dataBasePath()), before);

        // Once the other program lets go, the same operation succeeds.
        QVERIFY(other.release());
        QCOMPARE(operations.value(operation)(), Outcome::Done);
    }

    // When another program holds the file locked at the one check after the start, the check is
    // given up, and the file must pass it before anything is written into it: a damaged file is
    // then found damaged at the first write, of whatever kind, and stays byte for byte as it was.
    // While the lock lasts, the write is refused as locked.
    void damagedFileLockedAtTheCheckIsNeverWritten_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("lockedAtTheWrite");
        DataBase db;
        for (const QString &operation : writesOf(db, 0, 0).keys()) {
            QTest::newRow(qPrintable(operation)) << operation << false;
            QTest::newRow(qPrintable(operation + QStringLiteral(", still locked"))) << operation << true;
        }
    }

    void damagedFileLockedAtTheCheckIsNeverWritten()
    {
        QFETCH(QString, operation);
        QFETCH(bool, lockedAtTheWrite);
        const QByteArray damaged = damageLastFavoritePage();
        QVERIFY(!damaged.isEmpty());

        DataBase db;
        QVERIFY(db.connectToDataBase());
        MachineModel machines;
        QCOMPARE(machines.rowCount(), 1);
        QSignalSpy found(&db, &DataBase::damageFound);
        const auto writes = writesOf(db, machines.getId(0), 1);

        OtherProgram other(QStringLiteral("BEGIN EXCLUSIVE"));
        QVERIFY(other.holdsTheLock());
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^The database is locked by another program: "));
        db.checkIntegrity();
        QVERIFY(!db.isDamaged());
        if (lockedAtTheWrite) {
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^The database is locked by another program: "));
            QCOMPARE(writes.value(operation)(), Outcome::Locked);
            QVERIFY(!db.isDamaged());
        }
        QVERIFY(other.release());

        // The write that finds the damage answers it; the window is not told a second time.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^The database is damaged: "));
        QCOMPARE(writes.value(operation)(), Outcome::Damaged);
        QVERIFY(db.isDamaged());
        QCOMPARE(found.count(), 0);
        // Every other kind of write is refused too, and reading goes on.
        for (auto write = writes.cbegin(); write != writes.cend(); ++write)
            QVERIFY2(write.value()() == Outcome::Damaged, qPrintable(write.key()));
        QVERIFY(searchLaserFavorite(db, 7));
        db.closeDataBase();
        QCOMPARE(readFile(DataBase::dataBasePath()), damaged);
    }

    // When the integrity check cannot run for a reason other than a lock or damage (a read error;
    // here the connection refuses it), the file has not been seen whole: every write is refused
    // before any statement runs, without a word to the window (the file is not known to be
    // damaged or locked), and the file stays as it was. Once the check can run and the file passes
    // it, the same write goes through.
    void writesWaitForACheckThatCouldNotRun()
    {
        {
            DataBase db;
            QVERIFY(db.connectToDataBase());
            QVERIFY(storeOneOfEach(db));
            db.closeDataBase();
        }
        DataBase db;
        QVERIFY(db.connectToDataBase());
        MachineModel machines;
        FavoritesModel favorites;
        QCOMPARE(machines.rowCount(), 1);
        QCOMPARE(favorites.rowCount(), 1);
        if (!refuseIntegrityCheck(true))
            QSKIP("The SQLite library of the SQL driver cannot be reached to make it refuse the check");
        QSignalSpy found(&db, &DataBase::damageFound);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Couldn't read the database: .*not authorized"));
        db.checkIntegrity();
        QVERIFY(!db.isDamaged());
        const QByteArray before = readFile(DataBase::dataBasePath());

        const auto writes = writesOf(db, machines.getId(0), favorites.getId(0));
        for (auto write = writes.cbegin(); write != writes.cend(); ++write) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Couldn't read the database: "));
            QTest::ignoreMessage(QtDebugMsg, "Refused: the database could not be checked");
            QVERIFY2(write.value()() == Outcome::Failed, qPrintable(write.key()));
        }
        QCOMPARE(found.count(), 0);
        QVERIFY(!db.isDamaged());
        QCOMPARE(readFile(DataBase::dataBasePath()), before);

        QVERIFY(refuseIntegrityCheck(false));
        QCOMPARE(writes.value(QStringLiteral("insert machine"))(), Outcome::Done);
        machines.updateModel();
        QCOMPARE(machines.rowCount(), 2);
    }

    void columnsAreReadByName_data()
    {
        QTest::addColumn<QStringList>("columns");
        QStringList extra = favoriteColumns();
        extra.insert(extra.indexOf(QStringLiteral("FavoriteName VARCHAR(255)")),
                     QStringLiteral("Note VARCHAR(255)"));
        QTest::newRow("extra column in the middle") << extra;
        QStringList reversed = favoriteColumns();
        std::reverse(reversed.begin() + 1, reversed.end());
        QTest::newRow("columns in another order") << reversed;
    }

    void columnsAreReadByName()
    {
        QFETCH(QStringList, columns);
        const auto storeFavorites = [](DataBase &db) {
            QVERIFY(insertLaserFavorite(db, 5.0, QStringLiteral("G65 P9603 H1. D2.")));
            QVERIFY(insertProbeFavorite(db));
            QVERIFY(db.insertIntoFavoriteTable(2, "Halvik/Dunmore", 40600, "TC-Compare measurement",
                                               "Heidenhain", 3, 0, 0, 0, 0, 0, 0, 0, 0, 0.02, 0, 0, 7, "call",
                                               "3D", true));
        };
        QVariantList expected;
        {
            DataBase db;
            QVERIFY(db.connectToDataBase());
            storeFavorites(db);
            FavoritesModel favorites;
            expected = allValues(favorites);
            QCOMPARE(favorites.getFavoriteName(0), QStringLiteral("Favorite 1"));
            db.closeDataBase();
            QVERIFY(QFile::remove(DataBase::dataBasePath()));
        }

        // A file made by another version of the program, with its own table of favorites.
        DataBase db;
        QVERIFY(db.openDataBase());
        QVERIFY(db.createMachineTable());
        QSqlQuery create;
        QVERIFY2(
            create.exec(
                QStringLiteral("CREATE TABLE FavoriteTable (%1 )").arg(columns.join(QStringLiteral(", ")))),
            qPrintable(create.lastError().text()));
        QVERIFY(db.connectToDataBase());
        storeFavorites(db);
        FavoritesModel favorites;
        QCOMPARE(favorites.rowCount(), 3);
        QCOMPARE(favorites.getFavoriteName(0), QStringLiteral("Favorite 1"));
        QCOMPARE(favorites.getDCode(0), 2);
        QCOMPARE(favorites.getCycleCall(0), QStringLiteral("G65 P9603 H1. D2."));
        QCOMPARE(favorites.getNumberWCS(2), QStringLiteral("G54"));
        QCOMPARE(allValues(favorites), expected);
    }

    // What a favorite's unit is: as its Unit cell holds it once another program has written it
    // there (the column's integer affinity stores the text '1' and the number 0.0 as the whole
    // numbers), and as a page hands a value to a store or a search. An empty cell, as in the rows
    // of the versions that kept no unit, is none; a value that no version writes is no unit at
    // all (the favorite is not opened, and a store or search takes it as none).
    void unitCellsAndValues_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QVariant>("handed");
        QTest::addColumn<int>("handedUnit");
        const int mm = DataBase::Millimetre, inch = DataBase::Inch, none = DataBase::NoUnit,
                  notAUnit = DataBase::NotAUnit;
        QTest::newRow("NULL") << "NULL" << none << QVariant() << none;
        QTest::newRow("empty text") << "''" << none << QVariant(QStringLiteral("")) << none;
        QTest::newRow("0") << "0" << mm << QVariant(0) << mm;
        QTest::newRow("1") << "1" << inch << QVariant(1) << inch;
        QTest::newRow("0.0") << "0.0" << mm << QVariant(0.0) << mm;
        QTest::newRow("1 as text") << "'1'" << inch << QVariant(QStringLiteral("1")) << notAUnit;
        QTest::newRow("2") << "2" << notAUnit << QVariant(2) << notAUnit;
        QTest::newRow("-1") << "-1" << notAUnit << QVariant(-1) << notAUnit;
        QTest::newRow("0.5") << "0.5" << notAUnit << QVariant(0.5) << notAUnit;
        QTest::newRow("x") << "'x'" << notAUnit << QVariant(QStringLiteral("x")) << notAUnit;
        QTest::newRow("bytes") << "X'01'" << notAUnit << QVariant(QByteArray("\x01")) << notAUnit;
    }

    void unitCellsAndValues()
    {
        QFETCH(QString, cell);
        QFETCH(int, stored);
        QFETCH(QVariant, handed);
        QFETCH(int, handedUnit);
        DataBase db;
        QVERIFY(db.connectToDataBase());
        QVERIFY(insertLaserFavorite(db));
        QSqlQuery update;
        QVERIFY2(update.exec(QStringLiteral("UPDATE FavoriteTable SET Unit = ") + cell),
                 qPrintable(update.lastError().text()));
        FavoritesModel favorites;
        QCOMPARE(favorites.getUnit(0), stored);
        QCOMPARE(int(DataBase::unitOf(handed)), handedUnit);
    }

    // A list whose keys were read before another program locked the file, read as a view reads
    // the rows it shows (some roles of each) and as a page reads a row: the first fetch meets the
    // lock and puts the whole list in its locked state, and no other row or role asks the
    // database again, nor does the page shown in the same action. The rows stay until control is
    // back in the event loop (a view must not see its model reset while it reads it), then go,
    // once. Only a retry reads again; once the lock is gone it fills the list.
    void fetchThatMeetsALockLocksTheWholeList_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("favorites") << "FavoriteTable";
        QTest::newRow("machines") << "MachineTable";
    }

    void fetchThatMeetsALockLocksTheWholeList()
    {
        QFETCH(QString, table);
        constexpr int kRows = 13;
        DataBase db;
        QVERIFY(db.connectToDataBase());
        QSqlDatabase::database().transaction();
        for (int i = 0; i < kRows; ++i)
            QVERIFY(insertLaserFavorite(db, i)
                    && db.insertIntoMachineTable(QString::number(i), "Mill", "", 0, 1, "Fanuc", 2, ""));
        QSqlDatabase::database().commit();
        FavoritesModel favorites;
        MachineModel machines;
        SqlRowModel &model = table == QLatin1String("FavoriteTable") ? static_cast<SqlRowModel &>(favorites)
                                                                     : machines;
        QCOMPARE(model.rowCount(), kRows);

        OtherProgram other(QStringLiteral("BEGIN EXCLUSIVE"));
        QVERIFY(other.holdsTheLock());
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy failureChanged(&model, &SqlRowModel::readFailureChanged);
        const QList<int> roles {Qt::UserRole + 1, Qt::UserRole + 3, Qt::UserRole + 5, Qt::UserRole + 6};
        {
            RefusedReads reads(table);
            for (int row = 0; row < kRows; ++row)
                for (int role : roles)
                    QVERIFY(!model.data(model.index(row, 0), role).isValid());
            QVERIFY(!model.storedValue(kRows - 1, QStringLiteral("id")).isValid());
            model.ensureRead();
            QCOMPARE(reads.count(), 1);
            QCOMPARE(model.readFailure(), SqlRowModel::Locked);
            QCOMPARE(model.rowCount(), kRows);
            QCOMPARE(reset.count(), 0);

            QTRY_COMPARE(model.rowCount(), 0);
            QCOMPARE(reset.count(), 1);
            QCOMPARE(failureChanged.count(), 1);
            QCoreApplication::processEvents();
            QCOMPARE(reset.count(), 1);
            QCOMPARE(reads.count(), 1);

            // A retry while the lock lasts reads once more and stays locked.
            model.retryRead();
            QCOMPARE(reads.count(), 2);
            QCOMPARE(model.readFailure(), SqlRowModel::Locked);
            QCOMPARE(model.rowCount(), 0);
        }

        QVERIFY(other.release());
        model.retryRead();
        QCOMPARE(model.readFailure(), SqlRowModel::NoFailure);
        QCOMPARE(model.rowCount(), kRows);
        QCOMPARE(model.storedValue(kRows - 1, QStringLiteral("id")).toInt(), kRows);
        QCOMPARE(failureChanged.count(), 2);
        QCoreApplication::processEvents();
        QCOMPARE(model.rowCount(), kRows);
    }

    void machineModelRoles()
    {
        DataBase db;
        QVERIFY(db.connectToDataBase());
        MachineModel machines;
        const QHash<int, QByteArray> roles = machines.roleNames();
        QCOMPARE(roles.size(), 9);
        const QByteArrayList names {"id",   "nr",      "name",         "manufacturer", "type",
                                    "unit", "control", "controlIndex", "location"};
        for (int c = 0; c < names.size(); ++c)
            QCOMPARE(roles.value(Qt::UserRole + 1 + c), names.at(c));
        QCOMPARE(machines.getId(0), 0);
        QCOMPARE(machines.getControl(0), QString());
        QVERIFY(db.insertIntoMachineTable("M1", "Mill", "Maker", 0, 1, "Fanuc", 2, "Hall"));
        machines.updateModel();
        QCOMPARE(machines.data(machines.index(0, 0), Qt::UserRole + 3).toString(), QStringLiteral("Mill"));
        QCOMPARE(machines.data(machines.index(0, 4), Qt::UserRole + 9).toString(), QStringLiteral("Hall"));
        QVERIFY(!machines.data(machines.index(0, 0), Qt::UserRole + 10).isValid());
    }

    // A favorite stored for one control gives that control's call: a page of another control does
    // not find it, so its star stays dark and cannot remove it, and that control's call is stored
    // beside it. A search that leaves the control out finds either.
    void favoriteSearchHoldsToTheControl_data()
    {
        QTest::addColumn<bool>("touchProbe");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        // Fanuc is 1 in the laser's list, 2 in the touch probe's, Siemens 6 in both; the first
        // control of both lists, Brother (0), is a control like any other.
        QTest::newRow("tool") << false << 1 << 6;
        QTest::newRow("touch probe") << true << 2 << 6;
        QTest::newRow("tool, the first control") << false << 1 << 0;
        QTest::newRow("touch probe, the first control") << true << 2 << 0;
    }

    void favoriteSearchHoldsToTheControl()
    {
        QFETCH(bool, touchProbe);
        QFETCH(int, first);
        QFETCH(int, second);
        DataBase db;
        QVERIFY(db.connectToDataBase());
        const auto store = [&](int control) { return storeOfControl(db, touchProbe, control, 0); };
        const auto search = [&](int control) { return searchOfControl(db, touchProbe, control, 0); };

        QCOMPARE(store(first), Outcome::Done);
        QVERIFY(!search(second));
        QVERIFY(search(first));
        const int firstId = db.getFavoriteID();
        QVERIFY(search(-1));

        QCOMPARE(store(second), Outcome::Done);
        QCOMPARE(cell("SELECT COUNT(*) FROM FavoriteTable").toInt(), 2);
        QVERIFY(search(second));
        const int secondId = db.getFavoriteID();
        QVERIFY(secondId != firstId);

        // Removed from the first control's page: its favorite alone.
        QVERIFY(search(first));
        QVERIFY(db.removeFavoriteRecord(db.getFavoriteID()));
        QVERIFY(!search(first));
        QVERIFY(search(second));
        QCOMPARE(db.getFavoriteID(), secondId);
    }

    // Every store adds its row, also of a favorite equal to one stored: favorites and their names
    // need not differ. The search finds the first; removed, the other is left, which it then finds.
    void equalFavoritesAreEachStored_data()
    {
        QTest::addColumn<bool>("touchProbe");
        QTest::newRow("tool") << false;
        QTest::newRow("touch probe") << true;
    }

    void equalFavoritesAreEachStored()
    {
        QFETCH(bool, touchProbe);
        DataBase db;
        QVERIFY(db.connectToDataBase());
        QSignalSpy inserted(&db, &DataBase::rowInserted);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(storeOfControl(db, touchProbe, 1, 0), Outcome::Done);
        QCOMPARE(cell("SELECT COUNT(*) FROM FavoriteTable").toInt(), 2);
        QCOMPARE(inserted.count(), 2);
        const int first = inserted.at(0).at(1).toInt();
        const int second = inserted.at(1).at(1).toInt();
        QVERIFY(searchOfControl(db, touchProbe, 1, 0));
        QCOMPARE(db.getFavoriteID(), first);
        QVERIFY(db.removeFavoriteRecord(first));
        QVERIFY(searchOfControl(db, touchProbe, 1, 0));
        QCOMPARE(db.getFavoriteID(), second);
    }

    // A search of the star that cannot read the file says why: another program holds it locked,
    // or it cannot be read for another reason (here its favorite table is gone). It finds nothing
    // then, and keeps the id it found last. A write lock of another program leaves reading free.
    void searchThatCannotReadSaysWhy_data()
    {
        QTest::addColumn<bool>("touchProbe");
        QTest::addColumn<QString>("lock");
        QTest::addColumn<int>("outcome");
        for (const bool touchProbe : {false, true}) {
            const QString kind = QLatin1String(touchProbe ? "touch probe, " : "tool, ");
            QTest::newRow(qPrintable(kind + QStringLiteral("exclusive lock")))
                << touchProbe << QStringLiteral("BEGIN EXCLUSIVE")
                << int(DataBase::SearchOutcome::ReadLocked);
            QTest::newRow(qPrintable(kind + QStringLiteral("write lock")))
                << touchProbe << QStringLiteral("BEGIN IMMEDIATE") << int(DataBase::SearchOutcome::Found);
            QTest::newRow(qPrintable(kind + QStringLiteral("no favorite table")))
                << touchProbe << QString() << int(DataBase::SearchOutcome::ReadFailed);
        }
    }

    void searchThatCannotReadSaysWhy()
    {
        QFETCH(bool, touchProbe);
        QFETCH(QString, lock);
        QFETCH(int, outcome);
        DataBase db;
        QVERIFY(db.connectToDataBase());
        db.checkIntegrity();
        db.endStartUp();
        QCOMPARE(storeOfControl(db, touchProbe, 1, 0), Outcome::Done);
        QVERIFY(searchOfControl(db, touchProbe, 1, 0));
        const int id = db.getFavoriteID();
        QVERIFY(db.removeFavoriteRecord(id));
        QCOMPARE(storeOfControl(db, touchProbe, 1, 0), Outcome::Done);

        OtherProgram other(lock);
        QSqlQuery drop;
        if (lock.isEmpty())
            QVERIFY(drop.exec(QStringLiteral("DROP TABLE FavoriteTable")));
        else
            QVERIFY(other.holdsTheLock());
        // The star's search of the page: what it found, and the same under the name that answers
        // true or false.
        QCOMPARE(int(findOfControl(db, touchProbe, 1, 0)), outcome);
        const bool found = outcome == int(DataBase::SearchOutcome::Found);
        QCOMPARE(searchOfControl(db, touchProbe, 1, 0), found);
        QCOMPARE(db.getFavoriteID() == id, !found);
    }

    // A search of the star on a file that could not be read since the start: another program has
    // held it locked from before the start, it is no database at all, or a page of its favorites
    // is damaged. The search says why, also where it has to learn first whether the favorite
    // table keeps units (a tool favorite of a unit, while the start could not read the table's
    // columns): it never answers that no such favorite is stored.
    void searchOfAFileUnreadableSinceTheStartSaysWhy_data()
    {
        QTest::addColumn<bool>("touchProbe");
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<int>("outcome");
        for (const bool touchProbe : {false, true}) {
            const QString kind = QLatin1String(touchProbe ? "touch probe, " : "tool, ");
            QTest::newRow(qPrintable(kind + QStringLiteral("locked by another program")))
                << touchProbe << QStringLiteral("locked") << int(DataBase::SearchOutcome::ReadLocked);
            QTest::newRow(qPrintable(kind + QStringLiteral("not a database")))
                << touchProbe << QStringLiteral("text") << int(DataBase::SearchOutcome::ReadDamaged);
            QTest::newRow(qPrintable(kind + QStringLiteral("a damaged page of favorites")))
                << touchProbe << QStringLiteral("page") << int(DataBase::SearchOutcome::ReadDamaged);
        }
    }

    void searchOfAFileUnreadableSinceTheStartSaysWhy()
    {
        QFETCH(bool, touchProbe);
        QFETCH(QString, trouble);
        QFETCH(int, outcome);
        // Favorites of other values only: the search reads every row.
        storeFileToDamage();
        const bool locked = trouble == QLatin1String("locked");
        OtherProgram other(locked ? QStringLiteral("BEGIN EXCLUSIVE") : QString());
        if (locked) {
            QVERIFY(other.holdsTheLock());
        } else {
            QFile file(DataBase::dataBasePath());
            QVERIFY(file.open(QIODevice::ReadWrite));
            if (trouble == QLatin1String("text"))
                QVERIFY(file.resize(0) && file.write("machines and favorites") > 0);
            else
                QVERIFY(file.seek(file.size() - 4096) && file.write(QByteArray(8, '\xff')) == 8);
        }

        DataBase db;
        db.connectToDataBase();
        db.endStartUp();
        QCOMPARE(int(findOfControl(db, touchProbe, 1, 0)), outcome);
        QVERIFY(!searchOfControl(db, touchProbe, 1, 0));
        QCOMPARE(db.getFavoriteID(), -1);
        // Damage that a search found refuses every write from then on, before one is tried.
        const bool damaged = outcome == int(DataBase::SearchOutcome::ReadDamaged);
        QCOMPARE(db.isDamaged(), damaged);
        QCOMPARE(db.knownWriteRefusal(),
                 damaged ? DataBase::WriteOutcome::Damaged : DataBase::WriteOutcome::Done);
    }

    // A file of a version before the schema was counted (user_version 0), with or without the
    // unit column, that cannot take the step when it is checked: another program writes to it, or
    // the connection may only read (a full disk alike). The check passes all the same. The step is
    // taken before the first favorite is written, which keeps its unit; the file has the one unit
    // column at its end and counts the step.
    void unitStepIsTakenBeforeTheFirstFavorite_data()
    {
        QTest::addColumn<bool>("withColumn");
        QTest::addColumn<bool>("locked");
        for (const bool withColumn : {false, true}) {
            const char *file = withColumn ? "with the unit column" : "without the unit column";
            QTest::newRow(qPrintable(QStringLiteral("%1, write lock").arg(QLatin1String(file))))
                << withColumn << true;
            QTest::newRow(qPrintable(QStringLiteral("%1, read only").arg(QLatin1String(file))))
                << withColumn << false;
        }
    }

    void unitStepIsTakenBeforeTheFirstFavorite()
    {
        QFETCH(bool, withColumn);
        QFETCH(bool, locked);
        storeOlderFile(withColumn ? kFavoriteSchema : olderFavoriteSchema());
        DataBase db;
        QVERIFY(db.connectToDataBase());
        const QStringList before = favoriteTableColumns();
        {
            OtherProgram other(locked ? QStringLiteral("BEGIN IMMEDIATE") : QString());
            QSqlQuery readOnly;
            if (locked)
                QVERIFY(other.holdsTheLock());
            else
                QVERIFY(readOnly.exec(QStringLiteral("PRAGMA query_only = 1")));
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(locked
                                                        ? "^The database is locked by another program: "
                                                        : "^Couldn't add the unit column to the favorites"));
            db.checkIntegrity();
            QVERIFY(!db.isDamaged());
            QCOMPARE(cell("PRAGMA user_version").toInt(), 0);
            QVERIFY(readOnly.exec(QStringLiteral("PRAGMA query_only = 0")));
        }

        QCOMPARE(storeOfControl(db, false, 6, 1), Outcome::Done);
        const QStringList unit {QStringLiteral("Unit INTEGER")};
        QCOMPARE(favoriteTableColumns(), withColumn ? before : before + unit);
        QCOMPARE(cell("SELECT Unit FROM FavoriteTable WHERE ControlIndex = 6").toInt(), 1);
        QCOMPARE(cell("PRAGMA user_version").toInt(), 1);
        QVERIFY(searchOfControl(db, false, 6, 1));
        QVERIFY(!searchOfControl(db, false, 6, 0));
    }

    // A file that another program held locked at the start, read by the star before anything has
    // checked it: a favorite stored in the other unit is not found.
    void searchOnAFileNotYetCheckedHoldsToTheUnit()
    {
        {
            DataBase db;
            QVERIFY(db.connectToDataBase());
            QCOMPARE(storeOfControl(db, false, 1, 0), Outcome::Done);
            db.closeDataBase();
        }
        OtherProgram other(QStringLiteral("BEGIN EXCLUSIVE"));
        QVERIFY(other.holdsTheLock());
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^The database is locked by another program: "));
        DataBase db;
        QVERIFY(db.connectToDataBase());
        QVERIFY(other.release());

        QVERIFY(!searchOfControl(db, false, 1, 1));
        QVERIFY(searchOfControl(db, false, 1, 0));
    }

    // For a second after a read of any list has met another program's lock, the reads of every
    // list try once without waiting for it: the first read of a list, a list read again and a
    // fetch of rows. The first read that meets the lock waits for it.
    void readsRightAfterALockDoNotWaitForIt()
    {
        DataBase db;
        QVERIFY(db.connectToDataBase());
        QVERIFY(insertLaserFavorite(db, 1));
        QVERIFY(db.insertIntoMachineTable("M1", "Mill", "", 0, 1, "Fanuc", 2, ""));
        MachineModel keysRead;
        QCOMPARE(keysRead.rowCount(), 1);
        SqlRowModel::forgetLockMet();
        OtherProgram other(QStringLiteral("BEGIN EXCLUSIVE"));
        QVERIFY(other.holdsTheLock());
        const int waits = SqlRowModel::lockWaitCount();
        const QRegularExpression refused("^Couldn't read (Favorite|Machine)Table .*database is locked");

        QTest::ignoreMessage(QtWarningMsg, refused);
        FavoritesModel favorites;
        QCOMPARE(favorites.rowCount(), 0);
        QCOMPARE(favorites.readFailure(), SqlRowModel::Locked);
        QCOMPARE(SqlRowModel::lockWaitCount(), waits + 1);

        QTest::ignoreMessage(QtWarningMsg, refused);
        MachineModel machines;
        QCOMPARE(machines.rowCount(), 0);
        QTest::ignoreMessage(QtWarningMsg, refused);
        favorites.updateModel();
        QTest::ignoreMessage(QtWarningMsg, refused);
        QVERIFY(!keysRead.data(keysRead.index(0), MachineModel::NameRole).isValid());
        QCOMPARE(keysRead.readFailure(), SqlRowModel::Locked);
        QCOMPARE(machines.readFailure(), SqlRowModel::Locked);
        QCOMPARE(favorites.readFailure(), SqlRowModel::Locked);
        QCOMPARE(SqlRowModel::lockWaitCount(), waits + 1);
    }

    // A file of a newer version of the program, which has taken schema steps this version does
    // not know (with the unit column or without it), is only read: every write is refused before
    // any statement runs, whether the check after the start or the write itself finds it so, and
    // the file, its version among its bytes, stays as it was. The check tells the window once.
    void fileOfANewerVersionTakesNoWrite_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("withUnit");
        QTest::addColumn<bool>("checked");
        QTest::newRow("next version, checked") << 2 << true << true;
        QTest::newRow("version 9 without the unit column, checked") << 9 << false << true;
        QTest::newRow("version 9 without the unit column, not checked yet") << 9 << false << false;
    }

    void fileOfANewerVersionTakesNoWrite()
    {
        QFETCH(int, version);
        QFETCH(bool, withUnit);
        QFETCH(bool, checked);
        storeOlderFile(withUnit ? kFavoriteSchema : olderFavoriteSchema());
        {
            DataBase db;
            QVERIFY(db.openDataBase());
            QSqlQuery write;
            QVERIFY(write.exec(QStringLiteral(
                "INSERT INTO MachineTable (Nr, Name, Manufacturer, Type, Unit, Control, ControlIndex, "
                "Location) VALUES ('M1', 'Mill', '', 0, 1, 'Fanuc', 2, '')")));
            QVERIFY(write.exec(QStringLiteral("PRAGMA user_version = %1").arg(version)));
            db.closeDataBase();
        }
        const QByteArray before = readFile(DataBase::dataBasePath());

        DataBase db;
        QVERIFY(db.connectToDataBase());
        MachineModel machines;
        machines.followWrites(&db);
        FavoritesModel favorites;
        favorites.followWrites(&db);
        QCOMPARE(machines.rowCount(), 1);
        QCOMPARE(favorites.rowCount(), 1);
        QSignalSpy told(&db, &DataBase::newerVersionFound);
        // Said by the check, or else by the first write.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^The database is of a newer version"));
        if (checked) {
            db.checkIntegrity();
            db.checkIntegrity();
            QCOMPARE(told.count(), 1);
            QVERIFY(!db.isDamaged());
        }

        const auto writes = writesOf(db, machines.getId(0), favorites.getId(0));
        for (auto write = writes.cbegin(); write != writes.cend(); ++write) {
            QTest::ignoreMessage(QtDebugMsg, "Refused: the database is of a newer version of the program");
            QVERIFY2(write.value()() == Outcome::Newer, qPrintable(write.key()));
        }
        // Each refused write is told by the page that asked for it.
        db.checkIntegrity();
        QCOMPARE(told.count(), checked ? 1 : 0);
        QCOMPARE(machines.rowCount(), 1);
        QCOMPARE(machines.getName(0), QStringLiteral("Mill"));
        QCOMPARE(favorites.rowCount(), 1);
        QVERIFY(searchLaserFavorite(db));
        QCOMPARE(cell("PRAGMA user_version").toInt(), version);
        db.closeDataBase();
        QCOMPARE(readFile(DataBase::dataBasePath()), before);
    }

    // A newer version of the program took its schema steps after this version's check had passed
    // the file, before the step this version still had to take (another program wrote to the file
    // at the check): the next favorite's store finds the file newer and says so in the log, once;
    // from then on the file is only read. The window hears it from the page of the refused write.
    void fileMadeNewerAfterTheCheckTakesNoWrite()
    {
        storeOlderFile();
        DataBase db;
        QVERIFY(db.connectToDataBase());
        {
            OtherProgram other(QStringLiteral("BEGIN IMMEDIATE"));
            QVERIFY(other.holdsTheLock());
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^The database is locked by another program: "));
            db.checkIntegrity();
        }
        QCOMPARE(db.knownWriteRefusal(), Outcome::Done);
        QSqlQuery newer;
        QVERIFY(newer.exec(QStringLiteral("PRAGMA user_version = 2")));
        const QByteArray before = readFile(DataBase::dataBasePath());

        QSignalSpy told(&db, &DataBase::newerVersionFound);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^The database is of a newer version"));
        QCOMPARE(storeOfControl(db, false, 1, 0), Outcome::Newer);
        QCOMPARE(db.knownWriteRefusal(), Outcome::Newer);
        const auto writes = writesOf(db, 1, 1);
        for (auto write = writes.cbegin(); write != writes.cend(); ++write)
            QVERIFY2(write.value()() == Outcome::Newer, qPrintable(write.key()));
        db.checkIntegrity();
        QCOMPARE(told.count(), 0);
        QCOMPARE(cell("PRAGMA user_version").toInt(), 2);
        db.closeDataBase();
        QCOMPARE(readFile(DataBase::dataBasePath()), before);
    }

    // The writes under the names that answer true or false: true when written; false when refused
    // (another program holds the file locked) or given a short list.
    void writesAnswerTrueOrFalse_data()
    {
        QTest::addColumn<QString>("write");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("written");
        for (const char *write :
             {"insert machine", "insert machine, list", "update machine", "remove machine",
              "insert tool favorite", "insert tool favorite, list", "insert probe favorite",
              "insert probe favorite, list", "remove favorite"}) {
            QTest::newRow(write) << write << false << true;
            QTest::newRow(qPrintable(QLatin1String(write) + QStringLiteral(", locked")))
                << write << true << false;
        }
        for (const char *write : {"insert machine, short list", "insert tool favorite, short list",
                                  "insert probe favorite, short list"})
            QTest::newRow(write) << write << false << false;
    }

    void writesAnswerTrueOrFalse()
    {
        QFETCH(QString, write);
        QFETCH(bool, locked);
        QFETCH(bool, written);
        DataBase db;
        QVERIFY(startedWithOneOfEach(db));
        FavoritesModel favorites;
        MachineModel machines;
        const int machineId = machines.getId(0);
        const int favoriteId = favorites.getId(0);
        const QVariantList machine {"M2", "Lathe", "", 1, 0, "Okuma", 6, ""};
        const QVariantList tool = QVariantList()
            << 0 << "Raylance" << 20113 << "End mill"
            << "Fanuc" << 1 << 6 << 1 << 0 << 0 << 4 << 0 << 0 << 0 << 0 << 0 << 1 << 2 << "call"
            << "Mill" << true;
        // The values of a touch-probe favorite but the last, whether it is a favorite.
        const QVariantList probe = QVariantList()
            << 3 << "Touch Probes" << 50100 << "Single point"
            << "Fanuc" << 2 << true << 10 << 0 << 0 << 0 << 0 << 0 << 0 << 0 << 0 << "" << 0 << 0 << 0 << 0
            << 0 << "X+" << 0 << false << "call"
            << "Probe";
        const QMap<QString, std::function<bool()>> writes {
            {"insert machine",
             [&] { return db.insertIntoMachineTable("M2", "Lathe", "", 1, 0, "Okuma", 6, ""); }},
            {"insert machine, list", [&] { return db.insertIntoMachineTable(machine); }},
            {"insert machine, short list", [&] { return db.insertIntoMachineTable(machine.mid(0, 7)); }},
            {"update machine",
             [&] { return db.updateMachineRecord(machineId, "M9", "Big", "", 0, 0, "Siemens", 7, ""); }},
            {"remove machine", [&] { return db.removeMachineRecord(machineId); }},
            {"insert tool favorite",
             [&] {
                 return db.insertIntoFavoriteTable(0, "Raylance", 20113, "End mill", "Fanuc", 1, 6, 1, 0, 0,
                                                   4, 0, 0, 0, 0, 0, 1, 2, "call", "Mill", true);
             }},
            {"insert tool favorite, list", [&] { return db.insertIntoFavoriteTable(tool); }},
            {"insert tool favorite, short list", [&] { return db.insertIntoFavoriteTable(tool.mid(0, 20)); }},
            {"insert probe favorite",
             [&] {
                 return db.insertTouchProbeIntoFavoriteTable(50100, "Single point", "Fanuc", 2, true, 10, 0,
                                                             0, 0, 0, 0, 0, 0, 0, "", 0, 0, 0, 0, 0, "X+", 0,
                                                             false, "call", "Probe", true);
             }},
            {"insert probe favorite, list",
             [&] { return db.insertTouchProbeIntoFavoriteTable(probe + QVariantList {true}); }},
            {"insert probe favorite, short list",
             [&] { return db.insertTouchProbeIntoFavoriteTable(probe); }},
            {"remove favorite", [&] { return db.removeFavoriteRecord(favoriteId); }},
        };
        QVERIFY(writes.contains(write));
        OtherProgram other(locked ? QStringLiteral("BEGIN EXCLUSIVE") : QString());
        QCOMPARE(other.holdsTheLock(), locked);
        if (written)
            QVERIFY(writes.value(write)());
        else
            QVERIFY(!writes.value(write)());
    }

    // Asked by name, as the pages ask, the writes and searches of the table statements answer a
    // truth value, never a number: a page tests their answer as true or false.
    void writesAndSearchesAnswerTruthValuesByName()
    {
        const QSet<QByteArray> names {"insertIntoMachineTable",
                                      "updateMachineRecord",
                                      "removeMachineRecord",
                                      "insertIntoFavoriteTable",
                                      "insertTouchProbeIntoFavoriteTable",
                                      "removeFavoriteRecord",
                                      "searchContent",
                                      "searchTouchProbeContent"};
        QSet<QByteArray> seen;
        const QMetaObject &meta = DataBase::staticMetaObject;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            if (!names.contains(method.name()))
                continue;
            seen << method.name();
            QVERIFY2(method.returnType() == QMetaType::Bool, method.methodSignature().constData());
        }
        QCOMPARE(seen, names);
    }

    // The star's search compares every value that makes the call: a favorite that differs from
    // the page's values in any one of them is another call, which the page can store beside it.
    void searchComparesEveryValueOfTheCall_data()
    {
        QTest::addColumn<bool>("touchProbe");
        QTest::addColumn<int>("changed");
        // The arguments of the two searches, in order.
        const QStringList tool = QStringLiteral(
                                     "productID contentID radius cornerRadius wearToleranceR "
                                     "wearToleranceL cuttingEdges breakageToleranceR breakageToleranceL "
                                     "cylinderHeight tcTolerance axialPosRadius hCode dCode")
                                     .split(QLatin1Char(' '));
        const QStringList probe = QStringLiteral(
                                      "contentID dimension touchingPosX touchingPosY touchingPosZ "
                                      "positionTolerance nominalPosX nominalPosY nominalPosZ toolNumber "
                                      "wpWidth numberWCS firstAngle secondAngle thirdAngle measuringPosZ "
                                      "safetyDistance measuringDirection componentAvailable referencing")
                                      .split(QLatin1Char(' '));
        for (const bool touchProbe : {false, true}) {
            const QString kind = QLatin1String(touchProbe ? "touch probe, " : "tool, ");
            QTest::newRow(qPrintable(kind + QStringLiteral("all equal"))) << touchProbe << -1;
            const QStringList &values = touchProbe ? probe : tool;
            for (int i = 0; i < values.size(); ++i)
                QTest::newRow(qPrintable(kind + values.at(i))) << touchProbe << i;
        }
    }

    void searchComparesEveryValueOfTheCall()
    {
        QFETCH(bool, touchProbe);
        QFETCH(int, changed);
        DataBase db;
        QVERIFY(db.connectToDataBase());
        QVERIFY(insertLaserFavorite(db));
        QVERIFY(insertProbeFavorite(db));
        // The values of the two searches that find them, in argument order.
        QVariantList v = touchProbe
            ? QVariantList {50200,     true,      10.5, kNotGiven, kNotGiven, 0.05,      kNotGiven,
                            kNotGiven, kNotGiven, 7,    0.0,       "G54",     kNotGiven, kNotGiven,
                            kNotGiven, kNotGiven, 2.0,  "X",       0,         false}
            : QVariantList {0, 20113, 5.0, 1.0, 0.1, 0.2, 4, 0.3, 0.4, 0.0, 0.0, 0.0, 1, 2};
        if (changed >= 0) {
            QVariant &value = v[changed];
            if (value.type() == QVariant::Bool)
                value = !value.toBool();
            else if (value.type() == QVariant::String)
                value = value.toString() + QStringLiteral("-");
            else
                value = value.toDouble() + 1;
        }
        const bool found = touchProbe
            ? db.searchTouchProbeContent(
                v[0].toInt(), v[1].toBool(), v[2].toDouble(), v[3].toDouble(), v[4].toDouble(),
                v[5].toDouble(), v[6].toDouble(), v[7].toDouble(), v[8].toDouble(), v[9].toInt(),
                v[10].toDouble(), v[11].toString(), v[12].toDouble(), v[13].toDouble(), v[14].toDouble(),
                v[15].toDouble(), v[16].toDouble(), v[17].toString(), v[18].toInt(), v[19].toBool())
            : db.searchContent(v[0].toInt(), v[1].toInt(), v[2].toDouble(), v[3].toDouble(), v[4].toDouble(),
                               v[5].toDouble(), v[6].toInt(), v[7].toDouble(), v[8].toDouble(),
                               v[9].toDouble(), v[10].toDouble(), v[11].toDouble(), v[12].toInt(),
                               v[13].toInt());
        QCOMPARE(found, changed < 0);
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarnwick"));
    TestDataBase test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_database.moc"
