// The cost breakdown of a priced unit: the summary by cost item (internal and external by the
// demo archive's riepilogoeco rows, items it does not list external, the panels' structure
// entry never counted), the detail grouped by origin with the section groups numbered from 02,
// and the printed breakdown read back from its PDF.
#include "data/CLanguage.h"
#include "platform/NumberUtil.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportPdfWriter.h"
#include "pricing/CostBreakdown.h"
#include "pricing/CostBreakdownReport.h"
#include "support/ExternalReader.h"
#include "support/TestArchive.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Item ids the breakdown assigns by itself as well: the tests set no item on a structure entry,
// yet expect profiles and gaskets back under these ids. The split into internal and external is
// read from the archive, so a change to its rows can move an id to the other column.
constexpr int kLabour = 155327;       // internal in the demo archive
constexpr int kGaskets = 155321;      // external in the demo archive
constexpr int kProfiles = 155317;     // internal
constexpr int kUnlisted = 424242;     // not in riepilogoeco
constexpr int kTextDemoDocument = 169351;   // the demo templates' note: catalogue and prices are demo data

// A parts-list row whose price is per piece, so the breakdown has to multiply it by the quantity:
// 2 at 100 count as 200. The units are whole currency units, the second argument of Currency being
// the fraction.
elemdistbase BomRow(const QString& section, const QString& descr, double quantity, qint64 units, int item)
{
    elemdistbase row;
    row.NomeSezione = section;
    row.Descr = descr;
    row.Qta = quantity;
    row.Prezzo = Currency(units, 0);
    row.IDSubGruppoN = item;
    row.UM = QStringLiteral("N.");
    return row;
}

// An amount already complete: unlike a parts-list row it has no quantity, and rows of the same id
// are simply added up.
riepilogo CostRow(int id, qint64 units)
{
    riepilogo row;
    row.IDDescr = id;
    row.Importo = Currency(units, 0);
    return row;
}

class CostBreakdownTest : public ::testing::Test
{
protected:
    // The asserts end the set-up at the first failure, and the test body is then skipped. Both
    // language objects are opened because the printed report takes its texts from g_PrintLanguage,
    // which is separate from the interface's g_Language.
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(g_Language.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
        ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
        QString error;
        ASSERT_TRUE(CostBreakdown::ReadInternalItems(m_archive.Databases().m_dbMacchineReadOnly, m_internal, error))
            << error.toStdString();
    }

    // Passes the four members in the field order of Inputs. Call it after filling the members,
    // because the breakdown is built from what they hold at that moment.
    CostBreakdown::Inputs In() const { return {m_bom, m_structure, m_panels, m_costRows}; }

    TestArchive m_archive;
    // The ids whose cost goes into the internal column. An id that is not in the set goes into the
    // external one, so an empty set would make every item external.
    std::set<int> m_internal;
    std::vector<elemdistbase> m_bom;
    // Value-initialised, so that entries a test leaves alone have no quantity and give no row. The
    // index matters: each position stands for a fixed kind of structure component.
    std::array<infoCompStrut, CostBreakdown::kStructureRows> m_structure{};
    std::vector<CostBreakdown::PanelItem> m_panels;
    std::vector<riepilogo> m_costRows;
};

// With no rows both totals must still be a valid zero, and the caption prints it with its currency
// sign and two decimals instead of leaving the amount out.
TEST_F(CostBreakdownTest, EmptyUnitHasNoSummaryRowsAndZeroTotals)
{
    const auto rows = CostBreakdown::BuildCostSummary(In(), m_internal);
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(CostBreakdownReport::SummaryCaption(0, CostBreakdown::InternalTotal(rows), CostBreakdown::ExternalTotal(rows)),
              QStringLiteral("Voce di costo, TOTALE COSTI: € 0.00"));
}

