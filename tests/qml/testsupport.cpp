#include "testsupport.h"

#include "database.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QtTest>

#include <dlfcn.h>

namespace {
QStringList g_log;
QMutex g_logMutex;
// The handler that would be active without the recorder (Qt Test's own while the tests run).
QtMessageHandler g_previousHandler = nullptr;
bool g_recording = false;

using InstallFunction = QtMessageHandler (*)(QtMessageHandler);

InstallFunction qtInstallMessageHandler()
{
    static const auto install = reinterpret_cast<InstallFunction>(
        dlsym(RTLD_NEXT, "_Z22qInstallMessageHandlerPFv9QtMsgTypeRK18QMessageLogContextRK7QStringE"));
    return install;
}

// Qt's default handler, found by installing the default and putting the current one back.
QtMessageHandler defaultHandler()
{
    static const QtMessageHandler handler = [] {
        const QtMessageHandler current = qtInstallMessageHandler()(nullptr);
        return qtInstallMessageHandler()(current);
    }();
    return handler;
}

// Kinds of message that tell of a fault in the pages (a name that does not exist, a value of the
// wrong type, bindings or layouts that never settle): a test during which one is logged fails.
const char *const kFaultKinds[] = {"ReferenceError", "TypeError", "Binding loop", "Polish loop"};

// Messages of those kinds that Qt gives of itself and that point to no fault of ours, let through
// by their text. Each needs its reason.
struct ToleratedMessage
{
    const char *text;
    const char *reason;
};
const QVector<ToleratedMessage> kToleratedMessages = {};

bool isFault(QtMsgType type, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return false;
    for (const ToleratedMessage &tolerated : kToleratedMessages)
        if (message.contains(QLatin1String(tolerated.text)))
            return false;
    for (const char *kind : kFaultKinds)
        if (message.contains(QLatin1String(kind)))
            return true;
    return false;
}

// Fails the test function that runs (the message stays in the log above the failure); one that
// comes while none runs fails the program all the same.
void failOnFault(const QString &message)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        QMetaObject::invokeMethod(app, [message] { failOnFault(message); }, Qt::QueuedConnection);
        return;
    }
    const QByteArray what = "a fault of the pages was logged: " + message.toUtf8();
    QTest::qFail(what.constData(), __FILE__, __LINE__);
}

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker lock(&g_logMutex);
        g_log.append(message);
    }
    if (g_previousHandler)
        g_previousHandler(type, context, message);
    if (isFault(type, message))
        failOnFault(message);
}
} // namespace

// Qt Test installs its own message handler when the first test case starts, which would cut the
// recorder off. While recording, this program's qInstallMessageHandler keeps the recorder on top
// and puts the newly installed handler behind it.
QtMessageHandler qInstallMessageHandler(QtMessageHandler handler)
{
    if (!g_recording)
        return qtInstallMessageHandler()(handler);
    const QtMessageHandler previous = g_previousHandler;
    g_previousHandler = handler ? handler : defaultHandler();
    return previous;
}

