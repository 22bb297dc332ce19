#pragma once

#include <QObject>
#include <QString>

#include <functional>

class SettingsData;
struct statvfs;

// Owns the data folders, the settings record and its JSON file in the application-data folder.
class DataManager : public QObject
{
    Q_OBJECT
    // True when a settings file exists that could not be read at start: it is kept as it is, and
    // no save of this run writes over it.
    Q_PROPERTY(bool settingsFileUnreadable READ settingsFileUnreadable CONSTANT)
    // True when no save could replace the settings file, found at start: the file is read-only
    // (its owner has no write permission, or this user may not write it), or its folder lets this
    // user neither add a file beside it nor rename one over it (no write or search permission, a
    // sticky folder of another user's, a read-only file system), which also holds for a file not
    // made yet, or a save could make no file of its own there. It is kept as the user made it: no
    // save of this run writes it.
    Q_PROPERTY(bool settingsFileReadOnly READ settingsFileReadOnly CONSTANT)
    // True, with settingsFileReadOnly, when the folder of the settings file is what keeps the saves
    // out (the file itself may be writable, or not there yet); false when the file is read-only.
    Q_PROPERTY(bool settingsFolderReadOnly READ settingsFolderReadOnly CONSTANT)
    // True when the file system of the settings file had no room for a save at start (no free
    // blocks for the file, no free files, or a quota reached). The saves of the run still try: the
    // room may be freed meanwhile.
    Q_PROPERTY(bool settingsFolderFull READ settingsFolderFull CONSTANT)
public:
    // What keeps the saves of a run out, as a start finds it.
    enum class SaveBlock { None, FileReadOnly, FolderReadOnly, NoRoom };
    // Draws the path of a save's own file beside the file it replaces, `target`.
    using SavingNameDraw = std::function<QString(const QString &target)>;

    explicit DataManager(QObject *parent = nullptr);

    // The one settings record, the same object on every call.
    Q_INVOKABLE SettingsData *settingsData() const;
    // A new record with the defaults, owned by the data manager; the shared record stays.
    Q_INVOKABLE SettingsData *createSettingsData();

    void saveData();
    void saveSettings();
    // Saves as saveSettings() does; true when the file holds the settings now, false when the save
    // failed or nothing of this run may be saved.
    Q_INVOKABLE bool saveSettingsNow();
    // The save itself, each name of its own file drawn by `draw` (a name taken draws another).
    bool writeSettings(const SavingNameDraw &draw);
    // A name of kRandomLength letters and digits after the saves' suffix, new at each call.
    static QString drawSavingName(const QString &target);
    void readSettings();
    bool checkDirs();
    void removeFile(const QString &path);

    QString dataRoot() const { return mDataRoot; }
    QString dataPath() const { return mDataPath; }
    QString settingsFilePath() const { return mSettingsFilePath; }
    // The file the settings are read from and written to: the settings file, or, where a symbolic
    // link lies in its place (settings kept in another folder), the file the link leads to. A
    // save replaces that file and leaves the link as it is.
    QString settingsTargetPath() const;
    // Where a settings file whose content is no settings object is kept when the first save
    // replaces it (beside the file the settings are written to).
    QString unreadableFilePath() const;
    bool settingsFileUnreadable() const { return mSettingsFileUnreadable; }
    bool settingsFileReadOnly() const { return mSettingsFileReadOnly; }
    bool settingsFolderReadOnly() const { return mSettingsFolderReadOnly; }
    bool settingsFolderFull() const { return mSettingsFolderFull; }

    // What keeps the saves out, from what the checks of a start met: the error of one (errno;
    // `atFile`: met at the settings file itself, else at its folder or file system), and the free
    // room of the file system (null where it could not be read) for a file of `bytes`, as this
    // user sees it (`privileged`: root, which may use the blocks kept for it). A permission is the
    // file's or the folder's, a read-only file system is the folder's; no room is none.
    static SaveBlock saveBlockOf(int error, bool atFile, const struct statvfs *room, qint64 bytes,
                                 bool privileged);

private:
    // Removes what saves that did not finish left beside the file the settings are written to.
    void removeUnfinishedSaves();
    // Sets settingsFileReadOnly, with its log line, when no save could replace the settings file,
    // and settingsFolderFull when its file system has no room for one.
    void checkReplaceable();
    // The text a save writes.
    QByteArray settingsJson() const;
    // Moves the unreadable settings file aside, replacing an older one; false when it stays.
    bool keepUnreadableFile();

    QString mDataRoot;
    QString mDataPath;
    QString mSettingsFilePath;
    SettingsData *mSettingsData = nullptr;
    bool mKeepUnreadableFile = false;
    bool mSettingsFileUnreadable = false;
    bool mSettingsFileReadOnly = false;
    bool mSettingsFolderReadOnly = false;
    bool mSettingsFolderFull = false;
};
