/*
 * Keeps the status bar's colour and theme in class-wide statics and hands each change to platform
 * hooks that do nothing here. isAvailable answers false, and the getters return the last values
 * set.
 */
#include "statusbar.h"

#include "statusbar_p.h"

QColor StatusBarPrivate::color;
// The theme starts as Light, and the colour stays an invalid QColor until setColor is called.
StatusBar::Theme StatusBarPrivate::theme = StatusBar::Light;

bool StatusBarPrivate::isAvailable_sys()
{
    return false;
}

void StatusBarPrivate::setColor_sys(const QColor &)
{ }

void StatusBarPrivate::setTheme_sys(StatusBar::Theme)
{ }

StatusBar::StatusBar(QObject *parent)
    : QObject(parent)
{ }

bool StatusBar::isAvailable()
{
    return StatusBarPrivate::isAvailable_sys();
}

QColor StatusBar::color()
{
    return StatusBarPrivate::color;
}

void StatusBar::setColor(const QColor &color)
{
    StatusBarPrivate::color = color;
    StatusBarPrivate::setColor_sys(color);
}

StatusBar::Theme StatusBar::theme()
{
    return StatusBarPrivate::theme;
}

void StatusBar::setTheme(Theme theme)
{
    StatusBarPrivate::theme = theme;
    StatusBarPrivate::setTheme_sys(theme);
}
