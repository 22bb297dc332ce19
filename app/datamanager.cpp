#include "datamanager.h"

#include "appdatafolder.h"
#include "settingsdata.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtQml>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {
const char kSettingsFileName[] = "tarnwickSettingsData.json";
// Beside the settings file: the last file that held no settings object, kept before a save
// replaced it.
const char kUnreadableSuffix[] = ".bad";
// Beside the settings file: what a save writes before it renames the file into place, named as
// the settings file with this suffix, "-" and kRandomLength letters and digits, new at each save.
// A file of exactly such a name, or of the suffix alone, found at start is the leftover of a save
// that did not finish, unless a save in flight holds its lock. No user names a file so, and nothing
// else beside the settings file is ever removed.
const char kSavingSuffix[] = ".tarnwick-saving";
const char kNameLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kRandomLength = 6;
// Names tried for a save's file before it gives up: a name is taken only by a file laid there on
// purpose, or by chance, one in 62^6.
constexpr int kSavingNameTries = 100;
const char kOldDataBaseFileName[] = "DataBaseApp.db";
const char kOldSettingsFileName[] = "appSettingsData.json";
const char kAppAddress[] = "tarnwick-support@example.com";
// Links followed at most from the settings file to the file they lead to (a loop ends there).
constexpr int kMaxLinks = 40;

// True when this process may reach `path` as `mode` asks (W_OK, X_OK). The program is not set-uid,
// so its real user is its effective one.
bool mayAccess(const QByteArray &path, int mode)
{
    return ::access(path.constData(), mode) == 0;
}

