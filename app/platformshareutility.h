#pragma once

#include <QQuickItem>

// The platform's way of handing a text on; on the desktop it goes to the clipboard.
class PlatformShareUtility : public QQuickItem
{
    Q_OBJECT
public:
    explicit PlatformShareUtility(QQuickItem *parent = nullptr);

    virtual void share(const QString &text, const QString &content);
};
