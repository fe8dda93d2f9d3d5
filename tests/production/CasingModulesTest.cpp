// The extra casing modules: a section that builds a second casing module gets it as a module
// of its own over the unit's other line; beside a recovery that joins the return air side,
// that module is merged with the return side's module.
// Series 1, panel code 1: profile 40 mm, corner 30, profile offset 20 mm; an Altezza of 1000
// gives an outer height of 1000 + 70 = 1070 mm and walls of 1070 - 70 + 30 = 1030 mm; a Base
// of 1500 an inner width of 1530 mm.
#include "offer/COffer.h"
#include "production/PanelisationUnits.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"
#include "sections/core/IPanelModule.h"
#include "sections/core/OmegaProfileRecord.h"
#include "sections/core/SectionKind.h"

#include <gtest/gtest.h>

namespace {

constexpr int kRoof = 4;   // interface wall of the module's roof

// A section that keeps its second casing module and puts a roof profile 500 mm into each of its
// casing modules.
class TwoLineSection : public PanelSection
{
public:
    TwoLineSection(int kind, bool onTop) : PanelSection(kind, 2000.0, kSectionHeight, onTop) {}
    bool DividesPiece(int piece) const override { return piece == 1; }
    void CalcPanelDivisions(IPanelModule& module) override
    {
        const int casing = module.GetVariantCode();
        if (casing > 1) {
            module.SetCompletionFlag(false);
            return;
        }
        module.SetCompletionFlag(true);
        OmegaProfileRecord omega;
        omega.POSXOMEGA = module.GetSectionStart() + 500.0;
        omega.LUNGHEZZA = 1530.0;
        module.AddOmegaProfile(kRoof, omega);
    }
};

class CasingModulesTest : public ::testing::Test
{
protected:
    const UnitProductionData& Panelise()
    {
        QString error;
        EXPECT_TRUE(UnitPanelisation(m_unit).RecalcStructure(true, error)) << error.toStdString();
        return UnitProductionData::Of(m_unit);
    }

    COffer m_unit;
};

} // namespace

TEST_F(CasingModulesTest, ASecondCasingModuleStandsOverItsSectionOnTheOtherLine)
{
    FillPanelUnit(m_unit, 1, {{kCellFilter, 600.0}});
    m_unit.AppendLoadedSection(std::make_unique<TwoLineSection>(kMixingBox1, false));
    m_unit.AppendLoadedSection(std::make_unique<PanelSection>(kFan, 1200.0, kSectionHeight, false));
    ASSERT_EQ(Panelise().modules.size(), 1u) << "the fan ends the module, and keeps no second casing module";
    // A box that ends its module (the unit's last section) closes its second casing module too.
    COffer unit;
    FillPanelUnit(unit, 1, {{kCellFilter, 600.0}});
    unit.AppendLoadedSection(std::make_unique<TwoLineSection>(kMixingBox1, false));
    QString error;
    ASSERT_TRUE(UnitPanelisation(unit).RecalcStructure(true, error)) << error.toStdString();
    const UnitProductionData& two = UnitProductionData::Of(unit);
    ASSERT_EQ(two.modules.size(), 2u);
    const infoPannelliSezione& lower = two.modules[0];
    const infoPannelliSezione& upper = two.modules[1];
    EXPECT_DOUBLE_EQ(lower.length, 2600.0);
    EXPECT_EQ(upper.piece, 1);
    EXPECT_TRUE(upper.upperLine);
    EXPECT_EQ(upper.sections.size(), 2u) << "every section of the module goes with the upper module";
    EXPECT_DOUBLE_EQ(upper.length, 2600.0);
    EXPECT_DOUBLE_EQ(upper.startX, 0.0);
    EXPECT_DOUBLE_EQ(upper.startY, 2 * 20.0 + 1030.0);
    EXPECT_DOUBLE_EQ(upper.height, 1070.0);
    EXPECT_DOUBLE_EQ(upper.width, 1530.0);
    EXPECT_DOUBLE_EQ(upper.weight, 0.0) << "the sections weigh in their first casing module";
    // its roof: the profile at 600 + 500 divides 2600 x 1530 into 1100 and 2600 - 1100 - 30
    const auto& roof = upper.Wall(5).Sviluppi;
    ASSERT_EQ(roof.size(), 2u);
    EXPECT_DOUBLE_EQ(roof[0].x, 1100.0 - 3.0);
    EXPECT_DOUBLE_EQ(roof[1].x, 2600.0 - 1100.0 - 30.0 - 3.0);
    // its side walls: 2600 x 1030 less the edge gaps
    ASSERT_EQ(upper.Wall(2).Sviluppi.size(), 1u);
    EXPECT_DOUBLE_EQ(upper.Wall(2).Sviluppi[0].y, 1027.0);
}

