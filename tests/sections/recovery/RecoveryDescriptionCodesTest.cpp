// The data-sheet values of both recovery kinds by their code, on a fresh demo archive (DEMO 10,
// 5000 m³/h with 4000 m³/h of return air), each exchanger as its engine chose it: the formats of
// the streams' figures, the wheel's count, drive and rotor speed, the plate's materials, by-pass
// and frost lines, and the sheet each module of the printed offer takes.
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "platform/NumberUtil.h"
#include "platform/report/ReportBuilder.h"
#include "pricing/SectionSheetValues.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SheetGrid.h"
#include "sections/recovery/CRecupRotativoSect.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "support/SelectedRecoveries.h"

#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>

namespace {

class RecoveryDescriptionCodesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("Italiano"), m_archive.Databases().m_dbLanguage));
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.portatarip = 4000; });
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 5000));
    }

    template <class Kind>
    Kind* Chosen(int kind)
    {
        auto* section = dynamic_cast<Kind*>(m_unit.AddSection(kind, -1));
        m_unit.ValidateSections(true);
        EXPECT_TRUE(SelectedRecoveries::Adopt(m_unit));
        return section;
    }

    static QString Value(const CBaseSect& section, int code)
    {
        return section.GetDescriptionValues(0, QStringLiteral("/v%1").arg(code));
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    COffer m_unit;
};

} // namespace

TEST_F(RecoveryDescriptionCodesTest, TheWheelsCodesGiveItsStreamsDriveAndRotor)
{
    auto* wheel = Chosen<CRecupRotativoSect>(kRotaryRecovery);
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(wheel->IsCalculated());
    const WheelSolution& w = wheel->GetWinterResult();
    const RecoveryInputs& in = wheel->GetInputs();
    EXPECT_EQ(Value(*wheel, 2), QString::asprintf("%.0f", in.PORTESTERNA));
    EXPECT_EQ(Value(*wheel, 3), FormatMinDecimals(2, in.TEMPESTERNA));   // -5 prints "-5"
    EXPECT_EQ(Value(*wheel, 5), FormatMinDecimals(2, w.SupplyOutletTemperature));
    EXPECT_EQ(Value(*wheel, 12), QString::asprintf("%.0f", w.ExhaustPressureDrop));
    EXPECT_EQ(Value(*wheel, 17), w.WheelCount > 1 ? QStringLiteral("N°%1 %2").arg(w.WheelCount).arg(w.Model) : w.Model);
    EXPECT_EQ(Value(*wheel, 356), QString::asprintf("Drive: %.2f W  %d~%.0f V  %.2f A", w.DrivePower, w.DrivePhases,
                                                    w.DriveVoltage, w.DriveCurrent));
    // The rotor turns at 15 rpm; the fast rotor (453) at 20.
    EXPECT_TRUE(Value(*wheel, 357).endsWith(QLatin1String(" :15"))) << Value(*wheel, 357).toStdString();
    ASSERT_EQ(wheel->SetAccessoryValue(CRecupRotativoSect::kRotorAccessory, 453), 0);
    EXPECT_TRUE(Value(*wheel, 357).endsWith(QLatin1String(" :20")));
    EXPECT_EQ(Value(*wheel, 34), QStringLiteral(" "));
}

TEST_F(RecoveryDescriptionCodesTest, ThePlatesCodesGiveItsPlatesBypassAndFrost)
{
    auto* plate = Chosen<CRecupStaticoSect>(kPlateRecovery);
    ASSERT_NE(plate, nullptr);
    ASSERT_TRUE(plate->IsCalculated());
    const PlateExchangerSolution& w = plate->GetWinterResult();
    EXPECT_EQ(Value(*plate, 1), g_PrintLanguage.GetText(100280).replace(QStringLiteral("(V1)"), g_PrintLanguage.GetText(98170)));
    EXPECT_EQ(Value(*plate, 6), QString::number(w.rDPESTERNA));
    EXPECT_EQ(Value(*plate, 13), QString::number(RoundTo(0, w.rRENDIMENTO), 'f', 0));
    EXPECT_EQ(Value(*plate, 15), QStringLiteral(" "));   // no by-pass
    EXPECT_EQ(Value(*plate, 236), QStringLiteral("%1 %2").arg(g_PrintLanguage.GetText(80181)).arg(w.PieceCount));
    // The frost lines only when the engine found a frost onset (above -90 °C).
    const bool frost = w.Aux4 > -90.0;
    EXPECT_EQ(Value(*plate, 119), frost ? g_PrintLanguage.GetText(97116) : QStringLiteral(" "));
    EXPECT_EQ(Value(*plate, 121), frost ? QStringLiteral("°C") : QStringLiteral(" "));
    EXPECT_EQ(Value(*plate, 122), QStringLiteral(" "));   // by-pass figures need a by-pass
    ASSERT_EQ(plate->SetAccessoryValue(CRecupStaticoSect::kPlateAccessory, CRecupStaticoSect::kCoatedPlates), 0);
    EXPECT_TRUE(Value(*plate, 1).contains(g_PrintLanguage.GetText(98187)));
}

