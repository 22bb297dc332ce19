#pragma once

#include <QQuickItem>

class PlatformShareUtility;

// Hands a generated call text to the platform (the clipboard on the desktop).
class ShareUtility : public QQuickItem
{
    Q_OBJECT
public:
    explicit ShareUtility(QQuickItem *parent = nullptr);

    Q_INVOKABLE void share(const QString &text, const QString &content);

private:
    PlatformShareUtility *mPlatformShareUtility;
};
