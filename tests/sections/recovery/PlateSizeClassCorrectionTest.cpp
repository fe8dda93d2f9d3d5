// The plate answers corrected for the two unit sizes of the range that need it (size class 1:
// 2500 to 3500 m³/h on machine 5; class 3: 4700 to 5300 m³/h on machine 9). Worked by hand at
// 1013.25 hPa with the saturation pressures of the ASHRAE Handbook of Fundamentals (ch. 1,
// table 3: 2.6452 kPa at 22 °C, 0.7060 kPa at 2 °C, 0.7581 kPa at 3 °C; 2.43 °C interpolated on
// the logarithm, 0.7280 kPa; 1.7725 kPa at 15.6 °C) and x = 621.945 pw / (p − pw) g/kg;
// 4000 m³/h at the standard 1.20432 kg/m³ are 1.33813 kg/s.
#include "makers/recovery/PlateExchangerEngine.h"
#include "makers/recovery/PlateExchangerRequest.h"
#include "makers/recovery/PlateExchangerSolution.h"
#include "offer/COffer.h"
#include "sections/core/SectionKind.h"
#include "sections/core/UnitSizeClass.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/PlateSizeClassCorrection.h"
#include "sections/recovery/RecoveryDamperCodes.h"
#include "sections/recovery/RecoverySelection.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

PlateExchangerRequest WinterRequest()
{
    PlateExchangerRequest r;
    r.AtmosphericPressure = 1013.25;   // hPa
    r.OutdoorAirFlow = r.ExhaustAirFlow = 4000.0;
    r.OutdoorTemperature = -5.0;
    r.OutdoorHumidity = 80.0;
    r.ExhaustTemperature = 22.0;
    r.ExhaustHumidity = 50.0;
    return r;
}

// An answer for WinterRequest: the outdoor air heated to 15 °C (a temperature ratio of 20 / 27),
// the exhaust cooled to 3 °C, saturated, with 17.0 kg/h of condensate.
PlateExchangerSolution WinterAnswer()
{
    PlateExchangerSolution s;
    s.rTESTERNA = 15.0;
    s.rURESTERNA = 17;
    s.rTESPULSA = 3.0;
    s.rURESPULSA = 100;
    s.Aux5 = 17.0;
    s.rRAPPTEMP = 74.07;
    s.rPOTENZA = 27.0;
    s.rLUNGHEZZA = 1000;
    s.rDPESTERNA = 150;
    s.rDPESPULSA = 140;
    s.EcoPressureDropOutdoor = 100.0;
    s.EcoPressureDropExhaust = 100.0;
    return s;
}

} // namespace

// Class 3 scales the temperature changes across the pack by 0.93: the outdoor air leaves at
// −5 + 20 × 0.93 = 13.6 °C, the exhaust at 22 − 19 × 0.93 = 4.33 °C; the drops stay.
TEST(PlateSizeClassCorrectionTest, TheLargeClassScalesTheChangesAcrossThePackAndKeepsTheDrops)
{
    PlateExchangerSolution s = WinterAnswer();
    PlateSizeClassCorrection(WinterRequest(), UnitSizeClass::kLarge, 1200.0).Apply(s);
    EXPECT_NEAR(s.rTESTERNA, 13.6, 1e-9);
    EXPECT_NEAR(s.rTESPULSA, 4.33, 1e-9);
    EXPECT_NEAR(s.rRAPPTEMP, 74.07 * 0.93, 1e-9);
    EXPECT_NEAR(s.rPOTENZA, 27.0 * 0.93, 1e-9);
    EXPECT_EQ(s.rDPESTERNA, 150);
    EXPECT_EQ(s.rDPESPULSA, 140);
    EXPECT_DOUBLE_EQ(s.EcoPressureDropOutdoor, 100.0);
    // The warmer exhaust holds the water the pack left in it: no condensate is given back.
    EXPECT_DOUBLE_EQ(s.Aux5, 17.0);
    EXPECT_LT(s.rURESPULSA, 100);
}

