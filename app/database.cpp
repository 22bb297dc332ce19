#include "database.h"

#include "datamanager.h"

#include <QDebug>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace {
const char kMachineTable[] = "MachineTable";
const char kFavoriteTable[] = "FavoriteTable";

const char kCreateMachineTable[] =
    "CREATE TABLE MachineTable (id INTEGER PRIMARY KEY AUTOINCREMENT, Nr VARCHAR(255) NOT NULL, "
    "Name VARCHAR(255) NOT NULL, Manufacturer VARCHAR(255) NOT NULL, Type INTEGER NOT NULL, "
    "Unit INTEGER NOT NULL, Control VARCHAR(255) NOT NULL, ControlIndex INTEGER NOT NULL, "
    "Location VARCHAR(255) NOT NULL )";

const char kCreateFavoriteTable[] =
    "CREATE TABLE FavoriteTable (id INTEGER PRIMARY KEY AUTOINCREMENT, ProductID INTEGER NOT NULL, "
    "Product VARCHAR(255) NOT NULL, ContentID INTEGER NOT NULL, ContentName VARCHAR(255) NOT NULL, "
    "Control VARCHAR(255) NOT NULL, ControlIndex INTEGER NOT NULL, Radius REAL, CornerRadius REAL, "
    "WearToleranceR REAL, WearToleranceL REAL, NumberCuttingEdges INTEGER, BreakageToleranceR REAL, "
    "BreakageToleranceL REAL, CylinderHeight REAL, TCTolerance REAL, AxialPosRadius REAL, HCode INTEGER, "
    "DCode INTEGER, FavoriteName VARCHAR(255), IsFavorite BOOL, Dimension BOOL, TouchingPosX REAL, "
    "TouchingPosY REAL, TouchingPosZ REAL, PositionTolerance REAL, NominalPosX REAL, NominalPosY REAL, "
    "NominalPosZ REAL, ToolNumber INTEGER, WPWidth REAL, NumberWCS VARCHAR(255), FirstTouchingAngle REAL, "
    "SecondTouchingAngle REAL, ThirdTouchingAngle REAL, MeasuringPosZ REAL, SafetyDistance REAL, "
    "MeasuringDirection VARCHAR(255), ValueComponentAvailable INTEGER, Referencing BOOL, "
    "CycleCall VARCHAR(255), Unit INTEGER )";

// The column added last to the favorite table: the unit a favorite's values were typed in (0 mm,
// 1 inch). Empty in the rows stored before it, and in every row of a file that could not take it.
const char kAddFavoriteUnit[] = "ALTER TABLE FavoriteTable ADD COLUMN Unit INTEGER";

// How long the one statement at start waits for a lock that another program holds on the file.
constexpr int kStartBusyTimeoutMs = 100;

// Result codes of SQLite that tell a locked file from a damaged one.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADataBase = 26;

// How a value of a list form is bound: the column's type decides the conversion.
enum class Kind { Int, Text, Real, Bool };

struct Column
{
    const char *placeholder;
    Kind kind;
};

const Column kMachineColumns[] = {
    {":Nr", Kind::Text},  {":Name", Kind::Text},    {":Manufacturer", Kind::Text}, {":Type", Kind::Int},
    {":Unit", Kind::Int}, {":Control", Kind::Text}, {":ControlIndex", Kind::Int},  {":Location", Kind::Text},
};

const Column kToolFavoriteColumns[] = {
    {":ProductID", Kind::Int},
    {":Product", Kind::Text},
    {":ContentID", Kind::Int},
    {":ContentName", Kind::Text},
    {":Control", Kind::Text},
    {":ControlIndex", Kind::Int},
    {":Radius", Kind::Real},
    {":CornerRadius", Kind::Real},
    {":WearToleranceR", Kind::Real},
    {":WearToleranceL", Kind::Real},
    {":NumberCuttingEdges", Kind::Int},
    {":BreakageToleranceR", Kind::Real},
    {":BreakageToleranceL", Kind::Real},
    {":CylinderHeight", Kind::Real},
    {":TCTolerance", Kind::Real},
    {":AxialPosRadius", Kind::Real},
    {":HCode", Kind::Int},
    {":DCode", Kind::Int},
    {":CycleCall", Kind::Text},
    {":FavoriteName", Kind::Text},
    {":IsFavorite", Kind::Bool},
};

