// Large and locked database. Lays three data folders (no rows, N favorites, M machines; defaults
// 100,000 and 10,000), and two of 1,000 favorites and of 1,000 machines, and prints:
//   - the median time from process start to tarnwick's first frame (startup_probe_app) and the
//     process's peak resident set, with the empty database and with the favorites, and with the
//     favorites while a second connection holds an exclusive lock on the file;
//   - in the real main window over the favorites: what the open drawer adds (it makes the
//     destinations ahead), how long the favorites page chosen in it takes to show and what memory
//     it adds, and the median time of one favorite insert and of one delete, each up
//     to the frame that shows the list with the change (the statements the pages run);
//   - in the real main window over the machines: how long the first page of the laser workflow
//     (the control and machine selection, opened as by its home tile) takes to show and what
//     memory it adds, and the same for the open list of the settings page's default-machine
//     box, the newest machine being the default machine;
//   - both window measurements again over the empty database, which shows what the pages cost
//     by themselves;
//   - over 1,000 favorites whose keys the list read at the start, the favorites page chosen in
//     the drawer for the first time, while a second connection holds an exclusive lock on the
//     file and without it, and over 1,000 machines likewise the machines page without a lock: the
//     longest time the window went without a frame on the way from the drawer's opening (the
//     median and the longest of the runs) and from the tap on the page's entry, and the time until
//     the page shows its rows or says that the file is locked.
// Each time comes as wall-clock time and as the processor time the process used meanwhile, which
// a busy machine disturbs far less. The window measurements run in a child process each (this
// program with --child), so that every one starts from a fresh process.
//
//   data_benchmark [--favorites N] [--machines N] [--runs N] [--locked-runs N]   (needs a display)
#include "applicationui.h"
#include "database.h"
#include "favoritesmodel.h"
#include "framewatch.h"
#include "machinemodel.h"
#include "median.h"
#include "proctime.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVector>
#include <algorithm>
#include <malloc.h>

namespace {

const char kAcceptedSettings[] = "{\n    \"disclaimerAccept\": true,\n    \"language\": 0\n}\n";

// What the cycle pages run when a favorite is stored, and what the favorites page runs when a
// row is deleted. Each store adds one row, as every store does; its radius is the clock's reading
// at the store (Date.now(), milliseconds since 1970), so that no two rows of a run are alike.
const char kInsertFavorite[] =
    "database.addFavorite([0, \"Raylance\", 20113, \"End mill\", \"Fanuc\", 2, Date.now(), 0.5, "
    "0.01, 0.02, 4, 0.1, 0.2, 0, 0, 0, 7, 7, \"G65 P9853 T1. R5. Z-2. H7.\", \"Benchmark\", true])";
const char kDeleteFavorite[] = "database.deleteFavorite(favoritesModel.getId(0))";

int option(const QStringList &args, const char *name, int fallback)
{
    const int at = args.indexOf(QLatin1String(name));
    return at > 0 && at + 1 < args.size() ? std::max(1, args.at(at + 1).toInt()) : fallback;
}

QString argument(const QStringList &args, const char *name)
{
    const int at = args.indexOf(QLatin1String(name));
    return at > 0 && at + 1 < args.size() ? args.at(at + 1) : QString();
}

struct Times
{
    QVector<double> wall;
    QVector<double> cpu;
    QVector<double> peakMiB;
};

// VmRSS or VmHWM of /proc/<pid>/status in KiB (0 where there is none).
long statusKiB(const char *field, const QString &pid = QStringLiteral("self"))
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Resident memory of this process in KiB, after the heap has handed back what it holds free, so
// that two readings differ by what was made in between, not by what the allocator keeps.
long residentKiB()
{
    malloc_trim(0);
    return statusKiB("VmRSS:");
}

QString line(const QString &what, double wall, double cpu, const QString &extra = QString())
{
    return QStringLiteral("  %1 %2 ms   CPU %3 ms%4\n")
        .arg(what, -44)
        .arg(wall, 8, 'f', 1)
        .arg(cpu, 8, 'f', 1)
        .arg(extra);
}

// Runs the probe to its first frame and lets it linger, so that what the window makes after its
// first frame counts in the peak. Negative times when it shows no frame within a minute.
void firstFrame(const QString &probe, const QProcessEnvironment &env, Times *times)
{
    QProcess process;
    QProcessEnvironment lingering = env;
    lingering.insert(QStringLiteral("STARTUP_PROBE_LINGER_MS"), QStringLiteral("1500"));
    process.setProcessEnvironment(lingering);
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(probe, QStringList());
    QByteArray seen;
    double elapsed = -1;
    double cpu = -1;
    while (!seen.contains("peak-rss") && process.waitForReadyRead(60000)) {
        seen += process.readAllStandardOutput();
        if (elapsed < 0 && seen.contains("frame")) {
            elapsed = clock.nsecsElapsed() / 1e6;
            cpu = processorMsOf(QString::number(process.processId()));
        }
    }
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
    }
    seen += process.readAllStandardOutput();
    const int at = seen.indexOf("peak-rss ");
    const long peak = at < 0 ? -1 : seen.mid(at + 9).split('\n').value(0).trimmed().toLong();
    times->wall << elapsed;
    times->cpu << cpu;
    times->peakMiB << peak / 1024.0;
}

