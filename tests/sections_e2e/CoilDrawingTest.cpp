// The coil itself in its module's production drawing (DEMO 10, series 1, 35 mm panels): the
// frame of a rated coil in the elevation (view 1) and in the plan (view 4) with its four flanges
// and their ticks, the connections with the sizes of its rating, the frame of stacked coils and
// their connection circles, a prepared-only coil dashed and without connections, an electric
// heater with its symbol and 50 mm flanges, and the guide rails of a coil against its partition.
// The coils are given their rating figures by hand, so that the expected geometry is plain.
#include "offer/COffer.h"
#include "sections/coils/CBatteriaElettricaSect.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CoilDrawing.h"
#include "sections/core/IPanelModule.h"
#include "sections/core/SectionKind.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/CoilEngine.h"
#include "support/DemoUnitSize.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kElevation = CoilDrawing::kElevation;
constexpr int kPlan = CoilDrawing::kPlan;
constexpr int kLine = 1;
constexpr int kBand = 2;
constexpr int kCircle = 3;
constexpr double kPanel = 35.0;   // mm, panel-thickness code 1

// The entities and blocks a section adds to its module.
class RecordingModule : public IPanelModule
{
public:
    double GetSectionStart() const override { return start; }
    int GetVariantCode() const override { return 0; }
    int GetWallCount() const override { return kWallCount; }
    void SetCompletionFlag(bool) override {}
    void SetEndMark(int, bool) override {}
    void SetLevelEndMark(bool) override {}
    bool IsSplitFlag() const override { return false; }
    double GetModuleLength() const override { return 0.0; }
    void SetModuleLength(double) override {}
    void SetHalfDimension(double) override {}
    void AddOmegaProfile(int, const OmegaProfileRecord&) override {}
    void AddDimension(const CadDimensionRecord&) override {}
    int GetPanelCount(int) const override { return 0; }
    int GetPanelMark(int, int) const override { return 0; }
    void SetPanelMark(int, int, int) override {}
    void AddCadEntity(const infoOggettiCad& entity) override { entities.push_back(entity); }
    void AddFinBlock(int, double, double, double, int, int) override {}
    void AddSectionBlock(const SectionBlockRecord& block) override { blocks.push_back(block); }
    void AddMissingPriceCode(const QString&) override {}
    int NextObjectNumber() override { return ++objects; }
    double GetHeightOverride() const override { return 0.0; }
    double GetPanelStart(int, int) const override { return 0.0; }
    double GetPanelOpening(int, int, bool) const override { return 0.0; }

    std::vector<infoOggettiCad> Of(int view, int type) const
    {
        std::vector<infoOggettiCad> found;
        std::copy_if(entities.begin(), entities.end(), std::back_inserter(found),
                     [=](const infoOggettiCad& e) { return e.Num1 == view && e.Tipo == type; });
        return found;
    }

    double start = 1000.0;
    int objects = 0;
    std::vector<infoOggettiCad> entities;
    std::vector<SectionBlockRecord> blocks;
};

class CoilDrawingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        ASSERT_TRUE(CoilEngine::Load());   // the connection sizes
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 5000));
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.SpessorePannelli = 1; });
    }

    // A coil of `kind` rated by hand: 130 mm deep, its tube bank 90 mm, a 600 x 900 mm finned
    // face, 1 1/4" connections 300 mm apart with 80 mm headers.
    CBatteriaSect* AddRated(int kind, short stacked = 1, bool prepared = false)
    {
        auto* coil = dynamic_cast<CBatteriaSect*>(m_unit.AddSection(kind, -1));
        EXPECT_NE(coil, nullptr);
        if (!coil)
            return nullptr;
        CoilSectionRow row = coil->Row();
        row.Ranghi = 4;
        row.Spessore = 130;
        row.NBatt = stacked;
        row.PREDISP = prepared ? 1 : 0;
        row.COLLIN = QStringLiteral("1 1/4\"");
        CoilProductData product = coil->Product();
        product.AltezzaAlettata = 600.0;
        product.LunghezzaAlettata = 900.0;
        product.ProfonditaPacco = 90.0;
        product.QuotaAttacchi = 300.0;
        product.QuotaCollettori = 80.0;
        product.COLLOUT = row.COLLIN;
        coil->AdoptRating(row, product);
        return coil;
    }

    RecordingModule Draw(CBatteriaSect& coil) const
    {
        RecordingModule module;
        coil.AddProductionEntities(module);
        return module;
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    RecordingSink m_sink;
    COffer m_unit;
};

} // namespace

