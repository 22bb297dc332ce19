// The program's own entry point, run in a child process with its window: ended by the system it
// still quits normally and saves the settings; a damaged database, one of a newer version and a
// settings file that cannot be read or is read-only show their error in the window.
#include "datafolder.h"
#include "datamanager.h"
#include "settingsdata.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdio>

// Renames the program's own main while its source is compiled into this test. The test's main
// below can then call it as tarnwick_main in the child, and the #undef lets the test define its
// own main.
#define main tarnwick_main
#include "../../app/main.cpp"
#undef main

namespace {
// Set only in the environment that startChild gives its child. Both startWatching and main check
// it, so one binary runs as the program in the child and as the test runner in the parent.
const char kChildVariable[] = "TARNWICK_ENTRY_POINT_CHILD";

QString dataBaseFile()
{
    // The database path these tests expect the program to open, under the same dataRoot() that
    // init() clears.
    return dataRoot() + QStringLiteral("/data/tarnwickDataBase.db");
}

void tell(const QByteArray &line)
{
    // Each line is flushed at once because stdout to a pipe is buffered: without the flush,
    // "ready" could wait in the buffer until the child exits, and waitForLine in the parent would
    // time out.
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// In the child: once the window is there, changes one setting the way a page does and says
// "ready"; says "error <text>" when the window's error popup shows.
void watchTheWindow()
{
    // Parented to the application so it lives as long as the event loop. It polls every 20 ms
    // because the window only appears after the program's main has loaded its QML.
    auto *timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        // The lambda is built once, so this flag lasts across ticks: the setting is changed and
        // "ready" is told only on the first tick that finds an engine.
        static bool ready = false;
        QQuickWindow *window = nullptr;
        // Keeps the first top-level window that casts to QQuickWindow; any later ones are skipped.
        for (QWindow *candidate : QGuiApplication::topLevelWindows())
            if (!window)
                window = qobject_cast<QQuickWindow *>(candidate);
        QQmlEngine *engine = window ? qmlEngine(window) : nullptr;
        // Until a window with an engine exists there is nothing to inspect, and the timer simply
        // fires again.
        if (!engine)
            return;
        if (!ready) {
            auto *manager = qobject_cast<DataManager *>(
                engine->rootContext()->contextProperty(QStringLiteral("dataManager")).value<QObject *>());
            // Moving indexOfMeasurement from 0 to 1 gives the quit a change to save;
            // signalsEndTheProgramThroughItsQuit then looks for 1 in the written file.
            manager->settingsData()->setIndexOfMeasurement(1);
            ready = true;
            tell("ready");
        }
        // Both objects are looked up by objectName on every tick, and an error is told only while
        // the popup's opened property is true.
        QObject *popup = window->findChild<QObject *>(QStringLiteral("popupError"));
        QObject *label = window->findChild<QObject *>(QStringLiteral("errorLabel"));
        if (popup && label && popup->property("opened").toBool()) {
            // Newlines in the label become the two characters backslash and n, so a message of
            // several lines stays on one output line. That is why the expected messages in the
            // data rows hold "\\n".
            tell("error " + label->property("text").toString().toUtf8().replace('\n', "\\n"));
            // Stopping the timer after the first report means each run tells at most one error.
            timer->stop();
        }
    });
    timer->start(20);
}

