// The rotary wheels of every demo size at its smallest and its largest flow: the engine rates only
// wheels whose casing the unit takes (D − 100 mm > casing, D the smaller of the inner width and
// twice the inner height), so that a selection either lists wheels or says why it lists none —
// never an empty grid without a word.
// And the wheel section's length with and without its recirculation damper.
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "platform/DbQuery.h"
#include "pricing/UnitAirCodes.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SeriesConstants.h"
#include "sections/recovery/CRecupRotativoSect.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryDamperCodes.h"
#include "sections/recovery/RecoveryFilterBanks.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "support/SelectedRecoveries.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

namespace {

class WheelRangeTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString(); }

    // A unit of demo size `size` at `share` of its largest flow, with a wheel.
    CRecupRotativoSect* WheelUnit(COffer& unit, int size, double share)
    {
        DbQuery q;
        EXPECT_TRUE(m_archive.Databases().m_dbMacchine.OpenQuery(q, QStringLiteral("SELECT PORTATAMAX FROM MACCHINE WHERE IDMACCHINA = ?"), {size}));
        const int flow = static_cast<int>(q.GetDouble(1) * share);
        unit.EditRow([&](COfferteRigheRowAccessor& row) { row.portatarip = flow; });
        if (!DemoUnitSize::Choose(unit, m_archive.Databases().m_dbMacchine, size, flow))
            return nullptr;
        auto* wheel = dynamic_cast<CRecupRotativoSect*>(unit.AddSection(kRotaryRecovery, -1));
        unit.ValidateSections(true);
        return wheel;
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
};

TEST_F(WheelRangeTest, EverySizeListsWheelsThatFitOrSaysWhyNone)
{
    int sizesWithWheels = 0;
    for (int size = 1; size <= 22; ++size) {
        for (double share : {1.0, 0.5}) {
            COffer unit;
            CRecupRotativoSect* wheel = WheelUnit(unit, size, share);
            ASSERT_NE(wheel, nullptr);
            const RecoverySelection selection = wheel->Calculate();
            const std::vector<int> listed = selection.ListedRows();
            if (listed.empty()) {
                EXPECT_TRUE(selection.Failed()) << "size " << size << " at " << share << ": an empty grid without a word";
                EXPECT_FALSE(selection.message.isEmpty()) << size;
            } else if (share < 1.0) {
                ++sizesWithWheels;
            }
            for (const RecoveryChoice& row : selection.rows)
                EXPECT_TRUE(row.listed) << "size " << size << ": the engine answered a wheel the unit cannot take, " << row.model.toStdString();
        }
    }
    // Wheels pass within 250 Pa at 73 % where the face leaves them room: at 80 % of the flow.
    // At its smallest flow every size takes a wheel (the demo range starts at 400 mm for the
    // smallest sizes); at its largest the wheels that fit are too small for 73 % within 250 Pa.
    EXPECT_EQ(sizesWithWheels, 22);
}

// A maker's range offers a wheel at every size of the line at its nominal face velocity,
// 2.5 m/s through the inner face H1 × B1 (db/demo/macchine/10_macchine.sql), with balanced supply
// and return flows, the Ecodesign 73 % and the default condensation rotor, within the engine's
// largest drop (450 Pa). A wheel the casing takes runs its half face at 3.4 to 4.7 m/s there; at a
// given number of transfer units a laminar matrix's drop grows with the square of that velocity,
// so the 250 Pa of the page's default hold at the sizes whose face leaves the wheel more room. The
// table shows, per size, the flow, the room D and the wheel listed first.
TEST_F(WheelRangeTest, EverySizeOffersAWheelAtItsNominalFaceVelocity)
{
    constexpr double kNominalVelocity = 2.5;   // m/s
    for (int size = 1; size <= 22; ++size) {
        DbQuery q;
        ASSERT_TRUE(m_archive.Databases().m_dbMacchine.OpenQuery(q, QStringLiteral("SELECT H1, B1 FROM MACCHINE WHERE IDMACCHINA = ?"), {size}));
        const int flow = static_cast<int>(q.GetDouble(1) * q.GetDouble(2) / 1e6 * kNominalVelocity * 3600.0);
        COffer unit;
        unit.EditRow([&](COfferteRigheRowAccessor& row) { row.portatarip = flow; });
        ASSERT_TRUE(DemoUnitSize::Choose(unit, m_archive.Databases().m_dbMacchine, size, flow));
        auto* wheel = dynamic_cast<CRecupRotativoSect*>(unit.AddSection(kRotaryRecovery, -1));
        ASSERT_NE(wheel, nullptr);
        unit.ValidateSections(true);
        ASSERT_DOUBLE_EQ(wheel->GetInputs().PORTESTERNA, flow) << size;
        ASSERT_DOUBLE_EQ(wheel->GetInputs().PORTESPULSA, flow) << size;
        RecoveryInputs inputs = wheel->GetInputs();
        inputs.DPIMPOSTATA = RotaryWheelEngine::kMaxPressureDropLimit;
        wheel->SetInputs(inputs);
        const RecoverySelection selection = wheel->Calculate();
        const std::vector<int> listed = selection.ListedRows();
        std::string first = listed.empty() ? selection.message.toStdString() : selection.rows[listed.front()].model.toStdString();
        if (!listed.empty()) {
            const RecoveryChoice& c = selection.rows[listed.front()];
            first += " " + std::to_string(static_cast<int>(c.supplyDrop)) + " Pa " + std::to_string(c.ecodesign) + " %";
            EXPECT_LE(c.supplyDrop, RotaryWheelEngine::kMaxPressureDropLimit) << size;
            EXPECT_GE(c.ecodesign, 73.0) << size;
        }
        std::printf("size %2d  %6d m3/h  D %5.0f mm  %s\n", size, flow, wheel->LargestWheel(), first.c_str());
        EXPECT_FALSE(listed.empty()) << "size " << size << " at " << flow << " m3/h: " << first;
    }
}

