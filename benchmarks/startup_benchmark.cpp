// Start-up benchmark: time from process start to the first frame (on the clock and as processor
// time, which a busy machine disturbs less), and the peak resident set of
// the process up to a second after that frame (when what the window makes after its first frame
// is made), for tarnwick (home page, the disclaimer already accepted) and for a bare Material
// window with one label, measured in the same run, alternately, each in a fresh process. Prints
// the medians side by side.
//
//   startup_benchmark [--runs N]      (N >= 10, default 11; needs a display)
#include "median.h"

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

struct Sample
{
    double frameMs = -1; // from the start to the "frame" line; negative when there was none
    double peakMiB = 0; // from the "peak-rss" line
    double cpuMs = -1; // from the "cpu-ms" line
};

// Starts `program` and reads its "frame" and "peak-rss" lines.
Sample runProbe(const QString &program, const QProcessEnvironment &env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, QStringList());
    Sample sample;
    QByteArray output;
    while (sample.frameMs < 0 && process.waitForReadyRead(30000)) {
        output += process.readAll();
        if (output.contains("frame"))
            sample.frameMs = timer.nsecsElapsed() / 1e6;
    }
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
    }
    output += process.readAll();
    const auto number = [&output](const char *key) {
        const int at = output.indexOf(key);
        return at < 0 ? -1.0 : output.mid(at + qstrlen(key)).split('\n').value(0).trimmed().toDouble();
    };
    sample.peakMiB = number("peak-rss ") / 1024.0;
    sample.cpuMs = number("cpu-ms ");
    return sample;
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
        if (runProbe(appProbe, warmEnv).frameMs < 0 || runProbe(bareProbe, warmEnv).frameMs < 0) {
            out << "a probe showed no frame (is there a display?)\n";
            return 1;
        }
    }

    // Measured starts stay a second after their first frame: the peak resident set then holds
    // what the window makes right after it (drawer, bars, popups).
    env.insert(QStringLiteral("STARTUP_PROBE_LINGER_MS"), QStringLiteral("1000"));
    QVector<double> appTimes, bareTimes, appPeaks, barePeaks, appCpu, bareCpu;
    for (int i = 0; i < runs; ++i) {
        const Sample a = runProbe(appProbe, env);
        const Sample b = runProbe(bareProbe, env);
        if (a.frameMs < 0 || b.frameMs < 0) {
            out << "a probe showed no frame in run " << i + 1 << "\n";
            return 1;
        }
        appTimes << a.frameMs;
        bareTimes << b.frameMs;
        appPeaks << a.peakMiB;
        barePeaks << b.peakMiB;
        appCpu << a.cpuMs;
        bareCpu << b.cpuMs;
    }

    const double appMedian = median(appTimes);
    const double bareMedian = median(bareTimes);
    const double appPeak = median(appPeaks);
    const double barePeak = median(barePeaks);
    const auto row = [&out](const QString &name, double value, int decimals,
                            const QString &note = QString()) {
        out << QStringLiteral("  %1 %2%3\n").arg(name, -30).arg(value, 8, 'f', decimals).arg(note);
    };
    out << "Start-up to first frame, median of " << runs << " runs (ms)\n";
    row(QStringLiteral("tarnwick, home page"), appMedian, 1);
    row(QStringLiteral("bare Material window"), bareMedian, 1);
    row(QStringLiteral("ratio"), appMedian / bareMedian, 2, QStringLiteral("   (target 1.30 or less)"));
    out << "Processor time to the first frame (all threads), median of " << runs << " runs (ms)\n";
    row(QStringLiteral("tarnwick, home page"), median(appCpu), 1);
    row(QStringLiteral("bare Material window"), median(bareCpu), 1);
    row(QStringLiteral("ratio"), median(appCpu) / median(bareCpu), 2);
    out << "Peak resident set up to 1 s after the first frame, median of " << runs << " runs (MiB)\n";
    row(QStringLiteral("tarnwick, home page"), appPeak, 1);
    row(QStringLiteral("bare Material window"), barePeak, 1);
    row(QStringLiteral("ratio"), appPeak / barePeak, 2, QStringLiteral("   (target 1.25 or less)"));
    return 0;
}