void startWatching()
{
    // Q_COREAPP_STARTUP_FUNCTION runs this in every process once its core application is built,
    // the parent included, so only the child starts watching.
    if (qEnvironmentVariableIsSet(kChildVariable))
        watchTheWindow();
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(startWatching)

class TestEntryPoint : public QObject
{
    Q_OBJECT

private:
    // Starts the program; answers once it has said "ready".
    void startChild(QProcess &child)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
        // The offscreen platform and the software Quick backend let the child build its window
        // without a display or a GPU.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        child.setProcessEnvironment(env);
        // stdout carries the told lines that waitForLine reads, and stderr carries the log that
        // the tests read after the child exits.
        child.setProcessChannelMode(QProcess::SeparateChannels);
        // Starts this same test binary; the variable set above makes its main run the program's
        // main.
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForStarted());
        QVERIFY2(waitForLine(child, "ready"), child.readAllStandardError().constData());
    }

    // Waits up to a minute for a line of the child's output that starts with `start`.
    bool waitForLine(QProcess &child, const QByteArray &start, QByteArray *line = nullptr)
    {
        QElapsedTimer clock;
        clock.start();
        // The inner loop drains every complete line before waiting again, and lines that do not
        // match are dropped. For example, a log line before "ready" is read and discarded.
        while (clock.elapsed() < 60000) {
            while (child.canReadLine()) {
                const QByteArray next = child.readLine().trimmed();
                if (next.startsWith(start)) {
                    if (line)
                        *line = next;
                    return true;
                }
            }
            // Gives up as soon as the child has ended with no matching line left, instead of
            // waiting out the full minute.
            if (child.state() == QProcess::NotRunning)
                return false;
            // Waits at most one second, so the clock and the child's state are checked at least
            // once a second.
            child.waitForReadyRead(1000);
        }
        return false;
    }

    void endChild(QProcess &child, int signalNumber)
    {
        // The signal goes straight to the child's pid. The test then expects a normal exit, not
        // death by the signal.
        QVERIFY(::kill(pid_t(child.processId()), signalNumber) == 0);
        QVERIFY(child.waitForFinished(30000));
    }