// Length: the wheel's depth + 300 mm, and with a fitted recirculation damper its height, its
// frame on both sides and a casing corner, rounded up to 10 mm.
TEST_F(WheelRangeTest, TheRecirculationDamperLengthensTheWheelSection)
{
    COffer unit;
    CRecupRotativoSect* wheel = WheelUnit(unit, 10, 0.7);
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(SelectedRecoveries::Adopt(unit));
    CSerrandeSect& recirculation = wheel->GetDamper(CRecuperatoreSect::kRecirculationDamper);
    const double depth = wheel->GetWinterResult().WheelDepth;
    ASSERT_GT(depth, 0.0);

    ASSERT_EQ(recirculation.SetAccessoryValue(RecoveryDamperCodes::kRecirculationAccessory, RecoveryDamperCodes::kNoRecirculation), 0);
    EXPECT_DOUBLE_EQ(wheel->GetLength(), std::ceil((depth + 300.0) / 10.0) * 10.0);

    ASSERT_EQ(recirculation.SetAccessoryValue(RecoveryDamperCodes::kRecirculationAccessory, RecoveryDamperCodes::kRecirculationFitted), 0);
    unit.ValidateSections(false);   // the dampers are sized
    const double damperHeight = recirculation.Height();
    ASSERT_GT(damperHeight, 0.0);
    const double withDamper = wheel->GetLength();
    const double corner = SeriesConstants::CornerSize(unit.Row().Serie);
    EXPECT_GE(withDamper, depth + 300.0 + corner + damperHeight);
    EXPECT_LT(withDamper, depth + 300.0 + corner + damperHeight + 10.0 + 2.0 * 100.0);
    // the damper's width runs across the unit and adds nothing to the length
    EXPECT_LT(withDamper, depth + 300.0 + corner + recirculation.Width());
    EXPECT_EQ(std::fmod(withDamper, 10.0), 0.0);
}

// The by-pass damper beside the wheel (230 = 610): its curve's drop on the supply path at the
// part's face velocity, its attenuation row added to the section's, its data-sheet line.
TEST_F(WheelRangeTest, TheBypassDamperAddsItsDropAttenuationAndLine)
{
    COffer unit;
    CRecupRotativoSect* wheel = WheelUnit(unit, 10, 0.7);
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(SelectedRecoveries::Adopt(unit));
    const double plain = wheel->GetPressureDrop();
    const double plainWheel = wheel->ExchangerPressureDrop(true);
    wheel->FindTableRow(kRotaryRecovery, false);
    const std::array<double, 8> plainAttenuation = wheel->GetAttenuation();
    EXPECT_EQ(wheel->GetDescriptionValues(0, QStringLiteral("/v22")), QStringLiteral(" "));

    ASSERT_EQ(wheel->SetAccessoryValue(CRecupRotativoSect::kBypassAccessory, CRecupRotativoSect::kBypassFitted), 0);
    ASSERT_TRUE(SelectedRecoveries::Adopt(unit));
    const double curve = wheel->LookupPressureDrop(CRecupRotativoSect::kBypassDropCurve, 0.0);
    ASSERT_GT(curve, 0.0);
    EXPECT_NEAR(wheel->GetPressureDrop(), plain - plainWheel + wheel->ExchangerPressureDrop(true) + curve, 1e-9);
    wheel->FindTableRow(kRotaryRecovery, false);
    wheel->CBaseSect::FindTableRow(CRecupRotativoSect::kBypassAttenuationRow, false);
    const std::array<double, 8> bypassRow = wheel->GetAttenuation();
    wheel->FindTableRow(kRotaryRecovery, false);
    for (size_t band = 0; band < plainAttenuation.size(); ++band)
        EXPECT_DOUBLE_EQ(wheel->GetAttenuation()[band], plainAttenuation[band] + bypassRow[band]) << band;
    EXPECT_EQ(wheel->GetDescriptionValues(0, QStringLiteral("/v22")), g_PrintLanguage.GetText(102490));
}