TestSupport::TestSupport(QObject *parent) : QObject(parent)
{
    defaultHandler();
    g_previousHandler = qtInstallMessageHandler()(recordMessage);
    g_recording = true;
    for (const char *scheme : {"http", "https", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
}

TestSupport::~TestSupport()
{
    for (const char *scheme : {"http", "https", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    g_recording = false;
    qtInstallMessageHandler()(g_previousHandler);
}

QStringList TestSupport::logLines() const
{
    QMutexLocker lock(&g_logMutex);
    return g_log;
}

void TestSupport::clearLog()
{
    QMutexLocker lock(&g_logMutex);
    g_log.clear();
}

bool TestSupport::logContains(const QString &text) const
{
    return logCount(text) > 0;
}

int TestSupport::logCount(const QString &text) const
{
    QMutexLocker lock(&g_logMutex);
    int count = 0;
    for (const QString &line : g_log)
        if (line.contains(text))
            ++count;
    return count;
}

QString TestSupport::clipboardText() const
{
    return QGuiApplication::clipboard()->text();
}

void TestSupport::setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QStringList TestSupport::openedUrls() const
{
    return m_openedUrls;
}

void TestSupport::clearOpenedUrls()
{
    m_openedUrls.clear();
}

void TestSupport::refuseLinks(bool refuse)
{
    // A handler method that does not exist makes QDesktopServices::openUrl() report failure.
    for (const char *scheme : {"http", "https", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, refuse ? "noHandler" : "openUrl");
}

QString TestSupport::dataHome() const
{
    return qEnvironmentVariable("XDG_DATA_HOME");
}

void TestSupport::publishDataManager(QObject *manager)
{
    if (manager && !m_dataManager)
        m_dataManager = m_rootContext->contextProperty(QStringLiteral("dataManager")).value<QObject *>();
    if (m_dataManager)
        m_rootContext->setContextProperty(QStringLiteral("dataManager"), manager ? manager : m_dataManager);
}

bool TestSupport::publishReadOnlyDataBase(const QString &kind)
{
    const QString databaseName = QStringLiteral("database");
    if (kind.isEmpty()) {
        m_rootContext->setContextProperty(databaseName, m_dataBase);
        delete m_readOnlyDataBase;
        m_readOnlyDataBase = nullptr;
        return m_dataBase->connectToDataBase();
    }
    if (m_readOnlyDataBase)
        return false;
    const QString folder =
        QDir(qEnvironmentVariable("TARNWICK_TEST_TMP")).filePath(QStringLiteral("read-only-") + kind);
    const QString path = DataBase::dataBasePath(folder);
    if (!QDir().mkpath(folder) || (QFile::exists(path) && !QFile::remove(path))
        || !QFile::copy(DataBase::dataBasePath(), path))
        return false;
    DataBase::WriteOutcome refusal = DataBase::WriteOutcome::Done;
    {
        const QString name = QStringLiteral("copy to refuse writes");
        QSqlDatabase copy = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        copy.setDatabaseName(path);
        bool laid = copy.open();
        QSqlQuery query(copy);
        if (kind == QLatin1String("newer")) {
            refusal = DataBase::WriteOutcome::Newer;
            laid = laid && query.exec(QStringLiteral("PRAGMA user_version = 1000"));
        } else if (kind == QLatin1String("damaged")) {
            // A table of its own at the end of the file, whose last page is then damaged: the
            // check finds it, while the pages of machines and favorites stay whole.
            refusal = DataBase::WriteOutcome::Damaged;
            laid = laid && query.exec(QStringLiteral("CREATE TABLE Filler (Text TEXT)"));
            for (int i = 0; laid && i < 40; ++i)
                laid = query.exec(
                    QStringLiteral("INSERT INTO Filler VALUES ('%1')").arg(QString(400, QLatin1Char('x'))));
        } else {
            laid = false;
        }
        query = QSqlQuery();
        copy.close();
        copy = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        if (!laid)
            return false;
    }
    if (refusal == DataBase::WriteOutcome::Damaged) {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite) || !file.seek(file.size() - 4096 + 8)
            || file.write(QByteArray(32, '\xff')) != 32)
            return false;
    }
    m_readOnlyDataBase = new DataBase(this, folder);
    if (!m_readOnlyDataBase->connectToDataBase())
        return false;
    m_readOnlyDataBase->checkIntegrity();
    m_rootContext->setContextProperty(databaseName, m_readOnlyDataBase);
    return m_readOnlyDataBase->knownWriteRefusal() == refusal;
}

QStringList TestSupport::runSql(const QString &statement) const
{
    QSqlQuery query;
    if (!query.exec(statement))
        return {QStringLiteral("error: ") + query.lastError().text()};
    QStringList rows;
    while (query.next()) {
        QStringList columns;
        for (int c = 0; c < query.record().count(); ++c)
            columns << query.value(c).toString();
        rows << columns.join(QLatin1Char('|'));
    }
    return rows;
}

void TestSupport::setDataBase(DataBase *dataBase)
{
    m_dataBase = dataBase;
}

void TestSupport::setRootContext(QQmlContext *context)
{
    m_rootContext = context;
}

bool TestSupport::holdDatabaseLock(bool hold, const QString &lock)
{
    const QString name = QStringLiteral("lock of another program");
    if (hold) {
        m_lockHolder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        m_lockHolder.setDatabaseName(DataBase::dataBasePath());
        return m_lockHolder.open() && QSqlQuery(m_lockHolder).exec(lock);
    }
    const bool released = QSqlQuery(m_lockHolder).exec(QStringLiteral("ROLLBACK"));
    m_lockHolder.close();
    m_lockHolder = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
    return released;
}

bool TestSupport::putFolderAtDatabasePath(bool folder)
{
    const QString path = DataBase::dataBasePath();
    const QString aside = path + QStringLiteral(".aside");
    m_dataBase->closeDataBase();
    const bool moved = folder ? QFile::rename(path, aside) && QDir().mkdir(path)
                              : QDir().rmdir(path) && QFile::rename(aside, path);
    const bool connected = m_dataBase->connectToDataBase();
    return moved && connected != folder;
}

void TestSupport::watchFrames(QQuickItem *item)
{
    QQuickWindow *window = item ? item->window() : nullptr;
    if (!window)
        return;
    disconnect(m_frameWatch);
    m_framesSwapped = 0;
    m_framesOffGuiThread = 0;
    // Direct, as the test framework's own frame wait connects: the slot runs where the frame is swapped.
    m_frameWatch = connect(window, &QQuickWindow::frameSwapped, this, [this] {
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            ++m_framesOffGuiThread;
        ++m_framesSwapped;
    }, Qt::DirectConnection);
}

int TestSupport::framesSwapped() const
{
    return m_framesSwapped;
}

int TestSupport::framesSwappedOffGuiThread() const
{
    return m_framesOffGuiThread;
}

bool TestSupport::nextFrame(QQuickItem *item, int timeout)
{
    QQuickWindow *window = item ? item->window() : nullptr;
    if (!window || !window->isVisible())
        return false;
    QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
    window->update();
    return swapped.wait(timeout);
}

void TestSupport::openUrl(const QUrl &url)
{
    m_openedUrls.append(url.toString());
}
