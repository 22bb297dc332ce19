// Qt Quick Test entry: publishes the real application object and its services under the same
// context names as the application's entry point, in the isolated data folder of the test run.
#include "applicationui.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT
public:
    Setup()
    {
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
        qputenv("QT_QUICK_CONTROLS_STYLE", "material");
        // Frames are rendered and swapped on the GUI thread. The frame waits (testSupport.nextFrame(),
        // TestCase.waitForRendering()) count frameSwapped() with a signal spy connected directly;
        // with the threaded render loop (which Mesa llvmpipe gets) the render thread appends to the
        // spy while the test thread reads and frees it, and sooner or later the heap is corrupted.
        qputenv("QSG_RENDER_LOOP", "basic");
    }

public slots:
    void applicationAvailable()
    {
        QCoreApplication::setApplicationName(QStringLiteral("tarnwick"));
        m_support = new TestSupport(this);
        m_app = new ApplicationUI();
        m_support->setDataBase(m_app->dataBase());
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("myApp"), m_app);
        m_app->addContextProperty(context);
        context->setContextProperty(QStringLiteral("testSupport"), m_support);
        m_support->setRootContext(context);
    }

    void cleanupTestCase()
    {
        delete m_app;
        m_app = nullptr;
    }

private:
    ApplicationUI *m_app = nullptr;
    TestSupport *m_support = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(tarnwick, Setup)

#include "main.moc"
