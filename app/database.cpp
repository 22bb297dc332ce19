#include "database.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QtQml>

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

// The schema version of this program, kept in the file as PRAGMA user_version: the number of steps
// a file has taken since the tables of the first version. 1: the favorites' unit column. The
// versions before counting left 0 in every file, with the column (the last of them) or without.
constexpr int kSchemaVersion = 1;

// How long the one statement at start waits for a lock that another program holds on the file.
constexpr int kStartBusyTimeoutMs = 100;

// Result codes of SQLite that tell a locked file from a damaged one, and the generic error that
// "BEGIN" answers inside a transaction already open.
constexpr int kSqliteError = 1;
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADataBase = 26;

// How a value of a list form is bound: the column's type decides the conversion.
enum class Kind { Int, Text, Real, Bool };

// A column of a table by its placeholder (":" and the column's name) and type; `compared`: the
// star's search of its kind of favorite compares it.
struct Column
{
    const char *placeholder;
    Kind kind;
    bool compared = false;
};

constexpr bool kCompared = true;

const Column kMachineColumns[] = {
    {":Nr", Kind::Text},  {":Name", Kind::Text},    {":Manufacturer", Kind::Text}, {":Type", Kind::Int},
    {":Unit", Kind::Int}, {":Control", Kind::Text}, {":ControlIndex", Kind::Int},  {":Location", Kind::Text},
};

const Column kToolFavoriteColumns[] = {
    {":ProductID", Kind::Int, kCompared},
    {":Product", Kind::Text},
    {":ContentID", Kind::Int, kCompared},
    {":ContentName", Kind::Text},
    {":Control", Kind::Text},
    {":ControlIndex", Kind::Int, kCompared},
    {":Radius", Kind::Real, kCompared},
    {":CornerRadius", Kind::Real, kCompared},
    {":WearToleranceR", Kind::Real, kCompared},
    {":WearToleranceL", Kind::Real, kCompared},
    {":NumberCuttingEdges", Kind::Int, kCompared},
    {":BreakageToleranceR", Kind::Real, kCompared},
    {":BreakageToleranceL", Kind::Real, kCompared},
    {":CylinderHeight", Kind::Real, kCompared},
    {":TCTolerance", Kind::Real, kCompared},
    {":AxialPosRadius", Kind::Real, kCompared},
    {":HCode", Kind::Int, kCompared},
    {":DCode", Kind::Int, kCompared},
    {":CycleCall", Kind::Text},
    {":FavoriteName", Kind::Text},
    {":IsFavorite", Kind::Bool},
};

// The touch-probe search needs no product code: a tool row, whose touch-probe columns are empty,
// never equals a touch-probe favorite.
const Column kTouchProbeFavoriteColumns[] = {
    {":ProductID", Kind::Int},
    {":Product", Kind::Text},
    {":ContentID", Kind::Int, kCompared},
    {":ContentName", Kind::Text},
    {":Control", Kind::Text},
    {":ControlIndex", Kind::Int, kCompared},
    {":Dimension", Kind::Bool, kCompared},
    {":TouchingPosX", Kind::Real, kCompared},
    {":TouchingPosY", Kind::Real, kCompared},
    {":TouchingPosZ", Kind::Real, kCompared},
    {":PositionTolerance", Kind::Real, kCompared},
    {":NominalPosX", Kind::Real, kCompared},
    {":NominalPosY", Kind::Real, kCompared},
    {":NominalPosZ", Kind::Real, kCompared},
    {":ToolNumber", Kind::Int, kCompared},
    {":WPWidth", Kind::Real, kCompared},
    {":NumberWCS", Kind::Text, kCompared},
    {":FirstTouchingAngle", Kind::Real, kCompared},
    {":SecondTouchingAngle", Kind::Real, kCompared},
    {":ThirdTouchingAngle", Kind::Real, kCompared},
    {":MeasuringPosZ", Kind::Real, kCompared},
    {":SafetyDistance", Kind::Real, kCompared},
    {":MeasuringDirection", Kind::Text, kCompared},
    {":ValueComponentAvailable", Kind::Int, kCompared},
    {":Referencing", Kind::Bool, kCompared},
    {":CycleCall", Kind::Text},
    {":FavoriteName", Kind::Text},
    {":IsFavorite", Kind::Bool},
};

