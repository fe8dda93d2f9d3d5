// The unit's costing on the demo archive: a unit of three sections is priced at the sum of its
// section prices and its structure items, is marked priced and can be saved; a section or a
// structure item that cannot be priced leaves the unit without a price and says why; the F3
// command of the main window recalculates, prices and shows the price sheet.
#include "../ui_offerflow/ModalDriver.h"
#include "support/AppSessions.h"
#include "support/RatedCoils.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "support/RecordingSink.h"

#include "app/COvuDoc.h"
#include "offer/COffer.h"
#include "pricing/UnitCosting.h"
#include "pricing/views/CDlgPrezziSheet.h"
#include "platform/NumberUtil.h"
#include "sections/core/CBaseSect.h"
#include "offer/OvuHints.h"
#include "ui/OvuMessages.h"
#include "app/views/CMainFrame.h"
#include "app/views/COfferCommands.h"
#include "app/views/CUnitRecalcCommands.h"

#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

// Cooling coil, cell filter and fan section of the demo line.
const std::vector<int> kSectionKinds{10, 3, 21};
// The packing row of the demo price list (db/demo/prezzi/40_structure.sql, IMBALLO): 45.00.
const Currency kPacking(45, 0);

class HintRecorder : public CDocView
{
public:
    void OnUpdate(CDocView*, int hint, CHintObj*) override { hints.push_back(hint); }
    std::vector<int> hints;
};

class UnitPriceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        m_doc.AddView(&m_views);
        ASSERT_TRUE(DemoUnitSize::Choose(Unit(), m_archive.Databases().m_dbMacchine, 5, 3000));
        ASSERT_TRUE(Unit().LoadStructurePrices()) << m_sink.shown.join("; ").toStdString();
        for (int kind : kSectionKinds)
            ASSERT_NE(Unit().AddSection(kind, -1), nullptr) << kind;
        RatedCoils::Adopt(Unit());
    }
    void TearDown() override { m_doc.RemoveView(&m_views); }

    COffer& Unit() { return *m_doc.GetOffer(); }

    // The sum of the sections' own prices, each asked of its section, and the packing.
    Currency ExpectedTotal()
    {
        Currency total = kPacking;
        for (int i = 0; i < Unit().GetSectionCount(); ++i) {
            const Currency price = Unit().GetSectionAt(i)->CalcPrice();
            EXPECT_FALSE(price.IsInvalidPrice()) << "section " << i;
            EXPECT_GT(price.TenThousandths(), 0) << "section " << i;
            total += price;
        }
        return total;
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};   // the structure prices are read there
    RecordingSink m_sink;
    COvuDoc m_doc;
    HintRecorder m_views;
};

TEST_F(UnitPriceTest, ThreeSectionsPricedAtTheirSumWithThePacking)
{
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    const UnitPrice& price = Unit().GetUnitPrice();
    EXPECT_TRUE(Unit().HasPrice());
    ASSERT_EQ(price.sections.size(), kSectionKinds.size());
    ASSERT_EQ(price.structure.size(), 1u);   // no component has a quantity yet: the packing only
    EXPECT_EQ(price.structure[0].price, kPacking);
    EXPECT_EQ(price.total, ExpectedTotal());
    size_t sectionRows = 0;
    for (int i = 0; i < Unit().GetSectionCount(); ++i)
        sectionRows += Unit().GetSectionAt(i)->BomRows().size();
    EXPECT_GT(sectionRows, 0u);
    EXPECT_EQ(Unit().m_aBillOfMaterials.size(), sectionRows);
    for (const elemdistbase& row : Unit().m_aBillOfMaterials) {
        EXPECT_EQ(row.IDOfferRighe, Unit().m_row.IDOfferRighe);
        EXPECT_NE(std::find(kSectionKinds.begin(), kSectionKinds.end(), row.IDSezione), kSectionKinds.end());
    }
}

struct Spoiler
{
    const char* name;
    std::function<void(COffer&)> spoil;
    const char* reason;   // part of the reason given
};

void PrintTo(const Spoiler& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << (c.reason ? c.reason : "null"); }

class UnitPriceInvalidTest : public UnitPriceTest, public ::testing::WithParamInterface<Spoiler>
{
};

TEST_P(UnitPriceInvalidTest, LeavesTheUnitWithoutPriceAndSaysWhy)
{
    Unit().m_bHasPrice = true;   // a former price must not survive
    GetParam().spoil(Unit());
    EXPECT_FALSE(UnitCosting::PriceUnit(Unit()));
    EXPECT_FALSE(Unit().HasPrice());
    EXPECT_TRUE(Unit().GetUnitPrice().total.IsInvalidPrice());
    EXPECT_TRUE(Unit().GetUnitPrice().error.contains(QString::fromLatin1(GetParam().reason)))
        << Unit().GetUnitPrice().error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Spoilers, UnitPriceInvalidTest,
    ::testing::Values(
        Spoiler{"SectionNotValid", [](COffer& u) { u.GetSectionAt(1)->SetSelected(false); }, "section not valid"},
        Spoiler{"PackingNotPriced", [](COffer& u) { u.GetStructurePrices().PackingPrice = Currency::Invalid(); },
                "price not found"},
        Spoiler{"ComponentWithoutPrice",
                [](COffer& u) {
                    infoCompStrut& corner = u.GetStructurePrices().StructureComponents[1];
                    corner.Qta = 8.0;
                    corner.Descr = QStringLiteral("corner");
                    corner.Prezzo = Currency::Invalid();
                },
                "corner"}),
    [](const ::testing::TestParamInfo<Spoiler>& info) { return info.param.name; });

