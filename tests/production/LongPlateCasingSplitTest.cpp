// A long plate recovery whose casing the unit's panelisation splits, on DEMO 18 (WideRecoveryUnit;
// series 1, 70 mm panels: profile P 40, corner 30, clearance C 15, allowance E = 2C = 30, profile
// offset F = 70 / 2 − 15 = 20). With its recirculation damper beside the pack, a section of more
// than 2400 mm in a part at least 2300 mm wide is split: before the split LBS = L − (E + Hd) − 2P
// with the damper at the end (645), LBS = 2P + E + Hd with it at the start (644); after it, the
// casing pieces 2 (upper line) and 3 (lower line) of L − LBS − 2P, the two profiles at the split
// between. Today's demo: L = 2870, Hd = 610, so with 645 LBS = 2870 − 640 − 80 = 2150 and the
// pieces after the split 2870 − 2150 − 80 = 640 (the damper and its allowance); with 644
// LBS = 80 + 640 = 720 and the pieces after it 2870 − 720 − 80 = 2070.
// The lower line draws no 645 damper; piece 3 holds it, its lower edge at the supply part's inner
// height + F − 120. Piece 3 is the damper and its allowance long (640 = 30 + 610), so the damper
// stands in its middle, half the allowance (15 mm) from each end of its inside: its frame from
// P + 15 = 55 to 55 + 610 = 665 mm, piece 3's inside running from P = 40 to P + 640 = 680.
#include "offer/COffer.h"
#include "production/ModulePlacement.h"
#include "production/export3d/SectionComponents.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"
#include "sections/core/CadEntityWriter.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryDamperCodes.h"
#include "sections/geometry/WideRecoveryUnit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

const QString kDamperLayer = QStringLiteral("SERRANDE");
constexpr double P = 40.0;   // series 1
constexpr double E = 30.0;   // series 1: twice the clearance

// The recirculation damper's frames on the side wall of `module`: rectangles on the dampers' layer.
std::vector<infoOggettiCad> DamperFrames(const infoPannelliSezione& module)
{
    std::vector<infoOggettiCad> out;
    std::copy_if(module.cadObjects.begin(), module.cadObjects.end(), std::back_inserter(out), [](const infoOggettiCad& e) {
        return e.Testo == kDamperLayer && e.Tipo == CadEntityWriter::kRectangle && e.Num1 == 1;
    });
    return out;
}

double LineLength(const std::vector<infoPannelliSezione>& modules, bool upper)
{
    double sum = 0.0;
    for (const infoPannelliSezione& m : modules)
        sum += m.upperLine == upper ? ModulePlacement::OuterLength(m, P) : 0.0;
    return sum;
}

} // namespace

