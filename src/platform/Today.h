#pragma once
// Today's local date, for what is dated today (a new offer's year, a saved offer's date). The
// system's own look-up takes a process-wide lock in the time-zone code and reads the zone file
// again on every call, which queues the regression run's workers, each opening unit after unit;
// this one asks the system once per day and thread, and otherwise only reads the clock.
#include <QDate>

class Today
{
public:
    static QDate Date();
};