QString frameLine(const char *what, const Times &times)
{
    return line(QLatin1String(what), median(times.wall), median(times.cpu),
                QStringLiteral("   peak RSS %1 MiB").arg(median(times.peakMiB), 6, 'f', 1));
}

// Lays a data folder under `dataHome` holding the accepted settings and a database with
// `favorites` favorites and `machines` machines.
bool seed(const QString &dataHome, int favorites, int machines, QTextStream &out)
{
    qputenv("XDG_DATA_HOME", dataHome.toLocal8Bit());
    const QString root = dataHome + QStringLiteral("/tarnwick");
    QDir().mkpath(root + QStringLiteral("/data"));
    QFile settings(root + QStringLiteral("/tarnwickSettingsData.json"));
    if (!settings.open(QIODevice::WriteOnly) || settings.write(kAcceptedSettings) < 0 || !settings.flush()) {
        out << "cannot write the settings file in " << root << "\n";
        return false;
    }
    settings.close();
    DataBase db;
    if (!db.connectToDataBase()) {
        out << "cannot create the database in " << root << "\n";
        return false;
    }
    QSqlDatabase::database().transaction();
    // Written straight into the table, in one transaction: a store through the database object is
    // a transaction of its own per row, which for this many rows would take minutes.
    QSqlQuery insert;
    insert.prepare(QStringLiteral(
        "INSERT INTO FavoriteTable (ProductID, Product, ContentID, ContentName, Control, ControlIndex, "
        "Radius, CornerRadius, WearToleranceR, WearToleranceL, NumberCuttingEdges, BreakageToleranceR, "
        "BreakageToleranceL, CylinderHeight, TCTolerance, AxialPosRadius, HCode, DCode, CycleCall, "
        "FavoriteName, IsFavorite) VALUES (?, 'Raylance', 20113, 'End mill', 'Fanuc', 2, ?, 0.5, 0.01, 0.02, "
        "4, 0.1, 0.2, 0, 0, 0, ?, ?, ?, ?, 1)"));
    for (int i = 0; i < favorites; ++i) {
        insert.addBindValue(i % 3);
        insert.addBindValue(1 + i);
        insert.addBindValue(i % 100);
        insert.addBindValue(i % 100);
        insert.addBindValue(QStringLiteral("G65 P9853 T1. R5. Z-2. H%1.").arg(i % 100));
        insert.addBindValue(QStringLiteral("Favorite %1").arg(i + 1));
        if (!insert.exec()) {
            out << "favorite insert " << i << " failed\n";
            return false;
        }
    }
    for (int i = 0; i < machines; ++i) {
        if (!db.insertIntoMachineTable(QString::number(i + 1), QStringLiteral("Machine %1").arg(i + 1),
                                       QStringLiteral("Maker"), -1, i % 2, QStringLiteral("Fanuc"), 2,
                                       QStringLiteral("Hall %1").arg(i % 7))) {
            out << "machine insert " << i << " failed\n";
            return false;
        }
    }
    QSqlDatabase::database().commit();
    db.closeDataBase();
    return true;
}

