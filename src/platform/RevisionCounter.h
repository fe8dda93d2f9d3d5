#pragma once
// The revision numbers of the units and their sections come from one counter of the process,
// which only ever counts up: a state put back (a cancelled preview) takes its old number again,
// and the next change takes a number no state has ever had, so that a result recorded at one
// number (a preview's price, a drawing, a rating) never stands for another state. Thread-safe.
#include <QtGlobal>

class RevisionCounter
{
public:
    // A number no earlier call returned (never 0, the number of a state nothing changed yet).
    static quint64 Next();
};
