#pragma once
// The damper record of one face of a section: size and placement of the damper (or of several
// dampers side by side). The damper sizing and the mixing-box damper dialog fill it; the damper
// placement, frames, dimensions and the omega profiles around the openings read it.
// A record whose first or second size is 0 describes no damper.
#include "sections/core/DRect.h"

#include <QString>
#include <vector>

struct PanelDivisionInfo
{
    double m_dFirstSize = 0.0;       // mm, along the blades (a size text's number after its last "x")
    double m_dSecondSize = 0.0;      // mm, across the blade rows (the number between the separators)
    int m_nCount = 0;                // dampers side by side in the face
    DRect m_rcReserved{0, 0, 0, 0};
    QString m_strText;               // the damper's size as text ("%.0fx%.0f", "N°%dx%.0fx%.0f")
    double m_dAirFlow = 0.0;         // m³/h the damper was sized for
    double m_dDialogValue = 0.0;     // kept by the mixing-box damper dialog
    std::vector<double> m_adHorzOffsets{0.0};     // one per damper
    std::vector<double> m_adVertOffsets{0.0};     // one per damper
    std::vector<double> m_adOpeningWidths{0.0};   // mm, width of each damper's opening
    std::vector<double> m_adOpeningHeights{0.0};  // mm, height of each damper's opening
    bool m_bPreset = false;          // size taken from the section's preset size text (low air flow)
    bool m_bDialogFlag = false;      // read by the damper dialog
    int m_nHorzMode = 4;             // 4 centred, 5 at 0, 6 at the inner width's end, else first offset
    int m_nVertMode = 1;             // 1 centred, 2 at the end, 3 at the start, 8 first offset
    DRect m_rcPlaced{0, 0, 0, 0};    // the damper as placed by the drawing routines
    bool m_bEndFlag = false;         // end rules of a three-damper box's dimensions
    int m_nLayoutCode = 1;           // 7, 1 or 2 (set by the recompute mode of the sizing)
    bool m_bInnerDamper = false;     // an inner damper, hidden behind the panels
    int m_nDamperType = 1;           // 6: heavy damper (corner lengths 50, depth 170, "RISC" variant)
    double m_dDialogSetValue = 0.0;  // set by the damper dialog: 1 for a damper set by hand, which the sizing keeps
    int m_nLinkCode = 1;             // 2: linked three-damper box

    PanelDivisionInfo() = default;
    // A record read from a size text ("2x600x400", "600X400", "400"): rectangles unset, texts and
    // lists empty, then Parse.
    explicit PanelDivisionInfo(const QString& sizeText);

    // Reads a size text "count x second x first" (count optional, "x" or "X") into the sizes, the
    // count and the damper text, and sets the position modes to 7 and 8. An empty text only sets
    // the count to 1 and both sizes to 0.
    void Parse(const QString& sizeText);
};
