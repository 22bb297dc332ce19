// The settings record and its JSON file: defaults, round trip, damaged and hand-edited files,
// the change signals, the files of the older layout and a data folder that cannot be made.
#include "datafolder.h"
#include "datamanager.h"
#include "settingsdata.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {
const char kChildVariable[] = "TARNWICK_START_DATAMANAGER";
const char kFullDiskChildVariable[] = "TARNWICK_SAVE_ON_FULL_DISK";
const char kUnreadableChildVariable[] = "TARNWICK_READ_AS_ORDINARY_USER";
// Set with the child of kUnreadableChildVariable: instead of becoming an ordinary user, it sees
// this folder on a read-only file system.
const char kReadOnlyFolderVariable[] = "TARNWICK_READ_ONLY_FOLDER";
// Set with the child of kUnreadableChildVariable: instead of becoming an ordinary user, it sees
// this folder as the data home on a file system that holds no file more than the data folders
// and the settings file.
const char kFolderOutOfFilesVariable[] = "TARNWICK_FOLDER_OUT_OF_FILES";
// As kFolderOutOfFilesVariable, on a file system whose blocks are all taken.
const char kFolderOutOfBlocksVariable[] = "TARNWICK_FOLDER_OUT_OF_BLOCKS";
// The user (and group) a child runs as when the tests run as root: "nobody".
const unsigned kOrdinaryUser = 65534;

// The disk under this program's saves: every sync of a file passes here. A test may make the
// sync fail, as a disk that lost the text would, and sees the file that was synced last.
struct Disk
{
    bool syncFails = false;
    bool synced = false;
    struct stat lastSynced = {};
    // Run once, at the next sync: a save holds its file then, written and not yet in place.
    std::function<void()> whileSyncing;
} disk;

// A status of `path` (lstat: of a link itself), zero when there is none.
struct stat statusOf(const QString &path)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        status = {};
    return status;
}

// Sets the process's umask while it lives.
class Umask
{
public:
    explicit Umask(mode_t mask)
        : mBefore(::umask(mask))
    { }
    ~Umask() { ::umask(mBefore); }
    Umask(const Umask &) = delete;
    Umask &operator=(const Umask &) = delete;

private:
    mode_t mBefore;
};

// The names of the files in the data root that hold the settings file's name.
QStringList settingsFileNames()
{
    return QDir(dataRoot())
        .entryList({QStringLiteral("*tarnwickSettingsData.json*")}, QDir::Files | QDir::Hidden, QDir::Name);
}

// Draws the names of a save's files from `names` (beside the settings file), one a call, and
// counts the calls in `draws`.
DataManager::SavingNameDraw drawFrom(const QStringList &names, int *draws)
{
    return [names, draws](const QString &target) {
        return target + names.value((*draws)++, QStringLiteral(".tarnwick-saving-ZZZZZZ"));
    };
}

// Runs this program again with `variable` set, with `dataHome` as its XDG_DATA_HOME and `folder`
// as `folderVariable` when given; answers what it wrote to stdout and stderr. `exitCode` is set to
// the child's exit code, or -1 when it did not end by itself.
QString runChild(const char *variable, int *exitCode, const QString &dataHome = QString(),
                 const QString &folder = QString(), const char *folderVariable = kReadOnlyFolderVariable)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(variable), QStringLiteral("1"));
    if (!dataHome.isEmpty())
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    if (!folder.isEmpty())
        env.insert(QString::fromLatin1(folderVariable), folder);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    const bool finished = child.waitForFinished(30000);
    *exitCode = finished && child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    return QString::fromUtf8(child.readAllStandardError() + child.readAllStandardOutput());
}

// Writes `text` to the file `path` in one write, as the files of /proc/self want it.
bool writeWhole(const char *path, const QByteArray &text)
{
    const int handle = ::open(path, O_WRONLY | O_CLOEXEC);
    const bool written = handle >= 0 && ::write(handle, text.constData(), size_t(text.size())) == text.size();
    if (handle >= 0)
        ::close(handle);
    return written;
}

// The folder where the file system that holds `path` is mounted: the last one on the way up that
// is still on that file system.
QByteArray mountPointOf(const QString &path)
{
    QString point = QFileInfo(path).canonicalFilePath();
    while (point != QLatin1String("/")) {
        const QString parent = QFileInfo(point).absolutePath();
        if (statusOf(parent).st_dev != statusOf(point).st_dev)
            break;
        point = parent;
    }
    return QFile::encodeName(point);
}

// Gives this process a mount namespace of its own that ends with it, in which the mount that holds
// `folder` shares nothing with the other namespaces. An ordinary user makes it in a user namespace
// of its own, in which it keeps its user and group. In a chroot that mount must be one the chroot
// sees (/dev/shm is).
bool ownMountsAt(const QByteArray &folder)
{
    const uid_t user = ::geteuid();
    const gid_t group = ::getegid();
    if (user == 0) {
        if (::unshare(CLONE_NEWNS) != 0)
            return false;
    } else if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !writeWhole("/proc/self/setgroups", "deny")
               || !writeWhole("/proc/self/uid_map",
                              QByteArray::number(user) + ' ' + QByteArray::number(user) + " 1")
               || !writeWhole("/proc/self/gid_map",
                              QByteArray::number(group) + ' ' + QByteArray::number(group) + " 1")) {
        return false;
    }
    return ::mount(nullptr, mountPointOf(QFile::decodeName(folder)).constData(), nullptr, MS_REC | MS_PRIVATE,
                   nullptr)
        == 0;
}