// Why this process may not write the file at `path`, as the error a write would meet: EACCES where
// its owner has no write permission (which also keeps a program run as root from replacing it),
// else what access() meets (no permission for this user, a read-only file system); 0 where it may,
// or where no file is there.
int fileRefusesWrite(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status = {};
    if (::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return 0;
    if ((status.st_mode & S_IWUSR) == 0)
        return EACCES;
    return mayAccess(name, W_OK) ? 0 : errno;
}

// True for a file that is there and that this process may not write.
bool isReadOnly(const QString &path)
{
    return fileRefusesWrite(path) != 0;
}

// Why the folder of `path` (a file there or not yet) keeps a save from putting a new file in its
// place, as the error the save would meet; 0 when it lets it. A save adds a file beside it and
// renames that over it, so this user must be able to write and search the folder (which a
// read-only file system never lets), and in a sticky folder must own the file or the folder.
int folderRefusesReplace(const QString &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    if (!mayAccess(folder, W_OK | X_OK))
        return errno;
    struct stat folderStatus = {};
    struct stat fileStatus = {};
    if (::stat(folder.constData(), &folderStatus) != 0)
        return errno;
    const uid_t user = ::geteuid();
    if ((folderStatus.st_mode & S_ISVTX) != 0 && user != 0 && folderStatus.st_uid != user
        && ::stat(QFile::encodeName(path).constData(), &fileStatus) == 0 && fileStatus.st_uid != user)
        return EPERM;
    return 0;
}

// True when the file open as `handle` is the one at `name` (not removed, nor replaced by another).
bool isAt(int handle, const QByteArray &name)
{
    struct stat held = {};
    struct stat named = {};
    return ::fstat(handle, &held) == 0 && ::lstat(name.constData(), &named) == 0
        && held.st_ino == named.st_ino && held.st_dev == named.st_dev;
}

// Takes the lock of the file open as `handle`: waiting for it (`wait`), or only when it is free.
bool lockFile(int handle, bool wait)
{
    int result;
    do
        result = ::flock(handle, wait ? LOCK_EX : LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

// Makes a new file for a save beside `target`, with `mode` as the umask lets it, under a name that
// `draw` gives: made new (O_EXCL), so that whatever lies at a name already, a link above all, is
// never written through; another name is drawn while one is taken. The file is locked while its
// handle is open: a start meanwhile (of another window) sees a save in flight, no leftover. Answers
// the open handle and sets `path` to its name; -1 with errno set when no file could be made.
int createSavingFile(const QString &target, mode_t mode, const DataManager::SavingNameDraw &draw,
                     QString *path)
{
    for (int tries = 0; tries < kSavingNameTries; ++tries) {
        const QString drawn = draw(target);
        const QByteArray name = QFile::encodeName(drawn);
        const int handle = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (handle < 0) {
            if (errno == EEXIST)
                continue;
            *path = drawn;
            return -1;
        }
        // A start that looked between the creation and the lock found the file free and removed it
        // as a leftover: then another name. A file system without locks leaves the file unlocked.
        if (!lockFile(handle, true))
            qDebug() << "The file of the save cannot be locked:" << drawn
                     << QString::fromLocal8Bit(std::strerror(errno));
        if (isAt(handle, name)) {
            *path = drawn;
            return handle;
        }
        ::close(handle);
    }
    errno = EEXIST;
    return -1;
}
} // namespace

DataManager::DataManager(QObject *parent)
    : QObject(parent)
{
    mDataRoot = appDataRoot();
    mDataPath = appDataFolder() + QLatin1Char('/');
    mSettingsFilePath = mDataRoot + QLatin1Char('/') + QLatin1String(kSettingsFileName);

    if (!checkDirs())
        qFatal("App won't work - cannot create data directory. Please contact the developer (%s)",
               kAppAddress);

    const QString oldDataBase = mDataPath + QLatin1String(kOldDataBaseFileName);
    if (QFile::exists(oldDataBase))
        removeFile(oldDataBase);
    const QString oldSettings = mDataRoot + QLatin1Char('/') + QLatin1String(kOldSettingsFileName);
    if (QFile::exists(oldSettings))
        removeFile(oldSettings);

    removeUnfinishedSaves();
    readSettings();

    qmlRegisterType<SettingsData>("Vandrel.Settings", 1, 0, "SettingsData");
}

SettingsData *DataManager::settingsData() const
{
    return mSettingsData;
}

SettingsData *DataManager::createSettingsData()
{
    return new SettingsData(this);
}

void DataManager::saveData()
{
    saveSettings();
}

bool DataManager::checkDirs()
{
    // Without an application-data location there is no place for the settings or the database.
    if (mDataRoot.isEmpty()) {
        qWarning() << "Couldn't create mDataRoot" << mDataRoot;
        return false;
    }
    QDir dir;
    if (!QFileInfo(mDataRoot).isDir()) {
        if (!dir.mkpath(mDataRoot)) {
            qWarning() << "Couldn't create mDataRoot" << mDataRoot;
            return false;
        }
        qDebug() << "Created directory mDataRoot" << mDataRoot;
    }
    if (!QFileInfo(mDataPath).isDir()) {
        if (!dir.mkpath(mDataPath)) {
            qWarning() << "Couldn't create mDataPath" << mDataPath;
            return false;
        }
        qDebug() << "Created directory mDataPath" << mDataPath;
    }
    return true;
}

void DataManager::removeFile(const QString &path)
{
    if (QFile::remove(path))
        qDebug() << "Incompatible file successfully removed:" << path;
    else
        qWarning() << "Couldn't remove incompatible file:" << path;
}

QString DataManager::settingsTargetPath() const
{
    QString path = mSettingsFilePath;
    for (int links = 0; links < kMaxLinks; ++links) {
        const QFileInfo info(path);
        if (!info.isSymLink())
            break;
        path = info.symLinkTarget();
    }
    return path;
}

void DataManager::removeUnfinishedSaves()
{
    // A save ended before its rename (killed, power lost) leaves its file behind; the settings
    // file itself is still the one of the last finished save. Only files and links of exactly the
    // saves' names are removed, a link itself and never what it leads to; a folder of such a name
    // is none of ours. A save in flight (another window saving while this one starts) holds the
    // lock of its file until it is in place: such a file stays, as does one whose lock this
    // process cannot try. No save makes a link or anything but a file.
    const QFileInfo target(settingsTargetPath());
    const QDir folder = target.absoluteDir();
    const QRegularExpression saving(QRegularExpression::anchoredPattern(
        QStringLiteral("%1(-[A-Za-z0-9]{%2})?")
            .arg(QRegularExpression::escape(target.fileName() + QLatin1String(kSavingSuffix)))
            .arg(kRandomLength)));
    const QStringList names = folder.entryList(QDir::AllEntries | QDir::System | QDir::Hidden
                                               | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (!saving.match(name).hasMatch())
            continue;
        const QString path = folder.filePath(name);
        const QByteArray encoded = QFile::encodeName(path);
        struct stat status = {};
        if (::lstat(encoded.constData(), &status) != 0 || S_ISDIR(status.st_mode))
            continue;
        int handle = -1;
        if (S_ISREG(status.st_mode)) {
            handle = ::open(encoded.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            if (handle < 0)
                handle = ::open(encoded.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
            if (handle < 0) {
                const int error = errno;
                qWarning() << "Couldn't tell whether a save is writing" << path
                           << QString::fromLocal8Bit(std::strerror(error));
                continue;
            }
            if (!lockFile(handle, false) || !isAt(handle, encoded)) {
                qDebug() << "Left the file of a save in flight:" << path;
                ::close(handle);
                continue;
            }
        }
        if (::unlink(encoded.constData()) == 0) {
            qDebug() << "Removed the leftover of an unfinished save:" << path;
        } else {
            const int error = errno;
            qWarning() << "Couldn't remove the leftover of an unfinished save:" << path
                       << QString::fromLocal8Bit(std::strerror(error));
        }
        if (handle >= 0)
            ::close(handle);
    }
}

void DataManager::readSettings()
{
    qDebug() << "Read the Settings File";
    mSettingsData = new SettingsData(this);
    mKeepUnreadableFile = false;
    mSettingsFileUnreadable = false;
    mSettingsFileReadOnly = false;
    mSettingsFolderReadOnly = false;

    QFile file(mSettingsFilePath);
    if (!file.exists()) {
        qDebug() << "Settings cache doesn't exist: " << mSettingsFilePath;
        checkReplaceable();
        return;
    }
    // A file that is there but cannot be read (no read permission, a folder, a failing disk) may
    // hold the user's settings: it is reported here once and no save of this run writes over it.
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Couldn't open file: " << mSettingsFilePath;
        mSettingsFileUnreadable = true;
        return;
    }
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        qWarning() << "Couldn't read file: " << mSettingsFilePath << file.errorString();
        mSettingsFileUnreadable = true;
        return;
    }
    file.close();
    checkReplaceable();
    const QJsonDocument document = QJsonDocument::fromJson(content);
    if (document.isObject()) {
        mSettingsData->fillFromMap(document.object().toVariantMap());
        qDebug() << "Settings succesfully readed from file";
    } else {
        qWarning() << "Couldn't create JSON from file: " << mSettingsFilePath;
        // The first save would replace it: what the user had is kept beside it first.
        mKeepUnreadableFile = true;
    }
}

void DataManager::checkReplaceable()
{
    // The user made the file read-only, or its folder lets no save replace it (nor make it on a
    // first start): what the file holds is kept as it is, so nothing set in this run can be
    // saved. Found here once, so that the window can say so before anything is set; a save at
    // the quit would fail without a word. Where the permissions let a save, a file of the save's
    // own is made and removed again: what they do not show (a rule of the system's own, a file
    // system out of files or over a quota) is found there. A file system without room for the
    // file is no read-only one: it is said as such, and the saves still try, as room may be
    // freed meanwhile.
    const QString target = settingsTargetPath();
    int error = fileRefusesWrite(target);
    const bool atFile = error != 0;
    bool probed = false;
    if (error == 0)
        error = folderRefusesReplace(target);
    if (error == 0) {
        QString probe;
        const int handle = createSavingFile(target, 0600, drawSavingName, &probe);
        probed = true;
        if (handle < 0) {
            error = errno;
        } else {
            ::unlink(QFile::encodeName(probe).constData());
            ::close(handle);
        }
    }
    struct statvfs room = {};
    const bool roomKnown = ::statvfs(QFile::encodeName(QFileInfo(target).absolutePath()).constData(), &room)
        == 0;
    const bool privileged = ::geteuid() == 0;
    const qint64 bytes = settingsJson().size();
    const QString reason = QString::fromLocal8Bit(std::strerror(error));
    switch (saveBlockOf(error, atFile, roomKnown ? &room : nullptr, bytes, privileged)) {
    case SaveBlock::FileReadOnly:
        qWarning() << "The settings file is read-only, nothing set now is saved:" << target;
        mSettingsFileReadOnly = true;
        break;
    case SaveBlock::FolderReadOnly:
        qWarning() << (probed
                           ? "The settings file cannot be made in its folder, nothing set now is saved:"
                           : "The settings file cannot be replaced in its folder, nothing set now is saved:")
                   << target << reason;
        mSettingsFileReadOnly = true;
        mSettingsFolderReadOnly = true;
        break;
    case SaveBlock::NoRoom:
        qWarning() << "There is no room for the settings file, what is set now may not be saved:" << target
                   << (error != 0 ? reason
                                  : QStringLiteral("%1 blocks of %2 bytes and %3 files free for %4 bytes")
                                        .arg(privileged ? room.f_bfree : room.f_bavail)
                                        .arg(room.f_frsize)
                                        .arg(privileged ? room.f_ffree : room.f_favail)
                                        .arg(bytes));
        mSettingsFolderFull = true;
        break;
    case SaveBlock::None:
        if (error != 0)
            qWarning() << "Couldn't tell whether the settings file can be saved:" << target << reason;
        break;
    }
}

DataManager::SaveBlock DataManager::saveBlockOf(int error, bool atFile, const struct statvfs *room,
                                                qint64 bytes, bool privileged)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return atFile ? SaveBlock::FileReadOnly : SaveBlock::FolderReadOnly;
    case EROFS:
        return SaveBlock::FolderReadOnly;
    case ENOSPC:
    case EDQUOT:
        return SaveBlock::NoRoom;
    default:
        break;
    }
    // A file system that counts no blocks or no files (some in memory or over a network) tells
    // nothing of its room.
    if (room && room->f_blocks > 0) {
        const quint64 blocks = privileged ? room->f_bfree : room->f_bavail;
        const quint64 files = privileged ? room->f_ffree : room->f_favail;
        const quint64 unit = room->f_frsize > 0 ? room->f_frsize : room->f_bsize;
        if (blocks * unit < quint64(bytes) || (room->f_files > 0 && files == 0))
            return SaveBlock::NoRoom;
    }
    return SaveBlock::None;
}

