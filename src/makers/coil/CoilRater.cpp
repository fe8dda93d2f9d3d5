/*
 * Hands each request to a rating object that lives for one call and keeps just the pair's winter
 * and summer results. RunRecoveryCoil has to come before the two getters, which copy what it
 * stored; RateCoil leaves that state alone.
 */
#include "makers/coil/CoilRater.h"

#include "makers/coil/RecoveryPairRating.h"
#include "makers/coil/SingleCoilRating.h"

int CoilRater::RateCoil(const CoilRatingInput& input, CoilRatingResults& results) const
{
    return SingleCoilRating(m_catalogue, input).Run(results);
}

int CoilRater::RunRecoveryCoil(const RecoveryCoilInput& input)
{
    // Cleared before the run, so a failed one cannot leave the previous pair's results to be read.
    m_winter.reset();
    m_summer.reset();
    RecoveryPairRating rating(m_catalogue, input);
    const int status = rating.Run();
    const bool rated = status == 0 || status == 41100 || status == 41110;
    if (rated) {
        m_winter = rating.Winter();
        m_summer = rating.Summer();
    }
    return status;
}

int CoilRater::GetRecoveryResults(RecoveryCoilResults& results) const
{
    // Without a stored winter case the caller's results are still overwritten, with empty ones.
    results = m_winter.value_or(RecoveryCoilResults{});
    return m_winter ? 1 : 0;
}

void CoilRater::GetSummerCaseResults(RecoveryCoilResults& results) const
{
    results = m_summer.value_or(RecoveryCoilResults{});
}