// The columns of one table in order, for the statements built from them.
struct Columns
{
    const Column *first;
    int size;

    template<size_t N>
    constexpr Columns(const Column (&columns)[N])
        : first(columns)
        , size(int(N))
    { }
    const Column *begin() const { return first; }
    const Column *end() const { return first + size; }
};

QLatin1String columnName(const Column &column)
{
    return QLatin1String(column.placeholder + 1);
}

bool isControlIndex(const Column &column)
{
    return columnName(column) == QLatin1String("ControlIndex");
}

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

void bind(QSqlQuery &query, const Column &column, const QVariant &value)
{
    query.bindValue(QLatin1String(column.placeholder), converted(value, column.kind));
}

void bindAll(QSqlQuery &query, Columns columns, const QVariantList &data)
{
    for (int i = 0; i < columns.size; ++i)
        bind(query, columns.first[i], data.at(i));
}

// "INSERT INTO table ( A, B ) VALUES (:A, :B)" of every column, and the favorites' unit last
// where `withUnit`.
QString insertStatement(const char *table, Columns columns, bool withUnit = false)
{
    QStringList names;
    QStringList placeholders;
    for (const Column &column : columns) {
        names << columnName(column);
        placeholders << QLatin1String(column.placeholder);
    }
    if (withUnit) {
        names << QStringLiteral("Unit");
        placeholders << QStringLiteral(":Unit");
    }
    return QStringLiteral("INSERT INTO %1 ( %2 ) VALUES (%3)")
        .arg(QLatin1String(table), names.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")));
}

// The two log lines of a statement that failed with `error`.
void logFailed(const QSqlError &error, const char *prefix, const char *table)
{
    qDebug() << prefix << table;
    qDebug() << error.text();
}

bool failed(const QSqlQuery &query, const char *prefix, const char *table)
{
    logFailed(query.lastError(), prefix, table);
    return false;
}

// Runs a prepared statement; a statement that could not be prepared logs the reason it was refused.
bool execute(QSqlQuery &query, bool prepared, const char *prefix, const char *table)
{
    return (prepared && query.exec()) || failed(query, prefix, table);
}

// The unit of a favorite, the value after the table's columns in a list form: bound as 0 or 1, and
// as an empty value when the form has none or it is no unit (read as a stored Unit cell is read).
QVariant unitValue(const QVariantList &data, int columns)
{
    const int unit = DataBase::unitOf(data.value(columns));
    return unit >= 0 ? QVariant(unit) : QVariant(QVariant::Int);
}

// The names of the columns of the favorite table; empty when it has none. False when the file
// could not be read (`error` says why).
bool readFavoriteColumns(QStringList *names, QSqlError *error)
{
    QSqlQuery query;
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("PRAGMA table_info(FavoriteTable)"))) {
        *error = query.lastError();
        return false;
    }
    while (query.next())
        *names << query.value(1).toString();
    return true;
}

// A write transaction that holds the file's write lock from its start ("BEGIN IMMEDIATE"), so
// that nothing another program writes comes between its statements; rolled back unless
// committed. Begun inside a transaction already open on the connection (no write of the program
// leaves one open; a test that fills the file may hold one), its statements are part of that
// one, which commits or rolls them back.
class WriteTransaction
{
public:
    WriteTransaction() = default;
    ~WriteTransaction()
    {
        if (mOwn)
            QSqlQuery().exec(QStringLiteral("ROLLBACK"));
    }
    WriteTransaction(const WriteTransaction &) = delete;
    WriteTransaction &operator=(const WriteTransaction &) = delete;

    bool begin()
    {
        QSqlQuery query;
        mOwn = query.exec(QStringLiteral("BEGIN IMMEDIATE"));
        mError = query.lastError();
        return mOwn || mError.nativeErrorCode().toInt() == kSqliteError;
    }

    bool commit()
    {
        if (!mOwn)
            return true;
        QSqlQuery query;
        if (!query.exec(QStringLiteral("COMMIT"))) {
            mError = query.lastError();
            return false;
        }
        mOwn = false;
        return true;
    }

