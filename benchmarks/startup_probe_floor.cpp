// The floor under the application's start: the bare window (floor.qml) with what the application
// costs the engine before any page of its own: its C++ types registered and the QML modules of its
// first page imported. With STARTUP_PROBE_CORE=1 the application's C++ start-up also runs (settings
// file, database, models, translation) and is published to the window as the entry point does it.
#include "applicationui.h"
#include "firstframe.h"
#include "settingsdata.h"
#include "statusbar.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QtQml>

#include <memory>

Q_COREAPP_STARTUP_FUNCTION(installFirstFrameProbe)

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    qputenv("QT_QUICK_CONTROLS_STYLE", "material");

    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarnwick"));

    std::unique_ptr<ApplicationUI> appui;
    if (qEnvironmentVariableIntValue("STARTUP_PROBE_CORE")) {
        // registers both types itself
        appui = std::make_unique<ApplicationUI>();
    } else {
        qmlRegisterType<SettingsData>("Vandrel.Settings", 1, 0, "SettingsData");
        qmlRegisterType<StatusBar>("StatusBar", 1, 0, "StatusBar");
    }
    QQmlApplicationEngine engine;
    if (appui) {
        engine.rootContext()->setContextProperty(QStringLiteral("myApp"), appui.get());
        appui->addContextProperty(engine.rootContext());
    }
    engine.load(QUrl(QStringLiteral("qrc:/bare/floor.qml")));
    if (engine.rootObjects().isEmpty())
        return -1;
    return app.exec();
}
