#pragma once
// The revision numbers of the units and their sections come from one counter of the process,
// which only ever counts up (each thread takes its numbers in blocks of it, and counts up within
// them): a state put back (a cancelled preview) takes its old number again, and the next change
// takes a number no state has ever had, so that a result recorded at one number (a preview's
// price, a drawing, a rating) never stands for another state. Thread-safe. Numbers are compared
// for equality only: one thread's number says nothing of when another thread's was taken.
#include <QtGlobal>

class RevisionCounter
{
public:
    // A number no earlier call returned (never 0, the number of a state nothing changed yet).
    static quint64 Next();
};
