#pragma once

// The data folder of a test run (its own, see run-isolated.sh) and small file helpers for the
// fixtures that the core tests lay there.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtTest>

inline QString dataRoot()
{
    return QStandardPaths::standardLocations(QStandardPaths::AppDataLocation).first();
}

inline QString settingsFile()
{
    return dataRoot() + QStringLiteral("/tarnwickSettingsData.json");
}

inline void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
