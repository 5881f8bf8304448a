// The benchmark process's own memory as Linux reports it in /proc/self/status
// (0 where it does not).
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace bench {

// The value of one "<field>: <n> kB" line, in MB.
inline double statusMegabytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray name = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// The peak resident memory of the process so far (since the last reset of
// its peak through /proc/self/clear_refs).
inline double peakMegabytes() { return statusMegabytes("VmHWM"); }

// The resident memory of the process now.
inline double residentMegabytes() { return statusMegabytes("VmRSS"); }

} // namespace bench