QByteArray DataManager::settingsJson() const
{
    return QJsonDocument(QJsonObject::fromVariantMap(mSettingsData->toMap())).toJson(QJsonDocument::Indented);
}

QString DataManager::unreadableFilePath() const
{
    return settingsTargetPath() + QLatin1String(kUnreadableSuffix);
}

bool DataManager::keepUnreadableFile()
{
    const QString target = settingsTargetPath();
    if (!QFileInfo::exists(target)) {
        mKeepUnreadableFile = false;
        return true;
    }
    const QString kept = unreadableFilePath();
    if (QFileInfo::exists(kept) && !QFile::remove(kept)) {
        qWarning() << "Couldn't remove the older unreadable settings file" << kept;
        return false;
    }
    if (!QFile::rename(target, kept)) {
        qWarning() << "Couldn't keep the unreadable settings file as" << kept;
        return false;
    }
    qWarning() << "Kept the unreadable settings file as" << kept;
    mKeepUnreadableFile = false;
    return true;
}

QString DataManager::drawSavingName(const QString &target)
{
    QString name = target + QLatin1String(kSavingSuffix) + QLatin1Char('-');
    for (int i = 0; i < kRandomLength; ++i)
        name += QLatin1Char(kNameLetters[QRandomGenerator::global()->bounded(int(sizeof(kNameLetters) - 1))]);
    return name;
}

