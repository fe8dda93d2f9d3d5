// The casings above the first (the casing over a section on the other line, the casings after
// a split inside it) that a section says it does not divide: the module division leaves them out,
// so a section handed one anyway must leave it open and as it was. Checked on every valid section
// of the four units of the sample offer, opened and priced as the program does it, with the
// casing at the section's place in its module.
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
constexpr int kLastCasing = 3;

// What a section can write into a casing: its profiles, panels, drawing records and marks.
struct CasingState
{
    std::vector<std::vector<double>> omegas;   // per wall, the profiles' positions along and across
    std::vector<size_t> panels;
    size_t drawRecords = 0;
    size_t cadObjects = 0;
    QStringList missingPriceCodes;
    std::vector<double> measures;   // length, section start, height reference, half dimension, opening
    std::vector<bool> marks;        // completed, end marks, opening and damper flags, junction

    static CasingState Of(const infoPannelliSezione& casing)
    {
        CasingState s;
        for (const infoPareteSezione& wall : casing.walls) {
            std::vector<double> positions;
            for (const infoOmega& omega : wall.Omega)
                positions.insert(positions.end(), {omega.POSXOMEGA, omega.POSYOMEGA, omega.LUNGHEZZA});
            s.omegas.push_back(positions);
            s.panels.push_back(wall.Sviluppi.size());
        }
        s.drawRecords = casing.drawRecords.size();
        s.cadObjects = casing.cadObjects.size();
        s.missingPriceCodes = casing.missingPriceCodes;
        s.measures = {casing.length, casing.sectionStart, casing.heightOverride, casing.halfDimension, casing.recoveryWall.openingPosition};
        const RecoveryWallRecord& record = casing.recoveryWall;
        s.marks = {casing.completed,          casing.endMark1,           casing.endMark2,
                   casing.levelEndMark,       record.openingFlags[0],    record.openingFlags[1],
                   record.damperDivisions[0], record.damperDivisions[1], record.junctionFlag};
        return s;
    }
    bool operator==(const CasingState& o) const
    {
        return std::tie(omegas, panels, drawRecords, cadObjects, missingPriceCodes, measures, marks) ==
               std::tie(o.omegas, o.panels, o.drawRecords, o.cadObjects, o.missingPriceCodes, o.measures, o.marks);
    }
};

class UndividedCasingsTest : public SampleOfferTest
{
};

TEST_F(UndividedCasingsTest, ASectionLeavesEveryCasingItDoesNotDivideOpenAndAsItWas)
{
    int handed = 0;
    for (int row = 1; row <= kSampleUnits; ++row) {
        COffer unit;
        OpenAndPrice(unit, row);
        double start = 0.0;   // the section's place along its deck, as the module division hands it
        for (int s = 0; s < unit.GetSectionCount(); ++s) {
            CBaseSect& section = *unit.GetSectionAt(s);
            for (int p = 1; p <= kLastCasing; ++p) {
                if (!section.IsValid() || section.DividesPiece(p))
                    continue;
                infoPannelliSezione casing;
                casing.piece = p;
                casing.completed = false;
                casing.sectionStart = casing.length = start;
                const CasingState before = CasingState::Of(casing);
                int objects = 0;
                PanelModuleAdapter divisions(casing, &objects);
                section.CalcPanelDivisions(divisions);
                EXPECT_TRUE(CasingState::Of(casing) == before)
                    << "unit " << row << ", section " << s + 1 << " (kind " << section.GetKind() << "), casing " << p;
                EXPECT_EQ(objects, 0) << "unit " << row << ", section " << s + 1;
                ++handed;
            }
            start += section.GetLength();
        }
    }
    EXPECT_GT(handed, 3 * 20);   // the samples' ordinary sections, three casings each
}

} // namespace