TEST(LongPlateCasingSplitTest, ThePiecesAfterTheSplitTakeTheRestOfTheSectionOnTheirLines)
{
    for (const int a : {RecoveryDamperCodes::kRecirculationAtEnd, RecoveryDamperCodes::kRecirculationAtStart}) {
        SCOPED_TRACE(a);
        WideRecoveryUnit u;
        auto* plate = dynamic_cast<CRecupStaticoSect*>(u.Make(kPlateRecovery, a));
        ASSERT_NE(plate, nullptr) << u.sessions.Error().toStdString();
        const double L = plate->GetLength();
        const double Hd = plate->GetDamper(CRecuperatoreSect::kRecirculationDamper).Height();
        ASSERT_GT(L, 2400.0);
        const double lbs = a == RecoveryDamperCodes::kRecirculationAtEnd ? L - (E + Hd) - 2.0 * P : 2.0 * P + E + Hd;
        const double after = L - lbs - 2.0 * P;
        ASSERT_GT(after, 0.0);
        EXPECT_DOUBLE_EQ(plate->GetLengthBeforeSplit(), lbs);
        EXPECT_DOUBLE_EQ(plate->GetLengthAfterSplit(), after);

        QString error;
        ASSERT_TRUE(UnitPanelisation(u.unit).RecalcStructure(true, error)) << error.toStdString();
        const std::vector<infoPannelliSezione>& modules = UnitProductionData::Of(u.unit).modules;
        ASSERT_EQ(modules.size(), 3u);
        // The lower line: the section up to the split, then piece 3, a casing of its own.
        EXPECT_FALSE(modules[0].upperLine);
        EXPECT_DOUBLE_EQ(modules[0].length, lbs);
        EXPECT_EQ(modules[2].piece, 3);
        EXPECT_FALSE(modules[2].upperLine);
        EXPECT_DOUBLE_EQ(modules[2].length, after);
        EXPECT_DOUBLE_EQ(modules[2].startX, modules[0].startX + P + lbs + P);
        // The upper line: piece 1 over the section before the split joined by piece 2 after it.
        EXPECT_TRUE(modules[1].upperLine);
        EXPECT_DOUBLE_EQ(modules[1].length, lbs + after);
        // The lower line is as long as the unsplit section's casing, P + L + P.
        EXPECT_DOUBLE_EQ(LineLength(modules, false), L + 2.0 * P);
        EXPECT_DOUBLE_EQ(UnitProductionData::Of(u.unit).CasingLength(u.unit).value_or(0.0), L + 2.0 * P);
        // Each module's chain shows the part of the section that stands in it.
        EXPECT_DOUBLE_EQ(modules[0].SectionsSpan(), lbs);
        EXPECT_DOUBLE_EQ(modules[2].SectionsSpan(), after);
        // The 3D model's pack stands in the middle of the part that holds it: before the split
        // beside a damper at the end, after it beside one at the start.
        const double side = plate->GetWinterResult().rALTEZZA;
        const double middle = a == RecoveryDamperCodes::kRecirculationAtEnd ? lbs / 2.0 : L - after / 2.0;
        bool found = false;
        for (const ComponentPart& part : SectionComponents::Of(*plate, 1000.0, 2000.0, false)) {
            if (part.code != QStringLiteral("PIASTRE"))
                continue;
            found = true;
            EXPECT_NEAR(part.at[0] + part.size[0] / 2.0, middle, 1e-6);
            EXPECT_NEAR(part.size[0], side * std::sqrt(2.0), 1e-6);
        }
        EXPECT_TRUE(found);
    }
}

TEST(LongPlateCasingSplitTest, ALongPlatesDamperAtItsEndStandsInTheLowerPieceAfterTheSplit)
{
    WideRecoveryUnit u;
    auto* plate = dynamic_cast<CRecupStaticoSect*>(u.Make(kPlateRecovery, RecoveryDamperCodes::kRecirculationAtEnd));
    ASSERT_NE(plate, nullptr) << u.sessions.Error().toStdString();
    COffer& unit = u.unit;
    const CSerrandeSect& damper = plate->GetDamper(CRecuperatoreSect::kRecirculationDamper);
    ASSERT_GE(unit.GetGeometry().GetPartValue(PartValue::kBase, PartValue::kSupplyPart), 2300.0);

    QString error;
    ASSERT_TRUE(UnitPanelisation(unit).RecalcStructure(true, error)) << error.toStdString();
    const std::vector<infoPannelliSezione>& modules = UnitProductionData::Of(unit).modules;
    ASSERT_EQ(modules.size(), 3u);
    EXPECT_TRUE(DamperFrames(modules[0]).empty()) << "the lower line before the split draws no recirculation damper";
    EXPECT_TRUE(DamperFrames(modules[1]).empty()) << "nor does the upper line";
    const infoPannelliSezione& last = modules[2];
    ASSERT_EQ(last.piece, 3);
    const std::vector<infoOggettiCad> frames = DamperFrames(last);
    ASSERT_EQ(frames.size(), 1u);
    const double inner = unit.GetGeometry().GetInnerHeight(PartValue::kSupplyPart);
    const double depth = unit.GetGeometry().GetDamperSettings().depth;
    ASSERT_DOUBLE_EQ(damper.Height(), 610.0);
    EXPECT_DOUBLE_EQ(last.length, 640.0);
    EXPECT_DOUBLE_EQ(frames[0].Coord1, 55.0);
    EXPECT_DOUBLE_EQ(frames[0].Coord2, damper.Height()) << "the damper's height along the wall";
    EXPECT_LE(frames[0].Coord1 + frames[0].Coord2, P + last.length) << "the damper ends inside its piece";
    EXPECT_DOUBLE_EQ(frames[0].Coord3, inner + 20.0 - 120.0);
    EXPECT_DOUBLE_EQ(frames[0].Coord4, inner + 20.0 - 120.0 + depth);
}

