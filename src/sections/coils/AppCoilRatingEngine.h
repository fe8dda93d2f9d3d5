#pragma once
// The program's coil rater over the coil catalogue loaded at start-up (CMakerEngines). One
// object serves every coil section; UI thread.
#include "makers/coil/CoilRater.h"
#include "sections/coils/ICoilRatingEngine.h"

class AppCoilRatingEngine : public ICoilRatingEngine
{
public:
    static const AppCoilRatingEngine& Instance();
    int RateCoil(const CoilRatingInput& input, CoilRatingResults& results) const override;

private:
    AppCoilRatingEngine();
    CoilRater m_rater;
};
