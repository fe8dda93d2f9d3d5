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
    // Adds the casing weights (frame, corners, omegas, panels, base frame) to every module's weight.
    void CalcModuleWeights();
    // Appends a base-frame piece of `length` mm to module `module`.
    void AddBaseFramePiece(double developedWidth, int module, bool reinforcement, double length);
    // The unit's base-frame list: every module's pieces merged over the unit.
    void BuildUnitBaseFrameList();

    static int Corners(short jointType);

private:
    bool IsTechCompartment(size_t module) const;
    void SetJointTypes();
    short JointTypeOf(const infoPannelliSezione& module) const;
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
    int Reinforcements(const infoPannelliSezione& module) const;
    void AddOmegaPieces(const infoPannelliSezione& module);

    COffer& m_unit;
    UnitProductionData& m_data;
    ProductionCasing m_casing;
};