void DataManager::saveSettings()
{
    saveSettingsNow();
}

bool DataManager::saveSettingsNow()
{
    return writeSettings(drawSavingName);
}

bool DataManager::writeSettings(const SavingNameDraw &draw)
{
    qDebug() << "Save the Settings";
    if (mSettingsFileUnreadable || mSettingsFileReadOnly)
        return false;
    // A link in the place of the settings file stays: the file it leads to is written.
    const QString target = settingsTargetPath();
    if (isReadOnly(target)) {
        qWarning() << "The settings file is read-only, not saved:" << target;
        return false;
    }
    const QByteArray json = settingsJson();

    // Written whole under a name of our own, new at each save, and renamed over the old file only
    // when every byte is on the disk, so a failed write (a full disk, a file size limit) keeps the
    // old file whole. The file stays open, and so locked, until it is in place or removed.
    struct stat old = {};
    const bool replacing = ::stat(QFile::encodeName(target).constData(), &old) == 0;
    const mode_t mode = replacing ? old.st_mode & 07777 : 0666;
    QString saving;
    const int handle = createSavingFile(target, mode, draw, &saving);
    if (handle < 0) {
        const int error = errno;
        qWarning() << "Couldn't open file to write" << target << QString::fromLocal8Bit(std::strerror(error));
        return false;
    }
    const auto release = qScopeGuard([handle] { ::close(handle); });
    if (replacing) {
        // The new file is the user's as the old one was, also when a program run as root saves
        // it: owner and group where this process may give them (root always; another user its
        // own groups). Then the old file's mode exactly, which the umask may have narrowed at
        // creation, before a byte of the settings is in it: never a wider one.
        if (::fchown(handle, old.st_uid, old.st_gid) != 0 && ::fchown(handle, uid_t(-1), old.st_gid) != 0)
            qDebug() << "The settings file is saved with this user as its owner and group:" << target;
        if (::fchmod(handle, mode) != 0) {
            const int error = errno;
            qWarning() << "Couldn't write file" << target << QString::fromLocal8Bit(std::strerror(error));
            QFile::remove(saving);
            return false;
        }
    }
    QFile file;
    file.open(handle, QIODevice::WriteOnly, QFileDevice::DontCloseHandle);
    // The text is buffered: only the flush and the sync show whether the disk took it.
    const qint64 written = file.write(json);
    bool complete = written == json.size() && file.flush();
    QString reason = file.errorString();
    if (complete && ::fsync(handle) != 0) {
        complete = false;
        reason = QString::fromLocal8Bit(std::strerror(errno));
    }
    file.close();
    if (!complete || file.error() != QFileDevice::NoError) {
        qWarning() << "Couldn't write file" << target << reason;
        QFile::remove(saving);
        return false;
    }
    if (mKeepUnreadableFile && !keepUnreadableFile()) {
        QFile::remove(saving);
        return false;
    }
    // rename() replaces the old file in one step: a reader sees the old file or the new one.
    if (std::rename(QFile::encodeName(saving).constData(), QFile::encodeName(target).constData()) != 0) {
        const int error = errno;
        qWarning() << "Couldn't write file" << target << std::strerror(error);
        QFile::remove(saving);
        return false;
    }
    qDebug() << written << "Bytes of SettingsData written";
    return true;
}