// Price lines of the sheet's list: text of column 0 -> column 1.
QStringList SheetRows(QTreeWidget& list)
{
    QStringList rows;
    for (QTreeWidgetItemIterator it(&list); *it; ++it)
        rows << (*it)->text(0) + QLatin1Char('=') + (*it)->text(1);
    return rows;
}

class PriceCommandTest : public UnitPriceTest
{
protected:
    void SetUp() override
    {
        UnitPriceTest::SetUp();
        m_frame.SetDocument(&m_doc);
        m_frame.UpdateCommandStates();
    }

    bool Enabled(int command)
    {
        m_frame.UpdateCommandStates();
        return m_frame.Commands().IsEnabled(command);
    }

    CMainFrame m_frame;
    CUnitRecalcCommands* m_recalc = new CUnitRecalcCommands(m_frame, m_doc);   // the frame's children
    COfferCommands* m_offer = new COfferCommands(m_frame, m_doc, m_archive.Databases(), &m_frame);
    ModalDriver m_driver;
};

TEST_F(PriceCommandTest, F3PricesShowsTheSheetAndEnablesSave)
{
    EXPECT_FALSE(Enabled(ID_FILE_SAVE));
    ASSERT_TRUE(Enabled(ID_CALC_PRICE));
    QStringList rows;
    m_driver.Then([&rows](QWidget& dialog) {
        auto* sheet = qobject_cast<CDlgPrezziSheet*>(&dialog);
        ASSERT_NE(sheet, nullptr) << dialog.metaObject()->className();
        rows = SheetRows(*sheet->PriceList());
        sheet->accept();
    });
    ASSERT_TRUE(m_frame.Commands().Execute(ID_CALC_PRICE));
    EXPECT_EQ(m_driver.Pending(), 0u);
    ASSERT_TRUE(Unit().HasPrice()) << m_sink.shown.join("; ").toStdString();
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_NE(std::find(m_views.hints.begin(), m_views.hints.end(), HINT_PRICE_CALCULATED), m_views.hints.end());
    const Currency total = ExpectedTotal();   // after the recalculation, over the sections it left
    EXPECT_EQ(Unit().GetUnitPrice().total, total);
    EXPECT_TRUE(rows.contains(QStringLiteral("Total=") + FormatCurrency(total))) << rows.join("; ").toStdString();
    EXPECT_TRUE(rows.contains(QStringLiteral("Packing=") + FormatCurrency(kPacking))) << rows.join("; ").toStdString();
    EXPECT_TRUE(Enabled(ID_FILE_SAVE));
}

TEST_F(PriceCommandTest, CancelOnTheSheetKeepsThePrice)
{
    m_driver.Then([](QWidget& dialog) { qobject_cast<QDialog*>(&dialog)->reject(); });
    ASSERT_TRUE(m_frame.Commands().Execute(ID_CALC_PRICE));
    EXPECT_TRUE(Unit().HasPrice()) << m_sink.shown.join("; ").toStdString();
    EXPECT_TRUE(Enabled(ID_FILE_SAVE));
}

TEST_F(PriceCommandTest, AnInvalidPriceIsReportedWithoutTheSheetAndSaveStaysDisabled)
{
    for (infoCompStrut& component : Unit().GetStructurePrices().StructureComponents) {
        component.Qta = 1.0;   // every component needed, none of them in the price list
        component.Prezzo = Currency::Invalid();
    }
    ASSERT_TRUE(m_frame.Commands().Execute(ID_CALC_PRICE));
    EXPECT_EQ(m_driver.Unexpected(), 0);
    EXPECT_FALSE(Unit().HasPrice());
    ASSERT_EQ(m_sink.errors.size(), 1) << m_sink.shown.join("; ").toStdString();
    EXPECT_TRUE(m_sink.errors[0].contains(QStringLiteral("The unit price is not valid."))) << m_sink.errors[0].toStdString();
    EXPECT_FALSE(Enabled(ID_FILE_SAVE));
}

TEST_F(UnitPriceTest, ResetDropsTheLastCosting)
{
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit()));
    Unit().Reset(false);
    EXPECT_FALSE(Unit().HasPrice());
    EXPECT_TRUE(Unit().GetUnitPrice().sections.empty());
    EXPECT_TRUE(Unit().m_aBillOfMaterials.empty());
}

} // namespace
