#include "sections/fans/FanMotorTechnology.h"

namespace {
bool HasAny(const QString& text, std::initializer_list<const char*> marks)
{
    for (const char* mark : marks)
        if (text.contains(QLatin1String(mark)))
            return true;
    return false;
}

FanMotorTechnology Gebhardt(const QString& designation)
{
    FanMotorTechnology t;
    t.ec = designation.contains(QLatin1String("PFP"));
    t.permanentMagnet = designation.indexOf(QLatin1String("-BI-")) > 0 || designation.contains(QLatin1String("RDP"));
    return t;
}

FanMotorTechnology ZiehlAbegg(const QString& article, const QString& type)
{
    FanMotorTechnology t;
    const bool pmBlue = HasAny(article, {"/2P61", "/0P61"});
    const bool electronic = pmBlue || HasAny(article, {"/H01", "/A01"}) || type.contains(QLatin1String("GR"));
    t.ec = electronic && !pmBlue;
    t.permanentMagnet = pmBlue;
    t.amBlue = !electronic && HasAny(article, {"/2A41", "/0A41"});
    return t;
}
} // namespace

FanMotorTechnology FanMotorTechnology::Of(const FanCandidate& fan)
{
    if (fan.beltDriven)
        return {};
    switch (fan.maker) {
    case FanMaker::Gebhardt: return Gebhardt(fan.designation);
    case FanMaker::ZiehlAbegg: return ZiehlAbegg(fan.article, fan.designation);
    case FanMaker::EbmPapst: return {true, false, false};
    }
    return {};
}

bool FanMotorTechnology::ControlsSpeed(FanMaker maker) const
{
    return maker == FanMaker::EbmPapst || ec || permanentMagnet;
}
