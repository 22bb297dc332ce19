#include "applicationui.h"
#include "quitsignals.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>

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
    return app.exec();
}
