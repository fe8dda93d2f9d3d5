#pragma once
// Fills the value codes of a placed block: the reference is broken up into its components,
// each text's codes are replaced ("/vAccessorio" by the caller's replacement text, "/v<n>" by
// values, then "/d<n>" by a code text that replaces the whole text; a section block's text
// "/d0" is the section's position in the unit), filled texts of section
// blocks are scaled by the table scale keeping their left edge, and every component moves
// into the group graphic that collects the title area.
#include "platform/ValueCodes.h"
#include "platform/cad/CadDrawing.h"

#include <QString>

class ReportValueSource;

struct CadBlockTextValues
{
    ValueCodes::Resolver value;       // "/v<n>": of the section, or of the unit
    ValueCodes::Resolver codeText;    // "/d<n>": the section's code text, or text n of the print language
    bool section = false;             // a section block (its filled texts are scaled)
    int position = 0;                 // a section block's section: its position in the unit ("/d0")
};

namespace CadBlockTexts {

// The unit's values as its printed offer resolves them ("/v" through the report's value source,
// "/d" as texts of the print language), so that a code means the same in a report cell and in a
// drawing block. `source` must outlive the values.
CadBlockTextValues UnitValues(const ReportValueSource& source);

// The text a component shows after its codes are filled; `modified` tells whether any was.
QString Fill(const QString& text, const CadBlockTextValues& values, const QString& replacement, bool& modified);
// Breaks up block reference `blockId` and moves its components into `group` (a graphic of the
// drawing, or one the caller owns). `tableScale` above 0 scales the filled texts of section
// blocks. Returns the number of components moved; 0 when `blockId` is no block reference.
int FillBlock(CadDrawing& drawing, int blockId, CadEntity& group, const CadBlockTextValues& values,
              const QString& replacement, double tableScale);

} // namespace CadBlockTexts
