#pragma once
// The outline of the drain pan under a section in the production drawing: a sloped pan (bottom,
// two rims of the section's rim heights, the rim line) in the side view, or a flat pan with its
// two end pieces, and for coils and humidifiers its plan on the roof view. The section shapes the
// pan through its component values (flat option, drawn length, offset, the two rim heights); a
// pan of length 0 adds nothing. A drawn pan takes two drawing objects. Keeps nothing.
#include <optional>

class CBaseSect;
class CadEntityWriter;
class IUnitGeometry;

class DrainPanOutline
{
public:
    // mm: a run of drain-pan sections is cut into pans no longer than this.
    static constexpr double kLengthLimit = 2300.0;

    // Kinds standing over a drain pan (the catalogue formulas' ISBACINELLA).
    static bool IsDrainPanKind(int kind);

    // The pan of `section` (the caller's section start is the module's), `length` mm or 0 to
    // work it out: the section's drawn length, else the run of drain-pan sections from it. The pan
    // starts at the section's component offset from its start in the module, or at `start` in the
    // module where the section places its component itself.
    static void DrawExecutiveDimensions(CadEntityWriter& out, const CBaseSect& section, const IUnitGeometry& unit,
                                        double length, std::optional<double> start = std::nullopt);
    // mm: the run of drain-pan sections from `section`, cut at the length limit; the last piece
    // loses the frame offset `F` when the run's last section has an end divider after the first
    // position. 0 when `section` is no drain-pan section.
    static double RunLength(const CBaseSect& section, const IUnitGeometry& unit, double F);

private:
    static double Start(CadEntityWriter& out, const CBaseSect& section, std::optional<double> start);
    static void SlopedPan(CadEntityWriter& out, const CBaseSect& section, const IUnitGeometry& unit, double L, double x0);
    static void FlatPan(CadEntityWriter& out, const CBaseSect& section, const IUnitGeometry& unit, double x);
};
