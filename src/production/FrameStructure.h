#pragma once
// The frame of every module: which of its ends are closed frames (its joint type), the frame
// and joint profile pieces with their cut lengths, the omega profiles of its walls, the
// base-frame pieces under it and its start and end profile widths; then the casing weight of
// every module. Works on the unit's production data; UI thread only.
#include "production/ProductionCasing.h"
#include "production/UnitProductionData.h"

class CBaseSect;
class COffer;

class FrameStructure
{
public:
    // jointType values.
    static constexpr short kJoints = 0;          // joints at both ends
    static constexpr short kOneFrame = 1;        // a closed frame at one end
    static constexpr short kTwoFrames = 2;       // closed frames at both ends
    static constexpr short kUpperPiece = 3;      // an upper-line piece with one joint
    static constexpr short kMixed = 4;           // joints for width and height, like 3 for length
    static constexpr double kCutAllowance = 40.0;   // mm off the module size for a profile piece
    static constexpr double kSameCut = 0.2;         // mm: pieces within it share a cut-list line

    FrameStructure(COffer& unit, UnitProductionData& data, const ProductionCasing& casing);

    // Joint types, cut list, omega pieces, base frame and profile widths (nothing without sections).
    void Calc();
    // Only the joint types and the start and end profile widths of the modules (the technical
    // compartment keeps its own), which give each module its outer length.
    void SetModuleEnds();
    // Every module's weight: its sections' and its casing's (frame, corners, omegas, panels, base frame).
    void CalcModuleWeights();
    // Appends a base-frame piece of `length` mm to module `module`.
    void AddBaseFramePiece(double developedWidth, int module, bool reinforcement, double length);
    // The unit's base-frame list: every module's pieces, each with the reinforcements it meets,
    // merged over the unit.
    void BuildUnitBaseFrameList();
    // The reinforcements of module `module` of the other orientation than `element` (a piece
    // that is not a reinforcement) that meet it go into its Indici: for a piece on the start
    // side those that start 40 mm in, for one on the far side those that end 40 mm before the
    // module's outer size along their run (2 x start profile + width across, + length along).
    void LinkReinforcements(size_t module, BasamentoInfo& element) const;

    static int Corners(short jointType);

private:
    bool IsTechCompartment(size_t module) const;
    void SetJointTypes();
    short JointTypeOf(const infoPannelliSezione& module) const;
    short UpperPieceJointType(const infoPannelliSezione& module, short type) const;
    struct DeckEnd
    {
        bool first = false;
        bool last = false;
    };
    DeckEnd DeckEndOf(const CBaseSect& section) const;
    void AddProfilePieces(const infoPannelliSezione& module);
    void AddCut(int kind, const QString& code, double length, int count, bool exact);
    void SetProfileWidths(infoPannelliSezione& module) const;
    void AddBaseFrame(size_t module);
    struct Placement
    {
        bool crosswise = false;
        short side = -1;         // 0 the start side, 1 the far side, -1 none
        double position = 0.0;   // mm along its run
    };
    void AddPlacedPiece(size_t module, double factor, bool reinforcement, double length, const Placement& place);
    int Reinforcements(const infoPannelliSezione& module) const;
    void SeedReinforcements(size_t module, double length);
    void AddOmegaPieces(const infoPannelliSezione& module);

    COffer& m_unit;
    UnitProductionData& m_data;
    ProductionCasing m_casing;
};