// The return part's filter on the upper deck closes its module before the junction; the
// recovery's upper piece joins the next module of its line, the upper filter after it, and stands
// with it over the recovery: the lower module [recovery] from 0, its inside from 40, so the joined
// module from 40 - 40 = 0 and the return filter's module (40 + 600 + 40 = 680 long) from -680.
TEST_F(CasingModulesTest, TheUpperPieceOfARecoveryJunctionJoinsTheNextModuleOfItsLine)
{
    FillPanelUnit(m_unit, 1, {{kCellFilter, 600.0, true}});
    m_unit.AppendLoadedSection(std::make_unique<TwoLineSection>(kPlateRecovery, false));
    m_unit.AppendLoadedSection(std::make_unique<PanelSection>(kCellFilter, 700.0, kSectionHeight, true));
    m_unit.AppendLoadedSection(std::make_unique<PanelSection>(kFan, 1200.0, kSectionHeight, false));
    const UnitProductionData& data = Panelise();
    ASSERT_EQ(m_unit.GetPosRipresa(), 1) << "the recovery joins the return air side";
    std::vector<const infoPannelliSezione*> upper;
    for (const infoPannelliSezione& m : data.modules)
        if (m.upperLine)
            upper.push_back(&m);
    ASSERT_EQ(upper.size(), 2u) << "the return side's module and the piece joined with the module after it";
    EXPECT_EQ(upper[0]->firstSection, 1);
    EXPECT_EQ(upper[0]->lastSection, 1);
    EXPECT_DOUBLE_EQ(upper[0]->startX, -680.0);
    const infoPannelliSezione& merged = *upper[1];
    EXPECT_EQ(merged.piece, 0);
    EXPECT_DOUBLE_EQ(merged.length, 2000.0 + 700.0);
    EXPECT_EQ(merged.firstSection, 2);
    EXPECT_EQ(merged.lastSection, 3);
    ASSERT_EQ(merged.sections.size(), 2u);
    EXPECT_EQ(merged.sections[0]->GetKind(), kPlateRecovery) << "the section beside the junction comes first";
    EXPECT_DOUBLE_EQ(merged.startX, 0.0);
    // the recovery's roof profile stays 500 mm in; the filter's records follow at 2000 + 30 (the
    // kept corner)
    bool kept = false;
    for (const infoOmega& omega : merged.Wall(5).Omega)
        kept |= std::abs(omega.POSXOMEGA - 500.0) < 1e-6;
    EXPECT_TRUE(kept);
}

// Without an upper module after it the recovery's piece joins none: the return filter's module
// closed before it, the piece stays a casing piece of its own over the recovery, from 0, and
// the filter's module ends there.
TEST_F(CasingModulesTest, WithoutAnUpperModuleAfterItTheRecoveryPieceStaysApart)
{
    FillPanelUnit(m_unit, 1, {{kCellFilter, 600.0, true}});
    m_unit.AppendLoadedSection(std::make_unique<TwoLineSection>(kPlateRecovery, false));
    m_unit.AppendLoadedSection(std::make_unique<PanelSection>(kFan, 1200.0, kSectionHeight, false));
    const UnitProductionData& data = Panelise();
    std::vector<const infoPannelliSezione*> upper;
    for (const infoPannelliSezione& m : data.modules)
        if (m.upperLine)
            upper.push_back(&m);
    ASSERT_EQ(upper.size(), 2u);
    EXPECT_EQ(upper[0]->lastSection, 1);
    EXPECT_DOUBLE_EQ(upper[0]->startX, -680.0);
    EXPECT_EQ(upper[1]->piece, 1);
    EXPECT_EQ(upper[1]->sections.size(), 1u);
    EXPECT_DOUBLE_EQ(upper[1]->startX, 0.0);
}

namespace {

// A plenum where the unit splits into two lines, keeping its second casing module.
class SplitPlenum : public TwoLineSection
{
public:
    static constexpr int kSplitAccessory = 232;
    static constexpr int kSplitHere = 616;
    SplitPlenum() : TwoLineSection(kPlenum, false) { m_mapAccessories[kSplitAccessory].IDValAccessorio = kSplitHere; }
};

} // namespace

