#pragma once
// The single-coil rating a coil section asks for: the coil rater of the program in use, a
// scripted engine in tests. Answers as CoilRater::RateCoil does (nonzero: the results stand).
#include "makers/coil/CoilRatingInput.h"
#include "makers/coil/CoilRatingResults.h"

class ICoilRatingEngine
{
public:
    virtual ~ICoilRatingEngine() = default;
    virtual int RateCoil(const CoilRatingInput& input, CoilRatingResults& results) const = 0;
};
