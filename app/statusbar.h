#pragma once

#include <QColor>
#include <QObject>

// Colour and theme of the system status bar, shared by every instance. The desktop has no status
// bar: the values are only kept.
class StatusBar : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ isAvailable CONSTANT)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(Theme theme READ theme WRITE setTheme)

public:
    enum Theme { Light = 0, Dark = 1 };
    Q_ENUM(Theme)

    explicit StatusBar(QObject *parent = nullptr);

    static bool isAvailable();
    static QColor color();
    static void setColor(const QColor &color);
    static Theme theme();
    static void setTheme(Theme theme);
};
