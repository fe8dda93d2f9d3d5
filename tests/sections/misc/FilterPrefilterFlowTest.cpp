// The prefilter flow check of a free cell arrangement: with the parameter CONTROLLALIMITIFILTRI
// set to a value other than 0, the prefilter cells in front of the cells must carry the air flow
// of the section's part (their count times their nominal flow, INFOFILTRI PORTATA); thin cells
// that cannot are tried at the thick depth, and when none carry it the section has no cells and
// the "no filter cells" message. With the parameter at 0 (the start-up value) nothing is checked.
// In the demo archive (db/demo/macchine/24_infofiltri.sql, 83_framed_bag_cells.sql) the only bag
// cell a prefilter fits is the 610 mm framed one, and a G4 592 x 592 x 48 prefilter cell carries
// 3400 m³/h; there are no thick cells of the prefilter's type (TIPO 1, 98 mm), so a failed thin
// check fails the section.
#include "data/CLanguage.h"
#include "data/ParamMaps.h"
#include "offer/COffer.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CFiltri.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kCheckParameter = QStringLiteral("CONTROLLALIMITIFILTRI");
constexpr int kDemoSize = 10;
constexpr double kLowFlow = 1000.0;   // m³/h: far below what two rows of prefilter cells carry

class FilterPrefilterFlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        m_savedCheck = g_mapParamNumber.value(kCheckParameter, 0.0);
    }
    void TearDown() override { g_mapParamNumber.insert(kCheckParameter, m_savedCheck); }

    // A bag filter (with its G4 prefilter) arranged freely in a unit of `airFlow` m³/h.
    CFiltri* FreeBagFilter(double airFlow)
    {
        m_unit = std::make_unique<COffer>();
        if (!DemoUnitSize::Choose(*m_unit, m_archive.Databases().m_dbMacchine, kDemoSize, airFlow))
            return nullptr;
        auto* filter = dynamic_cast<CFiltri*>(m_unit->AddSection(kBagFilter, -1));
        if (filter) {
            filter->SetFreeArrangement(true);
            filter->CheckSection(true);
        }
        return filter;
    }

    static int CarriedFlow(const CFiltri& filter)
    {
        const auto& rows = filter.Rows();
        return rows[2].count * rows[2].nominalFlow + rows[3].count * rows[3].nominalFlow;
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    std::unique_ptr<COffer> m_unit;
    double m_savedCheck = 0.0;
};

} // namespace

TEST_F(FilterPrefilterFlowTest, ThePrefilterMustCarryThePartsFlowWhenTheCheckIsOn)
{
    g_mapParamNumber.insert(kCheckParameter, 1.0);
    CFiltri* filter = FreeBagFilter(kLowFlow);
    ASSERT_NE(filter, nullptr);
    ASSERT_TRUE(filter->IsValid()) << filter->GetFilterError().toStdString();
    ASSERT_TRUE(filter->Rows()[2].InUse());
    const int carried = CarriedFlow(*filter);
    EXPECT_EQ(carried % 3400, 0) << "whole 592 x 592 prefilter cells";
    ASSERT_GT(carried, kLowFlow);

    filter = FreeBagFilter(carried);   // exactly what the cells carry: enough
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(filter->IsValid()) << filter->GetFilterError().toStdString();
    EXPECT_EQ(CarriedFlow(*filter), carried);

    filter = FreeBagFilter(carried + 1);
    ASSERT_NE(filter, nullptr);
    EXPECT_FALSE(filter->IsValid());
    EXPECT_EQ(filter->GetFilterError(), g_Language.GetText(CFiltri::kNoCellsTextId));
    for (const auto& row : filter->Rows())
        EXPECT_FALSE(row.InUse());
}

TEST_F(FilterPrefilterFlowTest, NothingIsCheckedWithTheParameterAtZero)
{
    g_mapParamNumber.insert(kCheckParameter, 1.0);
    CFiltri* filter = FreeBagFilter(kLowFlow);
    ASSERT_NE(filter, nullptr);
    const int carried = CarriedFlow(*filter);

    g_mapParamNumber.insert(kCheckParameter, 0.0);
    filter = FreeBagFilter(carried + 1);
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(filter->IsValid()) << filter->GetFilterError().toStdString();
    EXPECT_TRUE(filter->Rows()[2].InUse());
}
