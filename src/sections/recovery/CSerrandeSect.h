#pragma once
// One of the three dampers of a heat-recovery section (outdoor-air intake and exhaust, kind 27;
// recirculation, kind 30): an inner part of the section, stored under the section's row with its
// part number, sized into its damper record by the section and priced from the unit's damper
// grids. Owned by its recovery section; UI thread only.
#include "sections/core/CBaseSect.h"

class CSerrandeSect : public CBaseSect
{
public:
    static constexpr int kAirDamperKind = 27;
    static constexpr int kRecirculationDamperKind = 30;
    static constexpr double kKgPerM2 = 16.0;   // damper weight per m² of face

    CSerrandeSect(ISectionUnit* unit, int kind, int partNumber);

    int GetPartNumber() const override { return m_nPartNumber; }
    int GetStoredKind() const override { return m_nKind; }
    // Dampers of the record's count, kg.
    double DamperWeight() const;
    // The record's face of one damper, m².
    double DamperArea() const;

private:
    int m_nPartNumber;
};
