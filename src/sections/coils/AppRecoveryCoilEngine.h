#pragma once
// The program's coil rater for run-around pairs over the coil catalogue loaded at start-up
// (CMakerEngines). The rater keeps the results of its last run, so each caller makes its own.
// UI thread.
#include "makers/coil/CoilRater.h"
#include "sections/coils/IRecoveryCoilEngine.h"

class AppRecoveryCoilEngine : public IRecoveryCoilEngine
{
public:
    AppRecoveryCoilEngine();
    int RunRecoveryCoil(const RecoveryCoilInput& input) override;
    int GetRecoveryResults(RecoveryCoilResults& results) const override;
    void GetSummerCaseResults(RecoveryCoilResults& results) const override;

private:
    CoilRater m_rater;
};
