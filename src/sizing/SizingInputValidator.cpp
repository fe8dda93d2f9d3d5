#include "sizing/SizingInputValidator.h"

#include <initializer_list>
#include <utility>

namespace SizingInputValidator {

namespace {

using Field = std::pair<const char*, double>;

std::optional<InputProblem> FirstOutside(std::initializer_list<Field> fields, double low, double high, int textId)
{
    for (const Field& f : fields)
        if (!(f.second >= low && f.second <= high))   // NaN is refused too
            return InputProblem{QString::fromLatin1(f.first), textId};
    return std::nullopt;
}

std::optional<InputProblem> FirstNegative(std::initializer_list<Field> fields)
{
    for (const Field& f : fields)
        if (!(f.second >= 0.0))
            return InputProblem{QString::fromLatin1(f.first), kTextNegativeFlow};
    return std::nullopt;
}

std::optional<InputProblem> CheckClimate(const SizingInput& in)
{
    if (!in.HasClimate())
        return std::nullopt;
    if (auto p = FirstOutside({{"TEMPDRYSUM", in.tempDrySum}, {"TEMPWETSUM", in.tempWetSum},
                               {"TEMPDEWSUM", in.tempDewSum}, {"TEMPWDry", in.tempWDry}},
                              in.tempLimitMin, in.tempLimitMax, kTextTemperatureOutOfLimits))
        return p;
    // The wet bulb coincides with the dry bulb; the dew point is a design condition of its own
    // and may lie above that wet bulb.
    if (in.tempWetSum > in.tempDrySum)
        return InputProblem{QStringLiteral("TEMPWETSUM"), kTextClimateInconsistent};
    return std::nullopt;
}

} // namespace

std::optional<InputProblem> Check(const SizingInput& in)
{
    if (auto p = FirstNegative({{"Q", in.supplyFlow}, {"Qr", in.returnFlow}}))
        return p;
    if (!(in.velMaxAir > 0.0))
        return InputProblem{QStringLiteral("VELMAXAIR"), kTextVelocityNotPositive};
    if (auto p = FirstOutside({{"ALTITUDINE", in.altitude}}, kAltitudeMin, kAltitudeMax, kTextAltitudeOutOfRange))
        return p;
    return CheckClimate(in);
}

std::optional<InputProblem> Check(const TreatmentInput& in)
{
    if (auto p = FirstOutside({{"TEMPESTESTERNA", in.tempEstEsterna}, {"TEMPESTRICIR", in.tempEstRicir},
                               {"TEMPINVESTERNA", in.tempInvEsterna}, {"TEMPINVRICIR", in.tempInvRicir}},
                              in.tempLimitMin, in.tempLimitMax, kTextTemperatureOutOfLimits))
        return p;
    if (auto p = FirstOutside({{"UMESTESTERNA", in.umEstEsterna}, {"UMESTRICIR", in.umEstRicir},
                               {"UMINVESTERNA", in.umInvEsterna}, {"UMINVRICIR", in.umInvRicir}},
                              0.0, 100.0, kTextHumidityOutOfRange))
        return p;
    return FirstNegative({{"PORTESTESTERNA", in.portEstEsterna}, {"PORTESTRICIR", in.portEstRicir},
                          {"PORTINVESTERNA", in.portInvEsterna}, {"PORTINVRICIR", in.portInvRicir}});
}

std::optional<InputProblem> Commit(const SizingInput& edited, SizingInput& unit)
{
    auto problem = Check(edited);
    if (!problem)
        unit = edited;
    return problem;
}

std::optional<InputProblem> Commit(const TreatmentInput& edited, TreatmentInput& unit)
{
    auto problem = Check(edited);
    if (!problem)
        unit = edited;
    return problem;
}

} // namespace SizingInputValidator
