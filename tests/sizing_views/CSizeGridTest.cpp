// The size list's grid as a person uses it: it carries the grid base's font and find command,
// a double-click on a column's header sorts the sizes by it, and a click in the mark column of a
// sorted grid still chooses the size shown in that row; a flow no size carries is told in the
// grid with the largest size's velocity.
#include "data/CLanguage.h"
#include "sizing/CSizeList.h"
#include "sizing/views/CSizeGrid.h"
#include "platform/ScopedDefaultLocale.h"
#include "support/CatalogueArchive.h"
#include "support/GridFinding.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

MachineSizeRow Size(int key, const char* sigla, int h1, int b1)
{
    MachineSizeRow size;
    size.idMacchina = key;
    size.sigla = QString::fromLatin1(sigla);
    size.h1 = h1;
    size.b1 = b1;
    return size;
}

class CSizeGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // 10000 m³/h; hand calculation v = Q / (H1 · B1) / 3600: 3.47, 2.78, 2.22 and 1.74 m/s.
        m_list.Build({Size(11, "Demo A", 1000, 800), Size(12, "Demo B", 1000, 1000), Size(13, "Demo C", 1000, 1250),
                      Size(14, "Demo D", 1000, 1600)},
                     10000, 2.5);
        ASSERT_EQ(m_list.Entries().size(), 4u);
        m_grid.Show(m_list);
        m_grid.resize(500, 300);
        m_grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_grid));
    }

    QStringList Column(int column) const
    {
        QStringList texts;
        for (int r = 0; r < m_grid.RowCount(); ++r)
            texts << m_grid.Cell(r, column)->text();
        return texts;
    }

    CSizeList m_list;
    CLanguage m_texts;
    CSizeGrid m_grid{m_texts};
};

TEST_F(CSizeGridTest, HasTheGridsStandardFont)
{
    EXPECT_EQ(m_grid.font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(m_grid.font().pointSize(), 8);
}

TEST_F(CSizeGridTest, HeaderDoubleClickSortsAndTheMarkStillChoosesTheSizeShown)
{
    EXPECT_EQ(Column(CSizeGrid::kVelocity), (QStringList{"3.47", "2.78", "2.22", "1.74"}));
    GridFinding::DoubleClickHeader(m_grid, CSizeGrid::kVelocity);
    EXPECT_EQ(Column(CSizeGrid::kVelocity), (QStringList{"1.74", "2.22", "2.78", "3.47"}));
    EXPECT_EQ(Column(CSizeGrid::kSigla), (QStringList{"Demo D", "Demo C", "Demo B", "Demo A"}));

    QSignalSpy chosen(&m_grid, &CSizeGrid::sizeChosen);
    QTest::mouseClick(m_grid.viewport(), Qt::LeftButton, {}, m_grid.visualRect(m_grid.Cell(1, CSizeGrid::kMark)->index()).center());
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.front().front().toInt(), 13) << "Demo C, shown in the second row after the sort";
}

TEST_F(CSizeGridTest, CtrlFFindsASizeByName)
{
    ASSERT_TRUE(GridFinding::FindWithCtrlF(m_grid, QStringLiteral("demo c")));
    EXPECT_EQ(m_grid.currentIndex().row(), 2);
    EXPECT_EQ(m_grid.currentIndex().column(), static_cast<int>(CSizeGrid::kSigla));
}

} // namespace

// 9 999 999 m³/h: no size carries it below 3.70 m/s (the list's floor above the 2.5 m/s asked);
// the largest, Demo D, would run at 9 999 999 / (1.0 m x 1.6 m) / 3600 = 1736.11 m/s.
TEST(CSizeGridEmptyTest, AFlowNoSizeCarriesIsToldWithTheLargestSizesVelocity)
{
    CatalogueArchive archive;
    ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
    ASSERT_TRUE(g_Language.Open(QStringLiteral("English"), archive.Databases().m_dbLanguage));
    const ScopedDefaultLocale c(QLocale::c());
    CSizeList list;
    list.Build({Size(13, "Demo C", 1000, 1250), Size(14, "Demo D", 1000, 1600)}, 9999999, 2.5);
    EXPECT_TRUE(list.Entries().empty());
    CSizeGrid grid{g_Language};
    grid.Show(list);
    ASSERT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.Cell(0, 0)->text(), QStringLiteral("No size of the catalogue carries 9999999 m\u00B3/h below 3.70 m/s: "
                                                      "the largest, Demo D, would run at 1736.11 m/s."));
}