const Column kTouchProbeFavoriteColumns[] = {
    {":ProductID", Kind::Int},
    {":Product", Kind::Text},
    {":ContentID", Kind::Int},
    {":ContentName", Kind::Text},
    {":Control", Kind::Text},
    {":ControlIndex", Kind::Int},
    {":Dimension", Kind::Bool},
    {":TouchingPosX", Kind::Real},
    {":TouchingPosY", Kind::Real},
    {":TouchingPosZ", Kind::Real},
    {":PositionTolerance", Kind::Real},
    {":NominalPosX", Kind::Real},
    {":NominalPosY", Kind::Real},
    {":NominalPosZ", Kind::Real},
    {":ToolNumber", Kind::Int},
    {":WPWidth", Kind::Real},
    {":NumberWCS", Kind::Text},
    {":FirstTouchingAngle", Kind::Real},
    {":SecondTouchingAngle", Kind::Real},
    {":ThirdTouchingAngle", Kind::Real},
    {":MeasuringPosZ", Kind::Real},
    {":SafetyDistance", Kind::Real},
    {":MeasuringDirection", Kind::Text},
    {":ValueComponentAvailable", Kind::Int},
    {":Referencing", Kind::Bool},
    {":CycleCall", Kind::Text},
    {":FavoriteName", Kind::Text},
    {":IsFavorite", Kind::Bool},
};

// `value` with every surrogate that has no partner replaced by U+FFFD. Half a character cannot be
// written as UTF-8: on its way into the file it would take the character after it along.
QString wellFormed(const QString &value)
{
    QString out;
    const int length = value.size();
    for (int i = 0; i < length; ++i) {
        const QChar c = value.at(i);
        if (!c.isSurrogate()) {
            if (!out.isNull())
                out.append(c);
            continue;
        }
        if (out.isNull())
            out = value.left(i);
        if (c.isHighSurrogate() && i + 1 < length && value.at(i + 1).isLowSurrogate()) {
            out.append(c);
            out.append(value.at(++i));
        } else {
            out.append(QChar::ReplacementCharacter);
        }
    }
    return out.isNull() ? value : out;
}

// Every text the database stores or looks for: well formed, and never bound as NULL, since the
// NOT NULL text columns must take an empty text.
QVariant text(const QString &value)
{
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(wellFormed(value));
}

QVariant converted(const QVariant &value, Kind kind)
{
    switch (kind) {
    case Kind::Int:
        return value.toInt();
    case Kind::Text:
        return text(value.toString());
    case Kind::Real:
        return value.toDouble();
    case Kind::Bool:
        return value.toBool() ? 1 : 0;
    }
    return {};
}

template<size_t N>
void bindAll(QSqlQuery &query, const Column (&columns)[N], const QVariantList &data)
{
    for (size_t i = 0; i < N; ++i)
        query.bindValue(QLatin1String(columns[i].placeholder), converted(data.at(int(i)), columns[i].kind));
}

bool failed(const QSqlQuery &query, const char *prefix, const char *table)
{
    qDebug() << prefix << table;
    qDebug() << query.lastError().text();
    return false;
}

// Runs a prepared statement; a statement that could not be prepared logs the reason it was refused.
bool execute(QSqlQuery &query, bool prepared, const char *prefix, const char *table)
{
    return (prepared && query.exec()) || failed(query, prefix, table);
}

// The unit of a favorite, the value after the table's columns in a list form: bound as 0 or 1, and
// as an empty value when the form has none or it is no unit.
QVariant unitValue(const QVariantList &data, int columns)
{
    bool ok = false;
    const int unit = data.size() > columns ? data.at(columns).toInt(&ok) : -1;
    return ok && (unit == 0 || unit == 1) ? QVariant(unit) : QVariant(QVariant::Int);
}

// A favorite insert that also names the unit last, where the table has its column.
QString withUnitColumn(QString statement, bool withUnit)
{
    if (withUnit) {
        statement.replace(QStringLiteral(" ) VALUES ("), QStringLiteral(", Unit ) VALUES ("));
        statement.insert(statement.lastIndexOf(QLatin1Char(')')), QStringLiteral(", :Unit"));
    }
    return statement;
}

bool hasFavoriteUnitColumn()
{
    QSqlQuery query;
    if (!query.exec(QStringLiteral("PRAGMA table_info(FavoriteTable)")))
        return false;
    while (query.next())
        if (query.value(1).toString() == QLatin1String("Unit"))
            return true;
    return false;
}

