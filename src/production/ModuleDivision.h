#pragma once
// Cuts the ordered sections of a unit into modules: runs of consecutive sections of one deck
// that the factory builds as one casing piece. A module ends at a junction, at the unit's last
// section, after a stacked unit's three-damper mixing box, after a heat recovery that is long
// or not followed by a junction, after the return part's last section on the upper deck, and
// where a deck run ends; the technical compartment becomes a last module of its own. Rebuilds
// the unit's module list from nothing. UI thread only.
#include "production/ProductionCasing.h"
#include "production/UnitProductionData.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

class CBaseSect;
class IPanelModule;
class COffer;

class ModuleDivision
{
public:
    static constexpr double kLongRecovery = 2300.0;   // mm: a longer heat recovery is a module of its own

    ModuleDivision(COffer& unit, UnitProductionData& data, const ProductionCasing& casing);

    // False, with `error` and no modules, when the unit has no sections, a section is not
    // valid or a section length is not known. Without `drawingRecords` the sections add no
    // production-drawing entities (a costing draws nothing), except a plate recovery, whose
    // drawing places its dampers where its next panel divisions read them.
    bool CalcPanels(QString& error, bool drawingRecords);

private:
    static constexpr int kPieceCount = 4;
    static constexpr int kPieceOver = 1;   // the piece on the other line over the section

    struct Deck
    {
        // Piece 0 the ordinary module; 1 the piece on the other line over the section; 2 and 3
        // the pieces after a split inside the section, 2 on the upper line (after piece 1 over
        // a lower piece 0), 3 on the lower line.
        std::array<infoPannelliSezione, kPieceCount> pieces = NumberedPieces();
        std::array<bool, kPieceCount> ownLength{};   // the last section set the piece's length
        double start = 0.0;        // x of the next module, mm
        double run = 0.0;          // length of the module being built, mm
        double weight = 0.0;
        double height = 0.0;       // largest outer height of its sections, mm
        short first = -1;          // first section of the module being built
        bool spansBothLines = false;   // its last section stands over both lines (SpansBothLines)
        double afterSplit = 0.0;   // length of pieces 2 and 3 after a split inside its last section, mm
    };
    static std::array<infoPannelliSezione, kPieceCount> NumberedPieces();

    bool EndsModule(const CBaseSect& section, int position) const;
    // The section at 1-based `position` is the return part's last section on the upper deck, and
    // the upper deck goes on after the junction.
    bool IsLastReturnSectionOnTop(const CBaseSect& section, int position) const;
    // The length of the section that stands before a split inside it, mm: all of it without one.
    double BeforeSplit(const CBaseSect& section, double afterSplit) const;
    bool OnReturnPath(const infoPannelliSezione& module) const;
    // Hands every piece of the deck the section at 1-based `position`.
    void AddToPieces(Deck& deck, CBaseSect& section, int position);
    void CloseModule(Deck& deck, bool upperDeck, int position, CBaseSect* junction);
    // Appends the pieces above 0 that the module's last section keeps active, each over the part
    // of the unit on its line; answers where the next module of the deck starts, mm.
    double AppendPieces(const Deck& deck, size_t zero, double next);
    // `overBothLines`: the piece is the upper part of a section that spans both lines, as high
    // as the section stands above the lower line.
    void ShapePiece(infoPannelliSezione& piece, const infoPannelliSezione& base, bool multizone, bool ownLength,
                    bool overBothLines) const;
    // The pieces next to a heat recovery or a three-damper box that joins the return part, and
    // those at a one-part unit's split, each merged with the next module of its line.
    void MergePieces();
    std::optional<size_t> NeighbourOnLine(size_t module) const;
    // The module dimensions of a fixed layout, while the unit still has its modules; else the
    // fixed layout is released.
    void ApplyFixedLayout();
    void AppendTechCompartment();
    // Lets `section` (at 1-based `position`, `start` mm into `module`) add its panel divisions
    // and production-drawing entities to `module`.
    // `fixedIndex` is the fixed module the piece becomes. Piece 0 adds the drawing entities, a
    // later piece that the section keeps active those of a heat recovery (DrawsInLaterPieces).
    void AddSectionDivisions(CBaseSect& section, infoPannelliSezione& module, double start, int position,
                             size_t fixedIndex);
    static bool DrawsInLaterPieces(const CBaseSect& section);
    // Hands the section its drawing rectangles at `start` (mm into the module) and lets it add
    // its production-drawing entities to `module`.
    void AddProductionEntities(CBaseSect& section, IPanelModule& module, double start) const;
    double UpperLineY() const;
    // A heat recovery in line at the junction whose second casing piece the section keeps on the
    // upper line: its own module is as high as the lower line, the piece takes the rest of it.
    bool SpansBothLines(const CBaseSect& section, const Deck& deck) const;
    // The height `section` gives the module of its line, mm.
    double HeightOnLine(const CBaseSect& section, const Deck& deck) const;

    COffer& m_unit;
    UnitProductionData& m_data;
    ProductionCasing m_casing;
    int m_nObjectCounter = 0;   // the drawing objects numbered in this division
    bool m_bDrawingRecords = true;   // the sections add their production-drawing entities
    std::vector<size_t> m_junctionPieces;   // module indexes of pieces to merge beside the junction
    std::vector<size_t> m_splitPieces;      // module indexes of pieces at the split section
};
