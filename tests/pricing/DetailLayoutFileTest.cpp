// The cost detail's layout file: the detail grid written on the template "emptydmp.json" and
// read back as the print's page with the template's column widths, a caption row in bold and
// the texts as they stand (no marker expanded); the file is gone after the page is built; a
// missing template or layout file is reported.
#include "pricing/DetailLayoutFile.h"

#include "platform/report/ReportDocument.h"
#include "sections/core/SheetGrid.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kTemplate = QStringLiteral(OVU_SOURCE_DIR "/share/rpt/emptydmp.json");

class DetailLayoutFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_grid.InsertRows(0, 2);
        m_grid.SetText(0, 1, QStringLiteral("Sections"));
        m_grid.SetText(1, 1, QStringLiteral("Filter /v1 G4"));
        m_grid.SetText(1, 2, QStringLiteral("123.45"));
    }
    QString Path() const { return QDir(m_folder.path()).filePath(QStringLiteral("dmp/1234.json")); }

    QTemporaryDir m_folder;
    SheetGrid m_grid{3};
};

TEST_F(DetailLayoutFileTest, PageHoldsTheGridOnTheTemplatesColumns)
{
    ReportDocument doc;
    QString error;
    ASSERT_TRUE(DetailLayoutFile::BuildPage(m_grid, kTemplate, Path(), doc, error)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(Path()));
    ASSERT_EQ(doc.grid.RowCount(), 2);
    ASSERT_EQ(doc.grid.ColumnCount(), 6);
    EXPECT_DOUBLE_EQ(doc.grid.ColumnWidth(1), 88.0);   // emptydmp.json: 8, 88, 76, 66, 28, 18 mm
    EXPECT_EQ(doc.grid.Text(0, 1), QStringLiteral("Sections"));
    EXPECT_EQ(doc.grid.Text(1, 1), QStringLiteral("Filter /v1 G4"));
    EXPECT_EQ(doc.grid.Text(1, 2), QStringLiteral("123.45"));
    EXPECT_TRUE(doc.grid.Style(doc.grid.CellAt(0, 1)->style).bold);
    EXPECT_FALSE(doc.grid.Style(doc.grid.CellAt(1, 1)->style).bold);
}

TEST_F(DetailLayoutFileTest, MissingTemplateIsReported)
{
    ReportDocument doc;
    QString error;
    EXPECT_FALSE(DetailLayoutFile::BuildPage(m_grid, QDir(m_folder.path()).filePath(QStringLiteral("none.json")), Path(),
                                             doc, error));
    EXPECT_TRUE(error.contains(QStringLiteral("none.json"))) << error.toStdString();
}

TEST_F(DetailLayoutFileTest, MissingLayoutFileIsNotCreated)
{
    ReportDocument doc;
    QString error;
    EXPECT_FALSE(DetailLayoutFile::Load(Path(), doc, error));
    EXPECT_EQ(error, QStringLiteral("Dettaglio non creato. Operazione annullata"));
}

} // namespace
