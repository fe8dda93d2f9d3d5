#pragma once
// Whether a section lies on the pressure side of the unit's fans: walks the fan sections in unit
// order and decides, deck by deck and part by part, whether the section is downstream of a fan
// blowing towards it. Only sections with an inspection door on side 1 are asked about (the
// picture shows a pressure marker on their door). Works on a borrowed unit and section; keeps
// nothing. UI thread only.
class CBaseSect;
class IUnitGeometry;

class CPressureSide
{
public:
    CPressureSide(const IUnitGeometry& unit, const CBaseSect& section) : m_unit(unit), m_section(section) {}

    bool IsUnderPressure() const;

private:
    bool Downstream(const CBaseSect& fan) const;
    bool Upstream(const CBaseSect& fan) const;
    bool ReturnFanBesidePlate(const CBaseSect& fan, bool current) const;
    bool SupplyFanBesideSplit(const CBaseSect& fan, bool current) const;

    const IUnitGeometry& m_unit;
    const CBaseSect& m_section;
};
