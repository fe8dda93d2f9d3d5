#pragma once
// One of the three dampers of a heat-recovery section (outdoor-air intake and exhaust, kind 27;
// recirculation, kind 30): an inner part of the section, stored under the section's row with its
// part number, sized into its damper record by the section and priced from the unit's damper
// grids. Its own accessories (fitted or only an opening, control, joint, louvre, bird screen,
// recovery filter, heating) are chosen in the dampers tab of the section's view. A damper whose
// accessories are not set counts as fitted. Owned by its recovery section; UI thread only.
#include "sections/core/CBaseSect.h"

class CSerrandeSect : public CBaseSect
{
public:
    static constexpr int kAirDamperKind = 27;
    static constexpr int kRecirculationDamperKind = 30;
    static constexpr double kKgPerM2 = 16.0;   // damper weight per m² of face
    static constexpr int kHeatedDamperType = 6;
    static constexpr int kPlainDamperType = 1;

    CSerrandeSect(ISectionUnit* unit, int kind, int partNumber);

    int GetPartNumber() const override { return m_nPartNumber; }
    int GetStoredKind() const override { return m_nKind; }
    // Dampers of the record's count, kg.
    double DamperWeight() const;
    // The record's face of one damper, m².
    double DamperArea() const;
    const PanelDivisionInfo& Record() const { return m_panelDivision; }
    // The damper's height, mm: its extent across the blade rows (the record's second size, the
    // number after the "x" of its size text). It runs along the unit in a top face or in the
    // partition between the parts and is the opening's height in an end face. The section's
    // length, its panels, its filter openings and its drawings all read this one figure.
    double Height() const { return m_panelDivision.m_dSecondSize; }
    // The damper's width, mm: its extent along the blades (the record's first size), across the unit.
    double Width() const { return m_panelDivision.m_dFirstSize; }

    // A damper, not only an opening: an outdoor or exhaust damper whose accessory 221 is not
    // "opening only", a recirculation damper whose accessory 121 is not "none".
    bool IsFitted() const;
    // A value "heated damper" is chosen for one of its accessories.
    bool IsHeated() const;
    // True when the accessory is chosen with `value`.
    bool Has(int accessory, int value) const { return GetAccessoryValue(accessory) == value; }
    // The damper record's type follows the heating choice (the sizing leaves it as it was).
    void ApplyDamperType();

    // "serranda.ogl" for a fitted damper, else none.
    QString GetLayoutFile() const override;
    bool IsValid() const override { return true; }
    // The damper's data-sheet codes: 5017 count and size, 5018 intake or recirculation, 5019 the
    // percentage "100", 5020 the control, 5021 the material; one blank for another code.
    QString GetDescriptionValues(int marker, const QString& templ) const override;
    // The material of the unit's dampers in the print language, the heated text for a heated
    // damper; its "(V1)" names the unit's damper option.
    QString MaterialText() const;

private:
    QString MaterialBaseText() const;
    int m_nPartNumber;
};
