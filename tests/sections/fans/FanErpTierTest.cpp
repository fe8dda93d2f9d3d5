// A fan's ErP tier is the one of its own optimum efficiency point (Regulation (EU) 327/2011 rates
// a fan there), not of the duty point it is chosen for: the same fan offered at 200 Pa and at
// 600 Pa of useful static pressure on DEMO 12 at 8000 m³/h carries the same tier at both, for each
// maker.
#include "sections/fans/CVentMandata.h"
#include "support/FanUnitFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

struct TierCase
{
    const char* name;
    FanMaker maker;
    int fanType;
};

void PrintTo(const TierCase& c, std::ostream* os) { *os << c.name; }

class FanErpTierTest : public FanUnitFixture, public ::testing::WithParamInterface<TierCase>
{
protected:
    std::map<QString, int> Tiers(CVentMandata& fan, double usefulStatic)
    {
        FanSectionSettings s = fan.GetSettings();
        s.usefulStatic = usefulStatic;
        fan.SetSettings(s);
        std::map<QString, int> tiers;
        for (const FanSelectionRow& row : Select(fan))
            tiers[row.fan.designation] = row.fan.erpYear;
        return tiers;
    }
};

} // namespace

TEST_P(FanErpTierTest, TheSameFanHasTheSameTierAtTwoDutyPoints)
{
    const TierCase& c = GetParam();
    CVentMandata& fan = AddFan(c.maker, c.fanType);
    const std::map<QString, int> low = Tiers(fan, 200.0);
    const std::map<QString, int> high = Tiers(fan, 600.0);
    int common = 0;
    for (const auto& [designation, tier] : low) {
        const auto other = high.find(designation);
        if (other == high.end())
            continue;
        ++common;
        EXPECT_EQ(tier, other->second) << designation.toStdString();
    }
    EXPECT_GT(common, 0) << "some fan is offered at both duty points";
}

INSTANTIATE_TEST_SUITE_P(Makers, FanErpTierTest,
                         ::testing::Values(TierCase{"GebhardtHoused", FanMaker::Gebhardt, FanUnitFixture::kHoused},
                                           TierCase{"GebhardtPlug", FanMaker::Gebhardt, FanDutyPoint::kPlugFan},
                                           TierCase{"ZiehlAbeggPlug", FanMaker::ZiehlAbegg, FanDutyPoint::kPlugFan},
                                           TierCase{"EbmPapstPlug", FanMaker::EbmPapst, FanDutyPoint::kPlugFan}),
                         [](const auto& info) { return std::string(info.param.name); });