    QSqlError error() const { return mError; }

private:
    bool mOwn = false;
    QSqlError mError;
};

// Logs that the write of `prefix` and `table` was refused before its statement ran, and why: the
// file is locked by another program, damaged, of a newer version, or (Failed) it could not be
// checked.
void refused(const char *prefix, const char *table, DataBase::WriteOutcome outcome)
{
    qDebug() << prefix << table;
    switch (outcome) {
    case DataBase::WriteOutcome::Locked:
        qDebug() << "Refused: the database is locked by another program";
        break;
    case DataBase::WriteOutcome::Damaged:
        qDebug() << "Refused: the database is damaged";
        break;
    case DataBase::WriteOutcome::Newer:
        qDebug() << "Refused: the database is of a newer version of the program";
        break;
    default:
        qDebug() << "Refused: the database could not be checked";
        break;
    }
}

// The values of a tool favorite in the order of its columns, up to DCode.
QVariantList toolValues(int productID, const QString &product, int contentID, const QString &contentName,
                        const QString &control, int controlIndex, double radius, double cornerRadius,
                        double wearToleranceR, double wearToleranceL, int numberCuttingEdges,
                        double breakageToleranceR, double breakageToleranceL, double cylinderHeight,
                        double tcTolerance, double axialPosRadius, int hCode, int dCode)
{
    return {productID,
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
            dCode};
}

// A touch-probe favorite's values after its product fields, with those in front: every
// touch-probe favorite is of the product 3, "Touch Probes".
QVariantList withTouchProbeProduct(const QVariantList &values)
{
    return QVariantList {3, QStringLiteral("Touch Probes")} + values;
}

// The values of a touch-probe favorite in the order of its columns after its product fields, up
// to Referencing.
QVariantList touchProbeValues(int contentID, const QString &contentName, const QString &control,
                              int controlIndex, bool dimension, double touchingPosX, double touchingPosY,
                              double touchingPosZ, double positionTolerance, double nominalPosX,
                              double nominalPosY, double nominalPosZ, int toolNumber, double wpWidth,
                              const QString &numberWCS, double firstTouchingAngle, double secondTouchingAngle,
                              double thirdTouchingAngle, double measuringPosZ, double safetyDistance,
                              const QString &measuringDirection, int valueComponentAvailable,
                              bool referencing)
{
    return {contentID,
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
            referencing};
}

// The answer of a write under the name that answers true when it was written.
bool written(DataBase::WriteOutcome outcome)
{
    return outcome == DataBase::WriteOutcome::Done;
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

// The columns of one kind of favorite and the texts of its log lines.
struct DataBase::FavoriteKind
{
    Columns columns;
    // The kind's search compares the unit: values typed in the other unit make another call.
    bool byUnit;
    const char *insertPrefix;
    // Logged by the star's search when it finds nothing; null: nothing.
    const char *notFound;
};

const DataBase::FavoriteKind DataBase::ToolFavorite {kToolFavoriteColumns, true, "Error insert into ",
                                                     "No entry found in Database"};
// A touch-probe call reads the same in either unit.
const DataBase::FavoriteKind DataBase::TouchProbeFavorite {kTouchProbeFavoriteColumns, false,
                                                           "Error insert into Touch Probe", nullptr};

DataBase::DataBase(QObject *parent, const QString &folder)
    : QObject(parent)
    , mFolder(folder)
{
    // The pages compare the outcomes of the writes by name (DataBase.Done).
    qmlRegisterUncreatableType<DataBase>("Vandrel.Data", 1, 0, "DataBase",
                                         QStringLiteral("The database is published as `database`."));
}

DataBase::~DataBase() = default;

QString DataBase::dataBasePath(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("tarnwickDataBase.db"));
}

DataBase::Unit DataBase::unitOf(const QVariant &value)
{
    if (value.isNull())
        return NoUnit;
    switch (value.userType()) {
    case QMetaType::QString:
        return value.toString().isEmpty() ? NoUnit : NotAUnit;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double: {
        const double number = value.toDouble();
        return number == 0.0 ? Millimetre : number == 1.0 ? Inch : NotAUnit;
    }
    default:
        return NotAUnit;
    }
}

