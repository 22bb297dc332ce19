// Large and locked database: with N favorites (default 100,000) in a fresh data folder, prints the
// median time from process start to tarnwick's first frame (startup_probe_app), the same while a
// second connection holds an exclusive lock on the database file, and the median time of one
// favorite insert followed by the list refresh that the cycle pages run after it. Each figure
// comes as wall-clock time and as the CPU time the process used, which a busy machine disturbs
// far less.
//
//   data_benchmark [--favorites N] [--runs N] [--locked-runs N]      (needs a display)
#include "database.h"
#include "favoritesmodel.h"
#include "median.h"
#include "proctime.h"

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
#include <ctime>
#include <unistd.h>

namespace {

const char kAcceptedSettings[] = "{\n    \"disclaimerAccept\": true,\n    \"language\": 0\n}\n";

int option(const QStringList &args, const char *name, int fallback)
{
    const int at = args.indexOf(QLatin1String(name));
    return at > 0 && at + 1 < args.size() ? std::max(1, args.at(at + 1).toInt()) : fallback;
}

struct Times
{
    QVector<double> wall;
    QVector<double> cpu;
};

double threadCpuMs()
{
    timespec now = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Milliseconds until the probe prints "frame", and the CPU time it used until then; negative when
// it shows none within a minute.
void firstFrame(const QString &probe, const QProcessEnvironment &env, Times *times)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(probe, QStringList());
    QByteArray seen;
    double elapsed = -1;
    double cpu = -1;
    while (elapsed < 0 && process.waitForReadyRead(60000)) {
        seen += process.readAllStandardOutput();
        if (seen.contains("frame")) {
            elapsed = clock.nsecsElapsed() / 1e6;
            cpu = processorMsOf(QString::number(process.processId()));
        }
    }
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
    }
    times->wall << elapsed;
    times->cpu << cpu;
}

QString line(const char *what, const Times &times)
{
    return QStringLiteral("  %1 %2 ms   CPU %3 ms\n")
        .arg(QLatin1String(what), -40)
        .arg(median(times.wall), 8, 'f', 1)
        .arg(median(times.cpu), 8, 'f', 1);
}

bool insertFavorite(DataBase &db, int i)
{
    return db.insertIntoFavoriteTable(i % 3, QStringLiteral("Raylance"), 20113, QStringLiteral("End mill"),
                                      QStringLiteral("Fanuc"), 2, 1 + i % 50, 0.5, 0.01, 0.02, 4, 0.1, 0.2, 0,
                                      0, 0, i % 100, i % 100,
                                      QStringLiteral("G65 P9853 T1. R5. Z-2. H%1.").arg(i % 100),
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
    out << "Database of " << favorites << " favorites: " << QFileInfo(DataBase::dataBasePath()).size() / 1024
        << " KiB\n";

    Times refresh;
    {
        FavoritesModel model;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer clock;
            clock.start();
            const double cpu = threadCpuMs();
            insertFavorite(db, favorites + i);
            model.updateModel();
            refresh.wall << clock.nsecsElapsed() / 1e6;
            refresh.cpu << threadCpuMs() - cpu;
        }
    }
    out << line("insert + list refresh, median", refresh);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    const QString probe = QCoreApplication::applicationDirPath() + QStringLiteral("/startup_probe_app");

    // One unmeasured start fills the QML and shader caches.
    Times warmUp;
    firstFrame(probe, env, &warmUp);
    if (warmUp.wall.first() < 0) {
        out << "the probe showed no frame (is there a display?)\n";
        return 1;
    }
    Times frames;
    for (int i = 0; i < runs; ++i)
        firstFrame(probe, env, &frames);
    out << line("first frame, median", frames);

    QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
    holder.setDatabaseName(DataBase::dataBasePath());
    QSqlQuery lock(holder.open() ? holder : QSqlDatabase());
    if (!lock.exec(QStringLiteral("BEGIN EXCLUSIVE"))) {
        out << "cannot lock the database\n";
        return 1;
    }
    Times lockedFrames;
    for (int i = 0; i < lockedRuns; ++i)
        firstFrame(probe, env, &lockedFrames);
    lock.exec(QStringLiteral("ROLLBACK"));
    out << line("first frame, database locked, median", lockedFrames);
    return 0;
}
