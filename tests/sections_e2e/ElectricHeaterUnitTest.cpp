// An electric heater in a demo unit: chosen from the heaters the catalogue offers for the size,
// computed at the unit's air flow, priced with its frame by the number of stages, treated in
// the winter pass, and saved and reloaded through the offers database as it was.
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "offer/storage/COfferStore.h"
#include "sections/coils/CBatteriaElettricaSect.h"
#include "sections/core/SectionKind.h"
#include "offer/UnitTreatmentPass.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

namespace {

// The 18 kW heater costs 18 × 38 = 684 before its frame; with the frame that makes 684 + 145 = 829
// in two stages and 684 + 210 = 894 in three.
constexpr double kBattelKw = 38.0;     // demo price list: BATTELKW per kW
constexpr double kFrameTwo = 145.0;    // BATTELTEL2
constexpr double kFrameThree = 210.0;  // BATTELTEL3

class ElectricHeaterUnitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        // DEMO 10 at 5000 m³/h: inner face 1020 x 630 mm
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 5000));
        // Position -1 puts the section behind those already in the unit. The cast gives null for a
        // missing section or one of another kind, and a fatal assertion in SetUp keeps the test
        // body from running on that null pointer.
        m_heater = dynamic_cast<CBatteriaElettricaSect*>(m_unit.AddSection(kElectricCoil, -1));
        ASSERT_NE(m_heater, nullptr);
    }

    // Turns a power and stage count into the index SelectHeater takes, so tests don't depend on
    // catalogue order. Power is compared exactly and must be given just as the catalogue holds it.
    int PositionOf(double kw, int stages) const
    {
        const std::vector<ElectricHeaterType>& types = m_heater->AvailableHeaters();
        for (size_t i = 0; i < types.size(); ++i)
            if (types[i].kw == kw && types[i].stages == stages)
                return static_cast<int>(i);
        // Fatal assertions compile only in functions returning void, so a missing heater is
        // recorded as a plain failure and -1 goes on to SelectHeater.
        ADD_FAILURE() << "the demo size offers no " << kw << " kW heater of " << stages << " stages";
        return -1;
    }

    // Brings the heater to a computed state with inlet air of 5 °C and 80 %. Both calls return 0
    // when they accept and a text id when they refuse. A failed assertion ends this helper, not
    // the test that called it.
    void Choose(double kw, int stages)
    {
        ASSERT_EQ(m_heater->SetInletAir(5.0, 80.0), 0);
        ASSERT_EQ(m_heater->SelectHeater(PositionOf(kw, stages)), 0);
    }

    // Declaration order matters: m_sessions is built from m_archive, so the archive must come
    // first. Destruction runs in reverse, so the unit goes before the sessions and the archive.
    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    RecordingSink m_sink;
    COffer m_unit;
    CBatteriaElettricaSect* m_heater = nullptr;
};

} // namespace

TEST_F(ElectricHeaterUnitTest, EighteenKilowattsRaiseFiveThousandCubicMetresByTenPointSevenFive)
{
    Choose(18.0, 2);
    EXPECT_TRUE(m_heater->IsValid());
    EXPECT_DOUBLE_EQ(m_heater->GetDeltaT(), 10.75);   // 18·860/(5000·1.2·0.24)
    EXPECT_DOUBLE_EQ(m_heater->Row().Tgout, 15.75);
    // Heating adds no water, so the relative humidity falls as the air warms: 80 % at 5 °C becomes
    // 38.78 % at 15.75 °C.
    EXPECT_DOUBLE_EQ(m_heater->Row().Umgout, 38.78);
    EXPECT_EQ(m_heater->Row().BASE, 1020 - 100);
    EXPECT_EQ(m_heater->Row().ALT, 630 - 60);
    EXPECT_DOUBLE_EQ(m_heater->GetLength(), 330.0);
    EXPECT_DOUBLE_EQ(m_heater->GetPressureDrop(), 50.0);
    EXPECT_GT(m_heater->GetWeight(), 18.0 * 0.35);
}