// Each stream passes one half of the wheel: its recovery filter bank is laid out on half the
// chosen wheel's casing, not on the whole part.
TEST_F(WheelRangeTest, TheFilterBanksFaceHalfTheWheelsCasing)
{
    COffer unit;
    CRecupRotativoSect* wheel = WheelUnit(unit, 10, 0.7);
    ASSERT_NE(wheel, nullptr);
    const double part = unit.GetGeometry().GetInnerHeight(PartValue::kSupplyPart);
    EXPECT_DOUBLE_EQ(wheel->FilterBankHeight(true), part);
    ASSERT_TRUE(SelectedRecoveries::Adopt(unit));
    const double casing = wheel->GetWinterResult().CasingSize;
    EXPECT_DOUBLE_EQ(wheel->FilterBankHeight(true), casing / 2.0);
    EXPECT_DOUBLE_EQ(wheel->FilterBankHeight(false), casing / 2.0);
}

// The wheel section stands over both parts: their outer heights, a double panel each and the
// draining bottoms.
TEST_F(WheelRangeTest, TheWheelSectionIsAsHighAsBothParts)
{
    COffer unit;
    CRecupRotativoSect* wheel = WheelUnit(unit, 10, 0.7);
    ASSERT_NE(wheel, nullptr);
    const IUnitGeometry& g = unit.GetGeometry();
    const double panels = 2.0 * SeriesConstants::DoublePanelThickness(g.GetPanelThicknessCode());
    const double both = g.GetOuterHeight(PartValue::kSupplyPart) + g.GetOuterHeight(PartValue::kReturnPart) + panels;
    ASSERT_GT(g.GetOuterHeight(PartValue::kReturnPart), 0.0);
    EXPECT_DOUBLE_EQ(wheel->GetDimensionByUnitKind(), both + unit.GetBaseFrameExtraHeight());
}

// The unit's data-sheet code 9109 prints the applied wheel's figure (its supply face velocity)
// half a unit up, with one decimal; nothing before a wheel is chosen.
TEST_F(WheelRangeTest, TheUnitsDataSheetPrintsTheWheelsFigure)
{
    COffer unit;
    CRecupRotativoSect* wheel = WheelUnit(unit, 10, 0.7);
    ASSERT_NE(wheel, nullptr);
    const UnitAirCodes codes(unit, nullptr, nullptr);
    EXPECT_EQ(codes.Value(9109), QString());
    ASSERT_TRUE(SelectedRecoveries::Adopt(unit));
    const double figure = wheel->GetWinterResult().DataSheetFigure;
    ASSERT_GT(figure, 0.0);
    EXPECT_EQ(codes.Value(9109), QString::number(figure + 0.5, 'f', 1));
}

// The purge sector (accessory 276) and the seals (286) reach the engine. A purge sector of θ
// degrees is taken from the outdoor half, which keeps (180 − θ) / 360 of the face: the laminar
// matrix's drop grows with the face velocity, so the same wheel's supply drop with the 12.5°
// sector (757) is that without it × 180 / 167.5 = 1.0746 (hand calculation; the outlet state
// moves the air's viscosity a little: within 1 %). The labyrinth seals (778) weigh the demo's
// 5 kg more.
TEST_F(WheelRangeTest, ThePurgeSectorAndTheSealsReachTheEngine)
{
    COffer unit;
    CRecupRotativoSect* wheel = WheelUnit(unit, 10, 0.7);
    ASSERT_NE(wheel, nullptr);
    const RecoverySelection plain = wheel->Calculate();
    ASSERT_FALSE(plain.rows.empty()) << plain.message.toStdString();
    const RecoveryChoice& before = plain.rows.front();

    ASSERT_EQ(wheel->SetAccessoryValue(CRecupRotativoSect::kSectorAccessory, 757), 0);
    ASSERT_EQ(wheel->MakeRequest().SectorCode, 4);
    const RecoverySelection sector = wheel->Calculate();
    ASSERT_FALSE(sector.rows.empty()) << sector.message.toStdString();
    ASSERT_EQ(sector.rows.front().model, before.model);
    EXPECT_NEAR(sector.rows.front().supplyDrop / before.supplyDrop, 180.0 / 167.5, 0.01);

    ASSERT_EQ(wheel->SetAccessoryValue(CRecupRotativoSect::kSectorAccessory, 740), 0);
    ASSERT_EQ(wheel->SetAccessoryValue(CRecupRotativoSect::kSealAccessory, CRecupRotativoSect::kLabyrinthSeals), 0);
    EXPECT_EQ(wheel->MakeRequest().Option16B, 1);
    const RecoverySelection seals = wheel->Calculate();
    ASSERT_FALSE(seals.rows.empty());
    ASSERT_EQ(seals.rows.front().model, before.model);
    EXPECT_DOUBLE_EQ(seals.rows.front().weight, before.weight + 5.0);
}

