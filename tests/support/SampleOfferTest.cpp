#include "support/SampleOfferTest.h"

#include "support/CoilEngine.h"

#include "offer/COffer.h"
#include "offer/UnitRecalculation.h"
#include "offer/storage/COfferStore.h"
#include "pricing/UnitCosting.h"
#include "sizing/UnitSizeReload.h"

void SampleOfferTest::SetUp()
{
    ASSERT_TRUE(CoilEngine::Load());
    ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
    ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
    ASSERT_EQ(m_archive.StoreSampleOffer(), QString());
}

void SampleOfferTest::Open(COffer& unit, int row)
{
    ASSERT_TRUE(COfferStore(m_archive.Databases()).LoadUnit(unit, 1, row, true));
    QString error;
    ASSERT_TRUE(UnitSizeReload::Read(m_archive.Databases().m_dbMacchine, unit, error)) << error.toStdString();
    unit.RemeasureUnit();
}

void SampleOfferTest::OpenAndPrice(COffer& unit, int row)
{
    ASSERT_NO_FATAL_FAILURE(Open(unit, row));
    unit.ValidateSections(true);
    UnitRecalculation(unit).RecalculateUnit();
    unit.UpdateAirStates();
    ASSERT_TRUE(UnitCosting::PriceUnit(unit)) << unit.GetUnitPrice().error.toStdString();
}
