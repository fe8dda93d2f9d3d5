#include "sections/misc/MixingBoxStreams.h"

#include "sections/core/ISectionUnit.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CCamereMiscela.h"

int MixingBoxStreams::JunctionNumber(const ISectionUnit& unit)
{
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        if (const CBaseSect* section = unit.GetSectionAt(i); section && section->GetKind() == kJunction)
            return i + 1;
    }
    return -1;
}

bool MixingBoxStreams::InSupplyPart(const CCamereMiscela& box, const ISectionUnit& unit)
{
    const int junction = JunctionNumber(unit);
    const int number = box.Air().parent ? box.Air().parent->GetPosition() : box.GetPosition();
    return junction < 0 || number >= junction;
}

bool MixingBoxStreams::IsSingle(const CCamereMiscela& box)
{
    return box.GetKind() == kMixingBox1 && !box.Air().parent && !box.Air().link1;
}

MixingBoxStreams::Stream MixingBoxStreams::StreamOf(const CCamereMiscela& box)
{
    const CCamereMiscela* parent = box.Air().parent;
    if (parent && parent->GetKind() == kMixingBox2)
        return Stream::Recirculated;
    if ((box.GetKind() == kMixingBox1 || box.GetKind() == kMixingBox2) && box.Air().link1)
        return Stream::Outdoor;
    return Stream::None;
}

bool MixingBoxStreams::IsThreeDamperPart(const CCamereMiscela& box)
{
    if (box.GetKind() == kMixingBox3 && box.Air().link1 && box.Air().link2)
        return true;
    return box.Air().parent && box.Air().parent->GetKind() == kMixingBox3;
}
