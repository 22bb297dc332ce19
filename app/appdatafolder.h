#pragma once

#include <QStandardPaths>
#include <QString>
#include <QStringList>

// The first application-data folder of the platform, empty when there is none. The settings file
// lies in it.
inline QString appDataRoot()
{
    const QStringList roots = QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
    return roots.isEmpty() ? QString() : roots.first();
}

// The folder "data" in the application-data folder, which the data manager makes at start: the
// database lies in it.
inline QString appDataFolder()
{
    return appDataRoot() + QStringLiteral("/data");
}
