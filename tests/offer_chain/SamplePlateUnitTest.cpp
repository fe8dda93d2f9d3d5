// The sample offer's first unit (a plate recovery between a supply and a return fan), as saved:
// its Ecodesign level against Regulation (EU) No 1253/2014, Annex III (a bidirectional unit needs
// a by-pass facility on its heat recovery; a plate without a by-pass beside its pack, accessory
// 89 = 236, has one only when its by-pass is made with dampers, the plate page's check box; with
// it the level is what the unit's SFPint against its limits and its fans give, without it 0), and
// its plate after a change of the unit's size.
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/CoilEngine.h"
#include "support/RatedCoils.h"

#include "makers/CMakerEngines.h"
#include "offer/COffer.h"
#include "offer/EcodesignCheck.h"
#include "offer/UnitRecalculation.h"
#include "offer/storage/COfferStore.h"
#include "pricing/UnitCosting.h"
#include "pricing/UnitEcodesign.h"
#include "sections/core/SectionKind.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sizing/UnitSizeReload.h"
#include "data/CLanguage.h"
#include "sections/recovery/RecoveryTextIds.h"
#include "support/DemoUnitSize.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

constexpr int kSampleOffer = 1;

class SamplePlateUnitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        ASSERT_TRUE(CoilEngine::Load());
        const QString share = QStringLiteral(OVU_SOURCE_DIR "/share/");
        CMakerEngines::App().Load(share, share + QStringLiteral("fans/"), QDir::tempPath());
        ASSERT_EQ(m_archive.StoreSampleOffer(), QString());
        COfferStore store(m_archive.Databases());
        COffer first;
        ASSERT_TRUE(store.LoadUnit(first, kSampleOffer, -1, true));
        ASSERT_FALSE(first.m_unitRows.empty());
        ASSERT_TRUE(store.LoadUnit(m_unit, kSampleOffer, first.m_unitRows.front().IDOFFERRIGHE, true));
        QString error;
        ASSERT_TRUE(UnitSizeReload::Read(m_archive.Databases().m_dbMacchine, m_unit, error)) << error.toStdString();
        m_unit.RemeasureUnit();
        UnitRecalculation(m_unit).RecalculateUnit();
        if (!UnitCosting::PriceUnit(m_unit))
            RatedCoils::Adopt(m_unit);
        ASSERT_TRUE(UnitCosting::PriceUnit(m_unit));
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.ECO = 1; });
        for (int i = 0; i < m_unit.GetSectionCount(); ++i)
            if (auto* plate = dynamic_cast<CRecupStaticoSect*>(m_unit.GetSectionAt(i)))
                m_plate = plate;
        ASSERT_NE(m_plate, nullptr);
    }

    int Level()
    {
        const UnitEcodesign source(m_unit);
        return m_check.GetEcodesignLevel(m_unit.GetGeometry(), true, source);
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    COffer m_unit;
    CRecupStaticoSect* m_plate = nullptr;
    EcodesignCheck m_check;
};

} // namespace

TEST_F(SamplePlateUnitTest, ThePlatesDamperBypassGivesTheLevelOfItsSfpIntAndLimits)
{
    ASSERT_EQ(m_plate->GetAccessoryValue(CRecupStaticoSect::kBypassAccessory), CRecupStaticoSect::kNoBypassValue);
    ASSERT_TRUE(m_plate->IsValid());
    m_plate->SetDamperBypass(false);
    EXPECT_EQ(Level(), 0) << "no by-pass facility at all";

    m_plate->SetDamperBypass(true);
    const UnitEcodesign source(m_unit);
    const double sfp = source.CalcSfpInt(source.GetFineFilterDp(), source.GetMediumFilterDp());
    ASSERT_GT(sfp, 0.0);
    // With the by-pass facility the level follows the SFPint requirement (Annex III 2.2) and the
    // fans' efficiency, which both pass for this unit.
    const bool within2016 = source.CalcSfpIntLimit();
    const int level = Level();
    EXPECT_EQ(level > 0, within2016) << "SFPint " << sfp;
    // The unit's return filter is a coarse G4 panel filter, not the regulation's medium filter:
    // its limits take the filter correction for the missing medium filter (EU 1253/2014), which
    // puts its SFPint above the 2016 limit.
    EXPECT_FALSE(source.HasMediumFilter());
    EXPECT_FALSE(within2016) << "SFPint " << sfp << " against " << source.LastFigures().limit;
}

// On another size the plate is asked of the engine again in the new casing: DEMO 11 no longer
// offers the sample's pack at the unit's flow, so the plate is not valid and its title names the
// size change.
TEST_F(SamplePlateUnitTest, APlateTheNewSizeNoLongerOffersTurnsInvalidNamingTheSize)
{
    ASSERT_TRUE(m_plate->IsValid());
    const QString model = m_plate->ChosenSummary().model;
    const int flow = static_cast<int>(m_unit.Row().Portata);
    ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 11, flow));
    m_unit.ValidateSections(true);
    QString reason = g_Language.GetText(RecoveryTextIds::kTextSizeChanged);
    reason.replace(QStringLiteral("(V1)"), model);
    EXPECT_FALSE(m_plate->IsCalculated());
    EXPECT_FALSE(m_plate->IsValid());
    EXPECT_EQ(m_plate->GetMessageText(), reason);
    EXPECT_FALSE(m_unit.HasPrice());
}
