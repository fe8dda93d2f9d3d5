// The casing pieces above the ordinary module: a section that builds a second casing piece
// gets it as a module of its own over the part of the unit on the other line; beside a
// recovery that joins the return part the piece is merged with that part's module.
// Series 1, panel code 1: profile 40 mm, corner 30, profile offset 20 mm; part Altezza 1000
// gives an outer height of 1000 + 70 = 1070 mm and walls of 1070 - 70 + 30 = 1030 mm; part
// Base 1500 an inner width of 1530 mm.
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

// A section that keeps piece 1 active and puts a roof profile 500 mm into each of its pieces.
class TwoPieceSection : public PanelSection
{
public:
    TwoPieceSection(int kind, bool onTop) : PanelSection(kind, 2000.0, kSectionHeight, onTop) {}
    void CalcPanelDivisions(IPanelModule& module) override
    {
        const int piece = module.GetVariantCode();
        if (piece > 1) {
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

class CasingPiecesTest : public ::testing::Test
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

TEST_F(CasingPiecesTest, ASecondCasingPieceStandsOverItsSectionOnTheOtherLine)
{
    FillPanelUnit(m_unit, 1, {{kCellFilter, 600.0}});
    m_unit.AppendLoadedSection(std::make_unique<TwoPieceSection>(kMixingBox1, false));
    m_unit.AppendLoadedSection(std::make_unique<PanelSection>(kFan, 1200.0, kSectionHeight, false));
    ASSERT_EQ(Panelise().modules.size(), 1u) << "the fan ends the module, and keeps no second piece";
    // A box that ends its module (the unit's last section) closes its piece too.
    COffer unit;
    FillPanelUnit(unit, 1, {{kCellFilter, 600.0}});
    unit.AppendLoadedSection(std::make_unique<TwoPieceSection>(kMixingBox1, false));
    QString error;
    ASSERT_TRUE(UnitPanelisation(unit).RecalcStructure(true, error)) << error.toStdString();
    const UnitProductionData& two = UnitProductionData::Of(unit);
    ASSERT_EQ(two.modules.size(), 2u);
    const infoPannelliSezione& lower = two.modules[0];
    const infoPannelliSezione& piece = two.modules[1];
    EXPECT_DOUBLE_EQ(lower.length, 2600.0);
    EXPECT_EQ(piece.piece, 1);
    EXPECT_TRUE(piece.upperLine);
    EXPECT_EQ(piece.sections.size(), 2u) << "every section of the module goes with the piece";
    EXPECT_DOUBLE_EQ(piece.length, 2600.0);
    EXPECT_DOUBLE_EQ(piece.startX, 0.0);
    EXPECT_DOUBLE_EQ(piece.startY, 2 * 20.0 + 1030.0);
    EXPECT_DOUBLE_EQ(piece.height, 1070.0);
    EXPECT_DOUBLE_EQ(piece.width, 1530.0);
    EXPECT_DOUBLE_EQ(piece.weight, 0.0) << "the sections weigh in their first piece";
    // its roof: the profile at 600 + 500 divides 2600 x 1530 into 1100 and 2600 - 1100 - 30
    const auto& roof = piece.Wall(5).Sviluppi;
    ASSERT_EQ(roof.size(), 2u);
    EXPECT_DOUBLE_EQ(roof[0].x, 1100.0 - 3.0);
    EXPECT_DOUBLE_EQ(roof[1].x, 2600.0 - 1100.0 - 30.0 - 3.0);
    // its side walls: 2600 x 1030 less the edge gaps
    ASSERT_EQ(piece.Wall(2).Sviluppi.size(), 1u);
    EXPECT_DOUBLE_EQ(piece.Wall(2).Sviluppi[0].y, 1027.0);
}

TEST_F(CasingPiecesTest, APieceBesideARecoveryJunctionJoinsTheReturnPartsModule)
{
    FillPanelUnit(m_unit, 1, {{kCellFilter, 600.0, true}});
    m_unit.AppendLoadedSection(std::make_unique<TwoPieceSection>(kPlateRecovery, false));
    m_unit.AppendLoadedSection(std::make_unique<PanelSection>(kFan, 1200.0, kSectionHeight, false));
    const UnitProductionData& data = Panelise();
    ASSERT_EQ(m_unit.GetPosRipresa(), 1) << "the recovery joins the return part";
    std::vector<const infoPannelliSezione*> upper;
    for (const infoPannelliSezione& m : data.modules)
        if (m.upperLine)
            upper.push_back(&m);
    ASSERT_EQ(upper.size(), 1u) << "the recovery's upper piece is merged into the return part's module";
    const infoPannelliSezione& merged = *upper[0];
    EXPECT_EQ(merged.piece, 0);
    EXPECT_DOUBLE_EQ(merged.length, 600.0 + 2000.0);
    EXPECT_EQ(merged.firstSection, 1);
    EXPECT_EQ(merged.lastSection, 2);
    ASSERT_EQ(merged.sections.size(), 2u);
    EXPECT_EQ(merged.sections[0]->GetKind(), kPlateRecovery) << "the piece beside the junction comes first";
    EXPECT_DOUBLE_EQ(merged.startX, 0.0);
    // the recovery's roof profile stays 500 mm in; the filter's records would follow at
    // 2000 + 30 (the kept corner)
    bool kept = false;
    for (const infoOmega& omega : merged.Wall(5).Omega)
        kept |= std::abs(omega.POSXOMEGA - 500.0) < 1e-6;
    EXPECT_TRUE(kept);
}

namespace {

// A plenum where the unit splits into two lines, keeping its second piece.
class SplitPlenum : public TwoPieceSection
{
public:
    static constexpr int kSplitAccessory = 232;
    static constexpr int kSplitHere = 616;
    SplitPlenum() : TwoPieceSection(kPlenum, false) { m_mapAccessories[kSplitAccessory].IDValAccessorio = kSplitHere; }
};

} // namespace

TEST_F(CasingPiecesTest, ThePieceAtTheSplitOfAOnePartUnitJoinsTheNextModuleOnTheUpperLine)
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
    // the plenum's piece (600 to 2600) followed by the 700 + 1200 mm after the split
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

// A multizone section: its second piece is the zone-damper box on top, 375 mm high.
class ZoneSection : public PanelSection
{
public:
    ZoneSection() : PanelSection(kMultizone, 1500.0, kSectionHeight, false) {}
    void CalcPanelDivisions(IPanelModule& module) override
    {
        const int piece = module.GetVariantCode();
        module.SetCompletionFlag(piece < 2);
        if (piece == 1)
            module.SetModuleLength(375.0);
    }
};

} // namespace

TEST_F(CasingPiecesTest, AMultizoneBoxOnTopIsAsLongAsItsSectionAndAsHighAsItSays)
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

TEST_F(CasingPiecesTest, AnUpperPieceInTheMiddleOfASeries2UnitClosesItsFramesByTheDecks)
{
    FillPanelUnit(m_unit, 2, {{kCellFilter, 600.0}});
    m_unit.AppendLoadedSection(std::make_unique<TwoPieceSection>(kRotaryRecovery, false));
    m_unit.AppendLoadedSection(std::make_unique<PanelSection>(kFan, 1200.0, kSectionHeight, false));
    const UnitProductionData& data = Panelise();
    ASSERT_EQ(m_unit.GetPosRipresa(), 1) << "the wheel joins the return part";
    ASSERT_EQ(data.modules.size(), 3u) << "no upper-deck module to join";
    EXPECT_EQ(data.modules[0].jointType, 1);
    EXPECT_EQ(data.modules[2].jointType, 1);
    // the wheel is neither first nor last of its deck, but its upper piece beside a return part
    // without upper-deck sections is closed at both ends
    const infoPannelliSezione& upper = data.modules[1];
    EXPECT_EQ(upper.piece, 1);
    EXPECT_EQ(upper.jointType, 2);
}