// --- Child: the real main window -------------------------------------------------------------

class Window
{
public:
    bool start(QTextStream &err)
    {
        m_engine.rootContext()->setContextProperty(QStringLiteral("myApp"), &m_app);
        m_app.addContextProperty(m_engine.rootContext());
        m_engine.load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
        m_window = m_engine.rootObjects().isEmpty()
            ? nullptr
            : qobject_cast<QQuickWindow *>(m_engine.rootObjects().first());
        if (!m_window)
            return false;
        m_watch.reset(new FrameWatch(m_window));
        if (!waitFor([&] { return m_window->property("initDone").toBool() && m_watch->frames() > 0; },
                     600000)) {
            err << "the window showed no first page (is there a display?)\n";
            return false;
        }
        return rest(err);
    }

    // Waits until the window has drawn nothing for a while.
    bool rest(QTextStream &err)
    {
        if (waitQuiet(*m_watch, 300))
            return true;
        err << "the window never rests\n";
        return false;
    }

    QQuickWindow *window() const { return m_window; }
    const ApplicationUI &core() const { return m_app; }

    // An item of the window by objectName, searched through the visual tree (pages that a
    // StackView made are not QObject children of the window).
    QQuickItem *find(const char *objectName) const { return find(m_window->contentItem(), objectName); }

    static QQuickItem *find(QQuickItem *item, const char *objectName)
    {
        if (!item)
            return nullptr;
        if (item->objectName() == QLatin1String(objectName))
            return item;
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *found = find(child, objectName))
                return found;
        return nullptr;
    }

    bool evaluate(const char *script, QTextStream &err)
    {
        QQmlExpression expression(m_engine.rootContext(), m_window, QLatin1String(script));
        expression.evaluate();
        if (expression.hasError())
            err << script << ": " << expression.error().toString() << "\n";
        return !expression.hasError();
    }

    // Runs `act` and waits until `shown` holds and a frame drawn after that is on screen.
    // Answers the wall-clock and processor time that took and the resident memory it added,
    // measured once the window has come to rest; negative times when it does not show.
    struct Opening
    {
        double wallMs = -1;
        double cpuMs = -1;
        double addedMiB = 0;
    };
    Opening measure(const std::function<void()> &act, const std::function<bool()> &shown)
    {
        Opening opening;
        waitQuiet(*m_watch, 300);
        const long rssBefore = residentKiB();
        const double cpuBefore = processorMsOf();
        QElapsedTimer clock;
        clock.start();
        act();
        if (!waitFor(shown, 600000))
            return opening;
        m_watch->start();
        m_window->update();
        if (!waitFor([&] { return m_watch->firstFrameNs() >= 0; }, 600000))
            return opening;
        opening.wallMs = clock.nsecsElapsed() / 1e6;
        opening.cpuMs = processorMsOf() - cpuBefore;
        waitQuiet(*m_watch, 300);
        opening.addedMiB = (residentKiB() - rssBefore) / 1024.0;
        return opening;
    }

private:
    ApplicationUI m_app;
    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<FrameWatch> m_watch;
};

int countOf(QObject *view)
{
    return view ? view->property("count").toInt() : -1;
}

QString openingLine(const char *what, const Window::Opening &opening)
{
    return line(QLatin1String(what), opening.wallMs, opening.cpuMs,
                QStringLiteral("   adds %1 MiB").arg(opening.addedMiB, 6, 'f', 1));
}

