#pragma once

#include <QObject>
#include <QString>

class SettingsData;

// Owns the data folders, the settings record and its JSON file in the application-data folder.
class DataManager : public QObject
{
    Q_OBJECT
public:
    explicit DataManager(QObject *parent = nullptr);

    // The one settings record, the same object on every call.
    Q_INVOKABLE SettingsData *settingsData() const;
    // A new record with the defaults, owned by the data manager; the shared record stays.
    Q_INVOKABLE SettingsData *createSettingsData();

    void saveData();
    void saveSettings();
    void readSettings();
    bool checkDirs();
    void removeFile(const QString &path);

    // The first application-data folder of the platform, empty when there is none.
    static QString appDataRoot();

    QString dataRoot() const { return mDataRoot; }
    QString dataPath() const { return mDataPath; }
    QString settingsFilePath() const { return mSettingsFilePath; }
    // Where a settings file that could not be read is kept when the first save replaces it.
    QString unreadableFilePath() const;

private:
    void removeLeftoverTemporaryFiles();
    // Moves the unreadable settings file aside, replacing an older one; false when it stays.
    bool keepUnreadableFile();

    QString mDataRoot;
    QString mDataPath;
    QString mSettingsFilePath;
    SettingsData *mSettingsData = nullptr;
    bool mKeepUnreadableFile = false;
};
