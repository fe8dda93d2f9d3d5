// The casing pieces above the first (the piece over a section on the other line, the pieces after
// a split inside it) that a section says it does not divide: the module division leaves them out,
// so a section handed one anyway must leave it open and as it was. Checked on every valid section
// of the four units of the sample offer, opened and priced as the program does it, with the
// piece at the section's place in its module.
#include "support/SampleOfferTest.h"

#include "offer/COffer.h"
#include "production/PanelModuleAdapter.h"
#include "production/infoPannelliSezione.h"
#include "sections/core/CBaseSect.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

constexpr int kSampleUnits = 4;
constexpr int kLastPiece = 3;

// What a section can write into a piece: its profiles, panels, drawing records and marks.
struct PieceState
{
    std::vector<std::vector<double>> omegas;   // per wall, the profiles' positions along and across
    std::vector<size_t> panels;
    size_t drawRecords = 0;
    size_t cadObjects = 0;
    QStringList missingPriceCodes;
    std::vector<double> measures;   // length, section start, height reference, half dimension, opening
    std::vector<bool> marks;        // completed, end marks, opening and damper flags, junction

    static PieceState Of(const infoPannelliSezione& piece)
    {
        PieceState s;
        for (const infoPareteSezione& wall : piece.walls) {
            std::vector<double> positions;
            for (const infoOmega& omega : wall.Omega)
                positions.insert(positions.end(), {omega.POSXOMEGA, omega.POSYOMEGA, omega.LUNGHEZZA});
            s.omegas.push_back(positions);
            s.panels.push_back(wall.Sviluppi.size());
        }
        s.drawRecords = piece.drawRecords.size();
        s.cadObjects = piece.cadObjects.size();
        s.missingPriceCodes = piece.missingPriceCodes;
        s.measures = {piece.length, piece.sectionStart, piece.heightOverride, piece.halfDimension, piece.openingPosition};
        s.marks = {piece.completed,          piece.endMark1,           piece.endMark2,
                   piece.levelEndMark,       piece.openingFlags[0],    piece.openingFlags[1],
                   piece.damperDivisions[0], piece.damperDivisions[1], piece.junctionFlag};
        return s;
    }
    bool operator==(const PieceState& o) const
    {
        return std::tie(omegas, panels, drawRecords, cadObjects, missingPriceCodes, measures, marks) ==
               std::tie(o.omegas, o.panels, o.drawRecords, o.cadObjects, o.missingPriceCodes, o.measures, o.marks);
    }
};

class UndividedPiecesTest : public SampleOfferTest
{
};

TEST_F(UndividedPiecesTest, ASectionLeavesEveryPieceItDoesNotDivideOpenAndAsItWas)
{
    int handed = 0;
    for (int row = 1; row <= kSampleUnits; ++row) {
        COffer unit;
        OpenAndPrice(unit, row);
        double start = 0.0;   // the section's place along its deck, as the module division hands it
        for (int s = 0; s < unit.GetSectionCount(); ++s) {
            CBaseSect& section = *unit.GetSectionAt(s);
            for (int p = 1; p <= kLastPiece; ++p) {
                if (!section.IsValid() || section.DividesPiece(p))
                    continue;
                infoPannelliSezione piece;
                piece.piece = p;
                piece.completed = false;
                piece.sectionStart = piece.length = start;
                const PieceState before = PieceState::Of(piece);
                int objects = 0;
                PanelModuleAdapter divisions(piece, &objects);
                section.CalcPanelDivisions(divisions);
                EXPECT_TRUE(PieceState::Of(piece) == before)
                    << "unit " << row << ", section " << s + 1 << " (kind " << section.GetKind() << "), piece " << p;
                EXPECT_EQ(objects, 0) << "unit " << row << ", section " << s + 1;
                ++handed;
            }
            start += section.GetLength();
        }
    }
    EXPECT_GT(handed, 3 * 20);   // the samples' ordinary sections, three pieces each
}

} // namespace
