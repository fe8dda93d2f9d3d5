#pragma once
// The run-around pair rating a recovery coil section asks for: the coil rater of the program in
// use, a scripted engine in tests. Answers as CoilRater's pair calls do: the run's status, then
// its winter results (0 when there are none) and its summer case.
#include "makers/coil/RecoveryCoilInput.h"
#include "makers/coil/RecoveryCoilResults.h"

class IRecoveryCoilEngine
{
public:
    virtual ~IRecoveryCoilEngine() = default;
    virtual int RunRecoveryCoil(const RecoveryCoilInput& input) = 0;
    virtual int GetRecoveryResults(RecoveryCoilResults& results) const = 0;
    virtual void GetSummerCaseResults(RecoveryCoilResults& results) const = 0;
};
