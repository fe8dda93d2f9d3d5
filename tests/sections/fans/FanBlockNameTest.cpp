// The library block of a plug fan by its maker, worked from the naming rules: a Gebhardt fan by
// its size code and motor frame with the motor position and view letter, a Ziehl-Abegg fan by
// its designation ("/" made "-", "_" and the view letter appended, the pole "4" made "0" for an
// AMblue motor, nothing appended to a "GR" fan), an ebm-papst fan by its type as the block list
// holds it.
#include "sections/fans/FanBlockName.h"

#include <gtest/gtest.h>

namespace {

struct NameCase
{
    const char* name;
    FanMaker maker;
    const char* designation;
    bool amBlue;
    int motorPosition;
    bool sideView;
    const char* block;
    int blockVariant = 0;
};

FanCandidate Fan(const NameCase& c)
{
    FanCandidate fan;
    fan.maker = c.maker;
    fan.designation = QString::fromLatin1(c.designation);
    fan.supply.motorFrame = 100.0;
    fan.blockVariant = c.blockVariant;
    return fan;
}

// The block list of these cases: one ebm-papst fan of its own, one family block and one variant
// block; a leading "*" finds its pattern anywhere in a name, as the drawing's look-up does.
QString FirstBlock(const QString& prefix)
{
    const bool anywhere = prefix.startsWith(QLatin1Char('*'));
    const QString pattern = anywhere ? prefix.mid(1) : prefix;
    for (const char* block : {"K3G400-AQ23-01", "K3G450-FAM__SIDE", "VAR_3G630-BLK_L"}) {
        const QString name = QString::fromLatin1(block);
        if (anywhere ? name.contains(pattern, Qt::CaseInsensitive) : name.startsWith(pattern, Qt::CaseInsensitive))
            return name;
    }
    return QString();
}

class FanBlockNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(FanBlockNameTest, NamesTheBlockByTheMakersRule)
{
    const NameCase& c = GetParam();
    FanMotorTechnology technology;
    technology.amBlue = c.amBlue;
    EXPECT_EQ(FanBlockName::PlugFan(Fan(c), technology, c.motorPosition, c.sideView, FirstBlock),
              QString::fromLatin1(c.block));
}

const NameCase kNames[] = {
    {"GebhardtMotorAtEnd", FanMaker::Gebhardt, "RLM E0-0288-JS-022", false, 148, true, "RLM_0288-100 M1L"},
    {"GebhardtBottomOutletPlan", FanMaker::Gebhardt, "RLM E0-0288-JS-022", false, 150, false, "RLM_0288-100 M3P"},
    {"GebhardtOtherPosition", FanMaker::Gebhardt, "RLM E0-0288-JS-022", false, -1, true, "RLM_0288-100 M2L"},
    {"ZiehlAbegg", FanMaker::ZiehlAbegg, "ER45C-4DN.G7.1R/X4", false, 148, true, "ER45C-4DN.G7.1R-X4_L"},
    {"ZiehlAbeggAmBlue", FanMaker::ZiehlAbegg, "ER45C-4DN.G7.1R/X4", true, 148, false, "ER45C-0DN.G7.1R-X4_P"},
    {"ZiehlAbeggGr", FanMaker::ZiehlAbegg, "GR45C-ZID.DC.CR  ", false, 148, true, "GR45C-ZID.DC.CR"},
    {"EbmPapstOwnBlock", FanMaker::EbmPapst, " K3G400-AQ23-01 ", false, 148, true, "K3G400-AQ23-01"},
    // the family block less its last four characters
    {"EbmPapstFamilyBlock", FanMaker::EbmPapst, "K3G450-PA31-01", false, 148, true, "K3G450-FAM__"},
    {"EbmPapstNoBlock", FanMaker::EbmPapst, "R3G500-AB12-01", false, 148, false, "R3G500-AB12-01"},
    // a block variant: the first block holding characters 2 to 6 of the type ("3G630"), less its
    // last four characters
    {"EbmPapstBlockVariant", FanMaker::EbmPapst, "K3G630-PA44-01", false, 148, true, "VAR_3G630-B", 1},
};

INSTANTIATE_TEST_SUITE_P(Makers, FanBlockNameTest, ::testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
