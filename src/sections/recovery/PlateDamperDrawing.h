#pragma once
// The production-drawing entities of a plate heat exchanger's three dampers in its module: the
// recirculation damper beside or over the pack, the exhaust damper at the section's start and the
// outdoor damper at its end, each as a top damper (its axes on the roof) or a frontal damper (its
// frame in the end face), with their dimensions and the "QUOTEESECUTIVO" lines of the
// recirculation damper. The damper routines (DamperFrameEntities, DamperDimensions) place and
// draw; this class only says where. The side of the lower casing piece and the roof of the piece
// above it are drawn in the same pass. Coordinates are mm from the module's outer start corner.
// Keeps nothing but its borrowed references; UI thread only.
class CadEntityWriter;
class CSerrandeSect;
class DamperDimensions;
class DamperFrameEntities;

class PlateDamperDrawing
{
public:
    static constexpr double kLowerDivision = 120.0;     // mm of the recirculation damper below the partition
    static constexpr double kRoofClearance = 50.0;      // mm under the roof of a frontal recirculation damper
    static constexpr double kStackedDimensionRun = 100.0;
    static constexpr double kStackedDimensionRise = 30.0;
    static constexpr double kShortSection = 2300.0;     // mm: a longer section starts its damper at P + 50
    static constexpr double kLongStart = 50.0;
    static constexpr double kCasingDiagonal = 1.414;

    // What the section gives of itself and its unit.
    struct Values
    {
        int position = 0;             // the section's position in the unit
        double start = 0.0;           // the section's start in its module
        double reference = 0.0;       // the module's height reference (the partition's height)
        double length = 0.0;          // L
        double beforeSplit = 0.0;     // LBS
        double afterSplit = 0.0;      // the inside length of the piece after the split
        double height = 0.0;          // H
        double side = 0.0;            // the plate side S
        double divisionProfile = 0.0; // the section's division-profile width
        double damperDepth = 0.0;     // the unit's damper depth
        double supplyInnerHeight = 0.0;
        bool piecesAfterSplit = false;   // the section goes on in the pieces after its split
        bool frontalDamper = false;   // the outdoor or exhaust damper is a frontal damper in use
        bool stacked = false;
        bool upperDeck = false;       // the unit has sections on an upper deck
        double P = 0.0;
        double C = 0.0;
        double F = 0.0;
    };
    struct Dampers
    {
        CSerrandeSect& outdoor;
        CSerrandeSect& recirculation;
        CSerrandeSect& exhaust;
    };

    PlateDamperDrawing(const Values& v, const Dampers& dampers, CadEntityWriter& out, const DamperFrameEntities& frames,
                       const DamperDimensions& dimensions);

    // The recirculation damper and the exhaust damper, before the pack.
    void DrawBeforePack() const;
    // The recirculation damper of a stacked unit, in the partition between the parts (a
    // wheel's lies there alike): its axes at the floor of the upper part, the run to it and past
    // it dimensioned above it, its box on the roof.
    void DrawStackedRecirculation() const;
    // The exhaust damper on an upper deck and the outdoor damper, after the pack.
    void DrawAfterPack() const;
    // The recirculation damper at the end of a long section (645), in the last piece after the
    // section's split, where the lower piece does not draw it.
    void DrawInLastPiece() const;

    static constexpr int kLowerPiece = 0;
    static constexpr int kUpperPiece = 1;
    static constexpr int kLastPiece = 3;
    // Whether the recirculation damper is drawn in the lower piece (view 0), in the piece above
    // it (view 1) or in the last piece after the split (view 3), by its arrangement `a`, the
    // section's length and the supply part's width. The damper at the end (645) of a section
    // that the lower piece draws it in is not drawn again in the last piece.
    static bool IsRecirculationDrawn(int view, int a, bool piecesAfterSplit);

    // Where the recirculation damper of arrangement `a`, height `Hd` and first division width
    // `firstWidth` is drawn: the x its routine takes and its lower height.
    struct Place
    {
        double x = 0.0;
        double lower = 0.0;
    };
    static Place RecirculationPlace(const Values& v, int a, double Hd, double firstWidth);
    // Where the damper at the end (645) stands in the piece after the split: that piece is the
    // damper and its allowance long, so the damper stands in its middle, half the allowance from
    // each end, its first division one profile wide.
    static Place LastPiecePlace(const Values& v, double Hd);
    // The x of the exhaust damper's axes as a top damper.
    static double ExhaustTopAxis(const Values& v, double Hd, double firstWidth);
    // The top of a frontal exhaust damper (under the partition) and of a frontal outdoor damper.
    static double FrontalExhaustTop(const Values& v, double Hd);
    static double FrontalOutdoorTop(const Values& v, double Hd);

private:
    void DrawRecirculation() const;
    void DrawRecirculationBeside(const Place& place) const;
    void DrawRecirculationFrame(int a) const;
    void DrawExhaust() const;
    void DrawTopDamper(CSerrandeSect& damper, bool flag, double x, double y1) const;
    void DrawFrontalDamper(CSerrandeSect& damper, bool flag, double x, double upper, double roofRaise) const;
    void DrawUpperDeckExhaust() const;
    static bool IsTop(const CSerrandeSect& damper);
    static bool IsOpeningOnly(const CSerrandeSect& damper);
    static double FirstDivisionWidth(const CSerrandeSect& damper);

    Values m_v;
    Dampers m_dampers;
    CadEntityWriter& m_out;
    const DamperFrameEntities& m_frames;
    const DamperDimensions& m_dimensions;
};
