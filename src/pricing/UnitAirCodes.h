#pragma once
// The value codes of the printed offer about the unit's air side beside those of OfferReportValues:
// the fans' external, internal and selection pressures and efficiencies, the air flows in m³/s, the
// face velocities, the fans' kind of drive, the bidirectional-unit texts and the heat-recovery class, SFPint against its
// limit, the Eurovent energy class with the inputs and figures behind it, and the A-weighted sound
// pressure the unit radiates per octave band. Borrows the unit and its two first fans (either may
// be null); only reads them. UI thread (the print language).
#include <QString>
#include <optional>

class COffer;
class CVentMandata;

class UnitAirCodes
{
public:
    UnitAirCodes(const COffer& unit, const CVentMandata* supply, const CVentMandata* exhaust)
        : m_unit(unit), m_supply(supply), m_exhaust(exhaust)
    {
    }

    // The text of value code `code`; nullopt when `code` is not one of these codes.
    std::optional<QString> Value(int code) const;

private:
    std::optional<QString> FanValue(int code) const;
    std::optional<QString> FlowValue(int code) const;
    std::optional<QString> RecoveryValue(int code) const;
    std::optional<QString> SoundValue(int code) const;
    std::optional<QString> EuroventValue(int code) const;
    std::optional<QString> DriveValue(int code) const;
    bool IsCertified() const;
    double SupplyVelocity() const;    // m/s
    double ExhaustVelocity() const;
    double Flow(bool returnSide) const;   // m³/s
    const CVentMandata* FanOf(bool returnSide) const { return returnSide ? m_exhaust : m_supply; }

    const COffer& m_unit;
    const CVentMandata* m_supply;
    const CVentMandata* m_exhaust;
};
