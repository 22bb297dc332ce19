// Page-push benchmark: how long a page takes from the tap (the push request: the activation of its
// loader, or the host's own push function for the pages the hosts push; for a destination, its
// choice in the open drawer) to the first frame that shows it, in the real main window with the
// real core objects. Each row first walks the road of pages a user passes to get there, so that
// what the shown page makes ahead of its taps is there as in real use; then, `runs` times, it
// waits until the page is made ahead (where its host makes it ahead), writes the values as the
// tap does, taps, and goes back. One push before is not measured (the first use of its types). Prints the median per page, the part
// of it spent before the window could draw, how many pushes found the page made ahead, and the
// resident set before the last tap.
//
//   page_push_benchmark [--runs N] [--page NAME]    (N >= 1, default 11; needs a display)
//
// A new page is one row of kPages: its destination row, the objectName of its loader on that
// destination's host, the road to it, the values written before each tap and the tap itself,
// all as scripts run in the host's context.
#include "applicationui.h"
#include "framewatch.h"
#include "median.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMetaObject>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QVector>
#include <algorithm>
#include <atomic>
#include <functional>

namespace {

struct PageCase
{
    const char *name; // shown in the results
    int destination; // row of the main window's navigation model
    const char *loader; // objectName of the page's loader on the host; none: the destination itself
    const char *road; // script in the host's context, run once: the pages shown before the page
    const char *setup; // script in the host's context, run before each tap: the values written
    const char *tap; // script in the host's context: the push request (empty: activate the loader)
};

// Roads shared by several rows: the pages a user passes to get to the page measured.
#define LASER_TOOLS "toolLaser.setControlIndex(1); navPane.pushLaserToolSelectionPage();"
#define LASER_MEASUREMENTS(TOOL)                                                                   \
    LASER_TOOLS " toolLaser.setName(myApp.getToolName(" TOOL ")); toolLaser.setNr(" TOOL ");"        \
                " toolLaser.setMeasurementNr(0); loaderLaserMeasurementSelectionPage.active = true;"
#define LASER_TOOL(TOOL, MEASUREMENT)                                                              \
    "toolLaser.setControlIndex(1); toolLaser.setName(myApp.getToolName(" TOOL "));"                \
    " toolLaser.setNr(" TOOL "); toolLaser.setMeasurementNr(" MEASUREMENT ");"
#define TOUCH_TASKS "workpieceMeasurement.setControlIndex(2); navPane.pushTouchProbeViews();"
#define TOUCH_TASK(NR, NAME)                                                                       \
    "workpieceMeasurement.setControlIndex(2); workpieceMeasurement.setNr(" NR ");"                 \
    " workpieceMeasurement.setName(\"" NAME "\");"
#define Z_TOOLS "toolZProbe.setControlIndex(2); navPane.pushZProbeProductSelectionPage();"
#define Z_MEASUREMENTS(PUSH_TOOLS, LOADER)                                                         \
    Z_TOOLS " " PUSH_TOOLS " toolZProbe.setName(myApp.getToolName(20100)); toolZProbe.setNr(20100);" \
            " toolZProbe.setMeasurementNr(0); " LOADER ".active = true;"
#define Z_TOOL(MEASUREMENT)                                                                        \
    "toolZProbe.setControlIndex(2); toolZProbe.setName(myApp.getToolName(20100));"                 \
    " toolZProbe.setNr(20100); toolZProbe.setMeasurementNr(" MEASUREMENT ");"
#define END_MILL_VALUES(TOOL)                                                                      \
    " " TOOL ".setRadius(5); " TOOL ".setCornerRadius(0.5); " TOOL ".setHCode(3); " TOOL ".setDCode(3);"

// The pages measured: every page a user pushes or chooses in the drawer. Destinations: 1 Raylance,
// 2 touch probes, 3 tool-setting probes, 4 favorites, 5 machines, 6 settings, 7 contact, 8 help,
// 9 about.
const PageCase kPages[] = {
    // laser
    {"LaserToolSelectionPage (control choice)", 1, "loaderLaserToolSelectionPage", "",
     "toolLaser.setControlIndex(1)", "navPane.pushLaserToolSelectionPage()"},
    {"LaserMeasurementSelectionPage (end mill)", 1, "loaderLaserMeasurementSelectionPage", LASER_TOOLS,
     LASER_TOOL("20100", "0"), ""},
    {"LaserInputReferenceToolPage (type 0)", 1, "loaderLaserInputReferenceToolPage", LASER_TOOLS,
     LASER_TOOL("40100", "0"), ""},
    {"LaserInputInitialMeasurementPage (end mill)", 1, "loaderLaserInputInitialMeasurementPage",
     LASER_MEASUREMENTS("20100"), LASER_TOOL("20100", "13"), ""},
    {"LaserInputWearMeasurementPage (end mill)", 1, "loaderLaserInputWearMeasurementPage",
     LASER_MEASUREMENTS("20100"), LASER_TOOL("20100", "23"), ""},
    {"LaserInputBreakageDetectionPage (end mill)", 1, "loaderLaserInputBreakageDetectionPage",
     LASER_MEASUREMENTS("20100"), LASER_TOOL("20100", "0"), ""},
    {"LaserInputOtherPage (drill wear)", 1, "loaderLaserInputOtherPage", LASER_MEASUREMENTS("10100"),
     LASER_TOOL("10100", "20"), ""},
    {"LaserCyclePage (end mill L+R, Fanuc)", 1, "loaderLaserCyclePage",
     LASER_MEASUREMENTS("20100") " toolLaser.setMeasurementNr(13);"
                                " loaderLaserInputInitialMeasurementPage.active = true",
     LASER_TOOL("20100", "13") END_MILL_VALUES("toolLaser") " toolLaser.setNumberCuttingEdges(0)", ""},
    {"CycleCallPage (laser)", 1, "loaderLaserCycleCallPage",
     LASER_MEASUREMENTS("20100") " toolLaser.setMeasurementNr(13);" END_MILL_VALUES("toolLaser")
                                " loaderLaserCyclePage.active = true",
     "", "loaderLaserCyclePage.item.showFullScreen()"},
    // touch probe
    {"TouchProbeViews (control choice, tasks)", 2, "loaderTouchProbeViews", "",
     "workpieceMeasurement.setControlIndex(2)", "navPane.pushTouchProbeViews()"},
    {"TouchProbeMeasurementSelectionPage (inside diameter)", 2, "loaderTouchProbeMeasurementSelectionPage",
     TOUCH_TASKS, TOUCH_TASK("50400", "Inside diameter"), ""},
    {"TouchProbeInputCalibrationPage (X/Y)", 2, "loaderTouchProbeInputCalibrationPage", TOUCH_TASKS,
     TOUCH_TASK("51200", "Calibration X/Y"), ""},
    {"TouchProbeInputAuxilaryFunctionsPage (protected move)", 2, "loaderTouchProbeInputAuxilaryFunctionsPage",
     TOUCH_TASKS, TOUCH_TASK("51400", "Protected move"), ""},
    {"TouchProbeInputReferencingPage (inside diameter)", 2, "loaderTouchProbeInputReferencingPage",
     TOUCH_TASKS " " TOUCH_TASK("50400", "Inside diameter") " loaderTouchProbeMeasurementSelectionPage.active = true",
     TOUCH_TASK("50400", "Inside diameter"), ""},
    {"TouchProbeInputMeasuringPage (inside width with obstacle)", 2, "loaderTouchProbeInputMeasuringPage",
     TOUCH_TASKS " " TOUCH_TASK("51000", "Inside width with obstacle")
                 " loaderTouchProbeMeasurementSelectionPage.active = true",
     TOUCH_TASK("51000", "Inside width with obstacle"), ""},
    {"TouchProbeCyclePage (inside diameter, Fanuc)", 2, "loaderTouchProbeCyclePage",
     TOUCH_TASKS " " TOUCH_TASK("50400", "Inside diameter")
                 " loaderTouchProbeMeasurementSelectionPage.active = true;"
                 " loaderTouchProbeInputMeasuringPage.active = true",
     TOUCH_TASK("50400", "Inside diameter") " workpieceMeasurement.setWpWidth(50)", ""},
    {"CycleCallPage (touch probe)", 2, "loaderTouchProbeCycleCallPage",
     TOUCH_TASKS " " TOUCH_TASK("50400", "Inside diameter") " workpieceMeasurement.setWpWidth(50);"
                 " loaderTouchProbeCyclePage.active = true",
     "", "loaderTouchProbeCyclePage.item.showFullScreen()"},
    // tool-setting probes
    {"ZProbeProductSelectionPage (control choice)", 3, "loaderZProbeProductSelectionPage", "",
     "toolZProbe.setControlIndex(2)", "navPane.pushZProbeProductSelectionPage()"},
    {"ZProbeToolSelectionPage (tool choice, 1D)", 3, "loaderZProbeToolSelectionPage", Z_TOOLS, "",
     "navPane.pushZProbeToolSelectionPage()"},
    {"ZProbeToolSelectionPage (tool choice, 3D)", 3, "loaderZProbeToolSelectionPage", Z_TOOLS, "",
     "navPane.pushZProbe3DToolSelectionPage()"},
    {"ZProbeMeasurementSelectionPage (end mill)", 3, "loaderZProbeMeasurementSelectionPage",
     Z_TOOLS " navPane.pushZProbeToolSelectionPage()", Z_TOOL("0"), ""},
    {"ZProbe3DMeasurementSelectionPage (end mill)", 3, "loaderZProbe3DMeasurementSelectionPage",
     Z_TOOLS " navPane.pushZProbe3DToolSelectionPage()", Z_TOOL("0"), ""},
    {"ZProbeInputPage (end mill L+R)", 3, "loaderZProbeInputPage",
     Z_MEASUREMENTS("navPane.pushZProbeToolSelectionPage();", "loaderZProbeMeasurementSelectionPage"),
     Z_TOOL("13"), ""},
    {"ZProbe3DInputPage (end mill wear L+R)", 3, "loaderZProbe3DInputPage",
     Z_MEASUREMENTS("navPane.pushZProbe3DToolSelectionPage();", "loaderZProbe3DMeasurementSelectionPage"),
     Z_TOOL("23"), ""},
    {"ZProbeCyclePage (end mill L+R, Fanuc)", 3, "loaderZProbeCyclePage",
     Z_MEASUREMENTS("navPane.pushZProbeToolSelectionPage();", "loaderZProbeMeasurementSelectionPage")
         " toolZProbe.setMeasurementNr(13); loaderZProbeInputPage.active = true",
     Z_TOOL("13") END_MILL_VALUES("toolZProbe"), ""},
    {"ZProbe3DCyclePage (end mill L+R, Fanuc)", 3, "loaderZProbe3DCyclePage",
     Z_MEASUREMENTS("navPane.pushZProbe3DToolSelectionPage();", "loaderZProbe3DMeasurementSelectionPage")
         " toolZProbe.setMeasurementNr(13); loaderZProbe3DInputPage.active = true",
     Z_TOOL("13") END_MILL_VALUES("toolZProbe"), ""},
    {"CycleCallPage (tool-setting probe)", 3, "loaderZProbeCycleCallPage",
     Z_MEASUREMENTS("navPane.pushZProbeToolSelectionPage();", "loaderZProbeMeasurementSelectionPage")
         " " Z_TOOL("13") END_MILL_VALUES("toolZProbe") " loaderZProbeCyclePage.active = true",
     "", "loaderZProbeCyclePage.item.showFullScreen()"},
    // the lists, the settings and the information pages: a row without a loader is the destination
    // itself, chosen from the home page
    {"Favorites (list)", 4, nullptr, "", "", ""},
    {"Machines (list)", 5, nullptr, "", "", ""},
    {"MachineInputPage (new machine)", 5, "loaderMachineInputPage", "", "", ""},
    {"SettingsPage", 6, nullptr, "", "", ""},
    {"ContactPage", 7, nullptr, "", "", ""},
    {"HelpPage", 8, nullptr, "", "", ""},
    {"AboutPage", 9, nullptr, "", "", ""},
    {"TermsOfUsePage", 9, "loaderTermsOfUsePage", "", "", "navPaneAbout.pushTermsOfUsePage()"},
    {"PrivacyPage", 9, "loaderPrivacyPage", "", "", "navPaneAbout.pushPrivacyPage()"},
};

const char *kAcceptedSettings = R"({
    "absoluteDimension": false, "defaultControl": -1, "defaultMachine": -1, "defaultMachineType": -1,
    "disclaimerAccept": true, "enableDefaultControl": false, "enableDefaultMachine": false,
    "indexOfMeasurement": 0, "language": 0, "minimumConfidence": 0.5, "relativeDimension": false,
    "showInferenceTime": false
}
)";