bool refused(const char *prefix, const char *table, const char *reason)
{
    qDebug() << prefix << table;
    qDebug() << "Refused:" << reason;
    return false;
}

// A list form given fewer values than its table runs no statement.
bool tooShort(const QVariantList &data, int needed, const char *prefix, const char *table)
{
    if (data.size() >= needed)
        return false;
    qDebug() << prefix << table;
    qDebug() << "Expected" << needed << "values, got" << data.size();
    return true;
}
} // namespace

DataBase::DataBase(QObject *parent)
    : QObject(parent)
{ }

DataBase::~DataBase() = default;

QString DataBase::dataBasePath()
{
    return DataManager::appDataRoot() + QStringLiteral("/data/tarnwickDataBase.db");
}

bool DataBase::connectToDataBase()
{
    mFavoriteUnitColumn = false;
    if (!QFile::exists(dataBasePath()))
        return restoreDataBase();
    if (!openDataBase())
        return false;
    // The one statement at start that may wait for a lock held by another program, and only
    // briefly: a longer wait would only keep the window from showing.
    setBusyTimeout(kStartBusyTimeoutMs);
    QSqlQuery query;
    const bool read = query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    setBusyTimeout(LockWaitMs);
    if (!read) {
        if (logFailure(query.lastError()) != Failure::Locked)
            return false;
        // Held by another program, the file counts as existing. Nothing waits for the lock again
        // until the start is over; the lists are read again by their next updateModel().
        setBusyTimeout(0);
        return true;
    }
    QStringList tables;
    while (query.next())
        tables << query.value(0).toString();
    // A file without its tables (zero bytes, or cut short between opening and creating) gets the
    // missing ones; an intact file is left as it is.
    bool ok = true;
    if (!tables.contains(QLatin1String(kMachineTable)))
        ok = createMachineTable() && ok;
    if (!tables.contains(QLatin1String(kFavoriteTable)))
        ok = createFavoriteTable() && ok;
    else
        mFavoriteUnitColumn = hasFavoriteUnitColumn();
    return ok;
}

void DataBase::checkIntegrity()
{
    runIntegrityCheck(0);
}

DataBase::Check DataBase::runIntegrityCheck(int waitMs)
{
    if (mDamaged)
        return Check::Damaged;
    if (mIntegrityPassed)
        return Check::Passed;
    if (!mDataBase.isOpen())
        return Check::NotRun;
    QStringList problems;
    QSqlError error;
    {
        const BusyWait wait(waitMs);
        QSqlQuery query;
        query.setForwardOnly(true);
        bool checked = query.exec(QStringLiteral("PRAGMA quick_check"));
        while (checked && query.next())
            problems << query.value(0).toString();
        // A lock or damage met while stepping through the answer shows here.
        error = query.lastError();
    }
    if (error.isValid()) {
        switch (logFailure(error)) {
        case Failure::Locked:
            return Check::Locked;
        case Failure::Damaged:
            setDamaged(true);
            return Check::Damaged;
        case Failure::Other:
            return Check::NotRun;
        }
    }
    if (problems == QStringList {QStringLiteral("ok")}) {
        mIntegrityPassed = true;
        // A sound older file gets the favorites' unit column before anything is written to it.
        addFavoriteUnitColumn();
        return Check::Passed;
    }
    qWarning() << "The database is damaged:" << dataBasePath() << problems.value(0);
    setDamaged(true);
    return Check::Damaged;
}

DataBase::Failure DataBase::failureOf(const QSqlError &error)
{
    switch (error.nativeErrorCode().toInt()) {
    case kSqliteBusy:
    case kSqliteLocked:
        return Failure::Locked;
    case kSqliteCorrupt:
    case kSqliteNotADataBase:
        return Failure::Damaged;
    default:
        return Failure::Other;
    }
}

DataBase::Failure DataBase::logFailure(const QSqlError &error) const
{
    const Failure failure = failureOf(error);
    switch (failure) {
    case Failure::Locked:
        qWarning() << "The database is locked by another program:" << dataBasePath() << error.text();
        break;
    case Failure::Damaged:
        qWarning() << "The database is damaged:" << dataBasePath() << error.text();
        break;
    case Failure::Other:
        qWarning() << "Couldn't read the database:" << dataBasePath() << error.text();
        break;
    }
    return failure;
}

