// The printed offer describes the casing that is built: for every insulation and sheet-material
// code the Italian offer text (demo language table) names what the production panel list names
// for the same code, so a customer is never offered mineral wool for polyurethane panels.
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"

#include "data/CLanguage.h"
#include "exchange/PanelListSheet.h"
#include "offer/COffer.h"
#include "pricing/OfferReportValues.h"
#include "production/PanelList.h"

#include <gtest/gtest.h>

namespace {

constexpr int kCodeInsulation = 18;
constexpr int kCodeInnerSheet = 21;
constexpr int kCodeOuterSheet = 22;
constexpr int kCodePanelsInsulation = 569;

class CasingWordsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("Italiano"), m_archive.Databases().m_dbLanguage));
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.posRipresa = -1; });
    }
    QString Value(int code) const { return OfferReportValues(m_unit, {}).Value(code, QString()); }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    COffer m_unit;
};

TEST_F(CasingWordsTest, InsulationIsTheOneOfThePanelList)
{
    for (const int insulation : {1, 2}) {
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Isolante = static_cast<short>(insulation); });
        const QString built = PanelList::InsulationWord(insulation);
        EXPECT_EQ(Value(kCodeInsulation).toUpper(), built) << insulation;
        for (const int thickness : {2, 4}) {
            m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.SpessorePannelli = static_cast<short>(thickness); });
            EXPECT_TRUE(Value(kCodePanelsInsulation).toUpper().contains(built))
                << insulation << " " << thickness << ": " << Value(kCodePanelsInsulation).toStdString();
        }
    }
}

TEST_F(CasingWordsTest, SheetMaterialsAreTheOnesOfThePanelList)
{
    for (const int material : {1, 2, 3, 5, 8, 9, 10}) {
        // The panel list's word, without the coating's abbreviation ("MAGNELIS ZN").
        const QString built = PanelListSheet::MaterialWord(material).remove(QStringLiteral(" ZN"));
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.MatInterno = static_cast<short>(material); });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.MatEsterno = static_cast<short>(material); });
        EXPECT_TRUE(Value(kCodeInnerSheet).toUpper().contains(built)) << material << ": " << Value(kCodeInnerSheet).toStdString();
        EXPECT_TRUE(Value(kCodeOuterSheet).toUpper().contains(built)) << material << ": " << Value(kCodeOuterSheet).toStdString();
    }
}

} // namespace