// The sheet each kind prints in a module of the printed offer, by the module's line and casing
// piece: the reduced sheet on the upper line, the plate's piece after the split its own, else
// the whole sheet, which carries the summer check once the exchanger is rated at its states.
TEST_F(RecoveryDescriptionCodesTest, EachModuleTakesTheLayoutOfItsLineAndPiece)
{
    struct LayoutCase { bool upperLine; int piece; const char* plate; const char* wheel; };
    const LayoutCase cases[] = {
        {false, 0, "RecStatico", "RecRotativo"},  {false, 1, "RecStatico", "RecRotativo"},
        {false, 3, "RecStatico2", "RecRotativo"}, {true, 0, "RecStatico1", "RecRotativo1"},
        {true, 1, "RecStatico1", "RecRotativo1"}, {true, 3, "RecStatico1", "RecRotativo1"},
    };
    auto* plate = Chosen<CRecupStaticoSect>(kPlateRecovery);
    auto* wheel = Chosen<CRecupRotativoSect>(kRotaryRecovery);
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(wheel, nullptr);
    for (bool summer : {false, true}) {
        for (CRecuperatoreSect* recovery : std::initializer_list<CRecuperatoreSect*>{plate, wheel}) {
            RecoveryInputs in = recovery->GetInputs();
            in.STAMPAVERIFICA = summer ? 1 : 0;
            recovery->SetInputs(in);
            EXPECT_EQ(recovery->PrintsSummerCheck(), summer && recovery->SummerFigures().Rated());
        }
        ASSERT_EQ(plate->SummerFigures().Rated(), summer);
        for (const LayoutCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "summer " << summer << " upper " << c.upperLine << " piece " << c.piece);
            const auto expected = [summer, &c](const char* name) {
                const bool whole = !c.upperLine && !QString::fromLatin1(name).endsWith(QLatin1Char('2'));
                return QString::fromLatin1(name) + (summer && whole ? QStringLiteral("Ver.ogl") : QStringLiteral(".ogl"));
            };
            EXPECT_EQ(plate->PrintLayout(c.upperLine, c.piece), expected(c.plate));
            EXPECT_EQ(wheel->PrintLayout(c.upperLine, c.piece), expected(c.wheel));
        }
    }
    RecoveryInputs in = plate->GetInputs();
    EXPECT_EQ(Value(*plate, 52), FormatMinDecimals(2, in.TEMPESTE));
    EXPECT_EQ(Value(*plate, 58), QString::asprintf("%.0f", in.UMESTR));
}

// Every sheet a module can take loads from the shipped templates with each of its codes filled
// by the section: its model stands in it and no code is left.
TEST_F(RecoveryDescriptionCodesTest, EveryModuleSheetLoadsWithItsCodesFilled)
{
    auto* plate = Chosen<CRecupStaticoSect>(kPlateRecovery);
    auto* wheel = Chosen<CRecupRotativoSect>(kRotaryRecovery);
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(wheel, nullptr);
    for (CRecuperatoreSect* recovery : std::initializer_list<CRecuperatoreSect*>{plate, wheel}) {
        RecoveryInputs in = recovery->GetInputs();
        in.STAMPAVERIFICA = 1;
        recovery->SetInputs(in);
        QStringList layouts{recovery->PrintLayout(true, 0), recovery->PrintLayout(false, 3), recovery->PrintLayout(false, 0)};
        layouts.removeDuplicates();
        for (const QString& layout : layouts) {
            SCOPED_TRACE(layout.toStdString());
            const SectionSheetValues values(*recovery);
            ReportBuilder builder(QStringLiteral(OVU_SOURCE_DIR "/share/rpt"), values);
            ReportGrid grid;
            QString error;
            ASSERT_TRUE(builder.LoadExpanded(layout.chopped(4) + QStringLiteral(".json"), grid, error)) << error.toStdString();
            QStringList texts;
            for (int r = 0; r < grid.RowCount(); ++r)
                for (int c = 0; c < grid.ColumnCount(); ++c)
                    texts << grid.Text(r, c);
            const QString sheet = texts.join(u'|');
            EXPECT_TRUE(sheet.contains(Value(*recovery, 17).trimmed()));
            EXPECT_FALSE(sheet.contains(QRegularExpression(QStringLiteral("/[vdn]\\d")))) << sheet.toStdString();
        }
    }
}

