// The germicidal tunnel on the demo archive (db/demo/macchine/72_tunnel.sql: size 10 has 5
// modules UVT95 of 1.3 kg): its length, weight, drop and lamp-panel offset, its price items, its
// texts in the print language, and a size above 12 that offers no tunnel.
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CTunnelSect.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <gtest/gtest.h>

namespace {

// The archive must outlive the sessions built on it, so it is declared first: members are
// constructed in declaration order and destroyed in reverse.
class TunnelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
    }

    // Returns null when the size cannot be chosen or when the added section is not a CTunnelSect,
    // so each test asserts the pointer before using it. A non-null result does not mean a usable
    // tunnel: size 13 also yields a section, and only IsValid tells the two apart.
    CTunnelSect* AddTo(int size)
    {
        if (!DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, size, 8000))
            return nullptr;
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
        return dynamic_cast<CTunnelSect*>(m_unit.AddSection(kUvTunnel, -1));
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    COffer m_unit;
};

} // namespace

TEST(TunnelCodes, BoardByModuleCountAndModuleBySize)
{
    EXPECT_EQ(CTunnelSect::BoardCode(1), QStringLiteral("TUNNELSCHEDA1/8"));
    EXPECT_EQ(CTunnelSect::BoardCode(2), QStringLiteral("TUNNELSCHEDA2/16"));
    // The unit size is appended to the module type after a hyphen, which gives the article code
    // the price test expects in its modules item.
    EXPECT_EQ(CTunnelSect::ModuleCode(QStringLiteral("UVT95"), 10), QStringLiteral("UVT95-10"));
}

TEST_F(TunnelTest, MeasuresWeighsAndPricesItsModules)
{
    CTunnelSect* tunnel = AddTo(10);
    ASSERT_NE(tunnel, nullptr);
    ASSERT_TRUE(tunnel->IsValid()) << tunnel->GetTunnelError().toStdString();
    EXPECT_DOUBLE_EQ(tunnel->GetLength(), 1200.0 + 2 * 30.0);   // Serie 1 corners of 30 mm
    EXPECT_DOUBLE_EQ(tunnel->GetPressureDrop(), 0.0);
    EXPECT_EQ(tunnel->GetFormulaVariable("LP1"), 450.0);
    // Only a lower bound: the five modules account for 6.5 kg, and whatever else the section
    // weighs is left open.
    EXPECT_GE(tunnel->GetWeight(), 5 * 1.3);
    EXPECT_EQ(tunnel->GetLamps().count, 5);

    const Currency plain = tunnel->CalcPrice();
    ASSERT_FALSE(plain.IsInvalidPrice()) << tunnel->GetPriceError().toStdString();
    const std::vector<priceInfo>& items = tunnel->PriceItems().Items();
    ASSERT_EQ(items.size(), 4u);   // board, door switch, modules, internal carpentry
    EXPECT_EQ(items[2].CodArt, QStringLiteral("UVT95-10"));
    EXPECT_DOUBLE_EQ(items[2].Qta, 5.0);
    // The board keeps its place in the list at a zero price, so the modules stay at index 2 even
    // when no board is chosen.
    EXPECT_EQ(items[0].Prezzo, Currency());   // no board chosen
    ASSERT_EQ(tunnel->SetAccessoryValue(CTunnelSect::kBoardAccessory, CTunnelSect::kWithBoard), 0);
    const Currency withBoard = tunnel->CalcPrice();
    // Read from the section again after the second CalcPrice, because the board's article depends
    // on the accessory set just before it.
    EXPECT_EQ(tunnel->PriceItems().Items()[0].CodArt, QStringLiteral("TUNNELSCHEDA2/16"));
    EXPECT_GT(withBoard, plain);
}

TEST_F(TunnelTest, TextsAreInThePrintLanguage)
{
    CTunnelSect* tunnel = AddTo(10);
    ASSERT_NE(tunnel, nullptr);
    // The print language is a global that outlasts this test, so English is opened again at the
    // end. The text checks are EXPECTs, so a wrong text does not stop the test before that line.
    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("Italiano"), m_archive.Databases().m_dbLanguage));
    EXPECT_EQ(tunnel->GetDescriptionValues(0, QStringLiteral("/v1")),
              QStringLiteral("N°5 moduli UV-C UVT95, lunghezza 940 mm, potenza 95 W"));
    EXPECT_EQ(tunnel->GetDescriptionValues(0, QStringLiteral("/v5043")), QStringLiteral("5"));
    // A single space, not an empty string.
    EXPECT_EQ(tunnel->GetDescriptionValues(0, QStringLiteral("/v3")), QStringLiteral(" "));
    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
}

TEST_F(TunnelTest, ASizeAboveTwelveOffersNoTunnel)
{
    CTunnelSect* tunnel = AddTo(13);
    ASSERT_NE(tunnel, nullptr);
    EXPECT_FALSE(tunnel->IsValid());
    EXPECT_EQ(tunnel->GetMessageTextId(), CTunnelSect::kNotOfferedTextId);
    // Length and pressure drop answer -1 when no tunnel is offered, unlike the valid tunnel's real
    // drop of 0, while the weight is plain 0.
    EXPECT_DOUBLE_EQ(tunnel->GetLength(), -1.0);
    EXPECT_DOUBLE_EQ(tunnel->GetWeight(), 0.0);
    EXPECT_DOUBLE_EQ(tunnel->GetPressureDrop(), -1.0);
}
