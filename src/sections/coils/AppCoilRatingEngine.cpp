#include "sections/coils/AppCoilRatingEngine.h"

#include "makers/CMakerEngines.h"

AppCoilRatingEngine::AppCoilRatingEngine() : m_rater(CMakerEngines::App().Coils()) {}

const AppCoilRatingEngine& AppCoilRatingEngine::Instance()
{
    static const AppCoilRatingEngine engine;
    return engine;
}

int AppCoilRatingEngine::RateCoil(const CoilRatingInput& input, CoilRatingResults& results) const
{
    return m_rater.RateCoil(input, results);
}
