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