int favoritesChild(int favorites, int runs, QTextStream &out, QTextStream &err)
{
    Window app;
    if (!app.start(err))
        return 1;
    QQuickWindow *window = app.window();
    // The favorites are reached through the drawer, which makes the destinations not made yet
    // ahead while it is open: what that adds, then the choice as the user makes it.
    QObject *destinations = app.find("destinations");
    QQuickItem *loader = nullptr;
    if (destinations)
        QMetaObject::invokeMethod(destinations, "itemAt", Q_RETURN_ARG(QQuickItem *, loader),
                                  Q_ARG(int, window->property("indexFavorites").toInt()));
    const Window::Opening drawer = app.measure(
        [&] { QMetaObject::invokeMethod(window, "openNavigationBar"); },
        [&] { return loader && loader->property("madeAhead").toBool(); });
    out << openingLine("drawer open, destinations made ahead", drawer);
    const Window::Opening page = app.measure(
        [&] {
            window->setProperty("navigationIndex", window->property("indexFavorites"));
            QMetaObject::invokeMethod(window, "closeNavigationBar");
        },
        [&] {
            auto *list = app.find("favoritesListView");
            return list && list->isVisible() && countOf(list) == favorites;
        });
    out << openingLine("favorites page chosen in the drawer", page);
    out.flush();
    QObject *list = app.find("favoritesListView");
    if (page.wallMs < 0 || !list) {
        err << "the favorites page did not show its rows\n";
        return 1;
    }
    for (const auto &write : {std::make_pair("favorite insert + list update, median", kInsertFavorite),
                              std::make_pair("favorite delete + list update, median", kDeleteFavorite)}) {
        const int step = write.second == kInsertFavorite ? 1 : -1;
        QVector<double> wall, cpu;
        for (int run = 0; run < runs; ++run) {
            const int before = countOf(list);
            bool ran = true;
            const Window::Opening change = app.measure([&] { ran = app.evaluate(write.second, err); },
                                                       [&] { return countOf(list) == before + step; });
            if (!ran || change.wallMs < 0) {
                err << write.first << ": the list did not follow\n";
                return 1;
            }
            wall << change.wallMs;
            cpu << change.cpuMs;
        }
        out << line(QLatin1String(write.first), median(wall), median(cpu));
        out.flush();
    }
    return 0;
}

// A list destination of the drawer, as the gap child is told by --list.
struct ListPage
{
    const char *kind;
    const char *destination; // the window's member holding its row
    const char *view; // objectName of its list
    const char *notice; // objectName of what it says in place of its rows
    const SqlRowModel *(*model)(const ApplicationUI &core);
};

const ListPage kListPages[] = {
    {"favorites", "indexFavorites", "favoritesListView", "favoritesNotice",
     [](const ApplicationUI &core) -> const SqlRowModel * { return core.favoritesModel(); }},
    {"machines", "indexMachines", "machinesListView", "machinesNotice",
     [](const ApplicationUI &core) -> const SqlRowModel * { return core.machineModel(); }},
};

