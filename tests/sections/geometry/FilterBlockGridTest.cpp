// The filter block test on a catalogue of our own: 30 active cells with block names, one inactive
// cell and one active cell without a block, two of them with price codes the price list lacks.
// Each named cell gives its side and its plan block at one point of the grid: 29 points fit in a
// row (0 to 19600 mm, the 30th step would pass 20000), the 30th cell starts the next row 650 mm up.
#include "sections/geometry/PanelModuleFake.h"
#include "support/CatalogueArchive.h"

#include "data/CCatalogue.h"
#include "data/CDatabases.h"
#include "platform/DiagLog.h"
#include "sections/core/CadEntityWriter.h"
#include "sections/misc/FilterBlockTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class FilterBlockGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        CDatabases& db = m_archive.Databases();
        QStringList problems;
        ASSERT_TRUE(CCatalogue::Instance().Load(db.m_dbMacchine, db.m_dbPrezzi, [](int) { return QString(); }, problems))
            << problems.join("; ").toStdString();
        ASSERT_TRUE(db.m_dbMacchine.ExecuteSQL(QStringLiteral("DELETE FROM INFOFILTRI")));
        for (int id = 1; id <= 30; ++id)
            Cell(id, 1, QStringLiteral("CELL%1").arg(id), id == 7 ? QStringLiteral("NO-SUCH-CODE") : QStringLiteral("G4P48592X592"));
        Cell(31, 0, QStringLiteral("RETIRED"), QStringLiteral("RETIRED-CODE"));
        Cell(32, 1, QStringLiteral(""), QStringLiteral("UNDRAWN-CODE"));
    }

    void Cell(int id, int active, const QString& block, const QString& code)
    {
        ASSERT_TRUE(m_archive.Databases().m_dbMacchine.ExecuteSQL(
            QStringLiteral("INSERT INTO INFOFILTRI (IDFILTRO, TIPO, EFFICIENZA, DIMB, DIMA, DIMC, IDDIMTELAIO, PORTATA, PESO, "
                           "CODICEPREZZO, ATTIVO, NOMEBLOCCO) VALUES (?, 1, 7, 592, 592, 48, 1, 3400, 1.2, ?, ?, ?)"),
            {id, code, active, block}));
    }

    CatalogueArchive m_archive;
};

TEST_F(FilterBlockGridTest, DrawsEveryActiveCellBlockInRowsAndListsTheMissingPriceCodes)
{
    QTemporaryDir logs;
    SetDiagLogFolder(logs.path());
    QFile log(QDir(logs.path()).filePath(FilterBlockTest::kLogName));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.close();

    PanelModuleFake module;
    CadEntityWriter out(module, 4);
    QString error;
    ASSERT_TRUE(FilterBlockTest::Run(out, m_archive.Databases().m_dbMacchine, error)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(log.fileName())) << "the test's log starts afresh";

    ASSERT_EQ(module.m_blocks.size(), 60u);
    const auto at = [&](size_t i) { return module.m_blocks[i]; };
    EXPECT_EQ(at(0).name, QStringLiteral("CELL1_L"));
    EXPECT_EQ(at(0).wall, 1);
    EXPECT_EQ(at(1).name, QStringLiteral("CELL1_P"));
    EXPECT_EQ(at(1).wall, 4);
    EXPECT_EQ(at(1).x, 0.0);
    EXPECT_EQ(at(3).x, 700.0);
    EXPECT_EQ(at(2 * 28).name, QStringLiteral("CELL29_L"));
    EXPECT_EQ(at(2 * 28).x, 19600.0);
    EXPECT_EQ(at(2 * 28).y, 0.0);
    EXPECT_EQ(at(2 * 29).name, QStringLiteral("CELL30_L"));
    EXPECT_EQ(at(2 * 29).x, 0.0);
    EXPECT_EQ(at(2 * 29 + 1).y, 650.0);
    for (const SectionBlockRecord& b : module.m_blocks)
        EXPECT_EQ(b.sectionNo, 4);
    EXPECT_EQ(module.m_missingPriceCodes, (QStringList{QStringLiteral("NO-SUCH-CODE"), QStringLiteral("UNDRAWN-CODE")}));
    SetDiagLogFolder(QString());
}

TEST_F(FilterBlockGridTest, ACatalogueWithoutTheCellsTableDrawsNothing)
{
    ASSERT_TRUE(m_archive.Databases().m_dbMacchine.ExecuteSQL(QStringLiteral("DROP TABLE INFOFILTRI")));
    PanelModuleFake module;
    CadEntityWriter out(module, 4);
    QString error;
    EXPECT_FALSE(FilterBlockTest::Run(out, m_archive.Databases().m_dbMacchine, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(module.m_blocks.empty());
}

} // namespace
