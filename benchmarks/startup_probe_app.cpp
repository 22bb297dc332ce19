// Starts tarnwick exactly as its entry point does and reports its first frame.
#include "applicationui.h"
#include "firstframe.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    qputenv("QT_QUICK_CONTROLS_STYLE", "material");

    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarnwick"));

    ApplicationUI appui;

    QQmlApplicationEngine engine;
    QQmlContext *context = engine.rootContext();
    context->setContextProperty(QStringLiteral("myApp"), &appui);
    appui.addContextProperty(context);

    QObject::connect(&app, &QGuiApplication::aboutToQuit, &appui, &ApplicationUI::onAboutToQuit);
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &appui,
                     &ApplicationUI::onApplicationStateChanged);

    engine.load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    if (!reportFirstFrame(engine))
        return -1;
    return app.exec();
}
