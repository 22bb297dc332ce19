// Start-up benchmark: time from process start to the first frame (on the clock and as processor
// time, which a busy machine disturbs less), and the peak resident set of
// the process up to a second after that frame (when what the window makes after its first frame
// is made), for tarnwick (home page, the disclaimer already accepted) and for a bare Material
// window with one label, measured in the same run, alternately, each in a fresh process. Prints
// the medians side by side.
//
// With --floor two more probes run in the same alternation: the bare window with the QML modules
// of the application's first page imported and its C++ types registered (what the engine costs the
// application before any page of its own), and the same with the application's C++ start-up
// (settings file, database, models, translation). The steps between the rows tell where the
// application stands above the bare window.
//
//   startup_benchmark [--runs N] [--floor]     (N >= 10, default 11; needs a display)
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

    struct Probe
    {
        Probe(const QString &n = {}, const QString &p = {}, const QProcessEnvironment &e = {})
            : name(n), program(p), env(e)
        { }
        QString name;
        QString program;
        QProcessEnvironment env;
        QVector<double> times, cpu, peaks;
    };
    const QString dir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    QVector<Probe> probes {{QStringLiteral("tarnwick, home page"), dir + QStringLiteral("startup_probe_app"), env},
                           {QStringLiteral("bare Material window"), dir + QStringLiteral("startup_probe_bare"), env}};
    if (args.contains(QStringLiteral("--floor"))) {
        QProcessEnvironment core = env;
        core.insert(QStringLiteral("STARTUP_PROBE_CORE"), QStringLiteral("1"));
        probes << Probe {QStringLiteral("floor: + imports, types"), dir + QStringLiteral("startup_probe_floor"), env}
               << Probe {QStringLiteral("floor: + C++ start-up"), dir + QStringLiteral("startup_probe_floor"), core};
    }

    // Unmeasured starts fill the QML, Qt shader and Mesa shader caches that every later start of
    // either program reads, as on a user's machine after the first start; they stay a while after
    // their first frame so that the caches written in the background are complete.
    for (int i = 0; i < 2; ++i) {
        for (const Probe &probe : probes) {
            QProcessEnvironment warmEnv = probe.env;
            warmEnv.insert(QStringLiteral("STARTUP_PROBE_LINGER_MS"), QStringLiteral("1500"));
            if (runProbe(probe.program, warmEnv).frameMs < 0) {
                out << "a probe showed no frame (is there a display?)\n";
                return 1;
            }
        }
    }

    // Measured starts stay a second after their first frame: the peak resident set then holds
    // what the window makes right after it (drawer, bars, popups).
    for (Probe &probe : probes)
        probe.env.insert(QStringLiteral("STARTUP_PROBE_LINGER_MS"), QStringLiteral("1000"));
    for (int i = 0; i < runs; ++i) {
        for (Probe &probe : probes) {
            const Sample sample = runProbe(probe.program, probe.env);
            if (sample.frameMs < 0) {
                out << "a probe showed no frame in run " << i + 1 << "\n";
                return 1;
            }
            probe.times << sample.frameMs;
            probe.cpu << sample.cpuMs;
            probe.peaks << sample.peakMiB;
        }
    }

    const auto row = [&out](const QString &name, double value, int decimals,
                            const QString &note = QString()) {
        out << QStringLiteral("  %1 %2%3\n").arg(name, -30).arg(value, 8, 'f', decimals).arg(note);
    };
    // The rows of one figure: every probe, then the application's ratio to the bare window.
    const auto table = [&](QVector<double> Probe::*values, const QString &target) {
        for (const Probe &probe : probes)
            row(probe.name, median(probe.*values), 1);
        row(QStringLiteral("ratio"), median(probes[0].*values) / median(probes[1].*values), 2, target);
    };
    out << "Start-up to first frame, median of " << runs << " runs (ms)\n";
    table(&Probe::times, QStringLiteral("   (target 1.20 or less)"));
    out << "Processor time to the first frame (all threads), median of " << runs << " runs (ms)\n";
    table(&Probe::cpu, QString());
    out << "Peak resident set up to 1 s after the first frame, median of " << runs << " runs (MiB)\n";
    table(&Probe::peaks, QStringLiteral("   (target 1.15 or less)"));
    return 0;
}