bool DataBase::connectToDataBase()
{
    mUnitColumn = UnitColumn::Unknown;
    mSchemaPending = true;
    if (!QFile::exists(filePath()))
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
    // (Where the start met a lock, the first search or write reads it.)
    QSqlError error;
    unitColumn(&error);
    return ok;
}

void DataBase::checkIntegrity()
{
    const bool wasDamaged = mDamaged;
    const bool wasNewer = mNewer;
    runIntegrityCheck(0);
    if (mDamaged && !wasDamaged)
        emit damageFound();
    if (mNewer && !wasNewer)
        emit newerVersionFound();
}

DataBase::Check DataBase::runIntegrityCheck(int waitMs)
{
    if (mDamaged)
        return Check::Damaged;
    if (mNewer)
        return Check::Newer;
    if (mIntegrityPassed)
        return Check::Passed;
    if (!mDataBase.isOpen())
        return Check::NotRun;
    QStringList problems;
    int version = 0;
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
        if (!error.isValid()) {
            checked = query.exec(QStringLiteral("PRAGMA user_version")) && query.next();
            version = checked ? query.value(0).toInt() : 0;
            error = query.lastError();
        }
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
        if (isNewerVersion(version))
            return Check::Newer;
        // A sound older file is brought up to date before anything is written to it, where no
        // other program holds it: the check never waits.
        upgradeSchema(0);
        return Check::Passed;
    }
    qWarning() << "The database is damaged:" << filePath() << problems.value(0);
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
        qWarning() << "The database is locked by another program:" << filePath() << error.text();
        break;
    case Failure::Damaged:
        qWarning() << "The database is damaged:" << filePath() << error.text();
        break;
    case Failure::Other:
        qWarning() << "Couldn't read the database:" << filePath() << error.text();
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

DataBase::WriteOutcome DataBase::upgradeSchema(int waitMs)
{
    if (mNewer)
        return WriteOutcome::Newer;
    if (!mSchemaPending || !mDataBase.isOpen())
        return WriteOutcome::Done;
    const BusyWait wait(waitMs);
    QSqlQuery version;
    const bool read = version.exec(QStringLiteral("PRAGMA user_version")) && version.next();
    const int taken = read ? version.value(0).toInt() : 0;
    QSqlError error = version.lastError();
    version.finish();
    // A file that has taken the step needs no write; one that has taken steps this version does
    // not know is never lowered to it.
    if (read && isNewerVersion(taken))
        return WriteOutcome::Newer;
    if (read && taken < kSchemaVersion)
        error = takeUnitStep();
    if (!error.isValid()) {
        mSchemaPending = false;
        return WriteOutcome::Done;
    }
    const WriteOutcome outcome = outcomeOf(error);
    if (outcome == WriteOutcome::Locked) {
        qWarning() << "The database is locked by another program:" << filePath() << error.text();
        return outcome;
    }
    qWarning() << "Couldn't add the unit column to the favorites:" << error.text();
    return outcome;
}

bool DataBase::isNewerVersion(int version)
{
    if (version <= kSchemaVersion)
        return false;
    if (!mNewer) {
        qWarning() << "The database is of a newer version of the program, only read:" << filePath()
                   << "schema version" << version;
        mNewer = true;
    }
    return true;
}

QSqlError DataBase::takeUnitStep()
{
    WriteTransaction transaction;
    if (!transaction.begin())
        return transaction.error();
    QStringList columns;
    QSqlError error;
    if (!readFavoriteColumns(&columns, &error))
        return error;
    // A file without a favorite table gets it made with the column.
    const bool hasColumn = columns.isEmpty() || columns.contains(QLatin1String("Unit"));
    QSqlQuery step;
    if ((!hasColumn && !step.exec(QLatin1String(kAddFavoriteUnit)))
        || !step.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion)))
        return step.lastError();
    if (!transaction.commit())
        return transaction.error();
    if (!columns.isEmpty())
        mUnitColumn = UnitColumn::Present;
    return {};
}

DataBase::UnitColumn DataBase::unitColumn(QSqlError *error)
{
    if (mUnitColumn != UnitColumn::Unknown)
        return mUnitColumn;
    QStringList columns;
    if (readFavoriteColumns(&columns, error))
        mUnitColumn = columns.contains(QLatin1String("Unit")) ? UnitColumn::Present : UnitColumn::Absent;
    return mUnitColumn;
}

