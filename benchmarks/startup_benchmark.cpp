// Start-up benchmark: time from process start to the first frame, for tarnwick (home page, the
// disclaimer already accepted) and for a bare Material window with one label, measured in the same
// run, alternately, each in a fresh process. Prints the medians side by side.
//
//   startup_benchmark [--runs N]      (N >= 10, default 11; needs a display)
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVector>
#include <algorithm>

namespace {

const char *kAcceptedSettings = R"({
    "absoluteDimension": false,
    "defaultControl": -1,
    "defaultMachine": -1,
    "defaultMachineType": -1,
    "disclaimerAccept": true,
    "enableDefaultControl": false,
    "enableDefaultMachine": false,
    "indexOfMeasurement": 0,
    "language": -1,
    "minimumConfidence": 0.5,
    "relativeDimension": false,
    "showInferenceTime": false
}
)";

// Milliseconds from starting `program` to its "frame" line; negative when it failed.
double timeToFirstFrame(const QString &program, const QProcessEnvironment &env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, QStringList());
    double elapsed = -1;
    while (process.waitForReadyRead(30000)) {
        if (process.readAll().contains("frame")) {
            elapsed = timer.nsecsElapsed() / 1e6;
            break;
        }
    }
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
    }
    return elapsed;
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    int runs = 11;
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--runs"));
    if (at > 0 && at + 1 < args.size())
        runs = std::max(10, args.at(at + 1).toInt());

    QTemporaryDir home;
    const QString dataDir = home.path() + QStringLiteral("/data/tarnwick");
    QDir().mkpath(dataDir);
    QFile settings(dataDir + QStringLiteral("/tarnwickSettingsData.json"));
    if (!settings.open(QIODevice::WriteOnly) || settings.write(kAcceptedSettings) < 0) {
        out << "cannot write the settings file in " << dataDir << "\n";
        return 1;
    }
    settings.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));

    const QString dir = QCoreApplication::applicationDirPath();
    const QString appProbe = dir + QStringLiteral("/startup_probe_app");
    const QString bareProbe = dir + QStringLiteral("/startup_probe_bare");

    // Unmeasured starts fill the QML, Qt shader and Mesa shader caches that every later start of
    // either program reads, as on a user's machine after the first start; they stay a while after
    // their first frame so that the caches written in the background are complete.
    QProcessEnvironment warmEnv = env;
    warmEnv.insert(QStringLiteral("STARTUP_PROBE_LINGER_MS"), QStringLiteral("1500"));
    for (int i = 0; i < 2; ++i) {
        if (timeToFirstFrame(appProbe, warmEnv) < 0 || timeToFirstFrame(bareProbe, warmEnv) < 0) {
            out << "a probe showed no frame (is there a display?)\n";
            return 1;
        }
    }

    QVector<double> appTimes, bareTimes;
    for (int i = 0; i < runs; ++i) {
        const double a = timeToFirstFrame(appProbe, env);
        const double b = timeToFirstFrame(bareProbe, env);
        if (a < 0 || b < 0) {
            out << "a probe showed no frame in run " << i + 1 << "\n";
            return 1;
        }
        appTimes << a;
        bareTimes << b;
    }

    const double appMedian = median(appTimes);
    const double bareMedian = median(bareTimes);
    out << "Start-up to first frame, median of " << runs << " runs (ms)\n";
    out << QStringLiteral("  %1 %2\n").arg(QStringLiteral("tarnwick, home page"), -30).arg(appMedian, 8, 'f', 1);
    out << QStringLiteral("  %1 %2\n").arg(QStringLiteral("bare Material window"), -30).arg(bareMedian, 8, 'f', 1);
    out << QStringLiteral("  %1 %2   (target 1.50 or less)\n")
               .arg(QStringLiteral("ratio"), -30).arg(appMedian / bareMedian, 8, 'f', 2);
    return 0;
}
