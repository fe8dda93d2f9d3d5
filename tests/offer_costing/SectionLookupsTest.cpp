// Assembly values by section size from the demo [DATISEZIONI] rows (db/demo/macchine/
// 25_datisezioni.sql), the air-flow text and the extra price texts.
#include "offer/AirFlowText.h"
#include "offer/COffer.h"
#include "pricing/SectionAssemblyTime.h"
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
