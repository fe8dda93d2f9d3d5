// A long plate recovery whose casing the unit's panelisation splits, on DEMO 18 (WideRecoveryUnit;
// series 1, 70 mm panels: profile P 40, corner 30, profile offset F = 70 / 2 − 15 = 20). With its
// recirculation damper at the end (`RecoveryDamperCodes::kRecirculationAtEnd`), a section of
// 2400 mm or more in a part at least 2300 mm wide, the plate's casing is split before the damper:
// the lower line draws no recirculation damper; the casing after the split holds it, its lower
// edge at the supply part's inner height + F − 120, one profile and 50 mm in with that profile as
// its first division, so that its frame starts at P + 50 + P = 130 mm.
#include "offer/COffer.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"
#include "sections/core/CadEntityWriter.h"
#include "sections/core/DamperSettings.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryDamperCodes.h"
#include "sections/geometry/WideRecoveryUnit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString kDamperLayer = QStringLiteral("SERRANDE");

// The recirculation damper's frames on the side wall of `module`: rectangles on the dampers' layer.
std::vector<infoOggettiCad> DamperFrames(const infoPannelliSezione& module)
{
    std::vector<infoOggettiCad> out;
    std::copy_if(module.cadObjects.begin(), module.cadObjects.end(), std::back_inserter(out), [](const infoOggettiCad& e) {
        return e.Testo == kDamperLayer && e.Tipo == CadEntityWriter::kRectangle && e.Num1 == 1;
    });
    return out;
}

} // namespace

TEST(LongPlateCasingSplitTest, ALongPlatesDamperAtItsEndStandsInTheCasingAfterTheSplit)
{
    WideRecoveryUnit u;
    auto* plate = dynamic_cast<CRecupStaticoSect*>(u.Make(kPlateRecovery, RecoveryDamperCodes::kRecirculationAtEnd));
    ASSERT_NE(plate, nullptr) << u.sessions.Error().toStdString();
    COffer& unit = u.unit;
    const CSerrandeSect& damper = plate->GetDamper(CRecuperatoreSect::kRecirculationDamper);
    const double L = plate->GetLength();
    ASSERT_GE(L, 2400.0);
    ASSERT_GE(unit.GetGeometry().GetPartValue(PartValue::kBase, PartValue::kSupplyPart), 2300.0);

    QString error;
    ASSERT_TRUE(UnitPanelisation(unit).RecalcStructure(true, error)) << error.toStdString();
    const std::vector<infoPannelliSezione>& modules = UnitProductionData::Of(unit).modules;
    ASSERT_EQ(modules.size(), 2u);
    EXPECT_TRUE(DamperFrames(modules[0]).empty()) << "the lower line draws no recirculation damper";
    // The casing after the split stands on the upper line after the casing over the section, and
    // is merged with it: its records move by that casing's length and a corner (30 mm).
    const infoPannelliSezione& upper = modules[1];
    ASSERT_TRUE(upper.upperLine);
    const std::vector<infoOggettiCad> frames = DamperFrames(upper);
    ASSERT_EQ(frames.size(), 1u);
    const double inner = unit.GetGeometry().GetInnerHeight(PartValue::kSupplyPart);
    const double depth = unit.GetGeometry().GetDamperSettings().depth;
    EXPECT_DOUBLE_EQ(frames[0].Coord1, L + 30.0 + 130.0);
    EXPECT_DOUBLE_EQ(frames[0].Coord2, damper.Height()) << "the damper's height along the wall";
    EXPECT_DOUBLE_EQ(frames[0].Coord3, inner + 20.0 - 120.0);
    EXPECT_DOUBLE_EQ(frames[0].Coord4, inner + 20.0 - 120.0 + depth);
}
