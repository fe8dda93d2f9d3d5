#pragma once
// Mirrors the drawings of sections in a face of the production drawing: the sections draw as
// if the air ran from left to right, so a section whose picture is mirrored (the air runs the
// other way) has its graphics turned about its own middle, and in a unit that is stacked or
// split the modules of the return part have their sections' graphics turned about the
// module's middle (in a split unit about the middle between the module's start and the upper
// deck's run). Only a section's own graphics turn (those tagged with its position,
// "IDSECTION"); the casing, the frame layers and every dimension, leader and text keep their
// place, so that they still read. A graphic once turned carries "Mirror" = 1 and is not
// turned back by a second pass. Borrows the drawing; UI thread only.
#include "production/ModuleFaceDrawer.h"
#include "production/infoPannelliSezione.h"

#include <set>

class CadDrawing;
class CadEntity;

class SectionMirroring
{
public:
    static constexpr const char* kMirrorTag = "Mirror";
    static constexpr const char* kSectionTag = "IDSECTION";

    // The graphics of the module are those from index `first` of the drawing on.
    SectionMirroring(CadDrawing& drawing, int first) : m_drawing(drawing), m_first(first) {}

    // Each section of `module` with a mirrored picture, about the middle of the stretch it
    // takes in the module (the section with the next one on its deck when it ends the module).
    // A section of the other deck than the module's takes no stretch and is not turned, unless
    // it is the junction section at 1-based position `junctionPosition` (0 without a return
    // part), which belongs to both decks.
    void MirrorSections(const infoPannelliSezione& module, const FaceFrame& frame, int junctionPosition);
    // Every section graphic of the module not turned yet, about x = `axis` (ModuleAxis).
    void MirrorModule(const infoPannelliSezione& module, double axis);
    // The line a return module turns about: the module's middle; in a unit with a split
    // section the middle between its start and the upper deck's run `upperRun` (DeckOffsets),
    // past the start profile.
    static double ModuleAxis(const FaceFrame& frame, bool split, double upperRun);

    // The faces that turn: no section turns in a front face; the return part's modules turn in
    // the side faces and the top face of a stacked or split unit.
    static bool TurnsSections(int face) { return !ModuleFace::IsFront(face); }
    static bool TurnsModule(const infoPannelliSezione& module, int face, bool stackedOrSplit);
    // The upper row of a stacked unit runs the other way in every face but the fronts: its
    // panels, omega profiles and panel chains are drawn turned about the module's axis, as its
    // sections are.
    static bool RunsMirrored(const infoPannelliSezione& module, int face, bool stacked);
    // Where x lands when turned about x = `axis`.
    static double MirroredX(double x, double axis) { return 2.0 * axis - x; }
    // A graphic that never turns: on a frame layer, or a dimension, leader or text.
    static bool KeepsOrientation(const CadEntity& graphic);

private:
    // Selects the module's graphics of `sections` not turned yet, marks them turned and
    // mirrors them about x = `axis`.
    void MirrorAbout(const std::set<int>& sections, double axis);

    CadDrawing& m_drawing;
    int m_first;
};