void DataBase::setBusyTimeout(int milliseconds)
{
    QSqlQuery query;
    if (!query.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(milliseconds)))
        qWarning() << "Couldn't set the busy timeout of the database:" << query.lastError().text();
}

DataBase::BusyWait::BusyWait(int milliseconds)
{
    // Nothing to set where no file is open.
    if (!QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).isOpen())
        return;
    QSqlQuery query;
    if (!query.exec(QStringLiteral("PRAGMA busy_timeout")) || !query.next())
        return;
    mBefore = query.value(0).toInt();
    setBusyTimeout(milliseconds);
}

DataBase::BusyWait::~BusyWait()
{
    if (mBefore >= 0)
        setBusyTimeout(mBefore);
}

void DataBase::endStartUp()
{
    if (mDataBase.isOpen())
        setBusyTimeout(LockWaitMs);
}

bool DataBase::mayWrite(const char *prefix, const char *table)
{
    setFailureAnnounced(false);
    // Without an open file no statement can reach one: it fails by itself.
    if (!mDataBase.isOpen())
        return true;
    switch (runIntegrityCheck(LockWaitMs)) {
    case Check::Passed:
        return true;
    case Check::Damaged:
        refused(prefix, table, "the database is damaged");
        announce(Failure::Damaged);
        return false;
    case Check::Locked:
        refused(prefix, table, "the database is locked by another program and not checked yet");
        announce(Failure::Locked);
        return false;
    case Check::NotRun:
        break;
    }
    return refused(prefix, table, "the database could not be checked");
}

bool DataBase::runWrite(QSqlQuery &query, bool prepared, const char *prefix, const char *table)
{
    if (execute(query, prepared, prefix, table))
        return true;
    announce(failureOf(query.lastError()));
    return false;
}

bool DataBase::runWrite(const QString &statement, const char *prefix, const char *table)
{
    QSqlQuery query;
    return runWrite(query, query.prepare(statement), prefix, table);
}

void DataBase::announce(Failure failure)
{
    switch (failure) {
    case Failure::Locked:
        setFailureAnnounced(true);
        emit writeLocked();
        break;
    case Failure::Damaged:
        // Found by a statement after the check had passed: nothing more is written into it.
        setDamaged(true);
        setFailureAnnounced(true);
        emit writeRefused();
        break;
    case Failure::Other:
        break;
    }
}

void DataBase::setFailureAnnounced(bool announced)
{
    if (mFailureAnnounced == announced)
        return;
    mFailureAnnounced = announced;
    emit failureAnnouncedChanged();
}

void DataBase::setDamaged(bool damaged)
{
    if (mDamaged == damaged)
        return;
    mDamaged = damaged;
    emit damagedChanged();
}

bool DataBase::openDataBase()
{
    const QString connection = QLatin1String(QSqlDatabase::defaultConnection);
    if (QSqlDatabase::contains(connection)) {
        mDataBase = QSqlDatabase::database(connection, false);
        mDataBase.close();
    } else {
        mDataBase = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    }
    mDataBase.setDatabaseName(dataBasePath());
    // A lock of another program is waited for as briefly as a page can bear, from the first
    // statement on.
    mDataBase.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(LockWaitMs));
    mIntegrityPassed = false;
    return mDataBase.open();
}

bool DataBase::restoreDataBase()
{
    if (!openDataBase()) {
        qDebug() << "Failed to restore the database";
        return false;
    }
    if (!createMachineTable())
        return false;
    return createFavoriteTable();
}

bool DataBase::createMachineTable()
{
    return mayWrite("DataBase: Error of create ", kMachineTable)
        && runWrite(QLatin1String(kCreateMachineTable), "DataBase: Error of create ", kMachineTable);
}

bool DataBase::createFavoriteTable()
{
    mFavoriteUnitColumn = mayWrite("DataBase: Error of create ", kFavoriteTable)
        && runWrite(QLatin1String(kCreateFavoriteTable), "DataBase: Error of create ", kFavoriteTable);
    return mFavoriteUnitColumn;
}