DataBase::WriteOutcome DataBase::mayWrite(const char *prefix, const char *table)
{
    // Without an open file no statement can reach one: it fails by itself.
    if (!mDataBase.isOpen())
        return WriteOutcome::Done;
    WriteOutcome refusal = WriteOutcome::Failed;
    switch (runIntegrityCheck(LockWaitMs)) {
    case Check::Passed:
        return WriteOutcome::Done;
    case Check::Damaged:
        refusal = WriteOutcome::Damaged;
        break;
    case Check::Newer:
        refusal = WriteOutcome::Newer;
        break;
    case Check::Locked:
        refusal = WriteOutcome::Locked;
        break;
    case Check::NotRun:
        break;
    }
    refused(prefix, table, refusal);
    return refusal;
}

DataBase::WriteOutcome DataBase::outcomeOf(const QSqlError &error)
{
    switch (failureOf(error)) {
    case Failure::Locked:
        return WriteOutcome::Locked;
    case Failure::Damaged:
        // Found by a statement after the check had passed: nothing more is written into it.
        setDamaged(true);
        return WriteOutcome::Damaged;
    case Failure::Other:
        break;
    }
    return WriteOutcome::Failed;
}

DataBase::SearchOutcome DataBase::readOutcomeOf(const QSqlError &error)
{
    switch (failureOf(error)) {
    case Failure::Locked:
        return SearchOutcome::ReadLocked;
    case Failure::Damaged:
        // As a write that finds it so: nothing is written into it, and the pages say so at once.
        setDamaged(true);
        return SearchOutcome::ReadDamaged;
    case Failure::Other:
        break;
    }
    return SearchOutcome::ReadFailed;
}

DataBase::WriteOutcome DataBase::runWrite(QSqlQuery &query, bool prepared, const char *prefix,
                                          const char *table)
{
    if (execute(query, prepared, prefix, table))
        return WriteOutcome::Done;
    return outcomeOf(query.lastError());
}

DataBase::WriteOutcome DataBase::runWrite(const QString &statement, const char *prefix, const char *table)
{
    QSqlQuery query;
    return runWrite(query, query.prepare(statement), prefix, table);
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
    mDataBase.setDatabaseName(filePath());
    // A lock of another program is waited for as briefly as a page can bear, from the first
    // statement on.
    mDataBase.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(LockWaitMs));
    mIntegrityPassed = false;
    mNewer = false;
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
    return mayWrite("DataBase: Error of create ", kMachineTable) == WriteOutcome::Done
        && runWrite(QLatin1String(kCreateMachineTable), "DataBase: Error of create ", kMachineTable)
        == WriteOutcome::Done;
}

bool DataBase::createFavoriteTable()
{
    if (mayWrite("DataBase: Error of create ", kFavoriteTable) != WriteOutcome::Done
        || runWrite(QLatin1String(kCreateFavoriteTable), "DataBase: Error of create ", kFavoriteTable)
            != WriteOutcome::Done)
        return false;
    mUnitColumn = UnitColumn::Present;
    return true;
}

void DataBase::closeDataBase()
{
    mDataBase.close();
}

bool DataBase::insertIntoMachineTable(const QVariantList &data)
{
    return written(addMachine(data));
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
    return written(changeMachine(id, nr, name, manufacturer, type, unit, control, controlIndex, location));
}

bool DataBase::removeMachineRecord(int id)
{
    return written(deleteMachine(id));
}

DataBase::WriteOutcome DataBase::addMachine(const QVariantList &data)
{
    if (tooShort(data, int(std::size(kMachineColumns)), "Error insert into ", kMachineTable))
        return WriteOutcome::Failed;
    const WriteOutcome may = mayWrite("Error insert into ", kMachineTable);
    if (may != WriteOutcome::Done)
        return may;
    QSqlQuery query;
    const bool prepared = query.prepare(insertStatement(kMachineTable, kMachineColumns));
    bindAll(query, kMachineColumns, data);
    const WriteOutcome outcome = runWrite(query, prepared, "Error insert into ", kMachineTable);
    if (outcome == WriteOutcome::Done)
        emit rowInserted(QLatin1String(kMachineTable), query.lastInsertId().toLongLong());
    return outcome;
}