private slots:
    // Each test starts without a data folder, so the settings and the database hold only what that
    // test writes.
    void init() { QDir(dataRoot()).removeRecursively(); }

    void signalsEndTheProgramThroughItsQuit_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void signalsEndTheProgramThroughItsQuit()
    {
        QFETCH(int, signalNumber);
        // The file starts with indexOfMeasurement 0 and the child sets it to 1, so finding 1 after
        // the signal shows that the quit saved.
        writeFile(settingsFile(), "{\"disclaimerAccept\": true, \"language\": 0, \"indexOfMeasurement\": 0}");
        QProcess child;
        startChild(child);
        endChild(child, signalNumber);
        const QByteArray log = child.readAllStandardError();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, log.constData());
        // The program must log the same signal number the test sent.
        QVERIFY2(log.contains("Quit on signal " + QByteArray::number(signalNumber)), log.constData());
        const QByteArray saved = readFile(settingsFile());
        QVERIFY2(saved.contains("\"indexOfMeasurement\": 1,"), saved.constData());
        QVERIFY(saved.contains("\"disclaimerAccept\": true,"));
    }

    // A database that the program only reads, damaged or of a newer version, is reported in the
    // window and left as it is.
    void dataBaseOnlyReadShowsAnError_data()
    {
        QTest::addColumn<bool>("newer");
        // The language index picks the message's translation: 0, 1 and 6 in the rows below.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("damaged, English") << false << 0 << "Error:\\nThe database is damaged";
        QTest::newRow("damaged, German") << false << 1 << "Fehler:\\nDie Datenbank ist beschädigt";
        QTest::newRow("damaged, Japanese") << false << 6 << "エラー:\\nデータベースが破損しています";
        QTest::newRow("newer, English")
            << true << 0
            << "Error:\\nThe database is from a newer version of the app. It is only read; nothing is "
               "saved in it";
        QTest::newRow("newer, German")
            << true << 1
            << "Fehler:\\nDie Datenbank stammt aus einer neueren Version der App. Sie wird nur gelesen, "
               "nicht beschrieben";
        QTest::newRow("newer, Japanese")
            << true << 6
            << "エラー:"
               "\\nこのデータベースは新しいバージョンのアプリのものです。読み取りのみで、保存はしません";
    }

    void dataBaseOnlyReadShowsAnError()
    {
        QFETCH(bool, newer);
        QFETCH(int, language);
        QFETCH(QString, message);
        writeFile(settingsFile(),
                  QStringLiteral("{\"disclaimerAccept\": true, \"language\": %1}").arg(language).toUtf8());
        if (newer) {
            QVERIFY(QDir().mkpath(QFileInfo(dataBaseFile()).absolutePath()));
            DataBase db;
            QVERIFY(db.connectToDataBase());
            // With no connection named, QSqlQuery uses the default connection that
            // connectToDataBase opened, and stamps a user_version the rows treat as newer.
            QVERIFY(QSqlQuery().exec(QStringLiteral("PRAGMA user_version = 9")));
            db.closeDataBase();
        } else {
            // The length of 54 is passed because the literal holds a NUL after the header; without
            // it, the QByteArray would end at that NUL.
            writeFile(dataBaseFile(),
                      QByteArray("SQLite format 3\0 and then nothing that SQLite can read", 54));
        }
        // Read before the start so that the byte-for-byte compare at the end shows the program
        // left the database as it found it.
        const QByteArray before = readFile(dataBaseFile());
        QProcess child;
        startChild(child);
        QByteArray line;
        QVERIFY2(waitForLine(child, "error ", &line), child.readAllStandardError().constData());
        // mid(6) drops the six bytes of "error " in front of the message.
        QCOMPARE(QString::fromUtf8(line.mid(6)), message);
        endChild(child, SIGTERM);
        QCOMPARE(readFile(dataBaseFile()), before);
    }

    // A settings file that cannot be read, or that its owner made read-only, is reported in the
    // window once, and the quit does not write over it.
    void settingsFileKeptAsItIsShowsAnError_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("message");
        QTest::newRow("folder in its place") << true
                                             << "Error:\\nThe settings file cannot be read. It is left as it "
                                                "is; changes to the settings are not saved";
        QTest::newRow("read-only file") << false
                                        << "Error:\\nThe settings file is read-only. It is left as it is; "
                                           "changes to the settings are not saved";
    }

    void settingsFileKeptAsItIsShowsAnError()
    {
        QFETCH(bool, folder);
        QFETCH(QString, message);
        const QByteArray content("{\"disclaimerAccept\": true, \"language\": 0, \"indexOfMeasurement\": 0}");
        if (folder) {
            // Making a folder inside turns the path at settingsFile() itself into a folder, which
            // cannot be read as a file.
            QVERIFY(QDir().mkpath(settingsFile() + QStringLiteral("/inside")));
        } else {
            writeFile(settingsFile(), content);
            // Gives read bits only, so no one has write permission on the file.
            QVERIFY(QFile::setPermissions(settingsFile(),
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        QProcess child;
        startChild(child);
        QByteArray line;
        QVERIFY2(waitForLine(child, "error ", &line), child.readAllStandardError().constData());
        QCOMPARE(QString::fromUtf8(line.mid(6)), message);
        endChild(child, SIGTERM);
        const QByteArray log = child.readAllStandardError();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, log.constData());
        if (folder) {
            QVERIFY(QFileInfo(settingsFile() + QStringLiteral("/inside")).isDir());
        } else {
            QCOMPARE(readFile(settingsFile()), content);
            // Owner, group and others; the bits for this user follow from them.
            const QFile::Permissions notForThisUser(0xf0ff);
            QCOMPARE(QFileInfo(settingsFile()).permissions() & notForThisUser,
                     QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        }
        // This is the log line a save writes; its absence shows the quit did not write the
        // settings.
        QVERIFY2(!log.contains("Bytes of SettingsData written"), log.constData());
    }
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(kChildVariable))
        return tarnwick_main(argc, argv);
    QCoreApplication app(argc, argv);
    // Set before qExec, so it already holds when init() first calls dataRoot().
    QCoreApplication::setApplicationName(QStringLiteral("tarnwick"));
    TestEntryPoint test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_entrypoint.moc"
