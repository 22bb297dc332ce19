#include "applicationui.h"
#include "database.h"
#include "quitsignals.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>

#include <memory>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    qputenv("QT_QUICK_CONTROLS_STYLE", "material");
    // The texts' glyph textures grow as new glyphs come. Grown from a copy kept in memory, they need
    // no drawing program of their own; copied by the graphics driver, the first growth compiles
    // one, which a software renderer takes long over (tens of ms and over 2 MiB here), at start or
    // at the first visit of a page. QML_USE_GLYPHCACHE_WORKAROUND=0 leaves the copy to the driver.
    if (!qEnvironmentVariableIsSet("QML_USE_GLYPHCACHE_WORKAROUND"))
        qputenv("QML_USE_GLYPHCACHE_WORKAROUND", "1");

    QGuiApplication app(argc, argv);
    // The data folder follows this name, not the executable's file name.
    QCoreApplication::setApplicationName(QStringLiteral("tarnwick"));
    // Ended by the system, the program still quits through aboutToQuit and saves.
    quitOnTerminationSignals(&app);

    ApplicationUI appui;

    QQmlApplicationEngine engine;
    QQmlContext *context = engine.rootContext();
    context->setContextProperty(QStringLiteral("myApp"), &appui);
    appui.addContextProperty(context);

    QObject::connect(&app, &QGuiApplication::aboutToQuit, &appui, &ApplicationUI::onAboutToQuit);
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &appui,
                     &ApplicationUI::onApplicationStateChanged);

    engine.load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    if (engine.rootObjects().isEmpty())
        return -1;
    // The database file is checked once the window shows: on a large file the check takes a while.
    if (auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first())) {
        DataBase *dataBase = appui.dataBase();
        auto checked = std::make_shared<bool>(false);
        QObject::connect(
            window, &QQuickWindow::frameSwapped, dataBase,
            [dataBase, checked] {
                if (*checked)
                    return;
                *checked = true;
                dataBase->checkIntegrity();
            },
            Qt::QueuedConnection);
    }
    return app.exec();
}
