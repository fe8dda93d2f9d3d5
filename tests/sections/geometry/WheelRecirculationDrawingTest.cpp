// The recirculation damper of a rotary wheel section in the production drawing, worked by hand
// for DEMO 10 (series 1, 70 mm panels: profile 40, clearance 15, profile offset 70 / 2 − 15 = 20)
// with the damper fitted over the wheel (arrangement 314): its frame in the end face at half the
// section, its lower edge 15 + 20 + 50 = 85 mm up, and its "QUOTEESECUTIVO" height (the frame's
// height in the end face, the damper's second size) one damper depth after the frame; beside the
// wheel (644) on the partition between the parts; on a stacked unit in that partition alone.
#include "sections/geometry/DemoTenRecoveryUnit.h"
#include "sections/geometry/PanelModuleFake.h"
#include "sections/geometry/WideRecoveryUnit.h"

#include "offer/COffer.h"
#include "sections/core/CadEntityWriter.h"
#include "sections/core/DamperFrameEntities.h"
#include "sections/core/DamperSettings.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"
#include "sections/recovery/CRecupRotativoSect.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryDamperCodes.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(WheelRecirculationDrawingTest, TheFittedDamperStandsAtHalfTheSectionOverTheWheel)
{
    DemoTenRecoveryUnit u;
    ASSERT_TRUE(u.Size()) << u.sessions.Error().toStdString();
    COffer& unit = u.unit;
    auto* wheel = dynamic_cast<CRecupRotativoSect*>(unit.AddSection(kRotaryRecovery, -1));
    ASSERT_NE(wheel, nullptr);
    CSerrandeSect& damper = wheel->GetDamper(CRecuperatoreSect::kRecirculationDamper);
    ASSERT_EQ(damper.SetAccessoryValue(RecoveryDamperCodes::kRecirculationAccessory, RecoveryDamperCodes::kRecirculationFitted), 0);
    ASSERT_TRUE(u.ChooseRecoveries());   // the dampers are sized
    ASSERT_TRUE(wheel->IsValid());
    const double height = damper.Record().m_dSecondSize;   // the frame's height in the end face
    ASSERT_GT(height, 0.0);

    PanelModuleFake module;
    module.SetSectionStart(500.0);
    wheel->AddProductionEntities(module);
    const double x = 500.0 + 40.0 + wheel->GetLength() * 0.5;
    const double depth = unit.GetGeometry().GetDamperSettings().depth;
    int heights = 0;
    int wheels = 0;
    for (const infoOggettiCad& e : module.m_entities) {
        heights += e.Testo == QStringLiteral("QUOTEESECUTIVO") && e.Tipo == CadEntityWriter::kMeasuredDimension &&
                           e.Coord1 == x + depth && e.Coord3 == 85.0 && e.Coord4 == 85.0 + height
                       ? 1
                       : 0;
        wheels += e.Tipo == CadEntityWriter::kRectangle && e.Num1 == 4 && e.Coord2 == wheel->GetWinterResult().WheelDepth ? 1 : 0;
    }
    EXPECT_EQ(heights, 1);
    EXPECT_EQ(wheels, 1) << "the wheel across the unit";
    EXPECT_DOUBLE_EQ(damper.GetPanelDivision().m_rcPlaced.y1, 85.0);
    EXPECT_DOUBLE_EQ(damper.GetPanelDivision().m_rcPlaced.y2, 85.0 + height);
}

namespace {

// DEMO 10 at 4000 m³/h with a chosen wheel whose recirculation damper has arrangement `a`, on a
// stacked unit or not.
struct WheelUnit : DemoTenRecoveryUnit
{
    CRecupRotativoSect* wheel = nullptr;

    bool Make(int a, bool stacked)
    {
        if (!Size(stacked))
            return false;
        wheel = dynamic_cast<CRecupRotativoSect*>(unit.AddSection(kRotaryRecovery, -1));
        if (!wheel ||
            wheel->GetDamper(CRecuperatoreSect::kRecirculationDamper).SetAccessoryValue(RecoveryDamperCodes::kRecirculationAccessory, a) != 0)
            return false;
        return ChooseRecoveries() && wheel->IsValid();
    }
};

bool HasWheelAcross(const PanelModuleFake& module, const CRecupRotativoSect& wheel)
{
    return std::any_of(module.m_entities.begin(), module.m_entities.end(), [&wheel](const infoOggettiCad& e) {
        return e.Tipo == CadEntityWriter::kRectangle && e.Num1 == 4 && e.Coord2 == wheel.GetWinterResult().WheelDepth;
    });
}

bool HasDamperOutline(const PanelModuleFake& module)
{
    return std::any_of(module.m_entities.begin(), module.m_entities.end(),
                       [](const infoOggettiCad& e) { return e.Testo == QStringLiteral("SERRANDE"); });
}

} // namespace

