// An edit of a unit's production layout is a change of the unit: the sample offer's units
// opened in production mode and priced, then one of the layout's edits made as the production
// drawing makes it (a panel taken out, a door cycled on a panel, an end wall given its panels):
// the unit's revision advances, its price no longer holds, and the price command prices the
// edited layout afresh: figure for figure the price of a copy edited alike and priced with every
// kept work forgotten, never the price kept from before the edit.
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/CoilEngine.h"

#include "offer/COffer.h"
#include "offer/UnitRecalculation.h"
#include "offer/storage/COfferStore.h"
#include "pricing/UnitCosting.h"
#include "production/PanelPlaceEdit.h"
#include "production/ProductionSession.h"
#include "production/UnitProductionData.h"
#include "sections/core/CBaseSect.h"
#include "sizing/UnitSizeReload.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int kSideWall = 2;   // a side wall of the first module, built of panels

struct Edit
{
    const char* what;
    std::function<bool(COffer&, QString&)> apply;
};

const Edit kEdits[] = {
    {"a panel taken out", [](COffer& u, QString& e) { return PanelPlaceEdit::SetPlaceEmpty(u, 0, kSideWall, 0, true, e); }},
    {"a panel's door cycled", [](COffer& u, QString& e) { return PanelPlaceEdit::CycleDoor(u, 0, kSideWall, 0, e); }},
};

QString Amount(const Currency& c) { return QString::number(c.TenThousandths()) + QLatin1Char('/') + QString::number(static_cast<int>(c.GetStatus())); }

// The figures of the unit's price, one line each.
QStringList Figures(const COffer& unit)
{
    const UnitPrice& p = unit.GetUnitPrice();
    QStringList lines{QStringLiteral("error %1").arg(p.error), QStringLiteral("total %1").arg(Amount(p.total)),
                      QStringLiteral("cost %1").arg(Amount(p.cost)), QStringLiteral("weight %1").arg(p.weight, 0, 'g', 15)};
    for (const UnitPrice::Line& line : p.sections)
        lines << QStringLiteral("section %1 %2").arg(line.label, Amount(line.price));
    for (const UnitPrice::Line& line : p.structure)
        lines << QStringLiteral("structure %1 %2 %3").arg(line.label, Amount(line.price)).arg(line.quantity, 0, 'g', 15);
    return lines;
}

class ProductionEditPriceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CoilEngine::Load());
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        ASSERT_EQ(m_archive.StoreSampleOffer(), QString());
    }

    // Unit `row` of the sample offer opened, recalculated as the price command does it, and put
    // in production mode.
    void OpenInProduction(COffer& unit, int row)
    {
        ASSERT_TRUE(COfferStore(m_archive.Databases()).LoadUnit(unit, 1, row, true));
        QString error;
        ASSERT_TRUE(UnitSizeReload::Read(m_archive.Databases().m_dbMacchine, unit, error)) << error.toStdString();
        unit.RemeasureUnit();
        unit.ValidateSections(true);
        UnitRecalculation(unit).RecalculateUnit();
        QString warning;
        ASSERT_TRUE(ProductionSession::Open(unit, error, warning)) << error.toStdString();
    }

    static void Price(COffer& unit)
    {
        unit.UpdateAirStates();
        UnitCosting::PriceUnit(unit);
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
};

TEST_F(ProductionEditPriceTest, AnEditedLayoutIsPricedAfreshNotFromTheKeptPrice)
{
    int changedPrices = 0;
    for (int row = 1; row <= 4; ++row) {
        for (const Edit& edit : kEdits) {
            SCOPED_TRACE(QStringLiteral("unit %1, %2").arg(row).arg(QLatin1String(edit.what)).toStdString());
            COffer kept;
            OpenInProduction(kept, row);
            Price(kept);
            ASSERT_TRUE(kept.HasPrice()) << kept.GetUnitPrice().error.toStdString();
            const QStringList before = Figures(kept);
            const quint64 revision = kept.GetRevision();
            QString error;
            ASSERT_TRUE(edit.apply(kept, error)) << error.toStdString();
            EXPECT_GT(kept.GetRevision(), revision);
            EXPECT_FALSE(kept.HasPrice()) << "the price of the layout before the edit no longer holds";
            Price(kept);

            COffer fresh;
            OpenInProduction(fresh, row);
            ASSERT_TRUE(edit.apply(fresh, error)) << error.toStdString();
            for (int i = 0; i < fresh.GetSectionCount(); ++i)
                fresh.GetSectionAt(i)->PriceWork().Forget();
            Price(fresh);
            EXPECT_EQ(Figures(kept).join(QLatin1Char('\n')).toStdString(), Figures(fresh).join(QLatin1Char('\n')).toStdString());
            changedPrices += Figures(kept) != before ? 1 : 0;
        }
    }
    EXPECT_GE(changedPrices, 1) << "no edit changed a price: the test shows nothing";
}

} // namespace
