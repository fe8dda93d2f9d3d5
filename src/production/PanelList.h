#pragma once
// The unit's panel list: every panel of the built walls of the modules (the technical
// compartment left out) gathered into lines of equal panels (same size in either orientation
// within 0.1 mm, same panel code, same door kind) with the walls they are on; the panel area of
// each panel code summed into the quantity summary; and each line's description text.
// Works on the records only. Any thread (no shared state).
#include "production/PannelliDim.h"
#include "production/ProfiliDim.h"
#include "production/infoPannelliSezione.h"

#include <QString>
#include <vector>

class COfferteRigheRowAccessor;

class PanelList
{
public:
    static constexpr double kSameSize = 0.1;   // mm

    // `unitRow` gives the thermal-break flag, the panel thickness code and SPESPANEST.
    explicit PanelList(const COfferteRigheRowAccessor& unitRow);

    // Rebuilds `list` from the modules (the last one is left out when `lastIsCompartment`) and
    // the panel-area lines (kind 4) of `summary`, which first loses its old panel-area lines.
    void Build(const std::vector<infoPannelliSezione>& modules, bool lastIsCompartment, std::vector<PannelliDim>& list,
               std::vector<ProfiliDim>& summary) const;
    // Adds the panels of wall `wallIndex` (0-based) of module `moduleIndex` (0-based).
    void AddWallPanels(const infoPareteSezione& wall, int moduleIndex, int wallIndex,
                       std::vector<PannelliDim>& list) const;
    // "%s DIM. %s x %s SP %d %s-%s %s": the description of a line, written from its figures
    // when a list, an export or a report reads it.
    static QString Description(const PannelliDim& line);

    // "%d-%d-%d-%d-%c" (+ "F") of a panel's or line's values; `letter` -1 takes the unit's SPESPANEST.
    QString Code(int matEsterno, int matInterno, double thicknessCode, int isolamento, double letter) const;
    // "%d%c": module number from 1 and the wall letter "A" + wall index.
    static QString WallLabel(int moduleIndex, int wallIndex);
    // The factory's own designations of the sheet materials and the insulation, written alike
    // in every language: the panel list and the job order's panel articles carry them as codes.
    static QString InnerSheetWord(int code);
    static QString OuterSheetWord(int code);
    static QString InsulationWord(int code);

private:
    const COfferteRigheRowAccessor& m_row;
};
