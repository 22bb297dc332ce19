#include "datamanager.h"

#include "settingsdata.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtQml>

namespace {
const char kSettingsFileName[] = "tarnwickSettingsData.json";
// Beside the settings file: the last file that could not be read, kept before a save replaced it.
const char kUnreadableSuffix[] = ".bad";
const char kOldDataBaseFileName[] = "DataBaseApp.db";
const char kOldSettingsFileName[] = "appSettingsData.json";
const char kAppAddress[] = "tarnwick-support@example.com";
} // namespace

DataManager::DataManager(QObject *parent)
    : QObject(parent)
{
    mDataRoot = appDataRoot();
    mDataPath = mDataRoot + QStringLiteral("/data/");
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

    removeLeftoverTemporaryFiles();
    readSettings();

    qmlRegisterType<SettingsData>("Vandrel.Settings", 1, 0, "SettingsData");
}

QString DataManager::appDataRoot()
{
    const QStringList roots = QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
    return roots.isEmpty() ? QString() : roots.first();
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

void DataManager::removeLeftoverTemporaryFiles()
{
    // Where the file system has no unnamed temporary files, a save writes "<settings file>.XXXXXX"
    // (six random letters of both cases) and renames it; a process ended in between leaves it
    // behind. A suffix without a capital is left alone: that is a word such as a user's own
    // ".backup" far more likely than a leftover.
    const QRegularExpression leftover(QStringLiteral("^%1\\.(?=[A-Za-z0-9]*[A-Z])[A-Za-z0-9]{6}$")
                                          .arg(QRegularExpression::escape(QLatin1String(kSettingsFileName))));
    const QDir root(mDataRoot);
    const QStringList names = root.entryList({QLatin1String(kSettingsFileName) + QStringLiteral(".*")},
                                             QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!leftover.match(name).hasMatch())
            continue;
        if (QFile::remove(root.filePath(name)))
            qDebug() << "Removed the leftover of an unfinished save:" << root.filePath(name);
        else
            qWarning() << "Couldn't remove the leftover of an unfinished save:" << root.filePath(name);
    }
}

void DataManager::readSettings()
{
    qDebug() << "Read the Settings File";
    mSettingsData = new SettingsData(this);
    mKeepUnreadableFile = false;

    QFile file(mSettingsFilePath);
    if (!file.exists()) {
        qDebug() << "Settings cache doesn't exist: " << mSettingsFilePath;
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Couldn't open file: " << mSettingsFilePath;
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    file.close();
    if (document.isObject()) {
        mSettingsData->fillFromMap(document.object().toVariantMap());
        qDebug() << "Settings succesfully readed from file";
    } else {
        qWarning() << "Couldn't create JSON from file: " << mSettingsFilePath;
        // The first save would replace it: what the user had is kept beside it first.
        mKeepUnreadableFile = true;
    }
}

QString DataManager::unreadableFilePath() const
{
    return mSettingsFilePath + QLatin1String(kUnreadableSuffix);
}

bool DataManager::keepUnreadableFile()
{
    if (!QFileInfo::exists(mSettingsFilePath)) {
        mKeepUnreadableFile = false;
        return true;
    }
    const QString kept = unreadableFilePath();
    if (QFileInfo::exists(kept) && !QFile::remove(kept)) {
        qWarning() << "Couldn't remove the older unreadable settings file" << kept;
        return false;
    }
    if (!QFile::rename(mSettingsFilePath, kept)) {
        qWarning() << "Couldn't keep the unreadable settings file as" << kept;
        return false;
    }
    qWarning() << "Kept the unreadable settings file as" << kept;
    mKeepUnreadableFile = false;
    return true;
}

void DataManager::saveSettings()
{
    qDebug() << "Save the Settings";
    const QByteArray json =
        QJsonDocument(QJsonObject::fromVariantMap(mSettingsData->toMap())).toJson(QJsonDocument::Indented);

    // Written to a temporary file and renamed over the old one only when every byte was written,
    // so a failed write (a full disk, a file size limit) keeps the old file whole.
    QSaveFile file(mSettingsFilePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "Couldn't open file to write" << mSettingsFilePath << file.errorString();
        return;
    }
    // The text is buffered: only the flush shows whether the disk took it.
    const qint64 written = file.write(json);
    if (written != json.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        qWarning() << "Couldn't write file" << mSettingsFilePath << file.errorString();
        file.cancelWriting();
        return;
    }
    if (mKeepUnreadableFile && !keepUnreadableFile()) {
        file.cancelWriting();
        return;
    }
    if (!file.commit()) {
        qWarning() << "Couldn't write file" << mSettingsFilePath << file.errorString();
        return;
    }
    qDebug() << written << "Bytes of SettingsData written";
}
