// The cost breakdown view as a user reaches it on a priced demo unit: shown by the pane, it lists
// the sections' bill of materials; its toolbar switches to the summary (kept in the unit, so a
// reset unit shows the detail again) and back, and writes the PDF of what it shows. The summary's
// total is the bill of materials plus the costing's labour and transport.
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "support/ExternalReader.h"
#include "support/ChosenFans.h"
#include "support/RatedCoils.h"
#include "support/RecordingSink.h"
#include "app/COvuDoc.h"
#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "platform/NumberUtil.h"
#include "pricing/UnitCosting.h"
#include "pricing/views/CReportDemoView.h"
#include "ui/OvuMessages.h"

#include <QAction>
#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const std::vector<int> kSectionKinds{10, 3, 21};

class CostBreakdownViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        ASSERT_TRUE(DemoUnitSize::Choose(Unit(), m_archive.Databases().m_dbMacchine, 5, 3000));
        ASSERT_TRUE(Unit().LoadStructurePrices());
        for (int kind : kSectionKinds)
            ASSERT_NE(Unit().AddSection(kind, -1), nullptr) << kind;
        RatedCoils::Adopt(Unit());
        ASSERT_TRUE(ChosenFans::Adopt(Unit()));   // the fans chosen as their views would choose them
        ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
        m_view = std::make_unique<CReportDemoView>([this] { return &Unit(); }, CDatabases::App().m_dbMacchineReadOnly,
                                                   CReportDemoView::Folders{QStringLiteral(OVU_SOURCE_DIR "/share/rpt/"),
                                                                            m_out.filePath(QStringLiteral("PDF"))},
                                                   [this] { ++m_orderTransfers; });
        m_view->OnPaneMessage(WM_OVU_VIEW_ACTIVATE, 0, 0);
    }

    COffer& Unit() { return *m_doc.GetOffer(); }
    QTableWidget& Table() { return *m_view->findChild<QTableWidget*>(QStringLiteral("costBreakdownTable")); }
    void Trigger(const char* action) { m_view->findChild<QAction*>(QLatin1String(action))->trigger(); }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    RecordingSink m_sink;
    COvuDoc m_doc;
    QTemporaryDir m_out;
    int m_orderTransfers = 0;
    std::unique_ptr<CReportDemoView> m_view;
};

TEST_F(CostBreakdownViewTest, DetailListsTheBillOfMaterialsWithItsSevenColumns)
{
    EXPECT_EQ(Table().columnCount(), 7);
    int bomRows = 0;
    for (const elemdistbase& row : Unit().GetBillOfMaterials())
        bomRows += row.Qta != 0.0 ? 1 : 0;
    ASSERT_GT(bomRows, 0);
    EXPECT_GE(Table().rowCount(), bomRows);
    EXPECT_TRUE(Table().item(Table().rowCount() - 1, 0)->text().startsWith(QStringLiteral("0")));
    // The casing rows and the priced panels of the panelisation come first.
    EXPECT_EQ(Table().item(0, 0)->text(), QStringLiteral("01 COMPONENTI STRUTTURA"));
    bool panels = false;
    for (int r = 0; r < Table().rowCount(); ++r)
        if (Table().item(r, 0)->text() == QStringLiteral("01-A PANNELLI")) {
            panels = true;
            EXPECT_NE(Table().item(r, 4)->text(), FormatCurrency(Currency())) << "a panel has its price";
        }
    EXPECT_TRUE(panels);
}

TEST_F(CostBreakdownViewTest, SummaryToggleIsKeptInTheUnitAndAddsUpToTheCost)
{
    Trigger("summaryMode");
    EXPECT_TRUE(Unit().IsCostSummaryMode());
    ASSERT_EQ(Table().columnCount(), 3);
    EXPECT_TRUE(Table().horizontalHeaderItem(0)->text().startsWith(QStringLiteral("Voce di costo, TOTALE COSTI: € ")));
    // The bill of materials, the casing lines (but the packing, which has no cost item), the
    // labour and the transport: within a cent per casing line, which the summary prices at its
    // unit price times its quantity.
    const UnitPrice& price = Unit().GetUnitPrice();
    Currency total = price.labour + price.transport;
    for (const elemdistbase& row : Unit().GetBillOfMaterials())
        if (row.Qta != 0.0 && row.IDSubGruppoN >= 0)
            total += MultiplyCurrency(row.Prezzo, row.Qta);
    for (size_t i = 1; i < price.structure.size(); ++i)
        total += price.structure[i].price;
    const QString caption = Table().horizontalHeaderItem(0)->text();
    const double shown = caption.section(QStringLiteral("€ "), 1).toDouble();
    EXPECT_NEAR(shown, CurrencyToDouble(total), 0.01 * static_cast<double>(price.structure.size())) << caption.toStdString();
    // The labour cost row of the costing is one of the lines.
    bool labour = false;
    for (int r = 0; r < Table().rowCount(); ++r)
        labour = labour || Table().item(r, 0)->text() == g_Language.GetText(155327);
    EXPECT_TRUE(labour);

    Trigger("summaryMode");
    EXPECT_FALSE(Unit().IsCostSummaryMode());
    EXPECT_EQ(Table().columnCount(), 7);
    Trigger("summaryMode");
    Unit().Reset(false);
    m_view->OnPaneMessage(WM_OVU_VIEW_ACTIVATE, 0, 0);
    EXPECT_EQ(Table().columnCount(), 7);
}

TEST_F(CostBreakdownViewTest, PdfButtonWritesWhatIsShownAndOrderTransferIsPassedOn)
{
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.Riferimento = QStringLiteral("Roof unit"); });
    Trigger("writePdf");
    const QString path = m_out.filePath(QStringLiteral("PDF/DistintaBase-.PDF"));
    const QString text = ReaderOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Roof unit"))) << m_sink.errors.join("; ").toStdString() << text.toStdString();
    EXPECT_TRUE(m_sink.Said(QStringLiteral("DistintaBase-.PDF")));
    Trigger("orderTransfer");
    EXPECT_EQ(m_orderTransfers, 1);
}

} // namespace

TEST_F(CostBreakdownViewTest, ItsColumnsCanBeDraggedToAnotherPlace)
{
    ASSERT_TRUE(Table().horizontalHeader()->sectionsMovable());
    Table().horizontalHeader()->moveSection(0, 1);
    EXPECT_EQ(Table().horizontalHeader()->logicalIndex(1), 0);
}
