// The in-memory recordset: first-of-key seeks without regard to case, cursor moves, finds and
// a saved position put back after a nested use.
#include "data/LookupRecordset.h"

#include <gtest/gtest.h>

namespace {

struct Item
{
    QString code;
    int group = 0;
};

class LookupRecordsetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_set.Assign({{"A1", 1}, {"b2", 1}, {"B2", 2}, {"C3", 2}, {"D4", 3}});
        m_set.SetKey([](const Item& i) { return i.code; });
    }
    LookupRecordset<Item> m_set;
};

} // namespace

TEST_F(LookupRecordsetTest, SeekFindsTheFirstRowOfAKeyWithoutRegardToCase)
{
    ASSERT_NE(m_set.Seek("B2"), nullptr);
    EXPECT_EQ(m_set.Seek("B2")->group, 1);
    EXPECT_EQ(m_set.Seek("c3")->group, 2);
    EXPECT_EQ(m_set.Seek("E5"), nullptr);
}

TEST_F(LookupRecordsetTest, FilterFindAndEndOfRows)
{
    LookupCursor<Item>& c = m_set.Cursor();
    c.SetFilter([](const Item& i) { return i.group == 2; });
    ASSERT_FALSE(c.IsEOF());
    EXPECT_EQ(c.Current()->code, "B2");
    EXPECT_TRUE(c.MoveNext());
    EXPECT_EQ(c.Current()->code, "C3");
    EXPECT_FALSE(c.MoveNext());
    EXPECT_EQ(c.Current(), nullptr);
    EXPECT_FALSE(c.MoveNext());   // staying at the end
    c.ClearFilter();
    EXPECT_TRUE(c.Find([](const Item& i) { return i.group == 3; }));
    EXPECT_EQ(c.Current()->code, "D4");
    EXPECT_FALSE(c.Find([](const Item& i) { return i.group == 1; }));   // searches forward only
}

TEST_F(LookupRecordsetTest, SavedStateIsPutBackAfterANestedFilter)
{
    LookupCursor<Item>& c = m_set.Cursor();
    c.SetFilter([](const Item& i) { return i.group == 1; });
    c.MoveNext();
    const LookupCursor<Item>::State saved = c.Save();
    c.SetFilter([](const Item& i) { return i.group == 3; });
    EXPECT_EQ(c.Current()->code, "D4");
    c.Restore(saved);
    EXPECT_EQ(c.Current()->code, "b2");
    EXPECT_FALSE(c.MoveNext());   // the restored filter still applies
}
