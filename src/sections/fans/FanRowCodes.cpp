#include "sections/fans/FanRowCodes.h"

#include "data/CLanguage.h"
#include "sections/fans/FanGridTextIds.h"

namespace {

bool HasAny(const QString& text, std::initializer_list<const char*> marks)
{
    for (const char* mark : marks)
        if (text.contains(QLatin1String(mark)))
            return true;
    return false;
}

bool IsPmBlue(const FanCandidate& fan) { return HasAny(fan.article, {"/2P61", "/0P61"}); }
bool IsAmBlue(const FanCandidate& fan) { return HasAny(fan.article, {"/2A41", "/0A41"}); }

// The first maker's plug fans: the motor line, the later marks taking the place of the earlier.
QString ZiehlAbeggMotorLine(const FanCandidate& fan)
{
    QString text = QStringLiteral("ZAmotbasic");
    if (fan.designation.contains(QLatin1String("GR")))
        text = QStringLiteral("ECblue");
    if (IsPmBlue(fan))
        text = QStringLiteral("PMblue IE4");
    if (IsAmBlue(fan))
        text = QStringLiteral("AMblue IE3");
    return text;
}

} // namespace

int FanRowCodes::MotorCode(const FanCandidate& fan)
{
    if (fan.maker == FanMaker::EbmPapst || fan.designation.contains(QLatin1String("GR")))
        return kEcMotor;
    if (IsPmBlue(fan))
        return kPmBlueMotor;
    if (IsAmBlue(fan))
        return kAmBlueMotor;
    return kStandardMotor;
}

int FanRowCodes::ArrangementCode(const FanCandidate& fan)
{
    if (fan.maker != FanMaker::Gebhardt)
        return kDirectArrangement;
    if (HasAny(fan.designation, {"E2", "11-"}) || fan.variant.contains(QLatin1Char('R')))
        return kBeltArrangement;
    if (HasAny(fan.designation, {"E6", "E7"}) || fan.variant.contains(QLatin1String("K2")))
        return kDirectArrangement;
    return kOtherArrangement;
}

QString FanRowCodes::MotorText(const FanCandidate& fan)
{
    switch (fan.maker) {
    case FanMaker::EbmPapst:
        return QStringLiteral("Brushless");
    case FanMaker::ZiehlAbegg:
        return fan.beltDriven ? QString() : ZiehlAbeggMotorLine(fan);
    case FanMaker::Gebhardt:
        break;
    }
    return g_Language.GetText(ArrangementCode(fan) == kBeltArrangement ? FanGridTextIds::kTextBeltArrangement
                                                                      : FanGridTextIds::kTextDirectArrangement);
}
