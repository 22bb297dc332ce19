// The reference: a bare Material window with one label, started the same way as the application.
#include "firstframe.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

Q_COREAPP_STARTUP_FUNCTION(installFirstFrameProbe)

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    qputenv("QT_QUICK_CONTROLS_STYLE", "material");

    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/bare/bare.qml")));
    if (engine.rootObjects().isEmpty())
        return -1;
    return app.exec();
}