// Rows come out in the order parts list, structure, cost rows, one for each item. Unlisted: 2 x
// 100 + 1 x 50 = 250, with the spare of quantity 0 adding nothing despite its price of 999.
// Profiles: 3 x 10 = 30. Gaskets: 4 x 2 = 8. Labour: 320 + 30 = 350. Internal is then 30 + 350 =
// 380 and external 250 + 8 = 258.
TEST_F(CostBreakdownTest, SameItemOfTwoSectionsIsOneRowAndUnlistedItemsAreExternal)
{
    m_bom = {BomRow("A", "Motor", 2, 100, kUnlisted), BomRow("B", "Motor", 1, 50, kUnlisted),
             BomRow("B", "Spare", 0, 999, kUnlisted)};
    m_structure[0].Qta = 3.0;   // kg of frame profiles at 10.00: cost item 155317
    m_structure[0].Prezzo = Currency(10, 0);
    // Counted by mistake, this entry would add 5 x 1000 = 5000, far too much to go unnoticed in
    // the totals or the row count.
    m_structure[4].Qta = 5.0;   // the panels' entry is priced by the panel list, never here
    m_structure[4].Prezzo = Currency(1000, 0);
    m_structure[8].Qta = 4.0;   // gasket m at 2.00: cost item 155321
    m_structure[8].Prezzo = Currency(2, 0);
    m_costRows = {CostRow(kLabour, 320), CostRow(kLabour, 30)};
    const auto rows = CostBreakdown::BuildCostSummary(In(), m_internal);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].costItemId, kUnlisted);
    EXPECT_EQ(rows[0].externalCost, Currency(250, 0));
    // A row fills one of its two columns and leaves the other at zero, so the two totals can be
    // summed over all the rows without counting an item twice.
    EXPECT_EQ(rows[0].internalCost, Currency());
    EXPECT_EQ(rows[1].costItemId, kProfiles);
    EXPECT_EQ(rows[1].internalCost, Currency(30, 0));
    EXPECT_EQ(rows[2].costItemId, kGaskets);
    EXPECT_EQ(rows[2].externalCost, Currency(8, 0));
    EXPECT_EQ(rows[3].costItemId, kLabour);
    EXPECT_EQ(rows[3].internalCost, Currency(350, 0));
    EXPECT_EQ(CostBreakdown::InternalTotal(rows), Currency(380, 0));
    EXPECT_EQ(CostBreakdown::ExternalTotal(rows), Currency(258, 0));
}

// Six rows are expected: one casing row (8 x 6 = 48), one panel row (2 x 40 = 80) and four section
// rows. The panels' structure entry has a quantity but must give no row, since the panels are
// listed from m_panels.
TEST_F(CostBreakdownTest, DetailGroupsCasingPanelsAndSectionsInOrder)
{
    m_structure[4].Qta = 5.0;
    m_structure[2].Qta = 8.0;
    m_structure[2].Prezzo = Currency(6, 0);
    m_structure[2].Codice = QStringLiteral("A-50");
    m_panels = {{QStringLiteral("Panel 1000 x 600"), 2, Currency(40, 0), QStringLiteral("door")}};
    // A new group starts whenever the section name differs from the row before, not once per name:
    // A, A, B, A gives 02, 02, 03, 04, so two sections of the same name stay apart. C has only a
    // row of quantity 0 and so takes neither a row nor a number.
    m_bom = {BomRow("A", "a1", 1, 1, 0), BomRow("A", "a2", 1, 1, 0), BomRow("B", "b1", 1, 1, 0),
             BomRow("A", "a3", 1, 1, 0), BomRow("C", "none", 0, 1, 0)};
    const auto rows = CostBreakdown::BuildDetail(In());
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].group, QStringLiteral("01 COMPONENTI STRUTTURA"));
    EXPECT_EQ(rows[0].description, QStringLiteral("Corner pieces"));
    EXPECT_EQ(rows[0].unit, QStringLiteral("N."));
    EXPECT_EQ(rows[0].amount, Currency(48, 0));
    EXPECT_EQ(rows[0].code, QStringLiteral("A-50"));
    EXPECT_EQ(rows[1].group, QStringLiteral("01-A PANNELLI"));
    EXPECT_EQ(rows[1].amount, Currency(80, 0));
    EXPECT_EQ(rows[2].group, QStringLiteral("02 A"));
    EXPECT_EQ(rows[3].group, QStringLiteral("02 A"));
    EXPECT_EQ(rows[4].group, QStringLiteral("03 B"));
    EXPECT_EQ(rows[5].group, QStringLiteral("04 A"));
}

