// The fan section's view on the offscreen platform, driven as a person would: it is the view the
// frame's factory makes for a fan; the duty point shows the part's flow; the user types the useful
// static pressure, picks the maker, clicks Search, picks a row of the results grid and clicks
// Choose, and the section holds that fan with its chart drawn, which it writes as PDF. Written to
// OVU_SCREENSHOT_DIR as fan-selection.png when it is set.
#include "app/COvuDoc.h"
#include "app/views/SectionViewFactory.h"
#include "makers/CMakerEngines.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/views/CFanCurveChart.h"
#include "sections/fans/views/CFanSelectionPage.h"
#include "sections/fans/views/CVentilatoreView.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "support/RecordingSink.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CFanSelectionPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        const QString share = QStringLiteral(OVU_SOURCE_DIR "/share/");
        ASSERT_TRUE(CMakerEngines::App().Load(share, share + QStringLiteral("fans"), m_charts.path()).isEmpty());
        auto unit = std::make_unique<COffer>();
        ASSERT_TRUE(DemoUnitSize::Choose(*unit, m_archive.Databases().m_dbMacchine, 5, 3000));
        m_doc = std::make_unique<COvuDoc>(std::move(unit));
        m_fan = static_cast<CVentMandata*>(m_doc->GetOffer()->AddSection(21, -1));
        ASSERT_NE(m_fan, nullptr);
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    RecordingSink m_sink;
    QTemporaryDir m_charts;
    std::unique_ptr<COvuDoc> m_doc;
    CVentMandata* m_fan = nullptr;
};

} // namespace

TEST_F(CFanSelectionPageTest, TheFrameGivesAFanItsSelectionView)
{
    const SectionViewFactory::Made made = SectionViewFactory::Make(*m_doc, *m_fan);
    std::unique_ptr<QWidget> owner(made.widget);
    auto* view = qobject_cast<CVentilatoreView*>(made.widget);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->count(), 2);
    EXPECT_NE(view->Selection(), nullptr);
}

TEST_F(CFanSelectionPageTest, SearchPickAndChooseCopiesTheFanIntoTheSection)
{
    CFanSelectionPage page(m_doc.get(), *m_fan);
    page.resize(1100, 800);
    page.show();
    EXPECT_EQ(page.findChild<QLabel*>("flow")->text(), QStringLiteral("3000 m3/h"));

    auto* useful = page.findChild<QDoubleSpinBox*>("usefulStatic");
    useful->selectAll();
    QTest::keyClicks(useful, "400");
    QTest::keyClick(useful, Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(m_fan->GetSettings().usefulStatic, 400.0);
    auto* maker = page.findChild<QComboBox*>("maker");
    maker->setCurrentIndex(maker->findText(QStringLiteral("Ziehl-Abegg")));
    EXPECT_EQ(m_fan->GetSettings().maker, FanMaker::ZiehlAbegg);

    QTest::mouseClick(page.findChild<QPushButton*>("search"), Qt::LeftButton);
    auto* results = page.findChild<QTableWidget*>("results");
    ASSERT_GT(results->rowCount(), 1) << page.findChild<QLabel*>("status")->text().toStdString();
    EXPECT_FALSE(results->item(0, CFanSelectionPage::kPrice)->text().isEmpty());
    EXPECT_FALSE(m_fan->GetChosenFan().has_value());   // searching chooses nothing

    const QRect cell = results->visualItemRect(results->item(1, 0));
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseClick(page.findChild<QPushButton*>("choose"), Qt::LeftButton);
    ASSERT_TRUE(m_fan->GetChosenFan().has_value());
    EXPECT_EQ(m_fan->GetChosenFan()->Title(), page.Candidates()[1].fan.Title());
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_FALSE(page.ChartView()->Chart().curves.empty());

    // The chart as PDF, read back with an independent reader (pdftotext of poppler-utils).
    QTemporaryDir pdfFolder;
    const QString pdf = page.WriteChartPdf(pdfFolder.path() + QStringLiteral("/PDF/"));
    ASSERT_FALSE(pdf.isEmpty()) << m_sink.errors.join("; ").toStdString();
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(reader.waitForFinished(30000));
    const QString text = QString::fromUtf8(reader.readAllStandardOutput());
    EXPECT_TRUE(text.contains(m_fan->GetChosenFan()->Title())) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("P Stat. [Pa]"))) << text.toStdString();

    if (const QString folder = qEnvironmentVariable("OVU_SCREENSHOT_DIR"); !folder.isEmpty()) {
        EXPECT_TRUE(page.grab().save(QDir(folder).filePath(QStringLiteral("fan-selection.png"))));
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                                       QStringLiteral("-singlefile"), pdf,
                                                       QDir(folder).filePath(QStringLiteral("fan-chart-printed"))});
    }
}
