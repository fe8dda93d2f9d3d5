#pragma once
// Turns a coil rater's result code into the language text id of its message: the 65 rows every
// coil view uses, plus the one more row (11490) of the run-around pair. Static data, any thread.
#include <optional>

class CoilCalcMessageTable
{
public:
    // Text id of the first row whose code equals `code`; no value when no row holds it.
    static std::optional<int> TextIdOf(int code, bool withPairRow = false);
};