// A list page chosen in the drawer for the first time in the run, the list having read its keys
// at the start (no row's values yet), while a connection of its own holds an exclusive lock on the
// file (`locked`) or not. Prints the longest frame gap from the drawer's opening until the page
// shows its rows, or says that the file is locked, and a while after (a list drops its rows once
// the view that met the lock is done), and the longest from the tap on its drawer entry; then the
// time until it showed them.
int listGapChild(const ListPage &list, int rows, bool locked, QTextStream &out, QTextStream &err)
{
    Window app;
    if (!app.start(err))
        return 1;
    QQuickWindow *window = app.window();
    const SqlRowModel *model = list.model(app.core());
    if (!waitFor([&] { return model->rowCount() == rows; }) || !app.rest(err)) {
        err << "the " << list.kind << " list did not read its keys\n";
        return 1;
    }
    QSqlDatabase holder;
    if (locked) {
        holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        holder.setDatabaseName(DataBase::dataBasePath());
        if (!holder.open() || !QSqlQuery(holder).exec(QStringLiteral("BEGIN EXCLUSIVE"))) {
            err << "cannot lock the database\n";
            return 1;
        }
    }
    const QVariant row = window->property(list.destination);
    GapWatch gaps(window);
    QElapsedTimer clock;
    gaps.start();
    clock.start();
    QMetaObject::invokeMethod(window, "openNavigationBar");
    QObject *destinations = app.find("destinations");
    QQuickItem *loader = nullptr;
    if (destinations)
        QMetaObject::invokeMethod(destinations, "itemAt", Q_RETURN_ARG(QQuickItem *, loader),
                                  Q_ARG(int, row.toInt()));
    // tapped as a user taps it: in the drawer wide open
    bool shown = waitFor(
        [&] {
            auto *drawer = qvariant_cast<QObject *>(window->property("navigationBar"));
            return loader && loader->property("madeAhead").toBool() && drawer
                && drawer->property("opened").toBool();
        },
        600000);
    gaps.mark();
    window->setProperty("navigationIndex", row);
    QMetaObject::invokeMethod(window, "closeNavigationBar");
    shown = shown
        && waitFor(
                [&] {
                    auto *view = app.find(list.view);
                    auto *notice = app.find(list.notice);
                    return locked ? notice && notice->isVisible() && !(view && view->isVisible())
                                  : view && view->isVisible() && countOf(view) == rows;
                },
                600000);
    const double shownMs = clock.nsecsElapsed() / 1e6;
    waitFor([&] { return clock.elapsed() > shownMs + 500; });
    gaps.stop();
    if (locked)
        QSqlQuery(holder).exec(QStringLiteral("ROLLBACK"));
    if (!shown) {
        err << "the " << list.kind << " page did not show "
            << (locked ? "that the file is locked" : "its rows") << "\n";
        return 1;
    }
    out << gaps.longestMs() << " " << gaps.longestSinceMarkMs() << " " << shownMs << "\n";
    return 0;
}

int machinesChild(int machines, QTextStream &out, QTextStream &err)
{
    Window app;
    if (!app.start(err))
        return 1;
    QQuickWindow *window = app.window();
    const Window::Opening selection = app.measure(
        [&] { window->setProperty("navigationIndex", window->property("indexRaylance")); },
        [&] {
            auto *list = app.find("machineListView");
            return list && list->isVisible() && countOf(list) == machines;
        });
    out << openingLine("machine selection page shown", selection);
    out.flush();
    if (selection.wallMs < 0)
        err << "the selection page did not show the machines\n";

    // The box shows while the default machine is switched on; the newest machine is the default.
    const QByteArray chooseLast = QStringLiteral("var s = dataManager.settingsData(); s.defaultMachine = %1;"
                                                 " s.enableDefaultMachine = true")
                                      .arg(machines - 1)
                                      .toLatin1();
    if (!app.evaluate(chooseLast.constData(), err))
        return 1;
    window->setProperty("navigationIndex", window->property("indexSettings"));
    QQuickItem *box = nullptr;
    waitFor([&] { return (box = app.find("comboBoxDefaultMachine")) != nullptr && box->isVisible(); },
            600000);
    QObject *popup = box ? qvariant_cast<QObject *>(box->property("popup")) : nullptr;
    if (!popup || !app.rest(err)) {
        err << "the settings page shows no default-machine box\n";
        return 1;
    }
    const Window::Opening list = app.measure(
        [&] { QMetaObject::invokeMethod(popup, "open"); },
        [&] {
            auto *rows = qvariant_cast<QQuickItem *>(popup->property("contentItem"));
            return popup->property("visible").toBool() && rows && countOf(rows) == machines;
        });
    out << openingLine("default-machine list open", list);
    return selection.wallMs < 0 || list.wallMs < 0 ? 1 : 0;
}