void DataBase::addFavoriteUnitColumn()
{
    // Never waits: a file held by another program gets the column at a later start.
    BusyWait wait(0);
    mFavoriteUnitColumn = hasFavoriteUnitColumn();
    // A new file has no favorite table yet: it is made with the column.
    if (mFavoriteUnitColumn || !mDataBase.tables().contains(QLatin1String(kFavoriteTable)))
        return;
    QSqlQuery query;
    mFavoriteUnitColumn = query.exec(QLatin1String(kAddFavoriteUnit));
    if (!mFavoriteUnitColumn)
        qWarning() << "Couldn't add the unit column to the favorites:" << query.lastError().text();
}

void DataBase::closeDataBase()
{
    mDataBase.close();
}

bool DataBase::insertIntoMachineTable(const QVariantList &data)
{
    if (tooShort(data, int(std::size(kMachineColumns)), "Error insert into ", kMachineTable)
        || !mayWrite("Error insert into ", kMachineTable))
        return false;
    QSqlQuery query;
    const bool prepared = query.prepare(QStringLiteral(
        "INSERT INTO MachineTable ( Nr, Name, Manufacturer, Type, Unit, Control, ControlIndex, Location ) "
        "VALUES (:Nr, :Name, :Manufacturer, :Type, :Unit, :Control, :ControlIndex, :Location)"));
    bindAll(query, kMachineColumns, data);
    if (!runWrite(query, prepared, "Error insert into ", kMachineTable))
        return false;
    emit rowInserted(QLatin1String(kMachineTable), query.lastInsertId().toLongLong());
    return true;
}

bool DataBase::insertIntoMachineTable(const QString &nr, const QString &name, const QString &manufacturer,
                                      int type, int unit, const QString &control, int controlIndex,
                                      const QString &location)
{
    return insertIntoMachineTable(
        QVariantList {nr, name, manufacturer, type, unit, control, controlIndex, location});
}

bool DataBase::updateMachineRecord(int id, const QString &nr, const QString &name,
                                   const QString &manufacturer, int type, int unit, const QString &control,
                                   int controlIndex, const QString &location)
{
    if (!mayWrite("Error update ", kMachineTable))
        return false;
    QSqlQuery query;
    const bool prepared = query.prepare(QStringLiteral(
        "UPDATE MachineTable SET Nr = :Nr, Name = :Name, Manufacturer = :Manufacturer, Type = :Type, "
        "Unit = :Unit, Control = :Control, ControlIndex = :ControlIndex, Location = :Location WHERE id = :ID "
        ";"));
    query.bindValue(QStringLiteral(":ID"), id);
    bindAll(query, kMachineColumns,
            QVariantList {nr, name, manufacturer, type, unit, control, controlIndex, location});
    if (!runWrite(query, prepared, "Error update ", kMachineTable))
        return false;
    if (query.numRowsAffected() > 0)
        emit rowUpdated(QLatin1String(kMachineTable), id);
    return true;
}

bool DataBase::removeMachineRecord(int id)
{
    if (!mayWrite("Error delete row ", kMachineTable))
        return false;
    QSqlQuery query;
    const bool prepared = query.prepare(QStringLiteral("DELETE FROM MachineTable WHERE id = :ID ;"));
    query.bindValue(QStringLiteral(":ID"), id);
    if (!runWrite(query, prepared, "Error delete row ", kMachineTable))
        return false;
    if (query.numRowsAffected() > 0)
        emit rowRemoved(QLatin1String(kMachineTable), id);
    return true;
}

bool DataBase::insertIntoFavoriteTable(const QVariantList &data)
{
    if (tooShort(data, int(std::size(kToolFavoriteColumns)), "Error insert into ", kFavoriteTable)
        || !mayWrite("Error insert into ", kFavoriteTable))
        return false;
    const QString statement = QStringLiteral(
        "INSERT INTO FavoriteTable ( ProductID, Product, ContentID, ContentName, Control, ControlIndex, "
        "Radius, "
        "CornerRadius, WearToleranceR, WearToleranceL, NumberCuttingEdges, BreakageToleranceR, "
        "BreakageToleranceL, CylinderHeight, TCTolerance, AxialPosRadius, HCode, DCode, CycleCall, "
        "FavoriteName, IsFavorite ) VALUES (:ProductID, :Product, :ContentID, :ContentName, :Control, "
        ":ControlIndex, :Radius, :CornerRadius, :WearToleranceR, :WearToleranceL, :NumberCuttingEdges, "
        ":BreakageToleranceR, :BreakageToleranceL, :CylinderHeight, :TCTolerance, :AxialPosRadius, :HCode, "
        ":DCode, :CycleCall, :FavoriteName, :IsFavorite)");
    const bool withUnit = mFavoriteUnitColumn;
    QSqlQuery query;
    const bool prepared = query.prepare(withUnitColumn(statement, withUnit));
    bindAll(query, kToolFavoriteColumns, data);
    if (withUnit)
        query.bindValue(QStringLiteral(":Unit"), unitValue(data, int(std::size(kToolFavoriteColumns))));
    if (!runWrite(query, prepared, "Error insert into ", kFavoriteTable))
        return false;
    emit rowInserted(QLatin1String(kFavoriteTable), query.lastInsertId().toLongLong());
    return true;
}