// The pack of a long split plate is drawn in the piece that holds it, at the axis the 3D model
// gives it. By hand (L = 2870, P = 40): with the damper at the end (645) the pack stands before
// the split, LBS = 2150: its axis P + 2150 / 2 = 1115 mm into piece 0, the 3D model's middle
// 2150 / 2 = 1075 mm from the section's start (P into piece 0). With the damper at the start (644)
// it stands after the split, in piece 3 of 2070 mm: its axis P + 2070 / 2 = 1075 mm into piece 3,
// which starts P + 720 + P = 800 mm after piece 0, so 1875 mm into piece 0's place; the 3D model's
// middle L − 2070 / 2 = 1835 mm from the section's start, P + 1835 = 1875 likewise. The drip tray
// under it, its box on the roof and its pan in the side view, starts half the pack's diagonal (to
// the next 10 mm) and 2.5 mm before the axis.
TEST(LongPlateCasingSplitTest, ThePackIsDrawnInThePieceThatHoldsItWhereThe3DModelPutsIt)
{
    struct Case
    {
        int a;
        size_t piece;      // the module that draws the pack
        double axis;       // mm into that module
        double stepMiddle; // mm from the section's start
    };
    for (const Case c : {Case{RecoveryDamperCodes::kRecirculationAtEnd, 0, 1115.0, 1075.0},
                         Case{RecoveryDamperCodes::kRecirculationAtStart, 2, 1075.0, 1835.0}}) {
        SCOPED_TRACE(c.a);
        WideRecoveryUnit u;
        auto* plate = dynamic_cast<CRecupStaticoSect*>(u.Make(kPlateRecovery, c.a));
        ASSERT_NE(plate, nullptr) << u.sessions.Error().toStdString();
        ASSERT_DOUBLE_EQ(plate->GetLength(), 2870.0);
        QString error;
        ASSERT_TRUE(UnitPanelisation(u.unit).RecalcStructure(true, error)) << error.toStdString();
        const std::vector<infoPannelliSezione>& modules = UnitProductionData::Of(u.unit).modules;
        ASSERT_EQ(modules.size(), 3u);
        const double side = plate->GetWinterResult().rALTEZZA;
        ASSERT_GT(side, 0.0);
        const auto packs = [&](const infoPannelliSezione& m) {
            std::vector<infoOggettiCad> out;
            std::copy_if(m.cadObjects.begin(), m.cadObjects.end(), std::back_inserter(out), [&](const infoOggettiCad& e) {
                return e.Tipo == CadEntityWriter::kTurnedSquare && e.Num1 == 1 && e.Valore5 == side;
            });
            return out;
        };
        for (size_t i = 0; i < modules.size(); ++i) {
            const std::vector<infoOggettiCad> drawn = packs(modules[i]);
            if (i != c.piece) {
                EXPECT_TRUE(drawn.empty()) << "module " << i;
                continue;
            }
            ASSERT_EQ(drawn.size(), 1u);
            EXPECT_DOUBLE_EQ(drawn[0].Coord2, c.axis);
            // the same place as the 3D model's pack, both from piece 0's start
            EXPECT_DOUBLE_EQ(modules[i].startX - modules[0].startX + drawn[0].Coord2, P + c.stepMiddle);
            const double tray = c.axis - PlatePackDrawing::TrayWidth(side) - 2.5;
            EXPECT_TRUE(std::any_of(modules[i].cadObjects.begin(), modules[i].cadObjects.end(), [&](const infoOggettiCad& e) {
                return e.Tipo == CadEntityWriter::kRectangle && e.Num1 == 4 && std::abs(e.Coord1 - tray) < 1e-6;
            })) << "the drip tray under the pack at " << tray;
            const double trayWidth = PlatePackDrawing::TrayWidth(side);
            EXPECT_TRUE(std::any_of(modules[i].cadObjects.begin(), modules[i].cadObjects.end(), [&](const infoOggettiCad& e) {
                return e.Tipo == CadEntityWriter::kLine && e.Num1 == 1 && std::abs(e.Coord1 - tray) < 1e-6 &&
                       std::abs(e.Coord2 - (tray + trayWidth)) < 1e-6;
            })) << "the tray's pan outline in the side view from " << tray;
        }
        EXPECT_DOUBLE_EQ(plate->PackMiddle(), c.stepMiddle);
        for (const ComponentPart& part : SectionComponents::Of(*plate, 1000.0, 2000.0, false))
            if (part.code == QStringLiteral("PIASTRE")) {
                EXPECT_NEAR(part.at[0] + part.size[0] / 2.0, c.stepMiddle, 1e-6);
            }
    }
}

