#include "sections/coils/AppRecoveryCoilEngine.h"

#include "makers/CMakerEngines.h"

AppRecoveryCoilEngine::AppRecoveryCoilEngine() : m_rater(CMakerEngines::App().Coils()) {}

int AppRecoveryCoilEngine::RunRecoveryCoil(const RecoveryCoilInput& input)
{
    return m_rater.RunRecoveryCoil(input);
}

int AppRecoveryCoilEngine::GetRecoveryResults(RecoveryCoilResults& results) const
{
    return m_rater.GetRecoveryResults(results);
}

void AppRecoveryCoilEngine::GetSummerCaseResults(RecoveryCoilResults& results) const
{
    m_rater.GetSummerCaseResults(results);
}