// The whole path from inputs to paper: rows, template, document, PDF and the text read back from
// it. The total to find is 420 external + 350 internal = 770. Both reports share one class and
// differ only in the rows they were built from, so one loop checks what they have in common.
TEST_F(CostBreakdownTest, PrintedSummaryAndDetailReadBackFromThePdf)
{
    QTemporaryDir out;
    m_bom = {BomRow("Supply fan", "Motor 4 kW", 1, 420, kUnlisted)};
    m_costRows = {CostRow(kLabour, 350)};
    const CostBreakdownReport::Offer offer{QStringLiteral("2026/17"), QStringLiteral("Acme"), QStringLiteral("AHU roof")};
    const QString templates = QStringLiteral(OVU_SOURCE_DIR "/share/rpt/");
    CostBreakdownReport summary(CostBreakdown::BuildCostSummary(In(), m_internal), offer, templates);
    CostBreakdownReport detail(CostBreakdown::BuildDetail(In()), offer, templates);
    for (CostBreakdownReport* report : {&summary, &detail}) {
        ReportDocument doc;
        QString error;
        ASSERT_TRUE(report->Build(doc, error)) << error.toStdString();
        // The landscape setting is kept by grid row, and an entry for row 0 makes the print
        // landscape from its first row.
        EXPECT_EQ(doc.landscapeRows.count(0), 1u);
        const QString path = report->OutputPath(out.path());
        ASSERT_TRUE(ReportPdfWriter::Write(doc, path, error)) << error.toStdString();
        // With -layout the tool keeps texts of one printed line together, which the multi-part
        // texts below rely on; the final "-" sends the result to standard output.
        const QString text = ReaderOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        EXPECT_TRUE(text.contains(QStringLiteral("Riferimento Offerta : N° 2026/17 - Acme - AHU roof"))) << text.toStdString();
        EXPECT_TRUE(text.contains(g_PrintLanguage.GetText(kTextDemoDocument))) << "the demo archive's costs say so";
        if (report == &summary) {
            for (const QString& part : {QStringLiteral("TOTALE COSTI: € 770.00"), QStringLiteral("Costi interni, Totale: € 350.00"),
                                        QStringLiteral("Labour"), FormatCurrency(Currency(420, 0))})
                EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\n" << text.toStdString();
        } else {
            for (const QString& part : {QStringLiteral("02 Supply fan"), QStringLiteral("Motor 4 kW"), QStringLiteral("Article code")})
                EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\n" << text.toStdString();
        }
    }
}

// Even with no rows to print the head template is needed, so the failure comes from the folder
// alone. The error has to name the file for the user to know what to restore.
TEST_F(CostBreakdownTest, AMissingTemplateIsNamedAndBuildsNothing)
{
    CostBreakdownReport report(CostBreakdown::BuildDetail(In()), {}, QStringLiteral("/nonexistent/"));
    ReportDocument doc;
    QString error;
    EXPECT_FALSE(report.Build(doc, error));
    EXPECT_TRUE(error.contains(QStringLiteral("DistintaBaseHead.json"))) << error.toStdString();
}

// Needs neither archive nor language, hence no fixture. The row type is written out because the
// report can be built from summary rows as well as detail rows. An empty path counts as a refusal
// and passes too.
TEST(CostBreakdownFile, OfferNumberCannotLeadOutOfTheFolder)
{
    CostBreakdownReport report(std::vector<CostBreakdown::DetailRow>{}, {QStringLiteral("../../x"), {}, {}}, QString());
    const QString path = report.OutputPath(QStringLiteral("/tmp/pdf"));
    EXPECT_TRUE(path.isEmpty() || path.startsWith(QStringLiteral("/tmp/pdf/"))) << path.toStdString();
}

} // namespace
