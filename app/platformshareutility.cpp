/*
 * Logs both texts with qDebug and puts only `content` on the system clipboard; `text` is used for
 * nothing else.
 */
#include "platformshareutility.h"

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>

PlatformShareUtility::PlatformShareUtility(QQuickItem *parent)
    : QQuickItem(parent)
{ }

void PlatformShareUtility::share(const QString &text, const QString &content)
{
    qDebug() << text << content;
    QGuiApplication::clipboard()->setText(content, QClipboard::Clipboard);
}
