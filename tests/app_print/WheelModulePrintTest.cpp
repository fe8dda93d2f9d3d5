// A rotary wheel on DEMO 10 stands in two modules, stacked or in line: in its part's module and
// in the casing piece on the other line. The printed offer (read back from the PDF) shows it in
// both: where the module prints its whole sheet (the lower line) with its description and its
// price, on the upper line its reduced sheet with a note naming the module of the whole sheet
// and no price, so that the wheel is priced once.
#include "sections/geometry/DemoTenRecoveryUnit.h"
#include "support/ExternalReader.h"
#include "support/RecoveryModulePages.h"

#include "app/OfferPrintJob.h"
#include "app/PrintedModules.h"
#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "platform/report/ReportDocument.h"
#include "pricing/UnitCosting.h"
#include "sections/core/SectionKind.h"
#include "sections/recovery/CRecupRotativoSect.h"

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

struct LineCase
{
    const char* name;
    bool stacked;
    bool reducedFirst;   // the module on the upper line comes first in the unit's modules
};

class WheelModulePrintTest : public ::testing::TestWithParam<LineCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_unit.Size(GetParam().stacked)) << m_unit.sessions.Error().toStdString();
        ASSERT_TRUE(g_Language.Open(QStringLiteral("English"), m_unit.archive.Databases().m_dbLanguage));
        ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English"), m_unit.archive.Databases().m_dbLanguage));
        for (int kind : {kCellFilter, kInspection, kRotaryRecovery, kInspection, kCellFilter}) {
            CBaseSect* section = m_unit.unit.AddSection(kind, -1);
            ASSERT_NE(section, nullptr) << kind;
            if (kind == kRotaryRecovery)
                m_wheel = dynamic_cast<CRecupRotativoSect*>(section);
        }
        ASSERT_NE(m_wheel, nullptr);
        ASSERT_TRUE(m_unit.ChooseRecoveries());
        ASSERT_TRUE(UnitCosting::PriceUnit(m_unit.unit));
    }

    // The offer of the one unit as the print command writes it, with or without prices: its text.
    QString PrintedText(bool prices = true)
    {
        PrintChoices choices;
        choices.prices = prices;
        choices.language = QStringLiteral("English");
        choices.exportPdf = true;
        PriceDetailReport::Folders folders{QStringLiteral(OVU_SOURCE_DIR "/share/rpt/"), m_out.filePath(QStringLiteral("PDF/")),
                                           m_out.filePath(QStringLiteral("RTF/")), m_out.filePath(QStringLiteral("EXPORT/"))};
        QDir().mkpath(folders.pdf);
        OfferPrintJob job(folders, QStringLiteral(OVU_SOURCE_DIR "/share/pictures/"), 60);
        ReportDocument doc;
        QString error;
        if (!job.Build({&m_unit.unit}, choices, doc, error)) {
            ADD_FAILURE() << error.toStdString();
            return QString();
        }
        const QString path = m_out.filePath(QStringLiteral("PDF/wheel.pdf"));
        EXPECT_TRUE(OfferPrintJob::Write(doc, choices, path, error)) << error.toStdString();
        return ReaderOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    }

    DemoTenRecoveryUnit m_unit;
    CRecupRotativoSect* m_wheel = nullptr;
    QTemporaryDir m_out;
};

} // namespace

TEST_P(WheelModulePrintTest, TheWheelPrintsInBothOfItsModulesAndIsPricedOnce)
{
    std::vector<PrintedModule> holding;
    for (const PrintedModule& module : PrintedModules::Of(m_unit.unit))
        if (std::count(module.sections.begin(), module.sections.end(), m_wheel->GetPosition()) > 0)
            holding.push_back(module);
    ASSERT_EQ(holding.size(), 2u);
    const PrintedModule& upper = GetParam().reducedFirst ? holding[0] : holding[1];
    const PrintedModule& lower = GetParam().reducedFirst ? holding[1] : holding[0];
    EXPECT_TRUE(upper.upperLine);
    EXPECT_FALSE(lower.upperLine);

    const QString text = PrintedText();
    ASSERT_FALSE(text.isEmpty());
    const RecoveryModulePages pages = RecoveryModulePages::In(text, *m_wheel, lower.number);
    EXPECT_EQ(pages.titles, 2);
    EXPECT_EQ(pages.pricedTitles, 1);
    EXPECT_EQ(pages.wholeSheets, 1);
    EXPECT_EQ(pages.reducedSheets, 1);
    EXPECT_EQ(pages.notes, 1);
    // The reduced sheet comes in the upper module's place: before the whole one when that
    // module comes first.
    const qsizetype reduced = text.indexOf(g_PrintLanguage.GetText(213002));
    const qsizetype whole = text.indexOf(g_PrintLanguage.GetText(169862));
    EXPECT_EQ(reduced < whole, GetParam().reducedFirst);
}

// Printed without prices, the note of the further module sends the reader to the description alone.
TEST_P(WheelModulePrintTest, WithoutPricesTheNoteNamesTheDescriptionAlone)
{
    int home = 0;
    for (const PrintedModule& module : PrintedModules::Of(m_unit.unit))
        if (!module.upperLine && std::count(module.sections.begin(), module.sections.end(), m_wheel->GetPosition()) > 0)
            home = module.number;
    ASSERT_GT(home, 0);
    const QString text = PrintedText(false);
    ASSERT_FALSE(text.isEmpty());
    const RecoveryModulePages pages = RecoveryModulePages::In(text, *m_wheel, home);
    EXPECT_EQ(pages.titles, 2);
    EXPECT_EQ(pages.pricedTitles, 0);
    EXPECT_EQ(pages.notes, 0);
    EXPECT_EQ(text.count(g_PrintLanguage.GetText(213001).arg(home)), 1);
}

INSTANTIATE_TEST_SUITE_P(Lines, WheelModulePrintTest,
                         ::testing::Values(LineCase{"Stacked", true, true}, LineCase{"InLine", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });
