// Page-push benchmark: how long a workflow page takes from the activation of its loader on the
// product host (which makes the page, calls its init() and pushes it) to the first frame that
// shows it, in the real main window with the real core objects. Each page of the table is pushed
// once unmeasured (the first use of its types), then `runs` times measured, each time popped and
// left to rest in between. Prints the median per page, and the part of it spent making the page
// before the window could draw.
//
//   page_push_benchmark [--runs N] [--page NAME]    (N >= 1, default 11; needs a display)
//
// A new page is one row of kPages: its destination row, the objectName of its loader on that
// destination's host and a script, run in the host's context before each push, that puts into
// the value objects what the page reads at init().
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
    const char *loader; // objectName of the page's loader on the host
    const char *setup; // script in the host's context, run before each push
};

// The pages measured. Destinations: 1 Raylance, 2 touch probes, 3 tool-setting probes.
const PageCase kPages[] = {
    {"LaserCyclePage (end mill L+R, Fanuc)", 1, "loaderLaserCyclePage",
     "toolLaser.setControlIndex(1); toolLaser.setName(myApp.getToolName(20100)); toolLaser.setNr(20100);"
     " toolLaser.setMeasurementNr(13); toolLaser.setRadius(5); toolLaser.setCornerRadius(0.5);"
     " toolLaser.setNumberCuttingEdges(0); toolLaser.setHCode(3); toolLaser.setDCode(3)"},
    {"LaserInputInitialMeasurementPage (end mill)", 1, "loaderLaserInputInitialMeasurementPage",
     "toolLaser.setControlIndex(1); toolLaser.setName(myApp.getToolName(20100)); toolLaser.setNr(20100);"
     " toolLaser.setMeasurementNr(13)"},
    {"TouchProbeInputMeasuringPage (inside width with obstacle, Fanuc)", 2,
     "loaderTouchProbeInputMeasuringPage",
     "workpieceMeasurement.setControlIndex(2); workpieceMeasurement.setNr(51000);"
     " workpieceMeasurement.setName(\"Inside width with obstacle\")"},
    {"TouchProbeCyclePage (inside diameter, Fanuc)", 2, "loaderTouchProbeCyclePage",
     "workpieceMeasurement.setControlIndex(2); workpieceMeasurement.setNr(50400);"
     " workpieceMeasurement.setName(\"Inside diameter\"); workpieceMeasurement.setWpWidth(50)"},
    {"ZProbeCyclePage (end mill L+R, Fanuc)", 3, "loaderZProbeCyclePage",
     "toolZProbe.setControlIndex(2); toolZProbe.setName(myApp.getToolName(20100)); toolZProbe.setNr(20100);"
     " toolZProbe.setMeasurementNr(13); toolZProbe.setRadius(5); toolZProbe.setHCode(3); "
     "toolZProbe.setDCode(3)"},
    {"ZProbe3DCyclePage (end mill L+R, Fanuc)", 3, "loaderZProbe3DCyclePage",
     "toolZProbe.setControlIndex(2); toolZProbe.setName(myApp.getToolName(20100)); toolZProbe.setNr(20100);"
     " toolZProbe.setMeasurementNr(13); toolZProbe.setRadius(5); toolZProbe.setHCode(3); "
     "toolZProbe.setDCode(3)"},
    {"LaserMeasurementSelectionPage (end mill)", 1, "loaderLaserMeasurementSelectionPage",
     "toolLaser.setControlIndex(1); toolLaser.setName(myApp.getToolName(20100)); toolLaser.setNr(20100); toolLaser.setMeasurementNr(0)"},
    {"LaserInputWearMeasurementPage (end mill)", 1, "loaderLaserInputWearMeasurementPage",
     "toolLaser.setControlIndex(1); toolLaser.setName(myApp.getToolName(20100)); toolLaser.setNr(20100); toolLaser.setMeasurementNr(23)"},
    {"LaserInputOtherPage (drill wear)", 1, "loaderLaserInputOtherPage",
     "toolLaser.setControlIndex(1); toolLaser.setName(myApp.getToolName(10100)); toolLaser.setNr(10100); toolLaser.setMeasurementNr(20)"},
    {"LaserInputBreakageDetectionPage (end mill)", 1, "loaderLaserInputBreakageDetectionPage",
     "toolLaser.setControlIndex(1); toolLaser.setName(myApp.getToolName(20100)); toolLaser.setNr(20100); toolLaser.setMeasurementNr(31)"},
    {"LaserInputReferenceToolPage (type 0)", 1, "loaderLaserInputReferenceToolPage",
     "toolLaser.setControlIndex(1); toolLaser.setName(myApp.getToolName(40100)); toolLaser.setNr(40100); toolLaser.setMeasurementNr(0)"},
    {"TouchProbeMeasurementSelectionPage (inside diameter)", 2, "loaderTouchProbeMeasurementSelectionPage",
     "workpieceMeasurement.setControlIndex(2); workpieceMeasurement.setNr(50400); workpieceMeasurement.setName(\"Inside diameter\")"},
    {"TouchProbeInputReferencingPage (inside diameter)", 2, "loaderTouchProbeInputReferencingPage",
     "workpieceMeasurement.setControlIndex(2); workpieceMeasurement.setNr(50400); workpieceMeasurement.setName(\"Inside diameter\")"},
    {"TouchProbeInputCalibrationPage (X/Y)", 2, "loaderTouchProbeInputCalibrationPage",
     "workpieceMeasurement.setControlIndex(2); workpieceMeasurement.setNr(51200); workpieceMeasurement.setName(\"Calibration X/Y\")"},
    {"TouchProbeInputAuxilaryFunctionsPage (protected move)", 2, "loaderTouchProbeInputAuxilaryFunctionsPage",
     "workpieceMeasurement.setControlIndex(2); workpieceMeasurement.setNr(51400); workpieceMeasurement.setName(\"Protected move\")"},
    {"ZProbeMeasurementSelectionPage (end mill)", 3, "loaderZProbeMeasurementSelectionPage",
     "toolZProbe.setControlIndex(2); toolZProbe.setName(myApp.getToolName(20100)); toolZProbe.setNr(20100); toolZProbe.setMeasurementNr(0)"},
    {"ZProbe3DMeasurementSelectionPage (end mill)", 3, "loaderZProbe3DMeasurementSelectionPage",
     "toolZProbe.setControlIndex(2); toolZProbe.setName(myApp.getToolName(20100)); toolZProbe.setNr(20100); toolZProbe.setMeasurementNr(0)"},
    {"ZProbeInputPage (end mill L+R)", 3, "loaderZProbeInputPage",
     "toolZProbe.setControlIndex(2); toolZProbe.setName(myApp.getToolName(20100)); toolZProbe.setNr(20100); toolZProbe.setMeasurementNr(13)"},
    {"ZProbe3DInputPage (end mill wear L+R)", 3, "loaderZProbe3DInputPage",
     "toolZProbe.setControlIndex(2); toolZProbe.setName(myApp.getToolName(20100)); toolZProbe.setNr(20100); toolZProbe.setMeasurementNr(23)"},
};

const char *kAcceptedSettings = R"({
    "absoluteDimension": false, "defaultControl": -1, "defaultMachine": -1, "defaultMachineType": -1,
    "disclaimerAccept": true, "enableDefaultControl": false, "enableDefaultMachine": false,
    "indexOfMeasurement": 0, "language": 0, "minimumConfidence": 0.5, "relativeDimension": false,
    "showInferenceTime": false
}
)";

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

    out << "Page push, from the loader's activation to the first frame showing the page,\n"
        << "median of " << runs << " runs (ms; target one frame, 16.7 ms)\n";
    out << QStringLiteral("  %1 %2 %3\n")
               .arg(QStringLiteral("page"), -44)
               .arg(QStringLiteral("to frame"), 9)
               .arg(QStringLiteral("made in"), 9);

    for (const PageCase &page : kPages) {
        if (!only.isEmpty() && !QString::fromLatin1(page.name).contains(only))
            continue;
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
        const int baseDepth = host->property("depth").toInt();
        QVector<double> toFrame, made;
        for (int run = -1; run < runs; ++run) {
            QQmlExpression setup(qmlContext(host), host, QString::fromLatin1(page.setup));
            setup.evaluate();
            if (setup.hasError()) {
                err << page.name << ": " << setup.error().toString() << "\n";
                return 1;
            }
            if (!waitQuiet(watch)) {
                err << page.name << ": the window never rests\n";
                return 1;
            }
            watch.start();
            loader->setProperty("active", true);
            const qint64 madeNs = watch.elapsedNs();
            if (!waitFor([&] { return watch.firstFrameNs() >= 0; })) {
                err << page.name << ": no frame after the push\n";
                return 1;
            }
            if (host->property("depth").toInt() != baseDepth + 1) {
                err << page.name << ": the page was not pushed\n";
                return 1;
            }
            if (run >= 0) {
                toFrame << watch.firstFrameNs() / 1e6;
                made << madeNs / 1e6;
            }
            QMetaObject::invokeMethod(host, "goBack");
            waitFor([&] {
                return host->property("depth").toInt() == baseDepth && !loader->property("active").toBool();
            });
        }
        out << QStringLiteral("  %1 %2 %3\n")
                   .arg(QString::fromLatin1(page.name), -44)
                   .arg(median(toFrame), 9, 'f', 1)
                   .arg(median(made), 9, 'f', 1);
        out.flush();
    }
    return 0;
}
