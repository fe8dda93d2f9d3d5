#pragma once
// The production-drawing entities of the drop separator behind a coil or humidifier: the
// separator and its two frame pieces in the side view (wall 1) and the roof view (wall 4), the
// chevron blades in the roof view, and the lines that close the gap to the casing when the next
// section is no treatment section. The separator's size comes from the catalogue table
// [SEPARATORI] by unit size and separator code; without a row the part's Alt1 and the level
// value stand for it. All on layer "int"; lengths mm. Keeps nothing. UI thread only.
#include <optional>

class CBaseSect;
class CDBCmdBase;
class CadEntityWriter;
class IUnitGeometry;

class SeparatorEntities
{
public:
    // Width b and height h of a separator, mm.
    struct Size
    {
        double b = 0.0;
        double h = 0.0;
    };

    // The separator code SEZ of a section kind: 1 the coils, 5 the evaporative pack, 4 the
    // steam humidifier, 2 the others.
    static int SeparatorCode(int kind);
    // The separator of unit size `machineId` and code `code`; empty when the catalogue has no
    // row or cannot be read (logged).
    static std::optional<Size> FindSize(CDBCmdBase& catalogue, int machineId, int code);
    // A coil or humidifier section kind (1 to 5, 17 to 19, 29).
    static bool IsTreatmentKind(int kind);

    // The separator of `section` starting at `x` along the unit, `W` deep along the air flow,
    // its size looked up in `catalogue` for the unit's size; `flag` moves a nozzle humidifier's
    // closing line to x.
    static void BuildSeparators(CadEntityWriter& out, const CBaseSect& section, const IUnitGeometry& unit,
                                CDBCmdBase& catalogue, double x, double W, bool flag);
    // The same with the separator's `size` given (empty: the defaults).
    static void DrawSeparator(CadEntityWriter& out, const CBaseSect& section, const IUnitGeometry& unit, double x,
                              double W, bool flag, const std::optional<Size>& size);
};
