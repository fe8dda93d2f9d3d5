#pragma once
// Fills a test offers archive up to a number of unit rows for the regression run benchmark: the
// archive's offers copied whole (every row of every table that hangs on an offer) under keys
// shifted past the archive's own, through the SQLite C API alone, so that a run goes over as
// many units as the benchmark names, each one a unit the archive already holds.
#include <string>

class PlainOfferCopies
{
public:
    // Copies the offers of the archive `file` until it holds at least `units` unit rows, then
    // deletes the last copies' surplus rows (their sections go with them by the cascades).
    // False and `error` when a statement fails or the archive holds no unit.
    static bool Repeat(const std::string& file, int units, std::string& error);
};