bool DataBase::insertIntoFavoriteTable(int productID, const QString &product, int contentID,
                                       const QString &contentName, const QString &control, int controlIndex,
                                       double radius, double cornerRadius, double wearToleranceR,
                                       double wearToleranceL, int numberCuttingEdges,
                                       double breakageToleranceR, double breakageToleranceL,
                                       double cylinderHeight, double tcTolerance, double axialPosRadius,
                                       int hCode, int dCode, const QString &cycleCall,
                                       const QString &favoriteName, bool isFavorite, int unit)
{
    return insertIntoFavoriteTable(QVariantList {productID,
                                                 product,
                                                 contentID,
                                                 contentName,
                                                 control,
                                                 controlIndex,
                                                 radius,
                                                 cornerRadius,
                                                 wearToleranceR,
                                                 wearToleranceL,
                                                 numberCuttingEdges,
                                                 breakageToleranceR,
                                                 breakageToleranceL,
                                                 cylinderHeight,
                                                 tcTolerance,
                                                 axialPosRadius,
                                                 hCode,
                                                 dCode,
                                                 cycleCall,
                                                 favoriteName,
                                                 isFavorite,
                                                 unit});
}

bool DataBase::insertTouchProbeIntoFavoriteTable(const QVariantList &data)
{
    if (tooShort(data, int(std::size(kTouchProbeFavoriteColumns)), "Error insert into Touch Probe",
                 kFavoriteTable)
        || !mayWrite("Error insert into Touch Probe", kFavoriteTable))
        return false;
    const QString statement = QStringLiteral(
        "INSERT INTO FavoriteTable ( ProductID, Product, ContentID, ContentName, Control, ControlIndex, "
        "Dimension, TouchingPosX, TouchingPosY, TouchingPosZ, PositionTolerance, NominalPosX, NominalPosY, "
        "NominalPosZ, ToolNumber, WPWidth, NumberWCS, FirstTouchingAngle, SecondTouchingAngle, "
        "ThirdTouchingAngle, MeasuringPosZ, SafetyDistance, MeasuringDirection, ValueComponentAvailable, "
        "Referencing, CycleCall, FavoriteName, IsFavorite ) VALUES (:ProductID, :Product, :ContentID, "
        ":ContentName, :Control, :ControlIndex, :Dimension, :TouchingPosX, :TouchingPosY, :TouchingPosZ, "
        ":PositionTolerance, :NominalPosX, :NominalPosY, :NominalPosZ, :ToolNumber, :WPWidth, :NumberWCS, "
        ":FirstTouchingAngle, :SecondTouchingAngle, :ThirdTouchingAngle, :MeasuringPosZ, :SafetyDistance, "
        ":MeasuringDirection, :ValueComponentAvailable, :Referencing, :CycleCall, :FavoriteName, "
        ":IsFavorite)");
    const bool withUnit = mFavoriteUnitColumn;
    QSqlQuery query;
    const bool prepared = query.prepare(withUnitColumn(statement, withUnit));
    bindAll(query, kTouchProbeFavoriteColumns, data);
    if (withUnit)
        query.bindValue(QStringLiteral(":Unit"), unitValue(data, int(std::size(kTouchProbeFavoriteColumns))));
    if (!runWrite(query, prepared, "Error insert into Touch Probe", kFavoriteTable))
        return false;
    emit rowInserted(QLatin1String(kFavoriteTable), query.lastInsertId().toLongLong());
    return true;
}

