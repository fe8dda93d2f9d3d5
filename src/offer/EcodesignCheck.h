#pragma once
// The Ecodesign check of a unit against the ventilation-unit requirements (EU 1253/2014): the
// 2018 limit of the internal specific fan power SFPint, from the heat-recovery efficiency, the
// nominal air flow and the reference filters, and the compliance level of the unit. An SFPint
// that could not be computed never passes; a supply-only unit without filters has none to meet
// and is judged on its fans' efficiency. Holds the values of the last check; the unit keeps one.
// UI thread only.
class CBaseSect;
class EcodesignSource;
class IUnitGeometry;

class EcodesignCheck
{
public:
    // Whether SFPint is within the 2018 limit; sets SfpIntLimit (0 when a bidirectional unit's
    // heat recovery is missing or below 73 %, 68 % for run-around coils), SfpInt and
    // RecoveryEfficiency.
    bool CheckSfpIntLimit(const IUnitGeometry& unit, const EcodesignSource& source);
    // 0 not compliant (or `eco` off), 1 the 2016 requirements met, 2 the 2018 requirements met.
    int GetEcodesignLevel(const IUnitGeometry& unit, bool eco, const EcodesignSource& source);
    // Whether the last GetEcodesignLevel checked SFPint against its limit on its way: then
    // SfpInt, SfpIntLimit and RecoveryEfficiency hold that check of the same unit, and a
    // caller that wants them need not check again.
    bool IsSfpIntChecked() const { return m_bSfpIntChecked; }
    // A unit with a plate or wheel heat recovery or two run-around recovery coils; counts the
    // coils before the first plate or wheel into RunAroundCoilCount.
    bool IsBidirectional(const IUnitGeometry& unit);

    double RecoveryEfficiency = 0.0;   // %
    short RunAroundCoilCount = 0;
    double SfpIntLimit = 0.0;          // W/(m³/s)
    double SfpInt = 0.0;               // W/(m³/s)

private:
    bool m_bSfpIntChecked = false;

    int UnidirectionalLevel(const IUnitGeometry& unit, const EcodesignSource& source);
    int BidirectionalLevel(const IUnitGeometry& unit, const EcodesignSource& source);
    static bool IsBlockingSection(const CBaseSect& s, short coils, const EcodesignSource& source);
};
