#pragma once
// How a section of the unit can be reached for service, as the automatic inspections read it:
// whether it has a door of its own, whether it gives access to its neighbour, and which
// inspection it needs (0 none, 1 access on one side, 2 an inspection in front of it, 3 one
// behind it). The answers follow the section's kind and chosen accessories. Stateless.
class CBaseSect;

class SectionAccess
{
public:
    static constexpr int kNoNeed = 0;
    static constexpr int kNeedOneSide = 1;
    static constexpr int kNeedInFront = 2;
    static constexpr int kNeedBehind = 3;

    // True when the section has no door of its own.
    static bool IsClosed(const CBaseSect& section);
    // True when the section's door also reaches the neighbouring section.
    static bool GivesAccess(const CBaseSect& section);
    static int InspectionNeed(const CBaseSect& section);
    // Filters and humidifiers whose door serves only themselves, never a neighbour.
    static bool ServesOnlyItself(const CBaseSect& section);
};
