#include "testsupport.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>

namespace {
QStringList g_log;
QMutex g_logMutex;
QtMessageHandler g_previousHandler = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker lock(&g_logMutex);
        g_log.append(message);
    }
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}
} // namespace

TestSupport::TestSupport(QObject *parent) : QObject(parent)
{
    g_previousHandler = qInstallMessageHandler(recordMessage);
    for (const char *scheme : {"http", "https", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
}

TestSupport::~TestSupport()
{
    for (const char *scheme : {"http", "https", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    qInstallMessageHandler(g_previousHandler);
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

QString TestSupport::dataHome() const
{
    return qEnvironmentVariable("XDG_DATA_HOME");
}

void TestSupport::openUrl(const QUrl &url)
{
    m_openedUrls.append(url.toString());
}
