#pragma once

#include <QFile>
#include <QString>
#include <unistd.h>

// Processor time (user and system, all threads) a process has used so far, in ms, read from
// /proc ("self" for this process); -1 where there is no /proc. Unlike the time on the clock it
// hardly depends on what else the machine runs.
inline double processorMsOf(const QString &pid = QStringLiteral("self"))
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command name, which is in parentheses and may hold spaces; utime and
    // stime are the 14th and 15th of the line.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return (fields.at(11).toDouble() + fields.at(12).toDouble()) * 1000.0 / sysconf(_SC_CLK_TCK);
}