// The rise is a result of the unit's air flow: a changed flow makes the rise computed at the old
// one stale, and the heater computes it again at the new flow at once (Δt = P / (ρ cp V)):
// 18·860/(4500·1.2·0.24) = 11.94 K, 18·860/(5400·1.2·0.24) = 9.95 K.
TEST_F(ElectricHeaterUnitTest, AChangedAirFlowIsHeatedByTheRiseOfTheNewFlow)
{
    m_unit.EditRow([](COfferteRigheRowAccessor& row) { row.Portata = 4500; });
    Choose(18.0, 2);
    // The tolerance accepts the rise with or without rounding to two decimals: 15480 / 1296 =
    // 11.9444, which is 0.0044 from 11.94.
    ASSERT_NEAR(m_heater->GetDeltaT(), 11.94, 0.005);
    // Read after the first calculation, so that a different revision later can only come from the
    // changed flow and its validation.
    const quint64 before = m_heater->GetRevision();

    m_unit.EditRow([](COfferteRigheRowAccessor& row) { row.Portata = 5400; });
    m_unit.ValidateSections(true);
    EXPECT_TRUE(m_heater->IsValid()) << m_heater->StaleResultText().toStdString();
    EXPECT_NEAR(m_heater->GetDeltaT(), 9.95, 0.005);
    EXPECT_NEAR(m_heater->Row().Tgout, 5.0 + 9.95, 0.005);
    EXPECT_FALSE(m_heater->GetStaleInput().has_value());
    EXPECT_NE(m_heater->GetRevision(), before) << "the new rise is a change of the heater";
}

TEST_F(ElectricHeaterUnitTest, RefusedInputsLeaveTheLastAcceptedState)
{
    Choose(18.0, 2);
    // A copy, not a reference: the comparison below needs the row as it was before the refused
    // calls.
    const CoilSectionRow before = m_heater->Row();
    EXPECT_EQ(m_heater->SetInletAir(75.0, 20.0), CBatteriaElettricaSect::kTextOutsideLimits);
    // The size of the list is the first index past its end, the smallest one that must be refused.
    EXPECT_EQ(m_heater->SelectHeater(static_cast<int>(m_heater->AvailableHeaters().size())),
              CBatteriaElettricaSect::kTextHeaterNotOffered);
    EXPECT_EQ(m_heater->Row(), before);
    EXPECT_DOUBLE_EQ(m_heater->Heater().potenza, 18.0);
    EXPECT_TRUE(m_heater->IsValid());
}

TEST_F(ElectricHeaterUnitTest, ThreeStagesArePricedWithTheirOwnFrame)
{
    for (const auto& [stages, frame] : {std::pair{2, kFrameTwo}, std::pair{3, kFrameThree}}) {
        Choose(18.0, stages);
        // Runs once for each stage count on the same heater. Three items after both passes shows
        // that the list is rebuilt, not extended.
        m_heater->BuildPriceItems();
        const std::vector<priceInfo>& items = m_heater->PriceItems().Items();
        ASSERT_EQ(items.size(), 3u);
        EXPECT_EQ(items[0].Prezzo, Currency::FromDouble(18.0 * kBattelKw)) << stages;
        EXPECT_EQ(items[1].Prezzo, Currency::FromDouble(frame)) << stages;
        ASSERT_FALSE(m_heater->BomRows().empty());
        const elemdistbase& bom = m_heater->BomRows().back();
        // The text carries the unit's inner face, 1020x630, not the heater's own 920 x 570 mm held
        // in BASE and ALT.
        EXPECT_EQ(bom.Descr, QStringLiteral("BATEL 18.00 kw - N\u00B0%1 stadi BxH:1020x630").arg(stages));
        EXPECT_EQ(bom.Prezzo, Currency::FromDouble(18.0 * kBattelKw + frame));
        // Emptied so that back() in the next pass can only find a row added there. It stays the
        // last step because bom refers into this list.
        m_heater->BomRows().clear();
    }
    // The loop ends with three stages chosen, so the section must cost at least 684 + 210 = 894.
    const Currency price = m_heater->CalcPrice();
    EXPECT_FALSE(price.IsInvalidPrice()) << m_heater->GetPriceError().toStdString();
    EXPECT_GE(price, Currency::FromDouble(18.0 * kBattelKw + kFrameThree));
}