bool DataBase::insertTouchProbeIntoFavoriteTable(
    int contentID, const QString &contentName, const QString &control, int controlIndex, bool dimension,
    double touchingPosX, double touchingPosY, double touchingPosZ, double positionTolerance,
    double nominalPosX, double nominalPosY, double nominalPosZ, int toolNumber, double wpWidth,
    const QString &numberWCS, double firstTouchingAngle, double secondTouchingAngle,
    double thirdTouchingAngle, double measuringPosZ, double safetyDistance, const QString &measuringDirection,
    int valueComponentAvailable, bool referencing, const QString &cycleCall, const QString &favoriteName,
    bool isFavorite, int unit)
{
    return insertTouchProbeIntoFavoriteTable(QVariantList {3,
                                                           QStringLiteral("Touch Probes"),
                                                           contentID,
                                                           contentName,
                                                           control,
                                                           controlIndex,
                                                           dimension,
                                                           touchingPosX,
                                                           touchingPosY,
                                                           touchingPosZ,
                                                           positionTolerance,
                                                           nominalPosX,
                                                           nominalPosY,
                                                           nominalPosZ,
                                                           toolNumber,
                                                           wpWidth,
                                                           numberWCS,
                                                           firstTouchingAngle,
                                                           secondTouchingAngle,
                                                           thirdTouchingAngle,
                                                           measuringPosZ,
                                                           safetyDistance,
                                                           measuringDirection,
                                                           valueComponentAvailable,
                                                           referencing,
                                                           cycleCall,
                                                           favoriteName,
                                                           isFavorite,
                                                           unit});
}

bool DataBase::removeFavoriteRecord(int id)
{
    if (!mayWrite("Error delete row ", kFavoriteTable))
        return false;
    QSqlQuery query;
    const bool prepared = query.prepare(QStringLiteral("DELETE FROM FavoriteTable WHERE id = :ID ;"));
    query.bindValue(QStringLiteral(":ID"), id);
    if (!runWrite(query, prepared, "Error delete row ", kFavoriteTable))
        return false;
    qDebug() << "Entry with id:" << id << "successfully removed!";
    if (query.numRowsAffected() > 0)
        emit rowRemoved(QLatin1String(kFavoriteTable), id);
    return true;
}

bool DataBase::searchContent(int productID, int contentID, double radius, double cornerRadius,
                             double wearToleranceR, double wearToleranceL, int numberCuttingEdges,
                             double breakageToleranceR, double breakageToleranceL, double cylinderHeight,
                             double tcTolerance, double axialPosRadius, int hCode, int dCode, int unit)
{
    // Values typed in the other unit make another call: a favorite stored in it is not this one.
    // One stored without a unit (by an older version) may be either.
    const bool byUnit = mFavoriteUnitColumn && (unit == 0 || unit == 1);
    QSqlQuery query;
    const bool prepared = query.prepare(
        QStringLiteral(
            "SELECT id FROM FavoriteTable WHERE productID = :ProductID AND contentID = :ContentID AND "
            "radius = :Radius AND cornerRadius = :CornerRadius AND wearToleranceR = :WearToleranceR AND "
            "wearToleranceL = :WearToleranceL AND numberCuttingEdges = :NumberCuttingEdges AND "
            "breakageToleranceR = :BreakageToleranceR AND breakageToleranceL = :BreakageToleranceL AND "
            "cylinderHeight = :CylinderHeight AND tcTolerance = :TCTolerance AND axialPosRadius = "
            ":AxialPosRadius "
            "AND hCode = :HCode AND dCode = :DCode%1 ;")
            .arg(byUnit ? QStringLiteral(" AND (Unit IS NULL OR Unit = :Unit)") : QString()));
    query.bindValue(QStringLiteral(":ProductID"), productID);
    query.bindValue(QStringLiteral(":ContentID"), contentID);
    query.bindValue(QStringLiteral(":Radius"), radius);
    query.bindValue(QStringLiteral(":CornerRadius"), cornerRadius);
    query.bindValue(QStringLiteral(":WearToleranceR"), wearToleranceR);
    query.bindValue(QStringLiteral(":WearToleranceL"), wearToleranceL);
    query.bindValue(QStringLiteral(":NumberCuttingEdges"), numberCuttingEdges);
    query.bindValue(QStringLiteral(":BreakageToleranceR"), breakageToleranceR);
    query.bindValue(QStringLiteral(":BreakageToleranceL"), breakageToleranceL);
    query.bindValue(QStringLiteral(":CylinderHeight"), cylinderHeight);
    query.bindValue(QStringLiteral(":TCTolerance"), tcTolerance);
    query.bindValue(QStringLiteral(":AxialPosRadius"), axialPosRadius);
    query.bindValue(QStringLiteral(":HCode"), hCode);
    query.bindValue(QStringLiteral(":DCode"), dCode);
    if (byUnit)
        query.bindValue(QStringLiteral(":Unit"), unit);
    if (!execute(query, prepared, "Error select row ", kFavoriteTable))
        return false;
    if (query.next()) {
        favoriteID = query.value(0).toInt();
        qDebug() << "Entry exists in Database with id:" << favoriteID;
        return true;
    }
    qDebug() << "No entry found in Database";
    return false;
}

