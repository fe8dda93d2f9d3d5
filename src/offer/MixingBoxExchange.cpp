#include "offer/MixingBoxExchange.h"

#include "offer/COffer.h"
#include "sections/misc/CCamereMiscela.h"
#include "sections/misc/MixingBoxStreams.h"
#include "sections/core/PartValueCodes.h"

#include <cmath>

namespace {

using MixingBoxStreams::IsSingle;
using MixingBoxStreams::IsThreeDamperPart;
using MixingBoxStreams::Stream;
using MixingBoxStreams::StreamOf;

struct Streams
{
    DesignAirState o1, o2, r1, r2;   // outdoor and recirculated, first (summer) and second (winter)
};

Streams Read(const COffer& unit)
{
    return {unit.GetSummerOutdoor(), unit.GetWinterOutdoor(), unit.GetSummerRecirculated(), unit.GetWinterRecirculated()};
}

void Write(COffer& unit, const Streams& s)
{
    unit.SetSummerOutdoor(s.o1);
    unit.SetWinterOutdoor(s.o2);
    unit.SetSummerRecirculated(s.r1);
    unit.SetWinterRecirculated(s.r2);
}

double Trunc(double v) { return std::trunc(v); }

void GiveStates(const MixingBoxAir& a, DesignAirState& first, DesignAirState& second)
{
    first.dTemp = a.temp1;
    first.dHumidity = a.humidity1;
    second.dTemp = a.temp2;
    second.dHumidity = a.humidity2;
}

bool Outside(double t) { return t < MixingBoxExchange::kLowerTempLimit || t > MixingBoxExchange::kUpperTempLimit; }

void StoreThreeDamperPart(const MixingBoxAir& a, Streams& s, double supply, double ret)
{
    switch (a.role) {
    case MixingBoxAir::kOutdoorRole:
        GiveStates(a, s.o1, s.o2);
        s.o2.dAirFlow = a.airFlow;
        s.r2.dAirFlow = supply - s.o2.dAirFlow;
        if (a.parent) {
            if (CCamereMiscela* recirculated = a.parent->Air().link1)
                recirculated->SetAirFlow(s.r2.dAirFlow);
            a.parent->SetAirFlow(ret - s.r2.dAirFlow);
        }
        break;
    case MixingBoxAir::kRecirculatedRole:
        GiveStates(a, s.r1, s.r2);
        s.r2.dAirFlow = a.airFlow;
        s.o2.dAirFlow = s.o1.dAirFlow = Trunc(supply - a.airFlow);
        s.r1.dAirFlow = a.airFlow;
        if (a.parent) {
            if (CCamereMiscela* exhaust = a.parent->Air().link2)
                exhaust->SetAirFlow(supply - s.r2.dAirFlow);
            a.parent->SetAirFlow(ret - s.r2.dAirFlow);
        }
        break;
    case MixingBoxAir::kExhaustRole:
        s.r2.dAirFlow = ret - a.airFlow;
        s.o2.dAirFlow = supply - s.r2.dAirFlow;
        if (a.link1)
            a.link1->SetAirFlow(s.r2.dAirFlow);
        if (a.link2)
            a.link2->SetAirFlow(s.o2.dAirFlow);
        break;
    default:
        break;
    }
}

// A unit that mixes its streams takes its winter flows from its summer ones
// (COffer::UpdateAirStates): a split typed on a box's page is the split of both seasons, or the
// next mixture would put the old one back.
void TakeFlowsForBothSeasons(Streams& s)
{
    s.o1.dAirFlow = s.o2.dAirFlow;
    s.r1.dAirFlow = s.r2.dAirFlow;
}

void StoreStream(CCamereMiscela& box, Streams& s, double supply)
{
    const MixingBoxAir& a = box.Air();
    if (StreamOf(box) == Stream::Recirculated) {
        GiveStates(a, s.r1, s.r2);
        s.r2.dAirFlow = a.airFlow;
        s.o2.dAirFlow = supply - s.r2.dAirFlow;
        return;
    }
    GiveStates(a, s.o1, s.o2);
    s.o2.dAirFlow = a.airFlow;
    s.r2.dAirFlow = supply - s.o2.dAirFlow;
    if (a.link1)
        a.link1->SetAirFlow(s.r2.dAirFlow);
}

} // namespace

bool MixingBoxExchange::InSupplyPart(const CCamereMiscela& box, const COffer& unit)
{
    return MixingBoxStreams::InSupplyPart(box, unit);
}

bool MixingBoxExchange::Store(CCamereMiscela* box, COffer& unit)
{
    if (!box || !unit.m_bSizeChosen)
        return true;
    if (InSupplyPart(*box, unit)) {
        Streams s = Read(unit);
        const bool junction = MixingBoxStreams::JunctionNumber(unit) >= 0;
        const double supply = Trunc(unit.GetGeometry().GetPartValue(PartValue::kAirFlow, PartValue::kSupplyPart));
        const double ret = Trunc(unit.GetGeometry().GetPartValue(PartValue::kAirFlow, PartValue::kReturnPart));
        if (IsSingle(*box) && !junction) {
            GiveStates(box->Air(), s.o1, s.o2);
            s.o2.dAirFlow = supply;
        } else if (StreamOf(*box) != Stream::None && !junction) {
            StoreStream(*box, s, supply);
            TakeFlowsForBothSeasons(s);
        } else if (IsThreeDamperPart(*box)) {
            StoreThreeDamperPart(box->Air(), s, supply, ret);
            TakeFlowsForBothSeasons(s);
        }
        Write(unit, s);
    }
    const Streams s = Read(unit);
    const bool outside = Outside(s.o1.dTemp) || Outside(s.o2.dTemp) || Outside(s.r1.dTemp) || Outside(s.r2.dTemp);
    box->SetMark(outside);
    if (CCamereMiscela* parent = box->Air().parent)
        parent->SetMark(outside);
    return !outside;
}