TEST_F(CasingModulesTest, TheUpperModuleAtTheSplitOfASingleSideUnitJoinsTheNextModuleOnTheUpperLine)
{
    FillPanelUnit(m_unit, 1, {{kCellFilter, 600.0}});
    m_unit.AppendLoadedSection(std::make_unique<SplitPlenum>());
    m_unit.AppendLoadedSection(std::make_unique<PanelSection>(kCellFilter, 700.0, kSectionHeight, false));
    m_unit.AppendLoadedSection(std::make_unique<PanelSection>(kFan, 1200.0, kSectionHeight, false));
    const UnitProductionData& data = Panelise();
    ASSERT_EQ(m_unit.GetGeometry().GetSplitSectionIndex(), 1);
    ASSERT_EQ(data.modules.size(), 2u);
    EXPECT_FALSE(data.modules[0].upperLine);
    EXPECT_DOUBLE_EQ(data.modules[0].length, 2600.0);
    // the plenum's upper module (600 to 2600) followed by the 700 + 1200 mm after the split
    const infoPannelliSezione& upper = data.modules[1];
    EXPECT_TRUE(upper.upperLine);
    EXPECT_DOUBLE_EQ(upper.startY, 2 * 20.0 + 1030.0);
    EXPECT_DOUBLE_EQ(upper.startX, 600.0);
    EXPECT_DOUBLE_EQ(upper.length, 2000.0 + 1900.0);
    EXPECT_EQ(upper.firstSection, 2);
    EXPECT_EQ(upper.lastSection, 4);
    EXPECT_EQ(upper.sections.size(), 3u);
    // the plenum's roof profile, 500 mm into it, where the merged module starts; no corner is
    // kept at a split, so the next module's records follow at 2000 mm
    bool kept = false;
    for (const infoOmega& omega : upper.Wall(5).Omega)
        kept |= std::abs(omega.POSXOMEGA - 500.0) < 1e-6;
    EXPECT_TRUE(kept);
}

namespace {

// A multizone section: its second casing module is the zone-damper box on top, 375 mm high.
class ZoneSection : public PanelSection
{
public:
    ZoneSection() : PanelSection(kMultizone, 1500.0, kSectionHeight, false) {}
    bool DividesPiece(int piece) const override { return piece == 1; }
    void CalcPanelDivisions(IPanelModule& module) override
    {
        const int casing = module.GetVariantCode();
        module.SetCompletionFlag(casing < 2);
        if (casing == 1)
            module.SetModuleLength(375.0);
    }
};

} // namespace

TEST_F(CasingModulesTest, AMultizoneBoxOnTopIsAsLongAsItsSectionAndAsHighAsItsDivisionsSet)
{
    FillPanelUnit(m_unit, 1, {{kFan, 1200.0}});
    m_unit.AppendLoadedSection(std::make_unique<ZoneSection>());
    const UnitProductionData& data = Panelise();
    ASSERT_EQ(data.modules.size(), 2u);
    const infoPannelliSezione& box = data.modules[1];
    EXPECT_EQ(box.piece, 1);
    EXPECT_DOUBLE_EQ(box.height, 375.0);
    EXPECT_DOUBLE_EQ(box.length, 1500.0) << "over the multizone alone";
    EXPECT_DOUBLE_EQ(box.startX, 1200.0);
    // its side walls: 1500 x (375 - 70 + 30) less the edge gaps
    ASSERT_EQ(box.Wall(2).Sviluppi.size(), 1u);
    EXPECT_DOUBLE_EQ(box.Wall(2).Sviluppi[0].y, 335.0 - 3.0);
}

TEST_F(CasingModulesTest, AnUpperModuleInTheMiddleOfASeries2UnitClosesItsFramesByTheDecks)
{
    FillPanelUnit(m_unit, 2, {{kCellFilter, 600.0}});
    m_unit.AppendLoadedSection(std::make_unique<TwoLineSection>(kRotaryRecovery, false));
    m_unit.AppendLoadedSection(std::make_unique<PanelSection>(kFan, 1200.0, kSectionHeight, false));
    const UnitProductionData& data = Panelise();
    ASSERT_EQ(m_unit.GetPosRipresa(), 1) << "the wheel joins the return air side";
    ASSERT_EQ(data.modules.size(), 3u) << "no upper-deck module to join";
    EXPECT_EQ(data.modules[0].jointType, 1);
    EXPECT_EQ(data.modules[2].jointType, 1);
    // the wheel is neither first nor last of its deck, but its upper module beside a return
    // side without upper-deck sections is closed at both ends
    const infoPannelliSezione& upper = data.modules[1];
    EXPECT_EQ(upper.piece, 1);
    EXPECT_EQ(upper.jointType, 2);
}

