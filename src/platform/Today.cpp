#include "platform/Today.h"

#include <QDateTime>

QDate Today::Date()
{
    // The day this thread last read and the seconds since the epoch it spans, [from, to).
    thread_local QDate day;
    thread_local qint64 from = 0;
    thread_local qint64 to = 0;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (now < from || now >= to) {
        day = QDate::currentDate();
        from = day.startOfDay().toSecsSinceEpoch();
        to = day.addDays(1).startOfDay().toSecsSinceEpoch();
    }
    return day;
}
