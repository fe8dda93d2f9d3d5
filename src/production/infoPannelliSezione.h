#pragma once
// One module of a unit: consecutive sections built as one casing piece, with its six walls
// (numbered 1 to 6: 1 and 3 the end walls, 2 and 4 the side walls, 5 the roof, 6 the floor),
// its base-frame, roof and structure pieces and the drawing objects its sections place.
// A plain value: every list is copied element by element; the section pointers are borrowed
// from the unit (a copy holds the same pointers).
#include "offer/infoCompStrut.h"
#include "sections/core/CArrayCad.h"
#include "production/CMyPoint.h"
#include "production/infoBasamento.h"
#include "production/infoCopertura.h"
#include "production/infoDwg.h"
#include "production/infoPareteSezione.h"
#include "production/RecoveryWallRecord.h"
#include "production/infoRinforzo.h"
#include "sections/core/CQuotaLamiera.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class CBaseSect;

struct infoPannelliSezione
{
    static constexpr int kWallCount = 6;
    static constexpr double kSeriesProfile = -1.0;   // start/end profile: the series' profile width
    static inline const QString kTechCompartmentName = QStringLiteral("Vano Tecnico");

    // Back to an empty module: six empty walls numbered 1..6, no pieces, no sections, the
    // default flags (walls 2, 4, 5 and 6 built), piece 0, no section range.
    void Reset();
    // The wall numbered `number` (1..6).
    infoPareteSezione& Wall(int number) { return walls[static_cast<size_t>(number - 1)]; }
    const infoPareteSezione& Wall(int number) const { return walls[static_cast<size_t>(number - 1)]; }
    bool IsWallShown(int number) const { return wallShown[static_cast<size_t>(number - 1)]; }
    // mm along the module that section `i` stands in it: its span, or its length where the
    // module keeps no spans.
    double SectionSpan(size_t i) const;
    // The sum of the spans of its sections, mm.
    double SectionsSpan() const;

    QString name;                           // "Vano Tecnico" for the technical compartment
    std::array<QString, 5> texts;           // drawing side
    short jointType = 0;                    // frame joints, 0..4 (CalcFrameStructure)
    std::vector<infoPareteSezione> walls = NumberedWalls();   // always six
    std::vector<infoBasamento> baseFrame;
    std::vector<infoRinforzo> reinforcements;   // the base frame's reinforcement bars
    std::vector<infoCopertura> roof;
    std::vector<CBaseSect*> sections;       // in unit order; borrowed
    // mm along the module that each of `sections` stands in it (parallel to them): a section
    // split inside its casing stands partly in the pieces after the split.
    std::vector<double> spans;
    std::vector<infoCompStrut> structure;
    std::vector<CQuotaLamiera> sheetParts;
    std::vector<infoDwg> drawRecords;
    CArrayCad cadObjects;
    QStringList missingPriceCodes;          // of the filter block test's cells, in catalogue order
    std::vector<CMyPoint> wallPoints;
    double length = 0.0;                    // mm along the unit: the sum of its section lengths
    double startX = 0.0;                    // mm, side view: along the unit
    double startY = 0.0;                    // 0 on the lower line, inner height + 2 x offset on the upper
    double height = 0.0;                    // outer height, mm
    double width = 0.0;                     // inner width across the unit (between the side profiles), mm
    double startProfile = kSeriesProfile;   // frame profile width at the start and the end, mm
    double endProfile = kSeriesProfile;
    double thicknessCode = 0.0;             // panel-thickness code
    double sectionStart = 0.0;              // x of the section being handed the module, mm
    double heightOverride = 0.0;            // height reference of the damper drawings (0 none)
    double sectionSum = 0.0;
    double sectionSum2 = 0.0;
    double weight = 0.0;                    // kg: section weights, then casing (CalcModuleWeights)
    double sectionWeight = -1.0;            // kg of its sections, kept by the first casing weights; -1 not yet
    int index = 0;
    int piece = 0;                          // 0 the ordinary module, 1..3 further casing pieces
    short firstSection = -1;                // 1-based positions in the unit, -1 empty
    short lastSection = -1;
    bool returnPart = false;
    bool supplyStart = false;               // holds the first section after the junction
    bool upperLine = false;                 // on the upper line of the side view
    std::array<bool, kWallCount> wallShown{false, true, false, true, true, true};   // built, priced, listed
    bool active = true;
    // Marks its sections set while they add their panel divisions.
    bool completed = true;                  // the sections completed its profiles (no split left)
    bool endMark1 = false;
    bool endMark2 = false;
    bool levelEndMark = false;
    bool splitFlag = false;                 // the special module of a split
    double halfDimension = 0.0;             // mm, half the module's cross dimension
    RecoveryWallRecord recoveryWall;        // kept by the recuperators' casing pieces

    bool operator==(const infoPannelliSezione&) const = default;

private:
    static std::vector<infoPareteSezione> NumberedWalls();
};