// The frost protection (123) and the pack's frame (284) print the text of their chosen value; at
// their catalogue default they print nothing, and the data sheet drops their line.
TEST_F(RecoveryDescriptionCodesTest, ThePlatesFrostProtectionAndPackFramePrintTheirChoice)
{
    struct OptionCase { int accessory; int value; int textId; };
    auto* plate = Chosen<CRecupStaticoSect>(kPlateRecovery);
    ASSERT_NE(plate, nullptr);
    for (const OptionCase& c : {OptionCase{CRecupStaticoSect::kFrostAccessory, 321, 850321},
                                OptionCase{CRecupStaticoSect::kPackOptionAccessory, CRecupStaticoSect::kPackOnTrayFrame, 850771}}) {
        SCOPED_TRACE(c.accessory);
        EXPECT_TRUE(Value(*plate, c.accessory).isEmpty());
        SheetGrid sheet(1);
        sheet.InsertRows(0);
        ASSERT_TRUE(sheet.SetText(0, 0, QStringLiteral("/n/v%1").arg(c.accessory)));
        ASSERT_TRUE(plate->FillDataSheet(sheet));
        EXPECT_EQ(sheet.RowCount(), 0);

        ASSERT_EQ(plate->SetAccessoryValue(c.accessory, c.value), 0);
        EXPECT_EQ(Value(*plate, c.accessory), g_PrintLanguage.GetText(c.textId));
        EXPECT_FALSE(g_PrintLanguage.GetText(c.textId).isEmpty());
    }
}

// Humid summer outdoor air over plates cooled by the room's exhaust condenses on the outdoor
// side, where the drip tray and its drain belong: the data sheet names that side and prints the
// water. Hand-worked check of the printed kg/h from the outlet the sheet prints: the outdoor air
// leaves saturated, so the water it gave up is ṁ_da · (x_in − x_s(t_out)), with the humidity ratio
// x = 0.621945 p_w / (p − p_w) and the saturation pressure of Hyland and Wexler (ASHRAE
// Handbook — Fundamentals 2017, ch. 1, eqs. 6, 20, 22); ṁ_da = V · 1.2 kg/m³ / (1 + x_in).
TEST_F(RecoveryDescriptionCodesTest, AHumidSummerPlatePrintsTheCondensateOfItsOutdoorSide)
{
    auto* plate = dynamic_cast<CRecupStaticoSect*>(m_unit.AddSection(kPlateRecovery, -1));
    ASSERT_NE(plate, nullptr);
    m_unit.ValidateSections(true);
    RecoveryInputs in = plate->GetInputs();
    in.PORTESTERNA = in.PORTESPULSA = 4000.0;
    in.TEMPESTERNA = 35.0;   // design state: a humid summer day (dew point 31 °C) against a cooled room
    in.URESTERNA = 80.0;
    in.TEMPESPULSA = 22.0;
    in.URESPULSA = 50.0;
    in.TIPOREND = plate->UserEfficiencyType();
    in.RENDIMENTO = 40.0;
    plate->SetInputs(in);
    const RecoverySelection selection = plate->Calculate();
    ASSERT_FALSE(selection.Failed()) << selection.message.toStdString();
    ASSERT_TRUE(plate->ApplySolution(selection, selection.AutomaticChoice()));
    const PlateExchangerSolution& w = plate->GetWinterResult();

    const auto saturation = [](double t) {   // Pa, over liquid water
        const double T = t + 273.15;
        return std::exp(-5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T - 1.4452093e-8 * T * T * T +
                        6.5459673 * std::log(T));
    };
    const double p = 101325.0;
    const auto ratio = [p](double pw) { return 0.621945 * pw / (p - pw); };
    const double xIn = ratio(0.80 * saturation(35.0));
    const double xOut = ratio(saturation(w.rTESTERNA));
    const double dryAir = 4000.0 * 1.2 / (1.0 + xIn);   // kg/h
    const double water = dryAir * (xIn - xOut);
    ASSERT_GT(water, 1.0) << "the case condenses; outdoor outlet " << w.rTESTERNA << " °C";
    EXPECT_EQ(Value(*plate, 620), g_PrintLanguage.GetText(14706));
    EXPECT_NEAR(Value(*plate, 621).toDouble(), water, 0.03 * water + 0.1);
    EXPECT_NEAR(w.Aux5, 0.0, 1e-12) << "the exhaust side stays dry";
}
