// Large and locked database: with N favorites (default 100,000) in a fresh data folder, prints the
// median time from process start to tarnwick's first frame (startup_probe_app), the same while a
// second connection holds an exclusive lock on the database file, and the median time of one
// favorite insert followed by the list refresh that the cycle pages run after it.
//
//   data_benchmark [--favorites N] [--runs N] [--locked-runs N]      (needs a display)
#include "database.h"
#include "favoritesmodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVector>
#include <algorithm>

namespace {

const char kAcceptedSettings[] = "{\n    \"disclaimerAccept\": true,\n    \"language\": 0\n}\n";

int option(const QStringList &args, const char *name, int fallback)
{
    const int at = args.indexOf(QLatin1String(name));
    return at > 0 && at + 1 < args.size() ? std::max(1, args.at(at + 1).toInt()) : fallback;
}

double medianOf(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Milliseconds until the probe prints "frame"; negative when it shows none within a minute.
double firstFrame(const QString &probe, const QProcessEnvironment &env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(probe, QStringList());
    QByteArray seen;
    double elapsed = -1;
    while (elapsed < 0 && process.waitForReadyRead(60000)) {
        seen += process.readAllStandardOutput();
        if (seen.contains("frame"))
            elapsed = clock.nsecsElapsed() / 1e6;
    }
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
    }
    return elapsed;
}

bool insertFavorite(DataBase &db, int i)
{
    return db.insertIntoFavoriteTable(i % 3, QStringLiteral("Raylance"), 20113, QStringLiteral("End mill"),
                                      QStringLiteral("Fanuc"), 2, 1 + i % 50, 0.5, 0.01, 0.02, 4, 0.1, 0.2, 0, 0, 0,
                                      i % 100, i % 100, QStringLiteral("G65 P9853 T1. R5. Z-2. H%1.").arg(i % 100),
                                      QStringLiteral("Favorite %1").arg(i + 1), true);
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    const QString dataHome = home.path() + QStringLiteral("/data");
    // Before the application object: the data folder follows XDG_DATA_HOME.
    qputenv("XDG_DATA_HOME", dataHome.toLocal8Bit());
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarnwick"));
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    const int favorites = option(args, "--favorites", 100000);
    const int runs = option(args, "--runs", 5);
    const int lockedRuns = option(args, "--locked-runs", 3);

    const QString root = dataHome + QStringLiteral("/tarnwick");
    QDir().mkpath(root + QStringLiteral("/data"));
    QFile settings(root + QStringLiteral("/tarnwickSettingsData.json"));
    if (!settings.open(QIODevice::WriteOnly) || settings.write(kAcceptedSettings) < 0 || !settings.flush()) {
        out << "cannot write the settings file in " << root << "\n";
        return 1;
    }
    settings.close();

    DataBase db;
    if (!db.connectToDataBase()) {
        out << "cannot create the database\n";
        return 1;
    }
    QSqlDatabase::database().transaction();
    for (int i = 0; i < favorites; ++i) {
        if (!insertFavorite(db, i)) {
            out << "insert " << i << " failed\n";
            return 1;
        }
    }
    QSqlDatabase::database().commit();
    out << "Database of " << favorites << " favorites: "
        << QFileInfo(DataBase::dataBasePath()).size() / 1024 << " KiB\n";

    QVector<double> refresh;
    {
        FavoritesModel model;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer clock;
            clock.start();
            insertFavorite(db, favorites + i);
            model.updateModel();
            refresh << clock.nsecsElapsed() / 1e6;
        }
    }
    out << QStringLiteral("  %1 %2 ms\n").arg(QStringLiteral("insert + list refresh, median"), -40)
               .arg(medianOf(refresh), 8, 'f', 1);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    const QString probe = QCoreApplication::applicationDirPath() + QStringLiteral("/startup_probe_app");

    // One unmeasured start fills the QML and shader caches.
    if (firstFrame(probe, env) < 0) {
        out << "the probe showed no frame (is there a display?)\n";
        return 1;
    }
    QVector<double> frames;
    for (int i = 0; i < runs; ++i)
        frames << firstFrame(probe, env);
    out << QStringLiteral("  %1 %2 ms\n").arg(QStringLiteral("first frame, median"), -40)
               .arg(medianOf(frames), 8, 'f', 1);

    QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
    holder.setDatabaseName(DataBase::dataBasePath());
    QSqlQuery lock(holder.open() ? holder : QSqlDatabase());
    if (!lock.exec(QStringLiteral("BEGIN EXCLUSIVE"))) {
        out << "cannot lock the database\n";
        return 1;
    }
    QVector<double> lockedFrames;
    for (int i = 0; i < lockedRuns; ++i)
        lockedFrames << firstFrame(probe, env);
    lock.exec(QStringLiteral("ROLLBACK"));
    out << QStringLiteral("  %1 %2 ms\n").arg(QStringLiteral("first frame, database locked, median"), -40)
               .arg(medianOf(lockedFrames), 8, 'f', 1);
    return 0;
}
