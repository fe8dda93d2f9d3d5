#pragma once
// The production-drawing entities of a coil or humidifier section: its drop separator, when it
// has one, where the section places it, and the outline of the drain pan it stands over.
// Separator sizes come from the catalogue session. Keeps nothing; UI thread only.
#include <optional>

class CBaseSect;
class IPanelModule;

class TreatmentEntities
{
public:
    struct Separator
    {
        double x = 0.0;       // mm from the section start to the separator's front edge
        double depth = 0.0;   // mm along the air flow
    };
    // Adds the entities of `section` to `module`; `separator` when the section has one; the drain
    // pan `panLength` mm long (0: as long as the section draws; none: the section stands over the
    // pan of the section before it). Nothing for a section without its unit's geometry.
    static void Add(IPanelModule& module, const CBaseSect& section, std::optional<Separator> separator,
                    std::optional<double> panLength = 0.0);
};
