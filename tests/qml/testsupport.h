#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QStringList>
#include <QUrl>

#include <atomic>

class DataBase;
class QQmlContext;
class QQuickItem;

// Test-only observer published to the QML tests as `testSupport`: records log lines, opened links
// and frames, and reads the clipboard, so a test can see what the application did without a real
// desktop.
class TestSupport : public QObject
{
    Q_OBJECT
public:
    explicit TestSupport(QObject *parent = nullptr);
    ~TestSupport() override;

    Q_INVOKABLE QStringList logLines() const;
    Q_INVOKABLE void clearLog();
    // True when some recorded log line contains `text`.
    Q_INVOKABLE bool logContains(const QString &text) const;
    // Number of recorded log lines that contain `text`.
    Q_INVOKABLE int logCount(const QString &text) const;

    Q_INVOKABLE QString clipboardText() const;
    Q_INVOKABLE void setClipboardText(const QString &text);

    Q_INVOKABLE QStringList openedUrls() const;
    Q_INVOKABLE void clearOpenedUrls();
    // While `refuse` is true no handler takes web or mail links: opening one fails, as on a system
    // without a browser or mail program.
    Q_INVOKABLE void refuseLinks(bool refuse);

    // The data folder of this test run (the isolated XDG_DATA_HOME).
    Q_INVOKABLE QString dataHome() const;
    // Publishes `manager`, an object made by a test, to the pages as `dataManager` in place of the
    // application's, for a run whose settings file is found as the test wants it (one that cannot
    // be kept, say); null publishes the application's again.
    Q_INVOKABLE void publishDataManager(QObject *manager);

    // Publishes to the pages as `database`, in place of the application's, a database object over a
    // copy of the application's file that takes no write, as `kind` says: "newer" (of a newer
    // version of the program) or "damaged" (failing the integrity check, while its machines and
    // favorites read as before); checked as the entry point checks the file once the window shows.
    // The lists read the copy while it is published. An empty `kind` publishes the application's
    // database again, on its own file. False when a step failed.
    Q_INVOKABLE bool publishReadOnlyDataBase(const QString &kind);

    // Runs one SQL statement on the application's database connection, for fixtures that lay rows
    // no page writes. Answers each result row as the texts of its columns joined by "|"; a
    // statement that fails gives the single row "error: " and the database's reason.
    Q_INVOKABLE QStringList runSql(const QString &statement) const;

    // The application's database, which the two functions below act on.
    void setDataBase(DataBase *dataBase);
    // The context that publishes the application's objects to the pages.
    void setRootContext(QQmlContext *context);
    // While `hold` is true a connection of its own keeps the database file locked, as another
    // program committing to it would ("BEGIN EXCLUSIVE": nothing can be read or written), or one
    // writing to it ("BEGIN IMMEDIATE": the file can still be read). False when the lock could not
    // be taken or let go.
    Q_INVOKABLE bool holdDatabaseLock(bool hold, const QString &lock = QStringLiteral("BEGIN EXCLUSIVE"));
    // True: moves the database file aside, puts a folder at its path and connects the
    // application's database again, as a start would find it. False: puts the file back and
    // connects again. False when a step failed.
    Q_INVOKABLE bool putFolderAtDatabasePath(bool folder);

    // Counts from now on the frames of the window of `item`: all of them, and those swapped on a
    // thread other than the GUI thread (TestCase.waitForRendering() is only safe without those).
    Q_INVOKABLE void watchFrames(QQuickItem *item);
    Q_INVOKABLE int framesSwapped() const;
    Q_INVOKABLE int framesSwappedOffGuiThread() const;
    // Asks the window of `item` for a frame and waits until it is swapped. A window at rest draws
    // no frame of its own, so TestCase.waitForRendering() alone would wait out its whole timeout
    // there. False when no frame came within `timeout` ms (a hidden window draws none).
    Q_INVOKABLE bool nextFrame(QQuickItem *item, int timeout = 5000);

public slots:
    void openUrl(const QUrl &url);

private:
    QStringList m_openedUrls;
    DataBase *m_dataBase = nullptr;
    // The database published by publishReadOnlyDataBase(), while it is.
    DataBase *m_readOnlyDataBase = nullptr;
    QQmlContext *m_rootContext = nullptr;
    QObject *m_dataManager = nullptr;
    QSqlDatabase m_lockHolder;
    QMetaObject::Connection m_frameWatch;
    // Written by whichever thread swaps the frames.
    std::atomic<int> m_framesSwapped{0};
    std::atomic<int> m_framesOffGuiThread{0};
};