DataBase::WriteOutcome DataBase::changeMachine(int id, const QString &nr, const QString &name,
                                               const QString &manufacturer, int type, int unit,
                                               const QString &control, int controlIndex,
                                               const QString &location)
{
    const WriteOutcome may = mayWrite("Error update ", kMachineTable);
    if (may != WriteOutcome::Done)
        return may;
    QSqlQuery query;
    const bool prepared = query.prepare(QStringLiteral(
        "UPDATE MachineTable SET Nr = :Nr, Name = :Name, Manufacturer = :Manufacturer, Type = :Type, "
        "Unit = :Unit, Control = :Control, ControlIndex = :ControlIndex, Location = :Location WHERE id = :ID "
        ";"));
    query.bindValue(QStringLiteral(":ID"), id);
    bindAll(query, kMachineColumns,
            QVariantList {nr, name, manufacturer, type, unit, control, controlIndex, location});
    const WriteOutcome outcome = runWrite(query, prepared, "Error update ", kMachineTable);
    if (outcome != WriteOutcome::Done)
        return outcome;
    // No row of that id: another program removed the machine since the list was read.
    if (query.numRowsAffected() <= 0) {
        qDebug() << "Error update " << kMachineTable;
        qDebug() << "No machine with id:" << id;
        return WriteOutcome::Gone;
    }
    emit rowUpdated(QLatin1String(kMachineTable), id);
    return WriteOutcome::Done;
}

DataBase::WriteOutcome DataBase::deleteMachine(int id)
{
    const WriteOutcome may = mayWrite("Error delete row ", kMachineTable);
    if (may != WriteOutcome::Done)
        return may;
    QSqlQuery query;
    const bool prepared = query.prepare(QStringLiteral("DELETE FROM MachineTable WHERE id = :ID ;"));
    query.bindValue(QStringLiteral(":ID"), id);
    const WriteOutcome outcome = runWrite(query, prepared, "Error delete row ", kMachineTable);
    if (outcome == WriteOutcome::Done && query.numRowsAffected() > 0)
        emit rowRemoved(QLatin1String(kMachineTable), id);
    return outcome;
}

DataBase::SearchOutcome DataBase::searchFavorite(const FavoriteKind &kind, const QVariantList &data, int unit,
                                                 int controlIndex)
{
    const char *prefix = "Error select row ";
    bool byUnit = false;
    if (kind.byUnit && unitOf(unit) >= 0) {
        QSqlError error;
        const UnitColumn column = unitColumn(&error);
        if (column == UnitColumn::Unknown) {
            logFailed(error, prefix, kFavoriteTable);
            return readOutcomeOf(error);
        }
        byUnit = column == UnitColumn::Present;
    }
    const bool byControl = controlIndex >= 0;
    QStringList conditions;
    for (const Column &column : kind.columns)
        if (column.compared && (byControl || !isControlIndex(column)))
            conditions << QStringLiteral("%1 = %2").arg(columnName(column),
                                                        QLatin1String(column.placeholder));
    // A favorite stored without a unit (by an older version: NULL, or an empty text) may be either.
    if (byUnit)
        conditions << QStringLiteral("(Unit IS NULL OR Unit = '' OR Unit = :Unit)");
    QSqlQuery query;
    query.setForwardOnly(true);
    const bool prepared = query.prepare(QStringLiteral("SELECT id FROM FavoriteTable WHERE %1 ;")
                                            .arg(conditions.join(QStringLiteral(" AND "))));
    for (int i = 0; i < kind.columns.size; ++i) {
        const Column &column = kind.columns.first[i];
        if (column.compared)
            bind(query, column, data.value(i));
    }
    if (byUnit)
        query.bindValue(QStringLiteral(":Unit"), unit);
    if (!execute(query, prepared, prefix, kFavoriteTable))
        return readOutcomeOf(query.lastError());
    if (!query.next()) {
        if (kind.notFound)
            qDebug() << kind.notFound;
        return SearchOutcome::NotFound;
    }
    favoriteID = query.value(0).toInt();
    qDebug() << "Entry exists in Database with id:" << favoriteID;
    return SearchOutcome::Found;
}

