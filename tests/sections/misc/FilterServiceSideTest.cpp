// From which side a filter's cells are changed, as the unit's automatic inspections read it:
// bag and panel-and-bag filters of a small unit (size 14 at most) drawn out sideways on rails
// need no inspection unless the section in front serves them anyway; drawn
// out at the front (the demo default), or on a larger unit, they are serviced in front. A panel filter is serviced
// in front only where its neighbour has a door. Carbon and electrostatic cells are changed
// behind, absolute filters and rolls in front; the electrostatic cells of a unit of size 6 at
// most are drawn out sideways (the demo default) unless the section in front serves them.
#include "offer/COffer.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CFiltriACellaTasca.h"
#include "sections/misc/CFiltriATasca.h"
#include "sections/misc/CFiltriElettrostatici.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <gtest/gtest.h>

namespace {

constexpr int kBagSide = CFiltriATasca::kSideWithdrawal;
constexpr int kPanelBagSide = CFiltriACellaTasca::kSideWithdrawal;
constexpr int kElectroSide = CFiltriElettrostatici::kSideServiceValue;

struct ServiceCase
{
    const char* name;
    int kind;
    int size;
    int withdrawal;   // value of the kind's withdrawal accessory; 0 keeps the default
    bool fanInFront;
    int need;
};

class FilterServiceSideTest : public ::testing::TestWithParam<ServiceCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    COffer m_unit;
};

int WithdrawalAccessory(int kind)
{
    if (kind == kElectrostaticFilter)
        return CFiltriElettrostatici::kLengthAccessory;
    return kind == kBagFilter ? CFiltriATasca::kWithdrawalAccessory : CFiltriACellaTasca::kWithdrawalAccessory;
}

} // namespace

TEST_P(FilterServiceSideTest, AsksForTheInspectionItsCellsNeed)
{
    const ServiceCase& c = GetParam();
    ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, c.size, 8000));
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
    if (c.fanInFront) {
        ASSERT_NE(m_unit.AddSection(kFan, -1), nullptr);
    }
    CBaseSect* filter = m_unit.AddSection(c.kind, -1);
    ASSERT_NE(filter, nullptr);
    if (c.withdrawal != 0) {
        ASSERT_EQ(filter->SetAccessoryValue(WithdrawalAccessory(c.kind), c.withdrawal), 0);
    }
    filter->UpdateInspectionNeed();
    EXPECT_EQ(filter->GetInspectionNeed(), c.need);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FilterServiceSideTest,
    ::testing::Values(
        ServiceCase{"BagSideWithdrawalSmallUnit", kBagFilter, 10, kBagSide, false, CBaseSect::kNoInspection},
        ServiceCase{"BagSideWithdrawalSize14", kBagFilter, 14, kBagSide, false, CBaseSect::kNoInspection},
        ServiceCase{"BagSideWithdrawalServedByTheFan", kBagFilter, 10, kBagSide, true, CBaseSect::kInspectionInFront},
        ServiceCase{"BagFrontWithdrawalByDefault", kBagFilter, 10, 0, false, CBaseSect::kInspectionInFront},
        ServiceCase{"BagSideWithdrawalSize15", kBagFilter, 15, kBagSide, false, CBaseSect::kInspectionInFront},
        ServiceCase{"PanelAndBagSideWithdrawal", kCellBagFilter, 10, kPanelBagSide, false, CBaseSect::kNoInspection},
        ServiceCase{"PanelAndBagFrontWithdrawalByDefault", kCellBagFilter, 10, 0, false, CBaseSect::kInspectionInFront},
        ServiceCase{"PanelAlone", kCellFilter, 10, 0, false, CBaseSect::kNoInspection},
        ServiceCase{"PanelBehindAFan", kCellFilter, 10, 0, true, CBaseSect::kInspectionInFront},
        ServiceCase{"CarbonBehind", kCarbonFilter, 10, 0, false, CBaseSect::kInspectionBehind},
        ServiceCase{"AbsoluteInFront", kAbsoluteFilter, 10, 0, false, CBaseSect::kInspectionInFront},
        ServiceCase{"RotaryInFront", kRotaryFilter, 10, 0, false, CBaseSect::kInspectionInFront},
        ServiceCase{"ElectrostaticBehind", kElectrostaticFilter, 10, 0, false, CBaseSect::kInspectionBehind},
        ServiceCase{"ElectrostaticSideServiceSize6", kElectrostaticFilter, 6, kElectroSide, false, CBaseSect::kNoInspection},
        ServiceCase{"ElectrostaticSideServiceServedInFront", kElectrostaticFilter, 6, kElectroSide, true,
                    CBaseSect::kInspectionBehind},
        ServiceCase{"ElectrostaticSideServiceSize7", kElectrostaticFilter, 7, kElectroSide, false, CBaseSect::kInspectionBehind}),
    [](const auto& info) { return std::string(info.param.name); });
