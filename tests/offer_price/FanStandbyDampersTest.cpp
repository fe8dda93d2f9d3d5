// A fan wall with a stand-by fan priced by the unit's costing on the demo archive: the stand-by
// fan's shut-off dampers (a pair as high as the fan) come from the unit's damper price grid while
// the unit is priced, with their bill-of-materials row; the same wall without a stand-by fan has
// none.
#include "makers/CMakerEngines.h"
#include "offer/COffer.h"
#include "pricing/UnitCosting.h"
#include "sections/core/SheetGrid.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanTextIds.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const priceInfo* DamperItem(const CVentMandata& fan)
{
    for (const priceInfo& item : fan.PriceItems().Items())
        if (item.CodiceRiepilogo == FanTextIds::kTextStandbyDamperItem)
            return &item;
    return nullptr;
}

TEST(FanStandbyDampers, AStandbyFanIsShutOffByItsDamperPair)
{
    CatalogueArchive archive;
    ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
    AppSessions sessions{archive};
    ASSERT_TRUE(sessions.IsOpen()) << sessions.Error().toStdString();
    QTemporaryDir charts;
    CMakerEngines engines;
    const QString share = QStringLiteral(OVU_SOURCE_DIR "/share/");
    ASSERT_TRUE(engines.Load(share, share + QStringLiteral("fans"), charts.path()).isEmpty());
    COffer unit;
    ASSERT_TRUE(DemoUnitSize::Choose(unit, archive.Databases().m_dbMacchine, 12, 4000));
    ASSERT_TRUE(unit.LoadStructurePrices());
    auto* fan = static_cast<CVentMandata*>(unit.AddSection(21, -1));
    ASSERT_NE(fan, nullptr);
    FanSectionSettings s = fan->GetSettings();
    s.maker = FanMaker::EbmPapst;
    s.fanCount = 2;
    s.standby = 1;
    fan->SetSettings(s);
    QString message;
    const auto rows = fan->SelectFans(engines, message);
    ASSERT_FALSE(rows.empty()) << message.toStdString();
    QStringList messages;
    ASSERT_TRUE(fan->ChooseFan(rows.front().fan, messages)) << messages.join("; ").toStdString();

    std::vector<elemdistbase> bom;
    const UnitPrice price = UnitCosting(unit).Calc(bom);
    EXPECT_FALSE(price.sections.front().price.IsInvalidPrice()) << price.error.toStdString();
    const priceInfo* dampers = DamperItem(*fan);
    ASSERT_NE(dampers, nullptr);
    EXPECT_FALSE(dampers->Prezzo.IsInvalidPrice());
    EXPECT_GT(dampers->Prezzo, Currency());
    EXPECT_DOUBLE_EQ(dampers->Qta, 4.0);   // twice the pair of the one stand-by fan
    const int side = fan->GetChosenFan()->height >= 1 ? fan->GetChosenFan()->height : fan->GetChosenFan()->diameter;
    EXPECT_EQ(dampers->Testo2, QStringLiteral("2x%1x%1").arg(side));
    const auto damperRows = std::count_if(bom.begin(), bom.end(), [](const elemdistbase& row) {
        return row.Descr.startsWith(QLatin1String("SERRANDA ")) && row.Descr.endsWith(QLatin1String(" MM"));
    });
    EXPECT_EQ(damperRows, 1);
    SheetGrid quotation;
    fan->GetQuotationRows(quotation, 0);
    bool quoted = false;
    for (int r = 0; r < quotation.RowCount(); ++r)
        quoted = quoted || quotation.Text(r, 3) == QStringLiteral("Serrande On-OFF N°4 2x%1x%1").arg(side);
    EXPECT_TRUE(quoted);

    s = fan->GetSettings();
    s.standby = 0;
    fan->SetSettings(s);
    UnitCosting(unit).Calc(bom);
    EXPECT_EQ(DamperItem(*fan), nullptr);
}

} // namespace
