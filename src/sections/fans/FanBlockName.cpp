#include "sections/fans/FanBlockName.h"

namespace {

constexpr int kEbmFallbackLength = 6;
constexpr int kEbmBlockSuffix = 4;    // the view part of an ebm-papst block's name
constexpr int kGebhardtSizeLength = 4;

// A type without a block of its own takes the block of its first six characters, or, when the
// catalogue gives the fan a block variant, the first block holding its five characters from
// the second on ("*" leads a pattern found anywhere in a block's name).
QString EbmPapst(const FanCandidate& fan, const FanBlockName::FirstBlock& firstBlock)
{
    constexpr qsizetype kVariantStart = 1, kVariantLength = 5;
    const QString name = fan.designation.trimmed();
    if (name.isEmpty() || !firstBlock)
        return name;
    if (!firstBlock(name).isEmpty())
        return name;
    const QString fallback = fan.blockVariant > 0 ? QStringLiteral("*") + name.mid(kVariantStart, kVariantLength)
                                                  : name.left(kEbmFallbackLength);
    const QString found = firstBlock(fallback);
    return found.isEmpty() ? name : found.left(found.size() - kEbmBlockSuffix);
}

QString Gebhardt(const FanCandidate& fan)
{
    const QString designation = fan.designation.trimmed();
    const qsizetype hyphen = designation.indexOf(QLatin1Char('-'));
    return QStringLiteral("RLM_%1-%2")
        .arg(designation.mid(hyphen + 1, kGebhardtSizeLength))
        .arg(static_cast<int>(fan.supply.motorFrame));
}

QString OtherMaker(const FanCandidate& fan, FanMotorTechnology technology)
{
    QString name = fan.designation;
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (!FanBlockName::IsGrFan(fan))
        name += QLatin1Char('_');
    const qsizetype hyphen = name.indexOf(QLatin1Char('-'));
    const qsizetype four = hyphen >= 0 ? name.indexOf(QLatin1Char('4'), hyphen + 1) : -1;
    if (technology.amBlue && four >= 0)
        name[four] = QLatin1Char('0');
    return name;
}

QString MotorPositionSuffix(int motorPosition, bool plug)
{
    switch (motorPosition) {
    case 148: return QStringLiteral(" M1");
    case 176: return plug ? QStringLiteral(" M1") : QStringLiteral(" M4");
    case 150: return QStringLiteral(" M3");
    default: return QStringLiteral(" M2");
    }
}

QChar ViewLetter(bool sideView) { return sideView ? QLatin1Char('L') : QLatin1Char('P'); }

QString WithoutTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

} // namespace

bool FanBlockName::IsGrFan(const FanCandidate& fan) { return fan.designation.contains(QLatin1String("GR")); }

QString FanBlockName::PlugFan(const FanCandidate& fan, FanMotorTechnology technology, int motorPosition, bool sideView,
                              const FirstBlock& firstBlock)
{
    if (fan.maker == FanMaker::EbmPapst)
        return WithoutTrailingBlanks(EbmPapst(fan, firstBlock));
    QString name = WithoutTrailingBlanks(fan.maker == FanMaker::Gebhardt ? Gebhardt(fan) : OtherMaker(fan, technology));
    if (fan.maker == FanMaker::Gebhardt)
        name += MotorPositionSuffix(motorPosition, true);
    if (!IsGrFan(fan))
        name += ViewLetter(sideView);
    return name;
}

QString FanBlockName::HousedFan(const FanCandidate& fan, int motorPosition, bool sideView)
{
    QString name = QStringLiteral("TLZ %1").arg(fan.diameter) + MotorPositionSuffix(motorPosition, false);
    if (!IsGrFan(fan))
        name += ViewLetter(sideView);
    return name;
}

QString FanBlockName::Motor(const QString& description, bool sideView, bool rightHand)
{
    return QStringLiteral("%1 %2%3").arg(description, ViewLetter(sideView), rightHand ? QStringLiteral("DX") : QStringLiteral("SX"));
}
