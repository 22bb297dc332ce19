/*
 * Passes each share call on to a PlatformShareUtility that the item creates and owns as its child.
 */
#include "shareutility.h"

#include "platformshareutility.h"

ShareUtility::ShareUtility(QQuickItem *parent)
    : QQuickItem(parent)
    , mPlatformShareUtility(new PlatformShareUtility(this))
{ }

void ShareUtility::share(const QString &text, const QString &content)
{
    mPlatformShareUtility->share(text, content);
}