// Makes `folder` read-only for this process alone: a read-only mount of it over itself.
bool mountReadOnly(const QByteArray &folder)
{
    return ownMountsAt(folder)
        && ::mount(folder.constData(), folder.constData(), nullptr, MS_BIND, nullptr) == 0
        && ::mount(nullptr, folder.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

// Mounts over `folder`, for this process alone, a file system in memory, and lays the data folders
// and a settings file on it; then it has room for no other file: it holds four files (folders
// among them) at most (`noFiles`), or a filler takes the rest of its blocks.
bool mountWithoutRoom(const QByteArray &folder, bool noFiles)
{
    if (!ownMountsAt(folder)
        || ::mount("tarnwick-test", folder.constData(), "tmpfs", 0, noFiles ? "nr_inodes=4" : "size=256k")
            != 0)
        return false;
    const QString root = QFile::decodeName(folder) + QStringLiteral("/tarnwick");
    QFile settings(root + QStringLiteral("/tarnwickSettingsData.json"));
    if (!QDir().mkpath(root + QStringLiteral("/data")) || !settings.open(QIODevice::WriteOnly)
        || settings.write("{\"language\": 3}") <= 0 || !settings.flush())
        return false;
    if (noFiles)
        return true;
    const int filler = ::open(
        QFile::encodeName(QFile::decodeName(folder) + QStringLiteral("/filler")).constData(),
        O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const QByteArray block(4096, 'x');
    while (filler >= 0 && ::write(filler, block.constData(), size_t(block.size())) > 0) {
    }
    const bool full = filler >= 0 && errno == ENOSPC;
    if (filler >= 0)
        ::close(filler);
    return full;
}
} // namespace

// Every sync of a file in this program, the saves' among them, comes here before it reaches the
// disk (see Disk).
extern "C" int fsync(int handle)
{
    disk.synced = ::fstat(handle, &disk.lastSynced) == 0;
    if (disk.whileSyncing) {
        const std::function<void()> whileSyncing = std::move(disk.whileSyncing);
        disk.whileSyncing = nullptr;
        whileSyncing();
    }
    if (disk.syncFails) {
        errno = EIO;
        return -1;
    }
    using Sync = int (*)(int);
    static const auto sync = reinterpret_cast<Sync>(::dlsym(RTLD_NEXT, "fsync"));
    return sync(handle);
}

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void init() { QDir(dataRoot()).removeRecursively(); }

    void firstStartHasDefaultsAndWritesSortedFile()
    {
        DataManager manager;
        QVERIFY(QFileInfo(dataRoot() + QStringLiteral("/data")).isDir());
        SettingsData *settings = manager.settingsData();
        QCOMPARE(settings, manager.settingsData());
        QCOMPARE(settings->parent(), &manager);
        QCOMPARE(settings->language(), -1);
        QCOMPARE(settings->indexOfMeasurement(), 0);
        QCOMPARE(settings->disclaimerAccept(), false);
        QCOMPARE(settings->defaultControl(), -1);
        QCOMPARE(settings->enableDefaultControl(), false);
        QCOMPARE(settings->defaultMachine(), -1);
        QCOMPARE(settings->enableDefaultMachine(), false);
        QCOMPARE(settings->defaultMachineType(), -1);
        QCOMPARE(settings->absoluteDimension(), false);
        QCOMPARE(settings->relativeDimension(), false);
        QCOMPARE(settings->showInferenceTime(), false);
        QCOMPARE(settings->minimumConfidence(), 0.5);
        QVERIFY(!QFile::exists(settingsFile()));

        QTest::ignoreMessage(QtDebugMsg, "Save the Settings");
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^\\d+ Bytes of SettingsData written$"));
        manager.saveData();
        QCOMPARE(readFile(settingsFile()),
                 QByteArray("{\n"
                            "    \"absoluteDimension\": false,\n"
                            "    \"defaultControl\": -1,\n"
                            "    \"defaultMachine\": -1,\n"
                            "    \"defaultMachineType\": -1,\n"
                            "    \"disclaimerAccept\": false,\n"
                            "    \"enableDefaultControl\": false,\n"
                            "    \"enableDefaultMachine\": false,\n"
                            "    \"indexOfMeasurement\": 0,\n"
                            "    \"language\": -1,\n"
                            "    \"minimumConfidence\": 0.5,\n"
                            "    \"relativeDimension\": false,\n"
                            "    \"showInferenceTime\": false\n"
                            "}\n"));
    }

    void valuesSurviveSaveAndRead()
    {
        {
            DataManager manager;
            SettingsData *s = manager.settingsData();
            s->setLanguage(9);
            s->setIndexOfMeasurement(1);
            s->setDisclaimerAccept(true);
            s->setDefaultControl(7);
            s->setEnableDefaultControl(true);
            s->setDefaultMachine(4);
            s->setEnableDefaultMachine(true);
            s->setDefaultMachineType(1);
            s->setAbsoluteDimension(true);
            s->setRelativeDimension(true);
            s->setShowInferenceTime(true);
            s->setMinimumConfidence(0.75);
            manager.saveData();
        }
        DataManager manager;
        QCOMPARE(settingsFileNames(), QStringList {"tarnwickSettingsData.json"});
        QCOMPARE(manager.settingsData()->toMap(),
                 (QVariantMap {{"language", 9},
                               {"indexOfMeasurement", 1},
                               {"disclaimerAccept", true},
                               {"defaultControl", 7},
                               {"enableDefaultControl", true},
                               {"defaultMachine", 4},
                               {"enableDefaultMachine", true},
                               {"defaultMachineType", 1},
                               {"absoluteDimension", true},
                               {"relativeDimension", true},
                               {"showInferenceTime", true},
                               {"minimumConfidence", 0.75}}));
    }

    // The ends of the ranges a file may hold are read back as they were saved.
    void rangeEndsSurviveARestart_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("confidence 1") << "minimumConfidence" << QVariant(1.0);
        QTest::newRow("confidence 0") << "minimumConfidence" << QVariant(0.0);
        QTest::newRow("language 13") << "language" << QVariant(13);
        QTest::newRow("control 7") << "defaultControl" << QVariant(7);
        QTest::newRow("machine type 1") << "defaultMachineType" << QVariant(1);
    }

    void rangeEndsSurviveARestart()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        {
            DataManager manager;
            QVERIFY(manager.settingsData()->setProperty(qPrintable(key), value));
            manager.saveData();
        }
        DataManager manager;
        QCOMPARE(manager.settingsData()->toMap().value(key), value);
    }

    void damagedFileKeepsDefaults_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("empty array") << QByteArray("[]");
        QTest::newRow("no JSON") << QByteArray("language = 3");
        QTest::newRow("cut short") << QByteArray("{\"language\": 3, \"indexOfMeasurement\"");
    }

    void damagedFileKeepsDefaults()
    {
        QFETCH(QByteArray, content);
        const QString kept = settingsFile() + QStringLiteral(".bad");
        writeFile(kept, "an older unreadable file");
        writeFile(settingsFile(), content);
        QTest::ignoreMessage(
            QtWarningMsg,
            qPrintable(QStringLiteral("Couldn't create JSON from file:  \"%1\"").arg(settingsFile())));
        DataManager manager;
        QCOMPARE(manager.settingsData()->language(), -1);
        QCOMPARE(manager.settingsData()->minimumConfidence(), 0.5);
        QCOMPARE(readFile(settingsFile()), content);

        // The first save keeps what the user had beside the new file, in place of the older copy.
        QTest::ignoreMessage(
            QtWarningMsg,
            qPrintable(QStringLiteral("Kept the unreadable settings file as \"%1\"").arg(kept)));
        manager.saveData();
        QVERIFY(QJsonDocument::fromJson(readFile(settingsFile())).isObject());
        QCOMPARE(readFile(kept), content);
        manager.settingsData()->setLanguage(4);
        manager.saveData();
        QCOMPARE(readFile(kept), content);
        QCOMPARE(settingsFileNames(),
                 QStringList({"tarnwickSettingsData.json", "tarnwickSettingsData.json.bad"}));
    }

    void handEditedValues_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("expected");
        // A missing key reads as 0/false/0.0.
        QTest::newRow("missing language") << QByteArray("{}") << "language" << QVariant(0);
        QTest::newRow("missing control") << QByteArray("{}") << "defaultControl" << QVariant(0);
        QTest::newRow("missing confidence") << QByteArray("{}") << "minimumConfidence" << QVariant(0.0);
        QTest::newRow("text for a number")
            << QByteArray("{\"language\": \"de\"}") << "language" << QVariant(0);
        // A value outside its range gives the key's default.
        QTest::newRow("language 99") << QByteArray("{\"language\": 99}") << "language" << QVariant(-1);
        QTest::newRow("language -2") << QByteArray("{\"language\": -2}") << "language" << QVariant(-1);
        QTest::newRow("language 13 kept") << QByteArray("{\"language\": 13}") << "language" << QVariant(13);
        QTest::newRow("unit 7") << QByteArray("{\"indexOfMeasurement\": 7}") << "indexOfMeasurement"
                                << QVariant(0);
        QTest::newRow("unit 1 kept") << QByteArray("{\"indexOfMeasurement\": 1}") << "indexOfMeasurement"
                                     << QVariant(1);
        QTest::newRow("control 99") << QByteArray("{\"defaultControl\": 99}") << "defaultControl"
                                    << QVariant(-1);
        QTest::newRow("control 8") << QByteArray("{\"defaultControl\": 8}") << "defaultControl"
                                   << QVariant(-1);
        QTest::newRow("control 7 kept")
            << QByteArray("{\"defaultControl\": 7}") << "defaultControl" << QVariant(7);
        QTest::newRow("machine -5") << QByteArray("{\"defaultMachine\": -5}") << "defaultMachine"
                                    << QVariant(-1);
        QTest::newRow("machine 12 kept")
            << QByteArray("{\"defaultMachine\": 12}") << "defaultMachine" << QVariant(12);
        QTest::newRow("machine type 2")
            << QByteArray("{\"defaultMachineType\": 2}") << "defaultMachineType" << QVariant(-1);
        QTest::newRow("confidence 3")
            << QByteArray("{\"minimumConfidence\": 3}") << "minimumConfidence" << QVariant(0.5);
        QTest::newRow("confidence 0.2 kept")
            << QByteArray("{\"minimumConfidence\": 0.2}") << "minimumConfidence" << QVariant(0.2);
    }

    void handEditedValues()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, key);
        QFETCH(QVariant, expected);
        writeFile(settingsFile(), content);
        DataManager manager;
        QCOMPARE(manager.settingsData()->toMap().value(key), expected);
    }

    void settersSignalOnlyOnChange()
    {
        SettingsData settings;
        QSignalSpy unit(&settings, &SettingsData::indexOfMeasurementChanged);
        settings.setIndexOfMeasurement(0);
        QCOMPARE(unit.count(), 0);
        settings.setIndexOfMeasurement(1);
        QCOMPARE(unit.count(), 1);
        QCOMPARE(unit.first().first().toInt(), 1);

        QSignalSpy confidence(&settings, &SettingsData::minimumConfidenceChanged);
        settings.setMinimumConfidence(0.5000000000001);
        QCOMPARE(confidence.count(), 0);
        QCOMPARE(settings.minimumConfidence(), 0.5);
        settings.setMinimumConfidence(0.6);
        QCOMPARE(confidence.count(), 1);
        QCOMPARE(confidence.first().first().toDouble(), 0.6);

        QSignalSpy accepted(&settings, &SettingsData::disclaimerAcceptChanged);
        settings.setDisclaimerAccept(true);
        settings.setDisclaimerAccept(true);
        QCOMPARE(accepted.count(), 1);
    }

    void createSettingsDataLeavesSharedRecord()
    {
        DataManager manager;
        SettingsData *shared = manager.settingsData();
        shared->setLanguage(3);
        SettingsData *fresh = manager.createSettingsData();
        QVERIFY(fresh != shared);
        QCOMPARE(fresh->parent(), &manager);
        QCOMPARE(fresh->language(), -1);
        QCOMPARE(manager.settingsData(), shared);
    }

    void olderFilesAreRemovedUnread()
    {
        const QString oldSettings = dataRoot() + QStringLiteral("/appSettingsData.json");
        const QString oldDataBase = dataRoot() + QStringLiteral("/data/DataBaseApp.db");
        writeFile(oldSettings, "{\"language\": 5}");
        writeFile(oldDataBase, "old");
        QTest::ignoreMessage(
            QtDebugMsg,
            qPrintable(QStringLiteral("Incompatible file successfully removed: \"%1\"").arg(oldDataBase)));
        QTest::ignoreMessage(
            QtDebugMsg,
            qPrintable(QStringLiteral("Incompatible file successfully removed: \"%1\"").arg(oldSettings)));
        DataManager manager;
        QVERIFY(!QFile::exists(oldSettings));
        QVERIFY(!QFile::exists(oldDataBase));
        QCOMPARE(manager.settingsData()->language(), -1);
    }

    void removalFailureIsLoggedAsFailure()
    {
        // A folder under the old file's name cannot be removed as a file.
        const QString oldSettings = dataRoot() + QStringLiteral("/appSettingsData.json");
        QDir().mkpath(oldSettings + QStringLiteral("/inside"));
        QTest::ignoreMessage(
            QtWarningMsg,
            qPrintable(QStringLiteral("Couldn't remove incompatible file: \"%1\"").arg(oldSettings)));
        DataManager manager;
        QVERIFY(QFileInfo(oldSettings).isDir());
    }

    void failedWriteIsWarnedAndKeepsOldFile()
    {
        DataManager manager;
        manager.settingsData()->setLanguage(2);
        manager.saveData();
        const QByteArray saved = readFile(settingsFile());
        QVERIFY(saved.contains("\"language\": 2"));

        // The folder of the file is replaced by a file: no write can succeed.
        const QString root = dataRoot();
        QVERIFY(QDir(root).removeRecursively());
        writeFile(root, "not a folder");
        manager.settingsData()->setLanguage(4);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Couldn't (open file to write|write file)"));
        manager.saveData();
        QCOMPARE(readFile(root), QByteArray("not a folder"));
        QVERIFY(QFile::remove(root));
    }

    // A settings file that is there but cannot be read may hold what the user set: it is kept as
    // it is, reported once and flagged for the window, and no save writes over it. So is one that
    // no save of this user can replace: one this user may read but not write (another user's, in a
    // folder this user may write), and one whose folder lets this user add no file beside it or
    // rename one over it (no write or search permission, a sticky folder of another user's, a
    // read-only file system), there or through a link; in such a folder a first start makes no
    // file either. Such files are met by a child that runs as an ordinary user, since root reads
    // and writes them regardless, or that sees the folder on a read-only file system.
    void fileThisUserMayNotWriteIsNeverWrittenOver_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("report");
        const QString unreadable = QStringLiteral("settingsFileUnreadable");
        const QString readOnly = QStringLiteral("settingsFileReadOnly");
        const QString cannotOpen = QStringLiteral("Couldn't open file:  \"%1\"");
        const QString fileReadOnly = QStringLiteral(
            "The settings file is read-only, nothing set now is saved: \"%1\"");
        const QString folderRefuses = QStringLiteral(
            "The settings file cannot be replaced in its folder, nothing set now is saved: \"%1\" \"%2\"");
        const QString denied = folderRefuses.arg(QStringLiteral("%1"), QStringLiteral("Permission denied"));
        // kind: what lies at the settings file's name ("link": a link to a file in another folder);
        // folderMode: the mode of the folder that holds the file; setting: who owns the file and its
        // folder when the tests run as root ("child": the child's user), or that the child sees the
        // folder on a read-only file system.
        QTest::newRow("folder in its place") << "folder" << 0 << 0755 << "child" << unreadable << cannotOpen;
        QTest::newRow("write-only file") << "file" << 0200 << 0755 << "child" << unreadable << cannotOpen;
        QTest::newRow("another user's file")
            << "file" << 0644 << 0755 << "root's file" << readOnly << fileReadOnly;
        QTest::newRow("folder without write permission")
            << "file" << 0644 << 0555 << "child" << readOnly << denied;
        QTest::newRow("no file yet, folder without write permission")
            << "none" << 0 << 0555 << "child" << readOnly << denied;
        QTest::newRow("link into a folder without write permission")
            << "link" << 0644 << 0555 << "child" << readOnly << denied;
        QTest::newRow("link into a folder without search permission")
            << "link" << 0644 << 0666 << "child" << unreadable << cannotOpen;
        QTest::newRow("sticky folder of another user's, writable file of another user's")
            << "file" << 0666 << 01777 << "root's file and folder" << readOnly
            << folderRefuses.arg(QStringLiteral("%1"), QStringLiteral("Operation not permitted"));
        // The file itself may be written where the file system lets it: the folder is named.
        QTest::newRow("read-only file system")
            << "file" << 0644 << 0755 << "read-only mount" << readOnly
            << folderRefuses.arg(QStringLiteral("%1"), QStringLiteral("Read-only file system"));
    }

    void fileThisUserMayNotWriteIsNeverWrittenOver()
    {
        QFETCH(QString, kind);
        QFETCH(int, mode);
        QFETCH(int, folderMode);
        QFETCH(QString, setting);
        QFETCH(QString, flag);
        QFETCH(QString, report);
        const QString readOnlyFlag = QStringLiteral("settingsFileReadOnly");
        const QString folderRefusesStart = QStringLiteral(
            "The settings file cannot be replaced in its folder");
        const bool asRoot = ::geteuid() == 0;
        const bool readOnlyMount = setting == QLatin1String("read-only mount");
        const bool othersFile = setting.startsWith(QLatin1String("root's file"));
        const bool othersFolder = setting == QLatin1String("root's file and folder");
        if (othersFile && !asRoot)
            QSKIP("Only root can lay another user's file into a folder of this user's");
        // A folder to mount read-only lies in /dev/shm, a file system mounted where a test run in a
        // chroot can make its mount its own.
        QTemporaryDir home(readOnlyMount ? QStringLiteral("/dev/shm/tarnwick-test-XXXXXX")
                                         : QDir::tempPath() + QStringLiteral("/tarnwick-test-XXXXXX"));
        QVERIFY(home.isValid());
        const QString root = home.path() + QStringLiteral("/tarnwick");
        const QString settings = root + QStringLiteral("/tarnwickSettingsData.json");
        const QString folder = kind == QLatin1String("link") ? home.path() + QStringLiteral("/elsewhere")
                                                             : root;
        const QString file = kind == QLatin1String("link") ? folder + QStringLiteral("/settings.json")
                                                           : settings;
        const QByteArray content("{\"language\": 3, \"disclaimerAccept\": true}");
        QVERIFY(QDir().mkpath(root + QStringLiteral("/data")));
        QVERIFY(QDir().mkpath(folder));
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(file + QStringLiteral("/inside")));
        else if (kind != QLatin1String("none"))
            writeFile(file, content);
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(file, settings));
        if (kind != QLatin1String("folder") && kind != QLatin1String("none"))
            QVERIFY(::chmod(QFile::encodeName(file).constData(), mode_t(mode)) == 0);
        // The child's user owns the folders and the file but where a row says otherwise: only
        // the modes and owners of the row keep it from reading or writing.
        if (asRoot && !readOnlyMount) {
            QStringList paths {home.path(), root + QStringLiteral("/data")};
            if (!othersFolder)
                paths << folder << root;
            if (!othersFile && kind != QLatin1String("none"))
                paths << file;
            for (const QString &path : paths)
                QVERIFY2(::lchown(QFile::encodeName(path).constData(), kOrdinaryUser, kOrdinaryUser) == 0,
                         qPrintable(path));
        }
        const struct stat before = statusOf(file);
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)) == 0);

        int exitCode = -1;
        const QString output = runChild(kUnreadableChildVariable, &exitCode, home.path(),
                                        readOnlyMount ? root : QString());
        // The folder back as the test can clean it up, also as an ordinary user.
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        if (exitCode == 4)
            QSKIP(qPrintable(QStringLiteral("No mount namespace may be made here to mount a folder "
                                            "read-only: %1")
                                 .arg(output)));
        QVERIFY2(exitCode == 0, qPrintable(output));

        for (const char *name : {"settingsFileUnreadable", "settingsFileReadOnly"})
            QVERIFY2(output.contains(QStringLiteral("%1 %2").arg(
                         QLatin1String(name), flag == QLatin1String(name) ? "true" : "false")),
                     qPrintable(output));
        // The window names the folder where the folder keeps the saves out, else the file.
        const bool folderReadOnly = flag == readOnlyFlag && report.startsWith(folderRefusesStart);
        QVERIFY2(output.contains(
                     QStringLiteral("settingsFolderReadOnly %1").arg(folderReadOnly ? "true" : "false")),
                 qPrintable(output));
        // A file that cannot be read is named as the settings file; one that cannot be replaced as
        // the file the save would write.
        QCOMPARE(output.count(report.arg(flag == QLatin1String("settingsFileUnreadable") ? settings : file)),
                 1);
        QCOMPARE(output.count(QLatin1String("Couldn't")),
                 flag == QLatin1String("settingsFileUnreadable") ? 1 : 0);
        QVERIFY2(!output.contains(QLatin1String("Bytes of SettingsData written")), qPrintable(output));
        if (kind == QLatin1String("folder")) {
            QVERIFY(QFileInfo(file + QStringLiteral("/inside")).isDir());
        } else if (kind == QLatin1String("none")) {
            QVERIFY(!QFileInfo::exists(file));
        } else {
            const struct stat after = statusOf(file);
            QCOMPARE(after.st_ino, before.st_ino);
            QCOMPARE(after.st_mode, before.st_mode);
            QCOMPARE(after.st_uid, before.st_uid);
            QCOMPARE(after.st_gid, before.st_gid);
            QCOMPARE(after.st_mtime, before.st_mtime);
            // Readable for the test also where it is no root.
            QVERIFY(::chmod(QFile::encodeName(file).constData(), before.st_mode | S_IRUSR) == 0);
            QCOMPARE(readFile(file), content);
        }
        // Nothing left beside the file, nor beside the link.
        const QDir::Filters everything = QDir::AllEntries | QDir::System | QDir::Hidden
            | QDir::NoDotAndDotDot;
        QCOMPARE(QDir(root).entryList(everything),
                 kind == QLatin1String("none") ? QStringList {"data"}
                                               : QStringList({"data", "tarnwickSettingsData.json"}));
        if (kind == QLatin1String("link"))
            QCOMPARE(QDir(folder).entryList(everything), QStringList {"settings.json"});
    }

    // A read-only settings file (no write bit for its owner, which holds for root too) is kept as
    // the user made it, as are the links that lead to the settings in another folder: a start
    // reads it, the quit writes nothing of the run. A link is never replaced: the save writes the
    // file it leads to (beside which its temporary file lies, also when that is on another file
    // system) and keeps that file's mode. A link that leads nowhere (its folder not there now)
    // counts as a file that cannot be read. What the start found holds until the quit: a file
    // read-only then stays unwritten when it is made writable during the run.
    void readOnlyAndLinkedFilesAcrossAStartAndQuit_data()
    {
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("modeAtQuit");
        QTest::addColumn<bool>("otherFileSystem");
        QTest::newRow("file 0600") << 0 << 0600 << true << 0600 << false;
        QTest::newRow("file 0444") << 0 << 0444 << false << 0444 << false;
        QTest::newRow("file 0400") << 0 << 0400 << false << 0400 << false;
        QTest::newRow("file 0464, owner may not write") << 0 << 0464 << false << 0464 << false;
        QTest::newRow("file 0444, made writable before the quit") << 0 << 0444 << false << 0644 << false;
        QTest::newRow("link to a file 0640") << 1 << 0640 << true << 0640 << false;
        QTest::newRow("link to a file 0444") << 1 << 0444 << false << 0444 << false;
        QTest::newRow("link to a link to a file 0600") << 2 << 0600 << true << 0600 << false;
        QTest::newRow("link to a file 0640 on another file system") << 1 << 0640 << true << 0640 << true;
        QTest::newRow("link to nothing") << 1 << -1 << false << -1 << false;
    }

    void readOnlyAndLinkedFilesAcrossAStartAndQuit()
    {
        QFETCH(int, links);
        QFETCH(int, mode);
        QFETCH(bool, saved);
        QFETCH(int, modeAtQuit);
        QFETCH(bool, otherFileSystem);
        // With links the settings lie in another folder, through a link in a third one; that
        // folder on a file system in memory when the row says so.
        QString elsewhere = QFileInfo(dataRoot()).absolutePath();
        QScopedPointer<QTemporaryDir> memory;
        if (otherFileSystem) {
            memory.reset(new QTemporaryDir(QStringLiteral("/dev/shm/tarnwick-test-XXXXXX")));
            if (!memory->isValid() || statusOf(memory->path()).st_dev == statusOf(elsewhere).st_dev)
                QSKIP("No file system in memory at /dev/shm apart from the one of the test's data folder");
            elsewhere = memory->path();
        }
        elsewhere += QStringLiteral("/kept settings");
        QDir(elsewhere).removeRecursively();
        QVERIFY(QDir().mkpath(elsewhere + QStringLiteral("/links")));
        QVERIFY(QDir().mkpath(dataRoot()));
        const QString target = links > 0 ? elsewhere + QStringLiteral("/settings.json") : settingsFile();
        const QByteArray content("{\"language\": 3, \"disclaimerAccept\": true}");
        if (mode >= 0) {
            writeFile(target, content);
            QVERIFY(::chmod(QFile::encodeName(target).constData(), mode_t(mode)) == 0);
        }
        if (links == 2) {
            // A relative link to the file, and the settings file an absolute link to that link.
            const QString middle = elsewhere + QStringLiteral("/links/middle.json");
            QVERIFY(QFile::link(QStringLiteral("../settings.json"), middle));
            QVERIFY(QFile::link(middle, settingsFile()));
        } else if (links == 1) {
            QVERIFY(QFile::link(target, settingsFile()));
        }
        // The file's or the link's own status (not the file a link leads to).
        struct stat before = {};
        const struct stat linkBefore = statusOf(settingsFile());
        const QString linkTarget = QFileInfo(settingsFile()).symLinkTarget();

        {
            if (mode < 0)
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Couldn't open file: "));
            DataManager manager;
            QCOMPARE(manager.settingsFileReadOnly(), !saved && mode >= 0);
            QCOMPARE(manager.property("settingsFileReadOnly").toBool(), manager.settingsFileReadOnly());
            QCOMPARE(manager.settingsFileUnreadable(), mode < 0);
            QCOMPARE(manager.settingsData()->language(), mode >= 0 ? 3 : -1);
            manager.settingsData()->setLanguage(5);
            if (modeAtQuit != mode)
                QVERIFY(::chmod(QFile::encodeName(target).constData(), mode_t(modeAtQuit)) == 0);
            before = statusOf(target);
            manager.saveData();
        }

        const struct stat after = statusOf(target);
        if (saved) {
            QVERIFY(readFile(target).contains("\"language\": 5,"));
            QCOMPARE(after.st_mode & 07777, mode_t(mode));
        } else if (mode < 0) {
            QVERIFY(!QFile::exists(target));
        } else {
            QCOMPARE(readFile(target), content);
            QCOMPARE(after.st_ino, before.st_ino);
            QCOMPARE(after.st_mode, before.st_mode);
            QCOMPARE(after.st_mtime, before.st_mtime);
        }
        if (links > 0) {
            const struct stat linkAfter = statusOf(settingsFile());
            QVERIFY(S_ISLNK(linkAfter.st_mode));
            QCOMPARE(linkAfter.st_ino, linkBefore.st_ino);
            QCOMPARE(QFileInfo(settingsFile()).symLinkTarget(), linkTarget);
        }
        // No file left behind, beside the link or beside the file.
        const QDir::Filters everything = QDir::AllEntries | QDir::System | QDir::Hidden
            | QDir::NoDotAndDotDot;
        QCOMPARE(QDir(dataRoot()).entryList(everything), QStringList({"data", "tarnwickSettingsData.json"}));
        if (links > 0)
            QCOMPARE(QDir(elsewhere).entryList(everything),
                     mode >= 0 ? QStringList({"links", "settings.json"}) : QStringList {"links"});

        // The next start reads what the last one kept.
        if (mode < 0)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Couldn't open file: "));
        DataManager manager;
        QCOMPARE(manager.settingsData()->language(), saved ? 5 : mode >= 0 ? 3 : -1);
        QDir(elsewhere).removeRecursively();
    }

    // A save puts the new file in the old one's place with the old one's owner, group and mode, so
    // that a program run as root over a user's folder leaves the user a file of the user's own. The
    // new file has that mode exactly, whatever the umask, from before a byte of the settings is in
    // it: never a wider one while it is written. A first save makes the file as the umask says.
    void saveKeepsOwnerGroupAndMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("owner");
        QTest::addColumn<int>("group");
        const int own = -1;
        const int nobody = int(kOrdinaryUser);
        QTest::newRow("0600 under umask 022") << 0600 << 022 << own << own;
        QTest::newRow("0640 under umask 077") << 0640 << 077 << own << own;
        QTest::newRow("0644, another user's") << 0644 << 022 << nobody << nobody;
        QTest::newRow("0660, another group's") << 0660 << 022 << own << nobody;
        QTest::newRow("no file yet, umask 027") << -1 << 027 << own << own;
    }

    void saveKeepsOwnerGroupAndMode()
    {
        QFETCH(int, mode);
        QFETCH(int, mask);
        QFETCH(int, owner);
        QFETCH(int, group);
        const Umask umaskOfTheRun {mode_t(mask)};
        const QByteArray name = QFile::encodeName(settingsFile());
        if (mode >= 0) {
            writeFile(settingsFile(), "{\"language\": 3}");
            QVERIFY(::chmod(name.constData(), mode_t(mode)) == 0);
            // Only root may give a file to another user or group; an ordinary user sees its own
            // file stay its own.
            if (::geteuid() == 0)
                QVERIFY(::chown(name.constData(), owner >= 0 ? uid_t(owner) : uid_t(-1),
                                group >= 0 ? gid_t(group) : gid_t(-1))
                        == 0);
        }
        const struct stat before = statusOf(settingsFile());
        DataManager manager;
        QVERIFY(!manager.settingsFileReadOnly());
        manager.settingsData()->setLanguage(5);
        disk.synced = false;
        manager.saveData();

        QVERIFY(readFile(settingsFile()).contains("\"language\": 5,"));
        const struct stat after = statusOf(settingsFile());
        const mode_t wanted = mode >= 0 ? mode_t(mode) : mode_t(0666 & ~mask);
        QCOMPARE(after.st_mode & 07777, wanted);
        QCOMPARE(after.st_uid, mode >= 0 ? before.st_uid : ::geteuid());
        QCOMPARE(after.st_gid, mode >= 0 ? before.st_gid : ::getegid());
        // When its text went to the disk, the new file had its mode already.
        QVERIFY(disk.synced);
        QCOMPARE(disk.lastSynced.st_ino, after.st_ino);
        QCOMPARE(disk.lastSynced.st_mode & 07777, wanted);
    }

    // A save whose text the disk does not confirm (the sync fails) keeps the old file, and
    // removes the file it made itself.
    void saveTheDiskDoesNotConfirmKeepsTheOldFile()
    {
        writeFile(settingsFile(), "{\"language\": 3}");
        DataManager manager;
        manager.settingsData()->setLanguage(5);
        QTest::ignoreMessage(
            QtWarningMsg,
            qPrintable(
                QStringLiteral("Couldn't write file \"%1\" \"Input/output error\"").arg(settingsFile())));
        disk.syncFails = true;
        manager.saveData();
        disk.syncFails = false;
        QCOMPARE(readFile(settingsFile()), QByteArray("{\"language\": 3}"));
        QCOMPARE(settingsFileNames(), QStringList {"tarnwickSettingsData.json"});
    }

    void fullDiskKeepsTheOldFile()
    {
        {
            DataManager manager;
            manager.settingsData()->setLanguage(2);
            manager.settingsData()->setDisclaimerAccept(true);
            manager.saveData();
        }
        const QByteArray saved = readFile(settingsFile());
        QVERIFY(saved.contains("\"language\": 2"));

        // The child may write no byte to any file: its save fails only when the buffered text is
        // flushed.
        int exitCode = -1;
        const QString output = runChild(kFullDiskChildVariable, &exitCode);
        QVERIFY2(exitCode == 0, qPrintable(output));
        QCOMPARE(readFile(settingsFile()), saved);
        QVERIFY2(output.contains(QStringLiteral("Couldn't write file \"%1\" \"").arg(settingsFile())),
                 qPrintable(output));
        QVERIFY2(output.contains(QLatin1String("too large")), qPrintable(output));
        QVERIFY2(!output.contains(QLatin1String("Bytes of SettingsData written")), qPrintable(output));
        QCOMPARE(settingsFileNames(), QStringList {"tarnwickSettingsData.json"});
    }

    // A save writes through a name of its own, new each time; at start a file or link of exactly
    // such a name is the leftover of a save that did not finish and is removed (a link itself, not
    // what it leads to). Every other file beside the settings file is the user's, whatever its
    // name: one that only ends or only starts like a leftover's among them.
    void onlyTheSavesOwnLeftoversAreRemoved()
    {
        writeFile(settingsFile(), "{\"language\": 3}");
        const QStringList users {"copy of tarnwickSettingsData.json.tarnwick-saving",
                                 "copy of tarnwickSettingsData.json.tarnwick-saving-a1B2c3",
                                 "tarnwickSettingsData.json.tarnwick-saving\n",
                                 "tarnwickSettingsData.json.tarnwick-saving-a1B2c3\n",
                                 "tarnwickSettingsData.json.Backup",
                                 "tarnwickSettingsData.json.OLD123",
                                 "tarnwickSettingsData.json.a1B2c3",
                                 "tarnwickSettingsData.json.bad",
                                 "tarnwickSettingsData.json.backup",
                                 "tarnwickSettingsData.json.tarnwick",
                                 "tarnwickSettingsData.json.tarnwick-saving-a1B2c",
                                 "tarnwickSettingsData.json.tarnwick-saving-a1B2c3d",
                                 "tarnwickSettingsData.json.tarnwick-saving.old"};
        for (const QString &name : users)
            writeFile(dataRoot() + QLatin1Char('/') + name, "the user's");
        const QString other = dataRoot() + QStringLiteral("/data/another file");
        writeFile(other, "another file");
        const QString leftover = settingsFile() + QStringLiteral(".tarnwick-saving");
        writeFile(leftover, "{\"language\"");
        writeFile(leftover + QStringLiteral("-a1B2c3"), "{\"lang");
        QVERIFY(QFile::link(other, leftover + QStringLiteral("-Zz9Yy8")));

        DataManager manager;
        QCOMPARE(manager.settingsData()->language(), 3);
        QStringList expected = users;
        expected << "tarnwickSettingsData.json";
        expected.sort();
        QCOMPARE(settingsFileNames(), expected);
        for (const QString &name : users)
            QCOMPARE(readFile(dataRoot() + QLatin1Char('/') + name), QByteArray("the user's"));
        QCOMPARE(readFile(other), QByteArray("another file"));
    }

    // A save whose name is taken, by whatever lies there, draws another; what lies there stays as
    // it was, and is never written through.
    void aTakenSavingNameDrawsAnother_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("file") << "file";
        QTest::newRow("folder") << "folder";
        QTest::newRow("link that leads nowhere") << "link to nowhere";
        QTest::newRow("link to the settings file") << "link to the settings file";
    }

    void aTakenSavingNameDrawsAnother()
    {
        QFETCH(QString, kind);
        writeFile(settingsFile(), "{\"language\": 3}");
        DataManager manager;
        manager.settingsData()->setLanguage(5);
        const QString taken = settingsFile() + QStringLiteral(".tarnwick-saving-Taken1");
        if (kind == QLatin1String("file"))
            writeFile(taken, "the user's");
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(taken + QStringLiteral("/inside")));
        else
            QVERIFY(QFile::link(kind == QLatin1String("link to nowhere")
                                    ? dataRoot() + QStringLiteral("/nowhere/x")
                                    : settingsFile(),
                                taken));
        const struct stat before = statusOf(taken);

        int draws = 0;
        QVERIFY(manager.writeSettings(drawFrom(
            {QStringLiteral(".tarnwick-saving-Taken1"), QStringLiteral(".tarnwick-saving-Free22")}, &draws)));
        QCOMPARE(draws, 2);
        QVERIFY(readFile(settingsFile()).contains("\"language\": 5,"));
        QVERIFY(!QFileInfo(settingsFile()).isSymLink());
        const struct stat after = statusOf(taken);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        if (kind == QLatin1String("file"))
            QCOMPARE(readFile(taken), QByteArray("the user's"));
        QVERIFY(!QFileInfo::exists(settingsFile() + QStringLiteral(".tarnwick-saving-Free22")));
    }

    // While one window saves, another that starts removes what unfinished saves left, but not the
    // file of the save in flight: that save lands.
    void aStartLeavesASaveInFlightAlone()
    {
        writeFile(settingsFile(), "{\"language\": 3}");
        DataManager manager;
        manager.settingsData()->setLanguage(5);
        const QString leftover = settingsFile() + QStringLiteral(".tarnwick-saving-Left01");
        writeFile(leftover, "{\"lang");

        // The other window starts while the save's text goes to the disk: written, not yet in
        // place.
        QString output;
        int exitCode = -1;
        QStringList duringTheSave;
        disk.whileSyncing = [&] {
            output = runChild(kChildVariable, &exitCode);
            duringTheSave = settingsFileNames();
        };
        int draws = 0;
        const bool saved = manager.writeSettings(
            drawFrom({QStringLiteral(".tarnwick-saving-Flight")}, &draws));
        disk.whileSyncing = nullptr;
        QVERIFY2(exitCode == 0, qPrintable(output));
        QVERIFY2(output.contains(
                     QStringLiteral("Removed the leftover of an unfinished save: \"%1\"").arg(leftover)),
                 qPrintable(output));
        QCOMPARE(
            duringTheSave,
            QStringList({"tarnwickSettingsData.json", "tarnwickSettingsData.json.tarnwick-saving-Flight"}));
        QVERIFY(saved);
        QVERIFY(readFile(settingsFile()).contains("\"language\": 5,"));
        QCOMPARE(settingsFileNames(), QStringList {"tarnwickSettingsData.json"});
    }

    // Nothing that lies at a save's name keeps the saves out, whoever laid it and whatever it is
    // (found by a child that runs as an ordinary user where the tests run as root): a link that
    // leads nowhere, a folder, another user's file in a sticky folder. Each save of the run lands.
    void nothingAtTheSavingNameBlocksTheSave_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link that leads nowhere") << "link";
        QTest::newRow("folder") << "folder";
        QTest::newRow("another user's file in a sticky folder") << "others";
    }

    void nothingAtTheSavingNameBlocksTheSave()
    {
        QFETCH(QString, kind);
        const bool asRoot = ::geteuid() == 0;
        if (kind == QLatin1String("others") && !asRoot)
            QSKIP("Only root can lay another user's file into a folder of this user's");
        QTemporaryDir home(QDir::tempPath() + QStringLiteral("/tarnwick-test-XXXXXX"));
        QVERIFY(home.isValid());
        const QString root = home.path() + QStringLiteral("/tarnwick");
        const QString settings = root + QStringLiteral("/tarnwickSettingsData.json");
        const QString saving = settings + QStringLiteral(".tarnwick-saving");
        QVERIFY(QDir().mkpath(root + QStringLiteral("/data")));
        writeFile(settings, "{\"language\": 3, \"disclaimerAccept\": true}");
        // Laid by root where the tests run as root: the child's user cannot remove it either.
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(home.path() + QStringLiteral("/nowhere/settings.json"), saving));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(saving + QStringLiteral("/inside")));
        else
            writeFile(saving, "another user's");
        if (asRoot) {
            QStringList paths {home.path(), root + QStringLiteral("/data"), settings};
            if (kind != QLatin1String("others"))
                paths << root;
            for (const QString &path : paths)
                QVERIFY2(::lchown(QFile::encodeName(path).constData(), kOrdinaryUser, kOrdinaryUser) == 0,
                         qPrintable(path));
        }
        if (kind == QLatin1String("others"))
            QVERIFY(::chmod(QFile::encodeName(root).constData(), 01777) == 0);

        int exitCode = -1;
        const QString output = runChild(kUnreadableChildVariable, &exitCode, home.path());
        QVERIFY2(exitCode == 0, qPrintable(output));
        QVERIFY2(output.contains(QLatin1String("settingsFileReadOnly false")), qPrintable(output));
        QCOMPARE(output.count(QLatin1String("Bytes of SettingsData written")), 2);
        QVERIFY(readFile(settings).contains("\"language\": 5,"));
        const struct stat planted = statusOf(saving);
        if (kind == QLatin1String("link"))
            QCOMPARE(planted.st_mode, mode_t(0));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QFileInfo(saving + QStringLiteral("/inside")).isDir());
        else
            QCOMPARE(readFile(saving), QByteArray("another user's"));
        // No file of the saves left beside it.
        const QStringList left = QDir(root).entryList(QDir::AllEntries | QDir::System | QDir::Hidden
                                                      | QDir::NoDotAndDotDot);
        QCOMPARE(left,
                 kind == QLatin1String("link") ? QStringList({"data", "tarnwickSettingsData.json"})
                                               : QStringList({"data", "tarnwickSettingsData.json",
                                                              "tarnwickSettingsData.json.tarnwick-saving"}));
    }

    // A folder whose permissions let a save in, on a file system that has room for no other file
    // (no files or no blocks left), is found at start as one without room, not as a read-only
    // one: the saves of the run still try, fail and keep the old file whole.
    void fileSystemWithoutRoomIsFoundAtStart_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("saveFailure");
        QTest::newRow("no files left") << QByteArray(kFolderOutOfFilesVariable) << "No space left on device\""
                                       << "Couldn't open file to write";
        QTest::newRow("no blocks left")
            << QByteArray(kFolderOutOfBlocksVariable) << "0 blocks of 4096 bytes and"
            << "Couldn't write file";
    }

    void fileSystemWithoutRoomIsFoundAtStart()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QString, reason);
        QFETCH(QString, saveFailure);
        // On /dev/shm, a mount a test run in a chroot can make its own.
        QTemporaryDir home(QStringLiteral("/dev/shm/tarnwick-test-XXXXXX"));
        QVERIFY(home.isValid());
        int exitCode = -1;
        const QString output = runChild(kUnreadableChildVariable, &exitCode, home.path(), home.path(),
                                        variable.constData());
        if (exitCode == 4)
            QSKIP(qPrintable(QStringLiteral("No file system may be mounted here: %1").arg(output)));
        QVERIFY2(exitCode == 0, qPrintable(output));
        for (const char *line : {"settingsFileUnreadable false", "settingsFileReadOnly false",
                                 "settingsFolderReadOnly false", "settingsFolderFull true"})
            QVERIFY2(output.contains(QLatin1String(line)), qPrintable(output));
        const QString settings = home.path() + QStringLiteral("/tarnwick/tarnwickSettingsData.json");
        const QString noRoom = QStringLiteral(
                                   "There is no room for the settings file, what is set now may not be "
                                   "saved: \"%1\" \"")
                                   .arg(settings);
        QVERIFY2(output.count(noRoom) == 1 && output.contains(noRoom + reason), qPrintable(output));
        QVERIFY2(
            output.count(QStringLiteral("%1 \"%2\" \"No space left on device\"").arg(saveFailure, settings))
                == 2,
            qPrintable(output));
        QVERIFY2(!output.contains(QLatin1String("Bytes of SettingsData written")), qPrintable(output));
    }

    // What keeps the saves out is named by its cause: a permission the file or the folder it was
    // met at, a read-only file system the folder, no room (no blocks for the file, no files, a
    // quota) no room; another error, or room enough, keeps nothing out.
    void theCauseThatKeepsTheSavesOut_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("atFile");
        QTest::addColumn<int>("freeBlocks");
        QTest::addColumn<int>("freeFiles");
        QTest::addColumn<bool>("privileged");
        QTest::addColumn<int>("block");
        const int none = int(DataManager::SaveBlock::None);
        const int file = int(DataManager::SaveBlock::FileReadOnly);
        const int folder = int(DataManager::SaveBlock::FolderReadOnly);
        const int full = int(DataManager::SaveBlock::NoRoom);
        QTest::newRow("room") << 0 << false << 100 << 100 << false << none;
        QTest::newRow("no permission for the file") << EACCES << true << 100 << 100 << false << file;
        QTest::newRow("no permission for the folder") << EACCES << false << 100 << 100 << false << folder;
        QTest::newRow("sticky folder") << EPERM << false << 100 << 100 << false << folder;
        QTest::newRow("read-only file system, at the file") << EROFS << true << 100 << 100 << false << folder;
        QTest::newRow("read-only file system, at the folder")
            << EROFS << false << 100 << 100 << false << folder;
        QTest::newRow("read-only file system without room") << EROFS << true << 0 << 0 << false << folder;
        QTest::newRow("no room to make a file") << ENOSPC << false << 100 << 100 << false << full;
        QTest::newRow("quota reached") << EDQUOT << false << 100 << 100 << false << full;
        QTest::newRow("no blocks") << 0 << false << 0 << 100 << false << full;
        QTest::newRow("no files") << 0 << false << 100 << 0 << false << full;
        QTest::newRow("blocks kept for root, for root") << 0 << false << 0 << 100 << true << none;
        QTest::newRow("failing disk") << EIO << false << 100 << 100 << false << none;
    }

    void theCauseThatKeepsTheSavesOut()
    {
        QFETCH(int, error);
        QFETCH(bool, atFile);
        QFETCH(int, freeBlocks);
        QFETCH(int, freeFiles);
        QFETCH(bool, privileged);
        QFETCH(int, block);
        // A file system of 1000 blocks of 4 KiB and 1000 files; root's blocks are 10 more.
        struct statvfs room = {};
        room.f_bsize = room.f_frsize = 4096;
        room.f_blocks = room.f_files = 1000;
        room.f_bavail = fsblkcnt_t(freeBlocks);
        room.f_bfree = fsblkcnt_t(freeBlocks + 10);
        room.f_favail = room.f_ffree = fsfilcnt_t(freeFiles);
        QCOMPARE(int(DataManager::saveBlockOf(error, atFile, &room, 400, privileged)), block);
        // Without figures of the room only the error counts.
        QCOMPARE(int(DataManager::saveBlockOf(error, atFile, nullptr, 400, privileged)),
                 error == 0 || error == EIO ? int(DataManager::SaveBlock::None) : block);
    }

    void dataFolderThatCannotBeMadeStopsTheProgram_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("data root is a file") << "tarnwick"
                                             << "Couldn't create mDataRoot";
        QTest::newRow("data folder is a file") << "tarnwick/data"
                                               << "Couldn't create mDataPath";
    }

    void dataFolderThatCannotBeMadeStopsTheProgram()
    {
        QFETCH(QString, blocked);
        QFETCH(QString, logLine);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QDir().mkpath(home.path() + QStringLiteral("/tarnwick"));
        if (blocked == QLatin1String("tarnwick"))
            QDir(home.path() + QStringLiteral("/tarnwick")).removeRecursively();
        writeFile(home.path() + QLatin1Char('/') + blocked, "file");

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForFinished(30000));
        const QString output = QString::fromUtf8(child.readAllStandardError()
                                                 + child.readAllStandardOutput());
        QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0, qPrintable(output));
        QVERIFY2(output.contains(logLine), qPrintable(output));
        QVERIFY2(output.contains(QLatin1String(
                     "App won't work - cannot create data directory. Please contact the developer (")),
                 qPrintable(output));
        QVERIFY(!QFile::exists(home.path() + QStringLiteral("/tarnwick/tarnwickSettingsData.json")));
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarnwick"));
    if (qEnvironmentVariableIsSet(kChildVariable)) {
        // Child run of the folder test: only start the data manager.
        DataManager manager;
        return 0;
    }
    if (qEnvironmentVariableIsSet(kFullDiskChildVariable)) {
        // Child run of the full-disk test: no file may grow, and the signal of that is ignored, so
        // each write fails with "File too large".
        const rlimit noBytes {0, 0};
        if (setrlimit(RLIMIT_FSIZE, &noBytes) != 0 || signal(SIGXFSZ, SIG_IGN) == SIG_ERR)
            return 2;
        DataManager manager;
        manager.settingsData()->setLanguage(5);
        manager.saveData();
        return 0;
    }
    if (qEnvironmentVariableIsSet(kUnreadableChildVariable)) {
        // Child run of the test of files this user may not write: as an ordinary user, or with a
        // folder on a read-only file system or on one with room for no other file (no files or no
        // blocks left), start and save twice.
        const QByteArray readOnlyFolder = qgetenv(kReadOnlyFolderVariable);
        const QByteArray folderOutOfFiles = qgetenv(kFolderOutOfFilesVariable);
        const QByteArray folderOutOfBlocks = qgetenv(kFolderOutOfBlocksVariable);
        if (!readOnlyFolder.isEmpty() || !folderOutOfFiles.isEmpty() || !folderOutOfBlocks.isEmpty()) {
            const bool mounted = !readOnlyFolder.isEmpty() ? mountReadOnly(readOnlyFolder)
                : !folderOutOfFiles.isEmpty()              ? mountWithoutRoom(folderOutOfFiles, true)
                                                           : mountWithoutRoom(folderOutOfBlocks, false);
            if (!mounted) {
                std::printf("%s\n", std::strerror(errno));
                return 4;
            }
        } else if (::geteuid() == 0
                   && (::setgroups(0, nullptr) != 0 || ::setgid(kOrdinaryUser) != 0
                       || ::setuid(kOrdinaryUser) != 0)) {
            return 3;
        }
        DataManager manager;
        std::printf("settingsFileUnreadable %s\n", manager.settingsFileUnreadable() ? "true" : "false");
        std::printf("settingsFileReadOnly %s\n", manager.settingsFileReadOnly() ? "true" : "false");
        std::printf("settingsFolderReadOnly %s\n", manager.settingsFolderReadOnly() ? "true" : "false");
        std::printf("settingsFolderFull %s\n", manager.settingsFolderFull() ? "true" : "false");
        std::fflush(stdout);
        manager.settingsData()->setLanguage(5);
        manager.saveData();
        manager.saveData();
        return 0;
    }
    TestSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settings.moc"