// A heating coil: its frame band 130 mm wide, 600 mm high in the elevation and 900 mm across in
// the plan, both above the 35 mm panel; four flanges of 30 mm in the elevation, each with its
// 12 mm tick; in the plan two pipes, two bands and two circles per connection (outside diameter
// 42.4 mm of a 1 1/4" connection), centred 20 mm in from the frame faces ((130 - 90) / 2); in the
// elevation the two connection circles 300 mm apart, centred in the finned height.
TEST_F(CoilDrawingTest, AHeatingCoilHasItsFrameFlangesAndConnectionsInBothViews)
{
    CBatteriaSect* coil = AddRated(kHeatingCoil);
    ASSERT_NE(coil, nullptr);
    const RecordingModule module = Draw(*coil);
    const auto elevationFrames = module.Of(kElevation, kBand);
    ASSERT_GE(elevationFrames.size(), 1u);
    const infoOggettiCad& frame = elevationFrames.front();
    const double x1 = module.start + CoilDrawing(*coil, *coil->GetUnitGeometry()).DrawX();
    EXPECT_DOUBLE_EQ(frame.Coord1, x1);
    EXPECT_DOUBLE_EQ(frame.Coord2, 130.0);
    EXPECT_DOUBLE_EQ(frame.Coord4 - frame.Coord3, 600.0);
    const auto planFrames = module.Of(kPlan, kBand);
    ASSERT_GE(planFrames.size(), 1u);
    EXPECT_DOUBLE_EQ(planFrames.front().Coord4 - planFrames.front().Coord3, 900.0);
    EXPECT_DOUBLE_EQ(planFrames.front().Coord3, 66.5 + kPanel);

    // Flanges: a vertical line of 30 mm at each corner, and its tick of 12 mm along x.
    const auto lines = module.Of(kElevation, kLine);
    const auto flanges = std::count_if(lines.begin(), lines.end(), [&](const infoOggettiCad& e) {
        return e.Coord1 == e.Coord2 && std::abs(std::abs(e.Coord4 - e.Coord3) - 30.0) < 1e-9 &&
               (e.Coord1 == x1 || e.Coord1 == x1 + 130.0);
    });
    EXPECT_EQ(flanges, 4);
    const auto ticks = std::count_if(lines.begin(), lines.end(), [](const infoOggettiCad& e) {
        return e.Coord3 == e.Coord4 && std::abs(std::abs(e.Coord2 - e.Coord1) - CoilDrawing::kTick) < 1e-9;
    });
    EXPECT_GE(ticks, 4);

    const auto circles = module.Of(kElevation, kCircle);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_DOUBLE_EQ(std::abs(circles[0].Coord3 - circles[1].Coord3), 300.0);
    EXPECT_DOUBLE_EQ(circles[0].Coord1, x1 + 20.0);            // the second connection, inlet face
    EXPECT_DOUBLE_EQ(circles[1].Coord1, x1 + 130.0 - 20.0);    // the first, outlet face
    EXPECT_NEAR(std::abs(circles[0].Coord2 - circles[0].Coord1), 42.4 / 2.0, 1e-9);
    EXPECT_NEAR(circles[1].Coord3 - frame.Coord3, 150.0, 1e-9);   // (600 - 300) / 2 above the frame
    EXPECT_EQ(module.Of(kPlan, kCircle).size(), 2u);
    // two pipe lines per connection plus the plan's flanges and closing line with their ticks
    EXPECT_GE(module.Of(kPlan, kLine).size(), 4u + 8u);
}