DataBase::WriteOutcome DataBase::storeFavorite(const FavoriteKind &kind, const QVariantList &data)
{
    const char *prefix = kind.insertPrefix;
    if (tooShort(data, kind.columns.size, prefix, kFavoriteTable))
        return WriteOutcome::Failed;
    WriteOutcome outcome = mayWrite(prefix, kFavoriteTable);
    if (outcome != WriteOutcome::Done)
        return outcome;
    // The unit column is added before the first favorite is written, whatever held the file when
    // it was checked. A file that cannot take the step (Failed) still takes the favorite, without
    // its unit; one found locked, damaged or of a newer version takes nothing.
    outcome = upgradeSchema(LockWaitMs);
    if (outcome != WriteOutcome::Done && outcome != WriteOutcome::Failed) {
        refused(prefix, kFavoriteTable, outcome);
        return outcome;
    }
    QSqlError error;
    const UnitColumn column = unitColumn(&error);
    if (column == UnitColumn::Unknown) {
        logFailed(error, prefix, kFavoriteTable);
        return outcomeOf(error);
    }
    const bool withUnit = column == UnitColumn::Present;
    QSqlQuery query;
    const bool prepared = query.prepare(insertStatement(kFavoriteTable, kind.columns, withUnit));
    bindAll(query, kind.columns, data);
    if (withUnit)
        query.bindValue(QStringLiteral(":Unit"), unitValue(data, kind.columns.size));
    outcome = runWrite(query, prepared, prefix, kFavoriteTable);
    if (outcome == WriteOutcome::Done)
        emit rowInserted(QLatin1String(kFavoriteTable), query.lastInsertId().toLongLong());
    return outcome;
}

bool DataBase::insertIntoFavoriteTable(const QVariantList &data)
{
    return written(addFavorite(data));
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
    return insertIntoFavoriteTable(
        toolValues(productID, product, contentID, contentName, control, controlIndex, radius, cornerRadius,
                   wearToleranceR, wearToleranceL, numberCuttingEdges, breakageToleranceR, breakageToleranceL,
                   cylinderHeight, tcTolerance, axialPosRadius, hCode, dCode)
        << cycleCall << favoriteName << isFavorite << unit);
}

bool DataBase::insertTouchProbeIntoFavoriteTable(const QVariantList &data)
{
    return written(storeFavorite(TouchProbeFavorite, data));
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
    return written(addTouchProbeFavorite(
        touchProbeValues(contentID, contentName, control, controlIndex, dimension, touchingPosX, touchingPosY,
                         touchingPosZ, positionTolerance, nominalPosX, nominalPosY, nominalPosZ, toolNumber,
                         wpWidth, numberWCS, firstTouchingAngle, secondTouchingAngle, thirdTouchingAngle,
                         measuringPosZ, safetyDistance, measuringDirection, valueComponentAvailable,
                         referencing)
        << cycleCall << favoriteName << isFavorite << unit));
}

bool DataBase::removeFavoriteRecord(int id)
{
    return written(deleteFavorite(id));
}

DataBase::WriteOutcome DataBase::addFavorite(const QVariantList &data)
{
    return storeFavorite(ToolFavorite, data);
}

DataBase::WriteOutcome DataBase::addTouchProbeFavorite(const QVariantList &data)
{
    return storeFavorite(TouchProbeFavorite, withTouchProbeProduct(data));
}

DataBase::WriteOutcome DataBase::deleteFavorite(int id)
{
    const WriteOutcome may = mayWrite("Error delete row ", kFavoriteTable);
    if (may != WriteOutcome::Done)
        return may;
    QSqlQuery query;
    const bool prepared = query.prepare(QStringLiteral("DELETE FROM FavoriteTable WHERE id = :ID ;"));
    query.bindValue(QStringLiteral(":ID"), id);
    const WriteOutcome outcome = runWrite(query, prepared, "Error delete row ", kFavoriteTable);
    if (outcome != WriteOutcome::Done)
        return outcome;
    qDebug() << "Entry with id:" << id << "successfully removed!";
    if (query.numRowsAffected() > 0)
        emit rowRemoved(QLatin1String(kFavoriteTable), id);
    return WriteOutcome::Done;
}

