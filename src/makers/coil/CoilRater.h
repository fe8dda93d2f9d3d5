#pragma once
// The coil rating engine behind every coil section: a single coil (water, glycol, steam,
// condensing refrigerant, direct expansion) and the run-around recovery pair (run, its winter
// results, its summer case). Synchronous; one object per caller, because the pair's results are
// kept until the next pair run. The catalogue is borrowed and must outlive the rater.
#include "makers/coil/CoilCatalogue.h"
#include "makers/coil/CoilRatingInput.h"
#include "makers/coil/CoilRatingResults.h"
#include "makers/coil/RecoveryCoilInput.h"
#include "makers/coil/RecoveryCoilResults.h"

#include <optional>

class CoilRater
{
public:
    explicit CoilRater(const CoilCatalogue& catalogue) : m_catalogue(catalogue) {}

    // Nonzero = the results stand. On 0, results.errorCode holds the code (2008: the results
    // stand all the same, with a message); every other entry is missing then.
    int RateCoil(const CoilRatingInput& input, CoilRatingResults& results) const;

    // Status: negative = the request cannot be rated, 0 = rated, a positive code otherwise
    // (warning codes 41100 and 41110 come with complete results).
    int RunRecoveryCoil(const RecoveryCoilInput& input);
    // 0 when the last run gave no results; the winter case otherwise.
    int GetRecoveryResults(RecoveryCoilResults& results) const;
    // The summer case of the last run; left empty when it was not asked for or failed.
    void GetSummerCaseResults(RecoveryCoilResults& results) const;

private:
    const CoilCatalogue& m_catalogue;
    std::optional<RecoveryCoilResults> m_winter;
    std::optional<RecoveryCoilResults> m_summer;
};