// Two coils stacked in the height: the elevation frame is twice the finned height and carries
// two pairs of connection circles, one finned height apart.
TEST_F(CoilDrawingTest, StackedCoilsDoubleTheFrameAndTheirConnections)
{
    CBatteriaSect* coil = AddRated(kHeatingCoil, 2);
    ASSERT_NE(coil, nullptr);
    const RecordingModule module = Draw(*coil);
    const auto frames = module.Of(kElevation, kBand);
    ASSERT_GE(frames.size(), 1u);
    EXPECT_DOUBLE_EQ(frames.front().Coord4 - frames.front().Coord3, 1200.0);
    const auto circles = module.Of(kElevation, kCircle);
    ASSERT_EQ(circles.size(), 4u);
    EXPECT_DOUBLE_EQ(circles[2].Coord3 - circles[0].Coord3, 600.0);
}

// A coil supplied as a provision only: its frame dashed (first number 2, the line scale 0.2),
// no connections.
TEST_F(CoilDrawingTest, APreparedOnlyCoilIsDashedAndHasNoConnections)
{
    CBatteriaSect* coil = AddRated(kCoolingCoil, 1, true);
    ASSERT_NE(coil, nullptr);
    const RecordingModule module = Draw(*coil);
    const auto frames = module.Of(kElevation, kBand);
    ASSERT_GE(frames.size(), 1u);
    EXPECT_DOUBLE_EQ(frames.front().Valore1, 2.0);
    EXPECT_DOUBLE_EQ(frames.front().Valore2, 0.2);
    EXPECT_TRUE(module.Of(kElevation, kCircle).empty());
    EXPECT_TRUE(module.Of(kPlan, kCircle).empty());
}

// An electric heater: drawn 150 mm deep with its "ELET" symbol at the frame's centre, 50 mm
// flanges, no connections, and the rails of a heating coil against its partition.
TEST_F(CoilDrawingTest, AnElectricHeaterHasItsSymbolWideFlangesAndNoConnections)
{
    auto* heater = dynamic_cast<CBatteriaElettricaSect*>(m_unit.AddSection(kElectricCoil, -1));
    ASSERT_NE(heater, nullptr);
    ASSERT_EQ(heater->SelectHeater(0), 0);
    const RecordingModule module = Draw(*heater);
    const auto frames = module.Of(kElevation, kBand);
    ASSERT_GE(frames.size(), 1u);
    const infoOggettiCad& frame = frames.front();
    EXPECT_DOUBLE_EQ(frame.Coord2, 150.0);
    const auto symbol = std::find_if(module.blocks.begin(), module.blocks.end(),
                                     [](const SectionBlockRecord& b) { return b.name == CoilDrawing::kElectricBlock; });
    ASSERT_NE(symbol, module.blocks.end());
    EXPECT_DOUBLE_EQ(symbol->x + 40.0, frame.Coord1 + 75.0);   // the 80 x 50 mm symbol centred
    EXPECT_DOUBLE_EQ(symbol->y + 25.0, (frame.Coord3 + frame.Coord4) / 2.0);
    EXPECT_TRUE(module.Of(kElevation, kCircle).empty());
    const auto lines = module.Of(kElevation, kLine);
    const auto flanges = std::count_if(lines.begin(), lines.end(), [](const infoOggettiCad& e) {
        return e.Coord1 == e.Coord2 && std::abs(std::abs(e.Coord4 - e.Coord3) - 50.0) < 1e-9;
    });
    EXPECT_EQ(flanges, 4);
    EXPECT_NE(std::find_if(module.blocks.begin(), module.blocks.end(),
                           [](const SectionBlockRecord& b) { return b.name == CoilDrawing::kHeatingRailBlock; }),
              module.blocks.end());
}

