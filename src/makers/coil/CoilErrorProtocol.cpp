/*
 * Sorts a rater's return or status into an outcome with a code to report, then turns codes into
 * text ids and finishes the text. ReadSingle and ReadPair produce the code, MessageOf and
 * WarningOf look it up in the message table, and Compose applies the velocity flag that MessageOf
 * may set. For a code without a table row MessageOf falls back on its thousands, while WarningOf
 * returns an empty message.
 */
#include "makers/coil/CoilErrorProtocol.h"

#include "makers/coil/CoilCalcMessageTable.h"

namespace {
constexpr int kNoSolution = 150;
constexpr int kNoSolutionReported = 15000;
constexpr int kStandsSilently = 2101;
constexpr int kStandsWithMessage = 2008;
constexpr int kPairRunFailedText = 47400;
}

CoilErrorProtocol::Reading CoilErrorProtocol::ReadSingle(int returnValue, const CoilRatingResults& results)
{
    const int code = results.errorCode ? static_cast<int>(*results.errorCode) : 0;
    // A nonzero return wins over whatever error code is present; the code is still handed on.
    if (returnValue != 0)
        return {Outcome::Stand, code};
    if ((code == 0 && results.HasRequired()) || code == kStandsSilently)
        return {Outcome::Stand, code};
    if (code == kStandsWithMessage)
        return {Outcome::StandWithMessage, code};
    if (code == kNoSolution)
        return {Outcome::Failed, kNoSolutionReported};
    // Code 0 gets here only when a required result is missing, so it is reported as -99 to keep a
    // failure from carrying the success code.
    return {Outcome::Failed, code == 0 ? -99 : code};
}

CoilErrorProtocol::Reading CoilErrorProtocol::ReadPair(int status)
{
    if (status < 0)
        return {Outcome::Failed, status};
    if (status == 0 || status == kStandsSilently || status == 41100 || status == 41110 || status == 41120)
        return {Outcome::Stand, status};
    if (status == kStandsWithMessage)
        return {Outcome::StandWithMessage, status};
    if (status == kNoSolution)
        return {Outcome::Failed, kNoSolutionReported};
    return {Outcome::Failed, status};
}

CoilRatingMessage CoilErrorProtocol::MessageOf(int code, bool withPairRow)
{
    // -99 comes from ReadSingle, not from a pair run, so it goes on to the table and, without a
    // row there, to the default text, since -99 / 1000 is 0.
    if (code < 0 && code != -99)
        return {kPairRunFailedText, false};
    if (const auto row = CoilCalcMessageTable::TextIdOf(code, withPairRow))
        return {*row, false};
    // Integer division picks the class: 7100 gives 7, which also asks for the velocity limits.
    // 15000 reaches its own text here, whereas a plain 150 would give 0 and the default.
    switch (code / 1000) {
    case 1: return {47410, false};
    case 2: return {47430, false};
    case 3: return {47440, false};
    case 4: return {47450, false};
    case 5: return {47420, false};
    case 6: return {47460, false};
    case 7: return {47440, true};
    case 8: return {0, false};
    case 11: return {168290, false};
    case 15: return {47415, false};
    default: return {47410, false};
    }
}

CoilRatingMessage CoilErrorProtocol::WarningOf(int code)
{
    if (code <= 0)
        return {};
    if (const auto row = CoilCalcMessageTable::TextIdOf(code))
        return {*row, false};
    return {};
}

QString CoilErrorProtocol::Compose(const QString& text, const CoilRatingMessage& message)
{
    if (!message.withVelocityLimits)
        return text;
    return QStringLiteral("%1. \n MIN=0.2 m/s MAX=3.0 m/s").arg(text);
}
