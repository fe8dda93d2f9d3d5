// Assembly values by section size from the demo [DATISEZIONI] rows (db/demo/macchine/
// 25_datisezioni.sql), the standard panel codes of the 3D export and the air-flow text.
#include "offer/AirFlowText.h"
#include "offer/COffer.h"
#include "pricing/SectionAssemblyTime.h"
#include "production/StandardPanelCodes.h"
#include "support/TestArchive.h"

#include <gtest/gtest.h>

namespace {

TEST(SectionAssemblyTime, SmallestSizeHoldingTheFace)
{
    TestArchive archive;
    ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
    CDatabases& db = archive.Databases();
    // Kind 1 rows: 1000 x 800 -> 72 min, 2000 x 1600 -> 120 min / 4.32 m², 4000 x 2500 -> 192 min.
    EXPECT_EQ(SectionAssemblyTime::Get(db, 1, 1, 900, 700), 72.0);
    EXPECT_EQ(SectionAssemblyTime::Get(db, 1, 1, 1500, 700), 120.0);
    EXPECT_EQ(SectionAssemblyTime::Get(db, 1, 2, 1500, 1000), 4.32);
    EXPECT_EQ(SectionAssemblyTime::Get(db, 1, 3, 1500, 1000), 18.0);   // TEMPO1
    EXPECT_EQ(SectionAssemblyTime::Get(db, 1, 1, 5000, 100), 0.0);
    EXPECT_EQ(SectionAssemblyTime::Get(db, 1, 7, 900, 700), 0.0);
}

TEST(StandardPanelCodes, ByProfileWidth)
{
    StandardPartRecord record;
    StandardPanelCodes::Fill(record, 50, 1);
    EXPECT_EQ(record.texts[1], "P150-2500");
    EXPECT_EQ(record.texts[3], "AC530-2500");
    EXPECT_EQ(record.texts[7], "DOOR150");
    EXPECT_EQ(record.numbers[0], 70.0);
    EXPECT_EQ(record.numbers[6], 50.0);
    EXPECT_EQ(record.numbers[8], 10.0);
    EXPECT_TRUE(record.texts[0].isEmpty());   // texts 1 and 5 are not the codes' own

    StandardPartRecord fromSerie;
    StandardPanelCodes::Fill(fromSerie, -1, 1);   // Serie 1: 40 mm profiles
    EXPECT_EQ(fromSerie.texts[5], "PANN40");
    EXPECT_EQ(fromSerie.numbers[9], 40.0);

    StandardPartRecord untouched;
    untouched.texts[1] = "kept";
    StandardPanelCodes::Fill(untouched, 60, 4);
    EXPECT_EQ(untouched.texts[1], "kept");
    EXPECT_EQ(untouched.numbers[0], 0.0);
}

TEST(AirFlowText, RoundedFlowOrNothing)
{
    double value = -1.0;
    int extra = -1;
    EXPECT_EQ(AirFlowText::Format(-1, -1, 4999.6, value, extra), QString::fromUtf8("m³/h"));
    EXPECT_EQ(value, 5000.0);
    EXPECT_EQ(extra, 0);
    EXPECT_TRUE(AirFlowText::Format(-1, -1, 0.0, value, extra).isEmpty());
    EXPECT_EQ(value, 0.0);
    EXPECT_TRUE(AirFlowText::Format(0, 3, 100.0, value, extra).isEmpty());
}

TEST(ExtraPriceText, ByIndex)
{
    COffer unit;
    przextra line;
    line.Descr = "Transport";
    unit.m_aExtraPrices.push_back(line);
    EXPECT_EQ(unit.GetExtraPriceText(0), "Transport");
    EXPECT_TRUE(unit.GetExtraPriceText(1).isEmpty());
}

} // namespace
