#include "offer/MixingBoxExchange.h"

#include "offer/COffer.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CCamereMiscela.h"
#include "sections/core/PartValueCodes.h"

#include <cmath>

namespace {

enum class Stream { None, Outdoor, Recirculated };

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

int JunctionNumber(const COffer& unit)
{
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        if (unit.GetSectionAt(i)->GetKind() == kJunction)
            return i + 1;
    }
    return -1;
}

bool IsSingle(const CCamereMiscela& box)
{
    return box.GetKind() == kMixingBox1 && !box.Air().parent && !box.Air().link1;
}

Stream StreamOf(const CCamereMiscela& box)
{
    const CCamereMiscela* parent = box.Air().parent;
    if (parent && parent->GetKind() == kMixingBox2)
        return Stream::Recirculated;
    if ((box.GetKind() == kMixingBox1 || box.GetKind() == kMixingBox2) && box.Air().link1)
        return Stream::Outdoor;
    return Stream::None;
}

bool IsThreeDamperPart(const CCamereMiscela& box)
{
    if (box.GetKind() == kMixingBox3 && box.Air().link1 && box.Air().link2)
        return true;
    return box.Air().parent && box.Air().parent->GetKind() == kMixingBox3;
}

double Trunc(double v) { return std::trunc(v); }

// The box's air flow from the mixing conditions; a sizing flow not given yet is that flow, as a
// stored box reads it, so that the box is sized the same before it is saved and once reopened.
void TakeFlow(MixingBoxAir& a, double flow)
{
    a.airFlow = flow;
    if (a.sizingFlow <= 0.0)
        a.sizingFlow = flow;
}

void TakeStates(MixingBoxAir& a, const DesignAirState& first, const DesignAirState& second)
{
    a.temp1 = first.dTemp;
    a.humidity1 = first.dHumidity;
    a.temp2 = second.dTemp;
    a.humidity2 = second.dHumidity;
}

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
    case 3:
        GiveStates(a, s.o1, s.o2);
        s.o2.dAirFlow = a.airFlow;
        s.r2.dAirFlow = supply - s.o2.dAirFlow;
        if (a.parent) {
            if (CCamereMiscela* recirculated = a.parent->Air().link1)
                recirculated->SetAirFlow(s.r2.dAirFlow);
            a.parent->SetAirFlow(ret - s.r2.dAirFlow);
        }
        break;
    case 2:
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
    case 1:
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
    const int junction = JunctionNumber(unit);
    const int number = box.Air().parent ? box.Air().parent->GetPosition() : box.GetPosition();
    return junction < 0 || number >= junction;
}

bool MixingBoxExchange::Load(CCamereMiscela* box, const COffer& unit)
{
    if (!box)
        return false;
    if (!unit.m_bSizeChosen || !InSupplyPart(*box, unit))
        return true;
    const Streams s = Read(unit);
    const bool junction = JunctionNumber(unit) >= 0;
    MixingBoxAir a = box->Air();
    if (IsSingle(*box) && !junction) {
        TakeStates(a, s.o1, s.o2);
        TakeFlow(a, s.o2.dAirFlow);
    } else if (const Stream stream = StreamOf(*box); stream != Stream::None && !junction) {
        const bool r = stream == Stream::Recirculated;
        TakeStates(a, r ? s.r1 : s.o1, r ? s.r2 : s.o2);
        TakeFlow(a, r ? s.r2.dAirFlow : s.o2.dAirFlow);
    } else if (IsThreeDamperPart(*box)) {
        if (a.role == 3) {
            TakeStates(a, s.o1, s.o2);
            TakeFlow(a, s.o2.dAirFlow);
        } else if (a.role == 2) {
            TakeStates(a, s.r1, s.r2);
            TakeFlow(a, s.r2.dAirFlow);
        } else if (a.role == 1) {
            TakeFlow(a, Trunc(unit.GetGeometry().GetPartValue(PartValue::kAirFlow, PartValue::kReturnPart)) - s.r2.dAirFlow);
        }
    }
    box->SetAir(a);
    return true;
}

bool MixingBoxExchange::Store(CCamereMiscela* box, COffer& unit)
{
    if (!box || !unit.m_bSizeChosen)
        return true;
    if (InSupplyPart(*box, unit)) {
        Streams s = Read(unit);
        const bool junction = JunctionNumber(unit) >= 0;
        const double supply = Trunc(unit.GetGeometry().GetPartValue(PartValue::kAirFlow, PartValue::kSupplyPart));
        const double ret = Trunc(unit.GetGeometry().GetPartValue(PartValue::kAirFlow, PartValue::kReturnPart));
        if (IsSingle(*box) && !junction) {
            GiveStates(box->Air(), s.o1, s.o2);
            s.o2.dAirFlow = supply;
        } else if (StreamOf(*box) != Stream::None && !junction) {
            StoreStream(*box, s, supply);
        } else if (IsThreeDamperPart(*box)) {
            StoreThreeDamperPart(box->Air(), s, supply, ret);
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