TEST_F(ElectricHeaterUnitTest, TheWinterPassHeatsAtConstantHumidityRatio)
{
    Choose(18.0, 2);
    // Same inlet and flow as the heater was computed with, so the pass must reach the same outlet,
    // 5 + 10.75 = 15.75 °C.
    const UnitTreatmentResult pass = UnitTreatmentPass::Run(m_unit, TreatmentAir::Season::Winter, {5.0, 80.0, 5000.0});
    ASSERT_EQ(pass.steps.size(), 1u);
    ASSERT_TRUE(pass.steps[0].treated);
    EXPECT_DOUBLE_EQ(pass.outlet.dTemp, 15.75);
    EXPECT_DOUBLE_EQ(pass.outlet.dHumidity, 38.78);
    EXPECT_DOUBLE_EQ(pass.heating, 18.0);
    // Without air flow the rise P / (ρ cp V) has no value, so the step must fail instead of
    // passing on an outlet.
    const UnitTreatmentResult noAir = UnitTreatmentPass::Run(m_unit, TreatmentAir::Season::Winter, {5.0, 80.0, 0.0});
    EXPECT_FALSE(noAir.steps[0].ok);
    EXPECT_FALSE(noAir.treated);
}

TEST_F(ElectricHeaterUnitTest, ComputedAndUnfinishedHeatersComeBackAsTheyWereSaved)
{
    Choose(18.0, 3);
    auto* unfinished = dynamic_cast<CBatteriaElettricaSect*>(m_unit.AddSection(kElectricCoil, -1));
    ASSERT_NE(unfinished, nullptr);
    // This second heater gets its inlet air but no SelectHeater call, which leaves it accepted yet
    // not valid.
    ASSERT_EQ(unfinished->SetInletAir(-3.0, 55.0), 0);
    ASSERT_FALSE(unfinished->IsValid());
    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(m_unit)) << m_sink.errors.join("; ").toStdString();
    // A separate unit, so whatever the checks find in it has come through the database.
    COffer reloaded;
    ASSERT_TRUE(store.LoadUnit(reloaded, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false))
        << m_sink.errors.join("; ").toStdString();
    ASSERT_EQ(reloaded.GetSectionCount(), 2);
    const auto* heater = dynamic_cast<CBatteriaElettricaSect*>(reloaded.GetSectionAt(0));
    const auto* second = dynamic_cast<CBatteriaElettricaSect*>(reloaded.GetSectionAt(1));
    ASSERT_TRUE(heater && second);
    EXPECT_TRUE(heater->IsValid());
    EXPECT_EQ(heater->Heater().idBatteria, m_heater->Heater().idBatteria);
    EXPECT_EQ(heater->Heater().nstadi, 3);
    EXPECT_EQ(heater->Row(), m_heater->Row());
    // The rise depends on power and flow, not on stages: three stages give the same 10.75 K as
    // two.
    EXPECT_DOUBLE_EQ(heater->GetDeltaT(), 10.75);
    EXPECT_FALSE(second->IsValid());
    EXPECT_DOUBLE_EQ(second->Row().Tgin, -3.0);
    EXPECT_DOUBLE_EQ(second->Row().Umgin, 55.0);
}

TEST_F(ElectricHeaterUnitTest, AMissingRowFailsTheLoadNamingTheSection)
{
    Choose(18.0, 2);
    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(m_unit));
    // Only the heater's own table is emptied; the load still finds that the unit has a section and
    // must report its missing row.
    ASSERT_TRUE(m_archive.Databases().m_dbOfferte.ExecuteSQL(QStringLiteral("DELETE FROM SEZIONE_BATTELETTRICA")));
    COffer other;
    EXPECT_FALSE(store.LoadUnit(other, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false));
    ASSERT_FALSE(m_sink.errors.isEmpty());
    // Messages count sections from 1, while GetSectionAt counts from 0.
    EXPECT_TRUE(m_sink.errors.front().startsWith(QStringLiteral("Section 1"))) << m_sink.errors.front().toStdString();
    EXPECT_TRUE(m_sink.errors.front().contains(QStringLiteral("SEZIONE_BATTELETTRICA")));
}