// A cooling coil against its partition stands on the rail of its size class: 40 mm up to size
// 12, and the section's drop eliminator and drain pan are still drawn.
TEST_F(CoilDrawingTest, ACoolingCoilStandsOnTheRailOfItsSizeClass)
{
    CBatteriaSect* coil = AddRated(kCoolingCoil);
    ASSERT_NE(coil, nullptr);
    ASSERT_TRUE(coil->HasPartition());
    const RecordingModule module = Draw(*coil);
    const auto rail = std::find_if(module.blocks.begin(), module.blocks.end(), [](const SectionBlockRecord& b) {
        return b.name == CoilDrawing::CoolingRailBlock(40.0);
    });
    ASSERT_NE(rail, module.blocks.end());
    EXPECT_EQ(rail->wall, kElevation);
    EXPECT_DOUBLE_EQ(rail->x, module.start + coil->GetComponentOffset() + 2.0);
    EXPECT_EQ(CoilDrawing::CoolingRailBlock(50.0), QStringLiteral("GUIDA_BATTERIA_FR50"));
}

// A steam humidifier behind a coil without a drop eliminator stands in the coil's block: the coil
// draws one drain pan under both, as long as the two sections together, and the humidifier draws
// none. A coil with an eliminator, or a high-pressure atomiser behind the coil, forms no block:
// each section draws its own pan, as long as itself. The pan is read from its outline across the
// unit (view 4), a band from the section's component offset, the pan's length wide.
TEST_F(CoilDrawingTest, ASteamHumidifierInTheCoilsBlockStandsOverTheCoilsPan)
{
    const struct
    {
        const char* name;
        bool eliminator;
        int type;
        bool oneBlock;
    } cases[] = {{"coil and steam producer", false, CUmidifVapore::kProducer, true},
                 {"coil with a drop eliminator", true, CUmidifVapore::kProducer, false},
                 {"high-pressure atomiser behind the coil", false, CUmidifVapore::kHighPressure, false}};
    const auto panWidths = [](const RecordingModule& m, double x) {
        std::vector<double> widths;
        for (const infoOggettiCad& e : m.Of(kPlan, kBand))
            if (e.Coord1 == x)
                widths.push_back(e.Coord2);
        return widths;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CBatteriaSect* coil = AddRated(kCoolingCoil);
        ASSERT_NE(coil, nullptr);
        CoilSectionRow row = coil->Row();
        row.Separatore = c.eliminator ? 1 : 0;
        coil->AdoptRating(row, coil->Product());
        auto* steam = dynamic_cast<CUmidifVapore*>(m_unit.AddSection(kSteamHumidifier, -1));
        ASSERT_NE(steam, nullptr);
        ASSERT_EQ(steam->SetAccessoryValue(CUmidifVapore::kTypeAccessory, c.type), 0);
        ASSERT_EQ(steam->SetAccessoryValue(CUmidifVapore::kSeparatorAccessory, CUmidifVapore::kNoSeparator), 0);

        const RecordingModule coilModule = Draw(*coil);
        RecordingModule steamModule;
        steamModule.start = coilModule.start + coil->GetLength();
        steam->AddProductionEntities(steamModule);
        const double coilPan = c.oneBlock ? coil->GetLength() + steam->GetLength() : coil->GetLength();
        EXPECT_EQ(panWidths(coilModule, coilModule.start + coil->GetComponentOffset()), std::vector<double>{coilPan});
        const std::vector<double> steamPan = panWidths(steamModule, steamModule.start + steam->GetComponentOffset());
        if (c.oneBlock)
            EXPECT_TRUE(steamPan.empty());
        else
            EXPECT_EQ(steamPan, std::vector<double>{steam->GetLength()});

        ASSERT_TRUE(m_unit.RemoveSection(steam->GetPosition() - 1));
        ASSERT_TRUE(m_unit.RemoveSection(coil->GetPosition() - 1));
    }
}
