#pragma once
// The geometry, tube, fin and fin-pitch lists that every coil view offers, and the rules that
// keep a choice buildable: which fins a pitch or a tube material needs on each geometry. Pure
// functions; any thread. The water coil view and its rating driver use them, and so do the
// other coil kinds.
#include "sections/coils/CoilChoice.h"
#include "sections/coils/CoilListItem.h"

#include <QString>
#include <vector>

class CoilGeometryLists
{
public:
    static constexpr int kP60 = 1;
    static constexpr int kP3012 = 2;
    static constexpr int kP40Maker2 = 3;
    static constexpr int kP30 = 13;
    static constexpr int kP40 = 94;
    static constexpr int kMakerZod = 1;
    static constexpr int kMaker2 = 2;

    struct Geometry
    {
        int code = 0;
        QString name;
    };
    // The geometries of a maker, P60 first.
    static std::vector<Geometry> Geometries(int maker);
    // "P60", "P3012", "P40", "P30"; "Invalid Coil" for another code.
    static QString GeometryName(int code);
    static bool IsP40(int code) { return code == kP40 || code == kP40Maker2; }

    static std::vector<CoilListItem> Tubes(int geometry);
    // The 0.20 mm aluminium fin becomes 0.25 mm on P40 when the pitch lies beyond the seventh entry.
    static std::vector<CoilListItem> Fins(int geometry, bool pitchBeyondSeventh);
    static std::vector<double> Pitches(int geometry);   // mm
    static QString PitchText(double pitch);              // "2.5 mm"

    // The fins of `choice` (the list for its geometry and pitch).
    static std::vector<CoilListItem> FinsFor(const CoilChoice& choice);
    // The choice with the fin (and, where the fin demands it, the pitch) that the geometry can
    // build: thin fins move to 0.2 mm for wide pitches and stainless or steel tubes, P60 and
    // P3012 copper fins stay below 0.2 mm at 4 mm at most, P40 takes 0.25 mm fins for wide pitches.
    static CoilChoice ApplyFinTubeRules(CoilChoice choice);
    // The tube the refrigerant `fluid` needs: R410a (16) works at pressures that a tube under
    // 0.75 mm does not hold, so such a tube moves to the first tube of its material 0.60 mm or
    // thicker on P3012, 0.75 mm or thicker on the other geometries; none: the tube list is left
    // without a choice (-1). Other fluids keep the choice.
    static CoilChoice ApplyFluidTubeRule(CoilChoice choice, int fluid);
    static constexpr int kR410a = 16;

    // The choice for `geometry` keeping, where the new lists hold them, the pitch and the tube
    // and fin texts of `previous` (their text ids; the pitch by value).
    static CoilChoice Rebuild(const CoilChoice& previous, int geometry);

    // The index of the pitch `pitch` (mm) in the list of `geometry`; -1 when it is not offered.
    static int PitchIndex(int geometry, double pitch);
    // The index of the item whose data is `data`; -1 when none has it.
    static int IndexOf(const std::vector<CoilListItem>& items, int data);

    // After a rating: the position in `items` of the thickness `used` (mm, at least `minimum`)
    // keeping the material of `current` where it has that thickness; `current` when its own
    // thickness is within 0.005 mm of it or no item has it.
    static int ReselectByThickness(const std::vector<CoilListItem>& items, int current, double used, double minimum);

private:
    static int FirstFin(const std::vector<CoilListItem>& fins, int material, bool thick, double limit);
};