bool DataBase::searchTouchProbeContent(int contentID, bool dimension, double touchingPosX,
                                       double touchingPosY, double touchingPosZ, double positionTolerance,
                                       double nominalPosX, double nominalPosY, double nominalPosZ,
                                       int toolNumber, double wpWidth, const QString &numberWCS,
                                       double firstTouchingAngle, double secondTouchingAngle,
                                       double thirdTouchingAngle, double measuringPosZ, double safetyDistance,
                                       const QString &measuringDirection, int valueComponentAvailable,
                                       bool referencing)
{
    QSqlQuery query;
    const bool prepared = query.prepare(QStringLiteral(
        "SELECT id FROM FavoriteTable WHERE contentID = :ContentID AND dimension = :Dimension AND "
        "touchingPosX = :TouchingPosX AND touchingPosY = :TouchingPosY AND touchingPosZ = :TouchingPosZ AND "
        "positionTolerance = :PositionTolerance AND nominalPosX = :NominalPosX AND nominalPosY = "
        ":NominalPosY "
        "AND nominalPosZ = :NominalPosZ AND toolNumber = :ToolNumber AND wpWidth = :WPWidth AND "
        "numberWCS = :NumberWCS AND firstTouchingAngle = :FirstTouchingAngle AND "
        "secondTouchingAngle = :SecondTouchingAngle AND thirdTouchingAngle = :ThirdTouchingAngle AND "
        "measuringPosZ = :MeasuringPosZ AND safetyDistance = :SafetyDistance AND "
        "measuringDirection = :MeasuringDirection AND valueComponentAvailable = :ValueComponentAvailable AND "
        "referencing = :Referencing ;"));
    query.bindValue(QStringLiteral(":ContentID"), contentID);
    query.bindValue(QStringLiteral(":Dimension"), dimension ? 1 : 0);
    query.bindValue(QStringLiteral(":TouchingPosX"), touchingPosX);
    query.bindValue(QStringLiteral(":TouchingPosY"), touchingPosY);
    query.bindValue(QStringLiteral(":TouchingPosZ"), touchingPosZ);
    query.bindValue(QStringLiteral(":PositionTolerance"), positionTolerance);
    query.bindValue(QStringLiteral(":NominalPosX"), nominalPosX);
    query.bindValue(QStringLiteral(":NominalPosY"), nominalPosY);
    query.bindValue(QStringLiteral(":NominalPosZ"), nominalPosZ);
    query.bindValue(QStringLiteral(":ToolNumber"), toolNumber);
    query.bindValue(QStringLiteral(":WPWidth"), wpWidth);
    query.bindValue(QStringLiteral(":NumberWCS"), text(numberWCS));
    query.bindValue(QStringLiteral(":FirstTouchingAngle"), firstTouchingAngle);
    query.bindValue(QStringLiteral(":SecondTouchingAngle"), secondTouchingAngle);
    query.bindValue(QStringLiteral(":ThirdTouchingAngle"), thirdTouchingAngle);
    query.bindValue(QStringLiteral(":MeasuringPosZ"), measuringPosZ);
    query.bindValue(QStringLiteral(":SafetyDistance"), safetyDistance);
    query.bindValue(QStringLiteral(":MeasuringDirection"), text(measuringDirection));
    query.bindValue(QStringLiteral(":ValueComponentAvailable"), valueComponentAvailable);
    query.bindValue(QStringLiteral(":Referencing"), referencing ? 1 : 0);
    if (!execute(query, prepared, "Error select row ", kFavoriteTable))
        return false;
    if (!query.next())
        return false;
    favoriteID = query.value(0).toInt();
    qDebug() << "Entry exists in Database with id:" << favoriteID;
    return true;
}

int DataBase::getFavoriteID() const
{
    return favoriteID;
}
