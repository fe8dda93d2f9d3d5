// The outdoor design climate table of the demo catalogue, as the sizing wizard reads it.
#include "sizing/ClimateTable.h"
#include "support/TestArchive.h"

#include <gtest/gtest.h>

namespace {

// Walks the climate lookup the way a caller chains it: Places gives keyed place names, EntriesOf
// takes a name and gives keyed entries, and Row takes an entry's key and gives its design values.
// Every test gets its own archive and table, so nothing carries over between tests. All three
// calls report through the one error string, which starts empty.
class ClimateTableTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString(); }

    TestArchive archive;
    // Must stay declared after archive: members are initialised in declaration order, and this one
    // is built from the archive's database.
    ClimateTable table{archive.Databases().m_dbMacchine};
    QString error;
};

TEST_F(ClimateTableTest, PlacesAreSortedAndKeyedByTheirFirstRow)
{
    std::vector<ClimateTable::Item> places;
    ASSERT_TRUE(table.Places(places, error)) << error.toStdString();
    ASSERT_GE(places.size(), 2u);
    // Strictly less, ignoring case, so the check also rejects two neighbours that differ only in
    // case, not just a wrong order.
    for (size_t i = 1; i < places.size(); ++i)
        EXPECT_LT(places[i - 1].second.compare(places[i].second, Qt::CaseInsensitive), 0);
    const auto italy = std::find_if(places.begin(), places.end(),
                                    [](const ClimateTable::Item& p) { return p.second == QStringLiteral("ITALY"); });
    ASSERT_NE(italy, places.end());
    EXPECT_EQ(italy->first, 831);   // the place a new unit starts on
}

TEST_F(ClimateTableTest, TheDefaultEntryBelongsToTheDefaultPlace)
{
    std::vector<ClimateTable::Item> entries;
    ASSERT_TRUE(table.EntriesOf(QStringLiteral("ITALY"), entries, error)) << error.toStdString();
    // Key 880 is looked up twice, in the place's list and as a single row, to show that the text
    // of a list entry is the row's country and not its place.
    const auto milano = std::find_if(entries.begin(), entries.end(),
                                     [](const ClimateTable::Item& e) { return e.first == 880; });
    ASSERT_NE(milano, entries.end());
    const auto row = table.Row(880, error);
    ASSERT_TRUE(row.has_value()) << error.toStdString();
    EXPECT_EQ(row->place, QStringLiteral("ITALY"));
    EXPECT_EQ(row->country, milano->second);
    EXPECT_DOUBLE_EQ(row->tDryS, 33.0);
    EXPECT_DOUBLE_EQ(row->tWeS, 23.2);
    EXPECT_DOUBLE_EQ(row->tDwpS, 22.5);
    EXPECT_DOUBLE_EQ(row->tDryW, -4.6);
    EXPECT_DOUBLE_EQ(row->altitude, 107.0);
}

TEST_F(ClimateTableTest, EveryRowHasAPlausibleDesignClimate)
{
    std::vector<ClimateTable::Item> places;
    ASSERT_TRUE(table.Places(places, error));
    for (const auto& place : places) {
        std::vector<ClimateTable::Item> entries;
        ASSERT_TRUE(table.EntriesOf(place.second, entries, error));
        for (const auto& entry : entries) {
            const auto row = table.Row(entry.first, error);
            ASSERT_TRUE(row.has_value());
            EXPECT_LE(row->tWeS, row->tDryS) << row->country.toStdString();
            EXPECT_LT(row->tDryW, row->tDryS) << row->country.toStdString();
        }
    }
}

TEST_F(ClimateTableTest, APlaceNameIsBoundNotSpliced)
{
    // Starts with a stale entry, so an empty result proves that EntriesOf replaces the list
    // instead of appending to it.
    std::vector<ClimateTable::Item> entries{{1, QStringLiteral("old")}};
    // Spliced into the SQL text, the quote would end the literal and the OR would match every row.
    // Bound, the whole string is one name that no place has, which is a success with no entries.
    ASSERT_TRUE(table.EntriesOf(QStringLiteral("ITALY' OR '1'='1"), entries, error)) << error.toStdString();
    EXPECT_TRUE(entries.empty());
    ASSERT_TRUE(table.EntriesOf(QStringLiteral("italy"), entries, error));
    EXPECT_FALSE(entries.empty());   // place names compare without regard to case
}

TEST_F(ClimateTableTest, AMissingRowIsNoError)
{
    // An empty result alone is ambiguous; the empty error string is what tells an absent key from
    // a failed read.
    EXPECT_FALSE(table.Row(-5, error).has_value());
    EXPECT_TRUE(error.isEmpty());
}

} // namespace
