#include "datamanager.h"

#include "settingsdata.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtQml>

namespace {
const char kSettingsFileName[] = "tarnwickSettingsData.json";
const char kOldDataBaseFileName[] = "DataBaseApp.db";
const char kOldSettingsFileName[] = "appSettingsData.json";
const char kAppAddress[] = "tarnwick-support@example.com";
} // namespace

DataManager::DataManager(QObject *parent) : QObject(parent)
{
    mDataRoot = appDataRoot();
    mDataPath = mDataRoot + QStringLiteral("/data/");
    mSettingsFilePath = mDataRoot + QLatin1Char('/') + QLatin1String(kSettingsFileName);

    if (!checkDirs())
        qFatal("App won't work - cannot create data directory. Please contact the developer (%s)", kAppAddress);

    const QString oldDataBase = mDataPath + QLatin1String(kOldDataBaseFileName);
    if (QFile::exists(oldDataBase))
        removeFile(oldDataBase);
    const QString oldSettings = mDataRoot + QLatin1Char('/') + QLatin1String(kOldSettingsFileName);
    if (QFile::exists(oldSettings))
        removeFile(oldSettings);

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

void DataManager::readSettings()
{
    qDebug() << "Read the Settings File";
    mSettingsData = new SettingsData(this);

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
    }
}

void DataManager::saveSettings()
{
    qDebug() << "Save the Settings";
    const QJsonDocument document(QJsonObject::fromVariantMap(mSettingsData->toMap()));

    // Written to a temporary file and renamed over the old one, so a failed write keeps the old file.
    QSaveFile file(mSettingsFilePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "Couldn't open file to write" << mSettingsFilePath;
        return;
    }
    const qint64 written = file.write(document.toJson(QJsonDocument::Indented));
    if (written < 0 || !file.commit()) {
        qWarning() << "Couldn't write file" << mSettingsFilePath << file.errorString();
        return;
    }
    qDebug() << written << "Bytes of SettingsData written";
}
