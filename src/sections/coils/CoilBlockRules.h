#pragma once
// Where the coil of a coil section stands inside its section. A coil forms one block with a
// spray humidifier behind it in the same module, and with a steam humidifier behind it (one that
// is not a high-pressure atomiser) when the coil has no drop eliminator: the block's length, the
// coil's offset from the section start, the partition at its outlet and the x of its drop
// eliminator (closer to the partition than to an open outlet) follow from that block. Keeps nothing; asks the coil and its unit each time.
class CBatteriaSect;
class CBaseSect;
class IUnitGeometry;

class CoilBlockRules
{
public:
    CoilBlockRules(const CBatteriaSect& coil, const IUnitGeometry& unit) : m_coil(coil), m_unit(unit) {}

    static constexpr double kThinCoil = 255.0;   // mm: a coil up to this depth shares the spray's casing

    // mm: the coil's length, plus the humidifier's when the two form one block.
    double BlockLength() const;
    // mm from the section start to the coil.
    double ComponentOffset() const;
    // A partition closes the coil's outlet: always for a heating coil; for a cooling coil unless a
    // spray humidifier follows a coil of at most 255 mm in the same module; never otherwise.
    bool HasPartition() const;
    // mm from the section start to the drop eliminator behind the coil.
    double SeparatorX() const;
    // The steam humidifier behind the coil stands in its block.
    bool JoinsSteamBehind() const { return JoinsSteam(NextInModule()); }
    // mm of the drain pan the coil draws: the block's when a steam humidifier stands in it (the
    // humidifier then draws none), else 0, as long as the coil draws.
    double PanLength() const { return JoinsSteamBehind() ? BlockLength() : 0.0; }

private:
    // The section after the coil in its module on the same deck; null at the end of the module.
    const CBaseSect* NextInModule() const;
    bool JoinsSpray(const CBaseSect* next) const;
    bool JoinsSteam(const CBaseSect* next) const;
    double ProfileWidth() const;

    const CBatteriaSect& m_coil;
    const IUnitGeometry& m_unit;
};
