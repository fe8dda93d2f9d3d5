#pragma once
// Lays a unit's modules along their lines once their frame profiles are known. A module is as
// long as its start profile, its length and its end profile; the modules of a line stand one
// against the other, without gap or overlap. A second casing piece over sections of a module of
// the other line (a heat recovery's upper half, a stacked unit's mixing box) stands over those
// sections, and the modules of its line stand against it before and after. In a unit whose
// parts join in line, each line holds its modules in the unit's order of their sections, and
// the module that a junction's piece was joined with stands with that piece over the junction.
// The technical compartment keeps its place beside the unit. A plain pass over the module list;
// any thread.
#include "production/infoPannelliSezione.h"

#include <optional>
#include <utility>
#include <vector>

class COffer;

class ModulePlacement
{
public:
    // `seriesProfile` (mm) stands for a module end without a profile width of its own;
    // `techCompartment` says that the last module is the technical compartment; `joinedInLine`
    // that the unit's parts join in line at a junction (SharesOrigin).
    ModulePlacement(std::vector<infoPannelliSezione>& modules, double seriesProfile, bool techCompartment,
                    bool joinedInLine);

    // Sets every module's startX.
    void Place();

    // Start profile + length + end profile, mm.
    static double OuterLength(const infoPannelliSezione& module, double seriesProfile);
    // From where to where one line's modules reach along the unit, mm from their line's origin
    // (LineOrigins with `sharedOrigin`); none for a line without modules. The technical
    // compartment, beside the unit, counts for neither line.
    struct Reach
    {
        double from = 0.0;
        double to = 0.0;
    };
    static std::optional<Reach> LineReach(const std::vector<infoPannelliSezione>& modules, bool upper,
                                          double seriesProfile, bool sharedOrigin);
    // The unit's outer length as its modules stand: the farthest either line reaches from its
    // origin, mm. In a unit joined in line both lines measure from their shared origin, so an
    // upper line that starts before the lower one lengthens the unit.
    static double Extent(const std::vector<infoPannelliSezione>& modules, double seriesProfile, bool sharedOrigin);
    // Where the drawings and the 3D model start the lower and the upper line, mm: at the smallest
    // start of each line's modules (0 for a line without modules), so that a stacked unit's
    // return line lines up at its junction; with `sharedOrigin` both lines at the smallest
    // start of either, so that the lines of a unit joined in line at a junction stand where the
    // placement put them against each other. The technical compartment counts for neither.
    static std::pair<double, double> LineOrigins(const std::vector<infoPannelliSezione>& modules, bool sharedOrigin);
    // Whether `unit`'s lines share their origin: its parts join in line at a junction.
    static bool SharesOrigin(const COffer& unit);
    // How far a module wider than the unit stands out on either side so that it is centred
    // across the unit: half the excess of its inner width over the unit's `innerWidth` (mm),
    // 0 for a module no wider and for the technical compartment, which stands beside the unit.
    static double CrossOffset(const infoPannelliSezione& module, double innerWidth);

private:
    // The module of the other line whose sections the piece at `index` stands over (or, in a
    // unit joined in line, the module joined with such a piece starts over); none for a module of
    // its own.
    std::optional<size_t> BaseOf(size_t index) const;
    // The x at which the module at `index` stands with its first section over that section in
    // its base.
    double OverBase(size_t index, size_t base) const;
    // The modules of one line: by their first section in a unit joined in line, else by their
    // start as the division gave it (a stacked unit's return line runs against the unit's order).
    // A piece after a section's split stands straight after that section's first piece on its line.
    std::vector<size_t> LineOf(bool upper) const;
    // Moves `module` in `line`, when it is a piece after a split, to stand right after the line's
    // module that holds its section as an earlier piece.
    void FollowFirstPiece(std::vector<size_t>& line, size_t module) const;
    // Places the modules of one line: pieces over their bases, the others against them (or, in
    // a line without such a piece, against the line's first module).
    void PlaceLine(bool upper);

    std::vector<infoPannelliSezione>& m_modules;
    double m_dSeriesProfile;
    size_t m_nCount;   // the modules of the unit's lines
    bool m_bJoinedInLine;
};