// Resident set of this process (VmRSS) and its peak (VmHWM), in MB; 0 without /proc.
double statusMb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}
double residentMb() { return statusMb("VmRSS:"); }
double peakResidentMb() { return statusMb("VmHWM:"); }

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/cache")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    qputenv("QT_QUICK_CONTROLS_STYLE", "material");
    // The pages' log lines would only slow the pushes down.
    qputenv("QT_LOGGING_RULES", "qml.debug=false;default.debug=false");

    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarnwick"));
    QTextStream out(stdout);
    QTextStream err(stderr);

    int runs = 11;
    QString only;
    const QStringList args = app.arguments();
    const int runsAt = args.indexOf(QStringLiteral("--runs"));
    if (runsAt > 0 && runsAt + 1 < args.size())
        runs = std::max(1, args.at(runsAt + 1).toInt());
    const int pageAt = args.indexOf(QStringLiteral("--page"));
    if (pageAt > 0 && pageAt + 1 < args.size())
        only = args.at(pageAt + 1);

    const QString dataDir = home.path() + QStringLiteral("/data/tarnwick");
    QDir().mkpath(dataDir);
    QFile settings(dataDir + QStringLiteral("/tarnwickSettingsData.json"));
    if (!settings.open(QIODevice::WriteOnly) || settings.write(kAcceptedSettings) < 0) {
        err << "cannot write the settings file in " << dataDir << "\n";
        return 1;
    }
    settings.close();

    ApplicationUI appui;
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("myApp"), &appui);
    appui.addContextProperty(engine.rootContext());
    engine.load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return 1;
    FrameWatch watch(window);
    if (!waitFor([&] { return window->property("initDone").toBool() && watch.frames() > 0; })) {
        err << "the window showed no first page (is there a display?)\n";
        return 1;
    }

    out << "Page push, from the tap (the push request) to the first frame showing the page, with\n"
        << "the pages before it shown as a user passes them; median of " << runs << " runs (ms; target\n"
        << "one frame, 16.7 ms); made in: until the window can draw; ahead: pushes that found the page\n"
        << "made ahead; RSS: resident set before the last tap (MB); first: the destination's first\n"
        << "choice in this run, to frame (ms), the one that makes a kept page\n";
    out << QStringLiteral("  %1 %2 %3 %4 %5 %6\n")
               .arg(QStringLiteral("page"), -56)
               .arg(QStringLiteral("to frame"), 9)
               .arg(QStringLiteral("made in"), 8)
               .arg(QStringLiteral("ahead"), 6)
               .arg(QStringLiteral("RSS"), 5)
               .arg(QStringLiteral("first"), 6);

    // Runs `script` in the host's context (its ids: navPane and the loaders); false on error.
    auto run = [&](QQuickItem *host, const PageCase &page, const char *script) {
        if (!*script)
            return true;
        QQmlExpression expression(qmlContext(host), host, QString::fromLatin1(script));
        expression.evaluate();
        if (expression.hasError()) {
            err << page.name << ": " << expression.error().toString() << "\n";
            return false;
        }
        return true;
    };

    auto report = [&](const PageCase &page, const QVector<double> &toFrame, const QVector<double> &made,
                      const QString &ahead, double rssMb, double firstMs = -1) {
        out << QStringLiteral("  %1 %2 %3 %4 %5 %6\n")
                   .arg(QString::fromLatin1(page.name), -56)
                   .arg(median(toFrame), 9, 'f', 1)
                   .arg(median(made), 8, 'f', 1)
                   .arg(ahead, 6)
                   .arg(rssMb, 5, 'f', 0)
                   .arg(firstMs < 0 ? QStringLiteral("-") : QString::number(firstMs, 'f', 1), 6);
        out.flush();
    };

    // A destination chosen in the drawer, opened on the home page: from the choice to the first
    // frame that shows its page; then back home. The first choice is reported apart (a kept
    // destination makes its page then, or takes the one the drawer made ahead).
    auto measureDestination = [&](const PageCase &page) {
        QObject *destinations = window->findChild<QObject *>(QStringLiteral("destinations"));
        QQuickItem *loader = nullptr;
        QMetaObject::invokeMethod(destinations, "itemAt", Q_RETURN_ARG(QQuickItem *, loader),
                                  Q_ARG(int, page.destination));
        QVector<double> toFrame, made;
        int ahead = 0;
        double rssMb = 0;
        double firstMs = -1;
        for (int run_ = -1; run_ < runs; ++run_) {
            window->setProperty("navigationIndex", 0);
            QMetaObject::invokeMethod(window, "openNavigationBar");
            if (!waitQuiet(watch)) {
                err << page.name << ": the window never rests\n";
                return false;
            }
            // what the open drawer makes ahead is made in idle time, as while the user reads it
            waitFor([&] { return loader && loader->property("madeAhead").toBool(); }, 1000);
            const bool wasAhead = loader && loader->property("madeAhead").toBool();
            rssMb = residentMb();
            watch.start();
            window->setProperty("navigationIndex", page.destination);
            const qint64 madeNs = watch.elapsedNs();
            QMetaObject::invokeMethod(window, "closeNavigationBar");
            if (!waitFor([&] { return watch.firstFrameNs() >= 0; })) {
                err << page.name << ": no frame after the choice\n";
                return false;
            }
            QObject *pane = window->findChild<QObject *>(QStringLiteral("rootPane"));
            QObject *shown = pane ? qvariant_cast<QObject *>(pane->property("currentItem")) : nullptr;
            if (!shown || shown->property("myIndex").toInt() != page.destination) {
                err << page.name << ": the destination was not shown\n";
                return false;
            }
            if (run_ >= 0) {
                toFrame << watch.firstFrameNs() / 1e6;
                made << madeNs / 1e6;
                ahead += wasAhead ? 1 : 0;
            } else {
                firstMs = watch.firstFrameNs() / 1e6;
            }
        }
        window->setProperty("navigationIndex", 0);
        // the pages made afresh at each visit are made ahead at every choice; a kept page only
        // before its first (that one is the first column)
        const bool fresh = loader && loader->property("pageActivationPolicy").toInt() == 2;
        report(page, toFrame, made, fresh ? QStringLiteral("%1/%2").arg(ahead).arg(runs) : QStringLiteral("-"), rssMb,
               firstMs);
        return waitQuiet(watch);
    };

    for (const PageCase &page : kPages) {
        if (!only.isEmpty() && !QString::fromLatin1(page.name).contains(only))
            continue;
        if (!page.loader) {
            if (!measureDestination(page))
                return 1;
            continue;
        }
        window->setProperty("navigationIndex", page.destination);
        QObject *destinations = window->findChild<QObject *>(QStringLiteral("destinations"));
        QQuickItem *host = nullptr;
        waitFor([&] {
            QQuickItem *destination = nullptr;
            QMetaObject::invokeMethod(destinations, "itemAt", Q_RETURN_ARG(QQuickItem *, destination),
                                      Q_ARG(int, page.destination));
            host = destination ? qvariant_cast<QQuickItem *>(destination->property("item")) : nullptr;
            return host != nullptr;
        });
        QObject *loader = host ? host->findChild<QObject *>(QLatin1String(page.loader)) : nullptr;
        if (!loader) {
            err << page.name << ": no loader " << page.loader << "\n";
            return 1;
        }
        const int firstDepth = host->property("depth").toInt();
        if (!run(host, page, page.road) || !waitQuiet(watch))
            return 1;
        const int baseDepth = host->property("depth").toInt();
        // A page loader that makes its page ahead says when it is made; a plain Loader never does.
        const bool makesAhead = loader->property("madeAhead").isValid();
        const QString tap = *page.tap ? QString::fromLatin1(page.tap) : QStringLiteral("%1.active = true")
                                                                                 .arg(QLatin1String(page.loader));
        QVector<double> toFrame, made;
        int ahead = 0;
        double rssMb = 0;
        for (int run_ = -1; run_ < runs; ++run_) {
            if (makesAhead)
                waitFor([&] { return loader->property("madeAhead").toBool(); }, 5000);
            if (!run(host, page, page.setup))
                return 1;
            if (!waitQuiet(watch)) {
                err << page.name << ": the window never rests\n";
                return 1;
            }
            const bool wasAhead = makesAhead && loader->property("madeAhead").toBool();
            rssMb = residentMb();
            QQmlExpression push(qmlContext(host), host, tap);
            watch.start();
            push.evaluate();
            const qint64 madeNs = watch.elapsedNs();
            if (push.hasError()) {
                err << page.name << ": " << push.error().toString() << "\n";
                return 1;
            }
            if (!waitFor([&] { return watch.firstFrameNs() >= 0; })) {
                err << page.name << ": no frame after the push\n";
                return 1;
            }
            if (host->property("depth").toInt() != baseDepth + 1) {
                err << page.name << ": the page was not pushed\n";
                return 1;
            }
            if (run_ >= 0) {
                toFrame << watch.firstFrameNs() / 1e6;
                made << madeNs / 1e6;
                ahead += wasAhead ? 1 : 0;
            }
            QMetaObject::invokeMethod(host, "goBack");
            waitFor([&] {
                return host->property("depth").toInt() == baseDepth && !loader->property("active").toBool();
            });
        }
        while (host->property("depth").toInt() > firstDepth)
            QMetaObject::invokeMethod(host, "goBack");
        report(page, toFrame, made, makesAhead ? QStringLiteral("%1/%2").arg(ahead).arg(runs) : QStringLiteral("-"),
               rssMb);
    }
    out << QStringLiteral("Peak resident set: %1 MB\n").arg(peakResidentMb(), 0, 'f', 0);
    return 0;
}