// A reopened heater keeps what it computed while its catalogue heater is as it was (a kept rise
// the catalogue would not give comes back as saved, with no message); a heater whose catalogue
// row has changed since is computed again from the row as it is now and the user is told which
// section and row; one the size no longer offers stays as stored, not computed, to be chosen again.
TEST_F(ElectricHeaterUnitTest, AReopenedHeaterIsComputedAgainOnlyWhenItsCatalogueRowHasChanged)
{
    Choose(18.0, 2);
    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(m_unit)) << m_sink.errors.join("; ").toStdString();
    CDBCmdBase& offers = m_archive.Databases().m_dbOfferte;
    CDBCmdBase& catalogue = m_archive.Databases().m_dbMacchine;
    const int id = m_heater->Heater().idBatteria;
    const QString kwFigure = QStringLiteral("TIPI_BATTERIE_ELETTRICHE %1 KW").arg(id);
    // Marks the stored result: a heater taken as saved shows 9.99, while one computed again from
    // the 18 kW row would show 10.75.
    ASSERT_TRUE(offers.ExecuteSQL(QStringLiteral("UPDATE SEZIONE_RISULTATI SET RISULTATO = REPLACE(RISULTATO, "
                                                 "'10.75', '9.99')")));
    // The returned pointer leads into the unit passed in, so each caller declares its COffer
    // outside and keeps it while using the heater. Clearing the messages first ties those found
    // later to this load.
    const auto reopen = [&](COffer& unit) {
        m_sink.shown.clear();
        EXPECT_TRUE(store.LoadUnit(unit, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false))
            << m_sink.errors.join("; ").toStdString();
        return dynamic_cast<const CBatteriaElettricaSect*>(unit.GetSectionAt(0));
    };

    COffer same;
    const CBatteriaElettricaSect* kept = reopen(same);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->IsValid());
    EXPECT_DOUBLE_EQ(kept->GetDeltaT(), 9.99) << "computed again although nothing changed";
    EXPECT_TRUE(kept->GetChangedCatalogue().isEmpty());
    EXPECT_TRUE(m_sink.shown.isEmpty()) << m_sink.shown.join("; ").toStdString();

    // Only the catalogue moves to 24 kW; the saved offer still holds the 18 kW choice, so the two
    // differ at the next load.
    ASSERT_TRUE(catalogue.ExecuteSQL(QStringLiteral("UPDATE TIPI_BATTERIE_ELETTRICHE SET KW = 24 WHERE IDBATTERIA = ?"), {id}));
    COffer changed;
    const CBatteriaElettricaSect* again = reopen(changed);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsValid());
    EXPECT_DOUBLE_EQ(again->Heater().potenza, 24.0);
    EXPECT_DOUBLE_EQ(again->GetDeltaT(), 14.33);   // 24·860/(5000·1.2·0.24) = 14.333 K
    EXPECT_EQ(again->GetChangedCatalogue(), QStringList{kwFigure});
    EXPECT_TRUE(m_sink.Said(QStringLiteral("Section 1"))) << m_sink.shown.join("; ").toStdString();
    EXPECT_TRUE(m_sink.Said(kwFigure)) << m_sink.shown.join("; ").toStdString();
    EXPECT_TRUE(m_sink.Said(QStringLiteral("has been calculated again"))) << m_sink.shown.join("; ").toStdString();

    // Withdraws the heater from the sizes that offer it but leaves its own catalogue row, now 24
    // kW, in place.
    ASSERT_TRUE(catalogue.ExecuteSQL(QStringLiteral("DELETE FROM BATTELETTRICHE_PER_MACCHINA WHERE IDBATTERIA = ?"), {id}));
    COffer withdrawn;
    const CBatteriaElettricaSect* gone = reopen(withdrawn);
    ASSERT_NE(gone, nullptr);
    EXPECT_FALSE(gone->IsValid());
    // The recalculated unit was never saved, so this load starts again from the stored 18 kW, not
    // from 24.
    EXPECT_DOUBLE_EQ(gone->Heater().potenza, 18.0) << "the stored choice is kept";
    EXPECT_TRUE(m_sink.Said(QStringLiteral("calculate the section again"))) << m_sink.shown.join("; ").toStdString();
}
