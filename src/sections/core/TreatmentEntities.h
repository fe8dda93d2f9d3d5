#pragma once
// The production-drawing entities of a coil or humidifier section: its drop separator, when it
// has one, at the section's outlet end, and the outline of the drain pan it stands over.
// Separator sizes come from the catalogue session. Keeps nothing; UI thread only.
#include <optional>

class CBaseSect;
class IPanelModule;

class TreatmentEntities
{
public:
    // Adds the entities of `section` to `module`; `separatorDepth` (mm along the air flow) when
    // the section has a separator. Nothing for a section without its unit's geometry.
    static void Add(IPanelModule& module, const CBaseSect& section, std::optional<double> separatorDepth);
};
