// The process's resident memory from /proc/self/status, for tests that bound
// what reading a file costs: the peak (VmHWM) can be reset, so the growth of the
// peak over one call is what that call took at its worst.
#pragma once

#include <QFile>

inline qint64 procStatusKiB(const char *field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Peak resident memory in KiB, reset by resetPeak().
inline qint64 peakKiB() { return procStatusKiB("VmHWM:"); }
inline qint64 currentKiB() { return procStatusKiB("VmRSS:"); }

inline bool resetPeak()
{
    QFile clear("/proc/self/clear_refs");
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}