bool DataBase::searchContent(int productID, int contentID, double radius, double cornerRadius,
                             double wearToleranceR, double wearToleranceL, int numberCuttingEdges,
                             double breakageToleranceR, double breakageToleranceL, double cylinderHeight,
                             double tcTolerance, double axialPosRadius, int hCode, int dCode, int unit,
                             int controlIndex)
{
    return findContent(productID, contentID, radius, cornerRadius, wearToleranceR, wearToleranceL,
                       numberCuttingEdges, breakageToleranceR, breakageToleranceL, cylinderHeight,
                       tcTolerance, axialPosRadius, hCode, dCode, unit, controlIndex)
        == SearchOutcome::Found;
}

bool DataBase::searchTouchProbeContent(int contentID, bool dimension, double touchingPosX,
                                       double touchingPosY, double touchingPosZ, double positionTolerance,
                                       double nominalPosX, double nominalPosY, double nominalPosZ,
                                       int toolNumber, double wpWidth, const QString &numberWCS,
                                       double firstTouchingAngle, double secondTouchingAngle,
                                       double thirdTouchingAngle, double measuringPosZ, double safetyDistance,
                                       const QString &measuringDirection, int valueComponentAvailable,
                                       bool referencing, int controlIndex)
{
    return findTouchProbeContent(contentID, dimension, touchingPosX, touchingPosY, touchingPosZ,
                                 positionTolerance, nominalPosX, nominalPosY, nominalPosZ, toolNumber,
                                 wpWidth, numberWCS, firstTouchingAngle, secondTouchingAngle,
                                 thirdTouchingAngle, measuringPosZ, safetyDistance, measuringDirection,
                                 valueComponentAvailable, referencing, controlIndex)
        == SearchOutcome::Found;
}

DataBase::SearchOutcome
DataBase::findContent(int productID, int contentID, double radius, double cornerRadius, double wearToleranceR,
                      double wearToleranceL, int numberCuttingEdges, double breakageToleranceR,
                      double breakageToleranceL, double cylinderHeight, double tcTolerance,
                      double axialPosRadius, int hCode, int dCode, int unit, int controlIndex)
{
    // (the texts of a row are not compared)
    return searchFavorite(ToolFavorite,
                          toolValues(productID, QString(), contentID, QString(), QString(), controlIndex,
                                     radius, cornerRadius, wearToleranceR, wearToleranceL, numberCuttingEdges,
                                     breakageToleranceR, breakageToleranceL, cylinderHeight, tcTolerance,
                                     axialPosRadius, hCode, dCode),
                          unit, controlIndex);
}

DataBase::SearchOutcome DataBase::findTouchProbeContent(
    int contentID, bool dimension, double touchingPosX, double touchingPosY, double touchingPosZ,
    double positionTolerance, double nominalPosX, double nominalPosY, double nominalPosZ, int toolNumber,
    double wpWidth, const QString &numberWCS, double firstTouchingAngle, double secondTouchingAngle,
    double thirdTouchingAngle, double measuringPosZ, double safetyDistance, const QString &measuringDirection,
    int valueComponentAvailable, bool referencing, int controlIndex)
{
    return searchFavorite(
        TouchProbeFavorite,
        withTouchProbeProduct(touchProbeValues(
            contentID, QString(), QString(), controlIndex, dimension, touchingPosX, touchingPosY,
            touchingPosZ, positionTolerance, nominalPosX, nominalPosY, nominalPosZ, toolNumber, wpWidth,
            numberWCS, firstTouchingAngle, secondTouchingAngle, thirdTouchingAngle, measuringPosZ,
            safetyDistance, measuringDirection, valueComponentAvailable, referencing)),
        -1, controlIndex);
}

DataBase::WriteOutcome DataBase::knownWriteRefusal() const
{
    if (mDamaged)
        return WriteOutcome::Damaged;
    if (mNewer)
        return WriteOutcome::Newer;
    return WriteOutcome::Done;
}

int DataBase::getFavoriteID() const
{
    return favoriteID;
}