// Beside the wheel at the section's start (644): its axes one profile (40 mm) into the section,
// on the partition: the supply part's inner height (DEMO 10: 1000 + 30) and twice the profile
// offset (20) above the floor, 1070 mm.
TEST(WheelRecirculationDrawingTest, BesideTheWheelAtItsStartTheDamperLiesOnThePartition)
{
    WheelUnit u;
    ASSERT_TRUE(u.Make(RecoveryDamperCodes::kRecirculationAtStart, false));
    CSerrandeSect& damper = u.wheel->GetDamper(CRecuperatoreSect::kRecirculationDamper);
    PanelModuleFake module;
    module.SetSectionStart(500.0);
    u.wheel->AddProductionEntities(module);
    const double inner = u.unit.GetGeometry().GetInnerHeight(PartValue::kSupplyPart);
    ASSERT_GT(u.wheel->GetLength(), 0.0);
    ASSERT_LE(u.wheel->GetLength(), 2300.0);
    EXPECT_TRUE(HasDamperOutline(module));
    EXPECT_TRUE(HasWheelAcross(module, *u.wheel));
    EXPECT_DOUBLE_EQ(damper.GetPanelDivision().m_rcPlaced.x1, damper.Record().m_adVertOffsets.front() + 500.0 + 40.0);
    EXPECT_DOUBLE_EQ(damper.GetPanelDivision().m_rcPlaced.y1, inner + 2.0 * 20.0);
}

// A stacked unit draws no wheel; its recirculation damper lies in the partition between the two
// parts, whatever its arrangement.
TEST(WheelRecirculationDrawingTest, OnAStackedUnitOnlyTheRecirculationDamperIsDrawn)
{
    for (int a : {RecoveryDamperCodes::kRecirculationFitted, RecoveryDamperCodes::kRecirculationAtStart}) {
        WheelUnit u;
        ASSERT_TRUE(u.Make(a, true)) << a;
        PanelModuleFake module;
        u.wheel->AddProductionEntities(module);
        EXPECT_TRUE(HasDamperOutline(module)) << a;
        EXPECT_FALSE(HasWheelAcross(module, *u.wheel)) << a;
    }
}

// Without a recirculation damper (316) the wheel alone is drawn.
TEST(WheelRecirculationDrawingTest, WithoutARecirculationDamperTheWheelAloneIsDrawn)
{
    WheelUnit u;
    ASSERT_TRUE(u.Make(RecoveryDamperCodes::kNoRecirculation, false));
    PanelModuleFake module;
    u.wheel->AddProductionEntities(module);
    EXPECT_TRUE(HasWheelAcross(module, *u.wheel));
    EXPECT_FALSE(HasDamperOutline(module));
}

// A wheel keeps no casing piece after a split, so its damper at the end (645) stands in its first
// piece even in a section of 2400 mm or more in a part at least 2300 mm wide: DEMO 18 (2530 mm
// wide) at 20000 m³/h, the section given 2500 mm in production. Beyond 2300 mm the damper
// starts one profile and 50 mm in, the profile (40) as its first division: its frame at
// 40 + 50 + 40 = 130 mm, on the partition (the supply part's inner height + 2 × 20).
TEST(WheelRecirculationDrawingTest, ALongSectionsDamperAtTheEndStandsInTheFirstPiece)
{
    WideRecoveryUnit u;
    auto* wheel = dynamic_cast<CRecupRotativoSect*>(u.Make(kRotaryRecovery, RecoveryDamperCodes::kRecirculationAtEnd));
    ASSERT_NE(wheel, nullptr) << u.sessions.Error().toStdString();
    COffer& unit = u.unit;
    const CSerrandeSect& damper = wheel->GetDamper(CRecuperatoreSect::kRecirculationDamper);
    ASSERT_GE(unit.GetGeometry().GetPartValue(PartValue::kBase, PartValue::kSupplyPart), 2300.0);
    unit.SetProductionMode(true);
    wheel->SetProductionLayout(2500.0, 0.0, 0.0, 0.0);
    ASSERT_DOUBLE_EQ(wheel->GetLength(), 2500.0);

    PanelModuleFake module;
    module.SetSectionStart(500.0);
    wheel->AddProductionEntities(module);
    EXPECT_TRUE(HasDamperOutline(module));
    EXPECT_TRUE(HasWheelAcross(module, *wheel));
    const double inner = unit.GetGeometry().GetInnerHeight(PartValue::kSupplyPart);
    EXPECT_DOUBLE_EQ(damper.GetPanelDivision().m_rcPlaced.x1, 130.0);
    EXPECT_DOUBLE_EQ(damper.GetPanelDivision().m_rcPlaced.y1, inner + 2.0 * 20.0);
}