struct SectorCase
{
    const char* name;
    int value;           // accessory 276
    bool firstVersion;   // a record of VER 0 read while its unit loads
    int expected;        // the engine's SectorCode
};

class WheelSectorCodeTest : public ::testing::TestWithParam<SectorCase> {};

TEST_P(WheelSectorCodeTest, MapsTheAccessoryValue)
{
    const SectorCase& c = GetParam();
    EXPECT_EQ(CRecupRotativoSect::SectorCodeOf(c.value, c.firstVersion, RotaryWheelEngine::kNoPurgeCode), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Values, WheelSectorCodeTest, ::testing::Values(
    SectorCase{"None", 740, false, 10}, SectorCase{"NoneInAFirstVersionRecord", 740, true, 1},
    SectorCase{"Sector25", 741, false, 0}, SectorCase{"Sector5", 742, false, 1}, SectorCase{"Sector75", 743, false, 2},
    SectorCase{"Sector10", 744, false, 3}, SectorCase{"Sector125", 757, true, 4}, SectorCase{"NotChosen", -1, false, 10}),
    [](const auto& info) { return std::string(info.param.name); });

// A wheel's filter bank faces half its casing and is laid out with the 48 mm panel cells; a bank
// whose opening none of them fills takes the 98 mm cells. Its data-sheet line names the depth of
// the cells it holds. (DEMO 10's wheel faces its banks with under 592 mm, so a catalogue whose
// 48 mm cells are all 592 x 592 leaves them none: a cell may be turned, not cut.)
TEST_F(WheelRangeTest, TheFilterBankTakesThe98MillimetreCellsWhereNoThinCellFits)
{
    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
    const auto bankCells = [this](const char* what) {
        COffer unit;
        CRecupRotativoSect* wheel = WheelUnit(unit, 10, 0.7);
        EXPECT_NE(wheel, nullptr);
        if (!wheel || !SelectedRecoveries::Adopt(unit))
            return std::pair<int, QString>{0, QString()};
        CSerrandeSect& outdoor = wheel->GetDamper(CRecuperatoreSect::kOutdoorDamper);
        EXPECT_EQ(outdoor.SetAccessoryValue(RecoveryDamperCodes::kFilterAccessory, RecoveryDamperCodes::kFilterFitted), 0);
        EXPECT_LT(wheel->FilterBankHeight(true), 592.0) << what;
        RecoveryFilterBanks& banks = wheel->FilterBanks();
        EXPECT_TRUE(banks.Prepare()) << what;
        const CFiltriACellaRec& bank = banks.Get(RecoveryFilterBanks::kOutdoorBank);
        EXPECT_TRUE(bank.IsValid()) << what;
        return std::pair<int, QString>{bank.Rows().front().cellDepth, banks.Description(50).value_or(QString())};
    };
    const auto [thin, thinText] = bankCells("demo catalogue");
    EXPECT_EQ(thin, 48);
    EXPECT_TRUE(thinText.contains(QStringLiteral(" 48 mm"))) << thinText.toStdString();

    ASSERT_TRUE(m_archive.Databases().m_dbMacchine.ExecuteSQL(QStringLiteral("DELETE FROM INFOFILTRI WHERE TIPO = 1 AND (DIMA = 287 OR DIMB = 287)")));
    QStringList problems;
    ASSERT_TRUE(m_archive.ReloadCatalogue(problems)) << problems.join(QStringLiteral("; ")).toStdString();
    const auto [deep, deepText] = bankCells("without the low thin cells");
    EXPECT_EQ(deep, 98);
    EXPECT_TRUE(deepText.contains(QStringLiteral(" 98 mm"))) << deepText.toStdString();
}

} // namespace
