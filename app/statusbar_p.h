#pragma once

#include "statusbar.h"

// The platform part of StatusBar: the class-wide values and the hooks of this platform.
class StatusBarPrivate
{
public:
    static QColor color;
    static StatusBar::Theme theme;

    static bool isAvailable_sys();
    static void setColor_sys(const QColor &color);
    static void setTheme_sys(StatusBar::Theme theme);
};