// Class 1 cools the exhaust to 22 − 19 × 1.03 = 2.43 °C. Air saturated at 3 °C (4.688 g/kg)
// cannot stay so at 2.43 °C (4.501 g/kg): it leaves saturated, and the condensate is all the water
// the exhaust brought (8.226 g/kg) above 4.501 g/kg: 1.33813 × 3.727 × 3.6 = 17.96 kg/h, not the
// 17.0 kg/h read. The outdoor air, heated to −5 + 20 × 1.03 = 15.6 °C at its own 2.0 g/kg, holds
// about 18 % there. The drops: R = (1200 − 1000) / 1200, F1 = R + 1.1, F2 = R + 0.85.
TEST(PlateSizeClassCorrectionTest, TheSmallClassLeavesTheColderExhaustSaturatedAndTheCondensateFollows)
{
    PlateExchangerSolution s = WinterAnswer();
    PlateSizeClassCorrection(WinterRequest(), UnitSizeClass::kSmall, 1200.0).Apply(s);
    EXPECT_NEAR(s.rTESPULSA, 2.43, 1e-9);
    EXPECT_EQ(s.rURESPULSA, 100);
    EXPECT_NEAR(s.Aux5, 17.96, 0.36);   // within 2 % of the handbook figure
    EXPECT_NEAR(s.rTESTERNA, 15.6, 1e-9);
    EXPECT_NEAR(s.rURESTERNA, 18.5, 1.0);
    EXPECT_DOUBLE_EQ(s.OutdoorCondensate, 0.0);
    EXPECT_EQ(s.rDPESTERNA, 190);   // 150 × 1.2667
    EXPECT_EQ(s.rDPESPULSA, 142);   // 140 × 1.0167, truncated
    EXPECT_NEAR(s.EcoPressureDropOutdoor, 126.667, 1e-3);
    EXPECT_NEAR(s.EcoPressureDropExhaust, 101.667, 1e-3);
}

// Other sizes, and a unit of no width, keep the answer as read.
TEST(PlateSizeClassCorrectionTest, OtherSizesKeepTheAnswer)
{
    for (const auto& [sizeClass, width] : {std::pair{UnitSizeClass::kNone, 1200.0}, std::pair{UnitSizeClass::kMedium, 1200.0},
                                          std::pair{UnitSizeClass::kSmall, 0.0}}) {
        PlateExchangerSolution s = WinterAnswer();
        PlateSizeClassCorrection(WinterRequest(), sizeClass, width).Apply(s);
        EXPECT_DOUBLE_EQ(s.rTESTERNA, 15.0) << sizeClass;
        EXPECT_DOUBLE_EQ(s.Aux5, 17.0) << sizeClass;
        EXPECT_EQ(s.rDPESTERNA, 150) << sizeClass;
    }
}

// On the program's path: a plate on DEMO 05 at 3000 m³/h (size class 1) lists the engine's
// answers to its own request with the temperature ratio scaled by 1.03.
TEST(PlateSizeClassOnTheUnitTest, APlateOfTheSmallClassListsTheCorrectedAnswers)
{
    CatalogueArchive archive;
    AppSessions sessions{archive};
    ASSERT_TRUE(sessions.IsOpen()) << sessions.Error().toStdString();
    COffer unit;
    unit.EditRow([](COfferteRigheRowAccessor& row) { row.portatarip = 3000; });
    ASSERT_TRUE(DemoUnitSize::Choose(unit, archive.Databases().m_dbMacchine, 5, 3000));
    auto* plate = dynamic_cast<CRecupStaticoSect*>(unit.AddSection(kPlateRecovery, -1));
    ASSERT_NE(plate, nullptr);
    // No recirculation damper over the pack, so that the small casing leaves the pack its room.
    ASSERT_EQ(plate->GetDamper(CRecuperatoreSect::kRecirculationDamper)
                  .SetAccessoryValue(RecoveryDamperCodes::kRecirculationAccessory, RecoveryDamperCodes::kNoRecirculation),
              0);
    unit.ValidateSections(false);   // the plate takes the unit's streams
    RecoveryInputs inputs = plate->GetInputs();
    inputs.TIPOREND = 1;   // the user's minimum, not the Ecodesign one
    inputs.RENDIMENTO = 30.0;
    inputs.DPIMPOSTATA = 450.0;
    plate->SetInputs(inputs);
    ASSERT_EQ(unit.GetSizeClass(), UnitSizeClass::kSmall);
    const RecoverySelection selection = plate->Calculate();
    ASSERT_FALSE(selection.rows.empty()) << selection.message.toStdString();

    PlateExchangerEngine engine;
    PlateExchangerRequest request = plate->MakeRequest();
    engine.Calculate(request);
    const auto& raw = engine.Solutions();
    if (std::any_of(raw.begin(), raw.end(), [](const PlateExchangerSolution& s) { return s.PassIndicator1 != 0; })) {
        request.SecondPass = 1;
        engine.Calculate(request);
    }
    ASSERT_EQ(engine.Solutions().size(), selection.rows.size());
    for (size_t i = 0; i < selection.rows.size(); ++i)
        EXPECT_NEAR(selection.rows[i].efficiency, engine.Solutions()[i].rRAPPTEMP * 1.03, 1e-9) << i;
}