int child(const QStringList &args)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString kind = argument(args, "--child");
    const int rows = std::max(0, argument(args, "--rows").toInt());
    if (kind == QLatin1String("favorites"))
        return favoritesChild(rows, option(args, "--runs", 5), out, err);
    if (kind == QLatin1String("machines"))
        return machinesChild(rows, out, err);
    for (const ListPage &list : kListPages)
        if (kind == QLatin1String("list-gap") && argument(args, "--list") == QLatin1String(list.kind))
            return listGapChild(list, rows, args.contains(QLatin1String("--locked")), out, err);
    err << "unknown child " << kind << "\n";
    return 1;
}

// Runs this program as a child over `dataHome` and passes its lines on.
bool runChild(const QStringList &childArgs, const QString &dataHome, const QString &home, QTextStream &out)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), childArgs);
    if (!process.waitForFinished(-1)) {
        out << "the child " << childArgs.join(QLatin1Char(' ')) << " did not finish\n";
        return false;
    }
    out << process.readAllStandardOutput();
    out.flush();
    return process.exitCode() == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--child") == 0) {
            QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
            qputenv("QT_QUICK_CONTROLS_STYLE", "material");
            qputenv("QT_LOGGING_RULES", "qml.debug=false;default.debug=false");
            QGuiApplication app(argc, argv);
            QCoreApplication::setApplicationName(QStringLiteral("tarnwick"));
            return child(app.arguments());
        }
    }

    QTemporaryDir home;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarnwick"));
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    const int favorites = option(args, "--favorites", 100000);
    const int machines = option(args, "--machines", 10000);
    const int runs = option(args, "--runs", 5);
    const int lockedRuns = option(args, "--locked-runs", 3);

    const QString emptyHome = home.path() + QStringLiteral("/empty");
    const QString favoritesHome = home.path() + QStringLiteral("/favorites");
    const QString machinesHome = home.path() + QStringLiteral("/machines");
    const QString favoritesGapHome = home.path() + QStringLiteral("/favorites-gap");
    const QString machinesGapHome = home.path() + QStringLiteral("/machines-gap");
    constexpr int kGapRows = 1000;
    if (!seed(emptyHome, 0, 0, out) || !seed(favoritesHome, favorites, 0, out)
        || !seed(machinesHome, 0, machines, out) || !seed(favoritesGapHome, kGapRows, 0, out)
        || !seed(machinesGapHome, 0, kGapRows, out))
        return 1;
    qputenv("XDG_DATA_HOME", favoritesHome.toLocal8Bit());
    out << "Database of " << favorites << " favorites: " << QFileInfo(DataBase::dataBasePath()).size() / 1024
        << " KiB\n";

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    const QString probe = QCoreApplication::applicationDirPath() + QStringLiteral("/startup_probe_app");
    QProcessEnvironment emptyEnv = env;
    emptyEnv.insert(QStringLiteral("XDG_DATA_HOME"), emptyHome);
    QProcessEnvironment favoritesEnv = env;
    favoritesEnv.insert(QStringLiteral("XDG_DATA_HOME"), favoritesHome);

    // One unmeasured start fills the QML and shader caches.
    Times warmUp;
    firstFrame(probe, emptyEnv, &warmUp);
    if (warmUp.wall.first() < 0) {
        out << "the probe showed no frame (is there a display?)\n";
        return 1;
    }
    Times emptyFrames, favoriteFrames;
    for (int i = 0; i < runs; ++i) {
        firstFrame(probe, emptyEnv, &emptyFrames);
        firstFrame(probe, favoritesEnv, &favoriteFrames);
    }
    out << "First frame, median of " << runs << " starts\n";
    out << frameLine("empty database", emptyFrames);
    out << frameLine(qPrintable(QStringLiteral("%1 favorites").arg(favorites)), favoriteFrames);

    QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
    holder.setDatabaseName(DataBase::dataBasePath());
    QSqlQuery lock(holder.open() ? holder : QSqlDatabase());
    if (!lock.exec(QStringLiteral("BEGIN EXCLUSIVE"))) {
        out << "cannot lock the database\n";
        return 1;
    }
    Times lockedFrames;
    for (int i = 0; i < lockedRuns; ++i)
        firstFrame(probe, favoritesEnv, &lockedFrames);
    lock.exec(QStringLiteral("ROLLBACK"));
    out << frameLine(qPrintable(QStringLiteral("%1 favorites, locked").arg(favorites)), lockedFrames);
    out.flush();

    // The probe's warm-up filled the caches for the home page only: one unmeasured child over
    // each list fills them for the lists' own pages, as any earlier run of the application has.
    // Measured cold, a list's first showing also counted the compilation of its types and of its
    // shaders (more than a hundred milliseconds and over ten MiB here).
    QString unused;
    QTextStream discard(&unused);
    runChild({QStringLiteral("--child"), QStringLiteral("favorites"), QStringLiteral("--rows"),
              QString::number(favorites), QStringLiteral("--runs"), QStringLiteral("1")},
             favoritesHome, home.path(), discard);
    runChild({QStringLiteral("--child"), QStringLiteral("machines"), QStringLiteral("--rows"),
              QString::number(machines)},
             machinesHome, home.path(), discard);

    // Each list over its rows and, for comparison, over an empty database.
    bool ok = true;
    for (const int rows : {favorites, 0}) {
        out << "Favorites page over " << rows << " favorites\n";
        out.flush();
        ok = runChild({QStringLiteral("--child"), QStringLiteral("favorites"), QStringLiteral("--rows"),
                       QString::number(rows), QStringLiteral("--runs"), QString::number(runs)},
                      rows > 0 ? favoritesHome : emptyHome, home.path(), out)
            && ok;
    }
    for (const int rows : {machines, 0}) {
        out << "Machine lists over " << rows << " machines\n";
        out.flush();
        ok = runChild({QStringLiteral("--child"), QStringLiteral("machines"), QStringLiteral("--rows"),
                       QString::number(rows)},
                      rows > 0 ? machinesHome : emptyHome, home.path(), out)
            && ok;
    }

    // Each list chosen first in the run, in a fresh process: the favorites without and with a
    // lock, and the machines without, each over as many rows.
    out << "List page chosen first in the run over " << kGapRows
        << " rows whose keys were read at the start, " << lockedRuns << " runs\n";
    out.flush();
    const struct
    {
        const char *list;
        const QString &dataHome;
        bool locked;
        const char *what;
    } gapCases[] = {
        {"favorites", favoritesGapHome, false, "favorites, not locked:"},
        {"favorites", favoritesGapHome, true, "favorites, locked by another program:"},
        {"machines", machinesGapHome, false, "machines, not locked:"},
    };
    for (const auto &gapCase : gapCases) {
        QVector<double> gaps, fromTap, shown;
        for (int run = 0; run < lockedRuns; ++run) {
            QString figures;
            QTextStream into(&figures);
            QStringList childArgs {QStringLiteral("--child"), QStringLiteral("list-gap"),
                                   QStringLiteral("--list"),  QLatin1String(gapCase.list),
                                   QStringLiteral("--rows"),  QString::number(kGapRows)};
            if (gapCase.locked)
                childArgs << QStringLiteral("--locked");
            const QStringList values = runChild(childArgs, gapCase.dataHome, home.path(), into)
                ? figures.simplified().split(QLatin1Char(' '))
                : QStringList();
            if (values.size() != 3) {
                ok = false;
                break;
            }
            gaps << values.at(0).toDouble();
            fromTap << values.at(1).toDouble();
            shown << values.at(2).toDouble();
        }
        if (gaps.isEmpty())
            continue;
        out << QStringLiteral("  %1 longest frame gap %2 ms (longest of the runs %3 ms), from the tap %4 ms,"
                              " shown after %5 ms\n")
                   .arg(QLatin1String(gapCase.what), -38)
                   .arg(median(gaps), 8, 'f', 1)
                   .arg(*std::max_element(gaps.cbegin(), gaps.cend()), 8, 'f', 1)
                   .arg(median(fromTap), 8, 'f', 1)
                   .arg(median(shown), 8, 'f', 1);
        out.flush();
    }
    return ok ? 0 : 1;
}