// One decision keeps a long plate's pieces after its split, read by the panel list, the drawing
// and the 3D model alike. The panels take pieces 2 and 3 from a section's own part of 2300 mm and
// a supply part of 2135 mm on; the drawing drew the section whole below a 2300 mm supply part.
// Between the two, with the supply part 2200 mm wide: the plate stands in the supply part (no
// upper deck), 2200 < 2300, so the section keeps no pieces after its split. By hand (P = 40; the
// plate chosen again for the narrower part, L its new length): the panel list holds pieces 0 and
// 1 only; the recirculation damper (645 or 644) is drawn in piece 0; the pack stands in the middle
// of the whole section, L / 2 from its start in the 3D model, drawn at P + L / 2 into piece 0
// (before, the 3D model put it in the middle of a part before or after a split that no piece
// kept).
TEST(LongPlateCasingSplitTest, BetweenTheTwoWidthsThePanelsTheDrawingAndThe3DModelKeepTheSectionWhole)
{
    for (const int a : {RecoveryDamperCodes::kRecirculationAtEnd, RecoveryDamperCodes::kRecirculationAtStart}) {
        SCOPED_TRACE(a);
        WideRecoveryUnit u;
        auto* plate = dynamic_cast<CRecupStaticoSect*>(u.Make(kPlateRecovery, a));
        ASSERT_NE(plate, nullptr) << u.sessions.Error().toStdString();
        ASSERT_DOUBLE_EQ(plate->GetLength(), 2870.0);
        ASSERT_TRUE(plate->KeepsPiecesAfterSplit()) << "2530 mm wide, the section keeps its pieces";
        // The unit's supply part narrowed, its sections checked and the plate chosen again.
        u.unit.EditRow([](COfferteRigheRowAccessor& row) { row.BASE = 2200; });
        u.unit.ValidateSections(true);
        ASSERT_TRUE(SelectedRecoveries::Adopt(u.unit));
        u.unit.ValidateSections(false);
        ASSERT_TRUE(plate->IsValid());
        ASSERT_DOUBLE_EQ(u.unit.GetGeometry().GetPartValue(PartValue::kBase, plate->GetPosition()), 2200.0);
        EXPECT_FALSE(plate->KeepsPiecesAfterSplit());

        QString error;
        ASSERT_TRUE(UnitPanelisation(u.unit).RecalcStructure(true, error)) << error.toStdString();
        const std::vector<infoPannelliSezione>& modules = UnitProductionData::Of(u.unit).modules;
        ASSERT_EQ(modules.size(), 2u);
        EXPECT_TRUE(std::none_of(modules.begin(), modules.end(), [](const infoPannelliSezione& m) { return m.piece > 1; }));
        EXPECT_EQ(DamperFrames(modules[0]).size(), 1u) << "the recirculation damper drawn in piece 0";
        EXPECT_TRUE(DamperFrames(modules[1]).empty());

        const double middle = plate->GetLength() / 2.0;
        ASSERT_GT(plate->GetLength(), 2400.0) << "still long enough for a split";
        EXPECT_DOUBLE_EQ(plate->PackMiddle(), middle);
        const double side = plate->GetWinterResult().rALTEZZA;
        ASSERT_GT(side, 0.0);
        const bool drawn = std::any_of(modules[0].cadObjects.begin(), modules[0].cadObjects.end(), [&](const infoOggettiCad& e) {
            return e.Tipo == CadEntityWriter::kTurnedSquare && e.Num1 == 1 && e.Valore5 == side && e.Coord2 == P + middle;
        });
        EXPECT_TRUE(drawn) << "the pack drawn at P + L / 2 into piece 0";
        for (const ComponentPart& part : SectionComponents::Of(*plate, 1000.0, 2000.0, false))
            if (part.code == QStringLiteral("PIASTRE")) {
                EXPECT_NEAR(part.at[0] + part.size[0] / 2.0, middle, 1e-6);
            }
    }
}
