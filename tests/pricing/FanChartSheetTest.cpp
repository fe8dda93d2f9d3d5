// The fan data sheet of the fan chart dialog: codes below 1000 are the unit's report values,
// codes of 1000 and more the fan section's data-sheet values (1005 is the fan's value 5); the
// page holds the offer header, the fan's rows, the chart of its curves and its outlet spectrum;
// the progress of the print names the page and steps once it is made.
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include "data/CLanguage.h"
#include "makers/CMakerEngines.h"
#include "offer/COffer.h"
#include "platform/WorkFeedback.h"
#include "platform/report/ReportDocument.h"
#include "pricing/FanChartSheet.h"
#include "pricing/FanSheetValues.h"
#include "pricing/OfferReportValues.h"
#include "sections/fans/CVentMandata.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class FanChartSheetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
        const QString share = QStringLiteral(OVU_SOURCE_DIR "/share/");
        ASSERT_TRUE(CMakerEngines::App().Load(share, share + QStringLiteral("fans"), m_charts.path()).isEmpty());
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 12, 8000));
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Riferimento = QStringLiteral("AHU-7 demo"); });
        m_fan = static_cast<CVentMandata*>(m_unit.AddSection(21, -1));
        ASSERT_NE(m_fan, nullptr);
        QString message;
        const auto rows = m_fan->SelectFans(CMakerEngines::App(), message);
        ASSERT_FALSE(rows.empty()) << message.toStdString();
        QStringList messages;
        ASSERT_TRUE(m_fan->ChooseFan(rows.front().fan, messages)) << messages.join("; ").toStdString();
    }

    // Every text of the built page, one cell after the other.
    static QStringList Texts(const ReportDocument& doc)
    {
        QStringList texts;
        for (int r = 0; r < doc.grid.RowCount(); ++r)
            for (int c = 0; c < doc.grid.ColumnCount(); ++c)
                if (!doc.grid.Text(r, c).isEmpty())
                    texts << doc.grid.Text(r, c);
        return texts;
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    QTemporaryDir m_charts;
    COffer m_unit;
    CVentMandata* m_fan = nullptr;
};

} // namespace

TEST_F(FanChartSheetTest, CodesFromAThousandAreTheFansOwnAndLowerOnesTheUnits)
{
    const FanChartSheet sheet(m_unit, *m_fan);
    const FanSheetValues fan(*m_fan);
    const OfferReportValues unit(m_unit, OfferReportValues::Options{});
    EXPECT_EQ(sheet.Value(1005, QString()), fan.Value(5, QString()));
    EXPECT_FALSE(sheet.Value(1005, QString()).isEmpty());
    EXPECT_EQ(sheet.Value(1009, QString()), fan.Value(9, QString()));
    EXPECT_TRUE(sheet.Value(1009, QString()).contains(m_fan->GetChosenFan()->designation.trimmed()));
    EXPECT_EQ(sheet.Value(OfferReportValues::kValueUnitReference, QString()), QStringLiteral("AHU-7 demo"));
    EXPECT_EQ(sheet.Value(999, QString()), unit.Value(999, QString()));
}

TEST_F(FanChartSheetTest, ThePageHoldsTheOfferTheFanItsCurvesAndItsSpectrum)
{
    ReportDocument doc;
    QString error;
    WorkFeedback progress;
    progress.SetStepCount(1);
    ASSERT_TRUE(FanChartSheet(m_unit, *m_fan).Build(QStringLiteral(OVU_SOURCE_DIR "/share/rpt/"), doc, error, &progress))
        << error.toStdString();
    EXPECT_EQ(progress.SecondLine(), QStringLiteral("Pag. 1")) << "the progress names the page";
    EXPECT_EQ(progress.LowerPercent(), 100) << "and is stepped once the page is made";
    const QStringList texts = Texts(doc);
    EXPECT_TRUE(texts.contains(g_PrintLanguage.GetText(13250))) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("AHU-7 demo")));
    EXPECT_TRUE(texts.contains(m_fan->GetChosenFan()->Title()));
    EXPECT_TRUE(texts.contains(FanSheetValues(*m_fan).Value(2, QString()))) << "the fan's air flow";
    int charts = 0;
    for (int r = 0; r < doc.grid.RowCount(); ++r)
        for (int c = 0; c < doc.grid.ColumnCount(); ++c)
            if (const ReportCell* cell = doc.grid.CellAt(r, c); cell->kind == ReportCell::Kind::Chart) {
                EXPECT_NE(cell->chart, nullptr);
                EXPECT_FALSE(cell->text.isEmpty()) << "row " << r << ": a chart with its data";
                ++charts;
            }
    EXPECT_EQ(charts, 2);   // the curves and the outlet spectrum
}

TEST_F(FanChartSheetTest, AMissingTemplateIsNamed)
{
    QTemporaryDir empty;
    ReportDocument doc;
    QString error;
    WorkFeedback progress;
    progress.SetStepCount(1);
    EXPECT_FALSE(FanChartSheet(m_unit, *m_fan).Build(empty.path() + QLatin1Char('/'), doc, error, &progress));
    EXPECT_TRUE(error.contains(FanChartSheet::TemplateName())) << error.toStdString();
    EXPECT_EQ(progress.StepsDone(), 0) << "no page made, no step taken";
}
