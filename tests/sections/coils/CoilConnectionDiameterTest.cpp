// Outside diameters of coil connection texts, with the sizes of the pipe standards (EN 10255
// threaded steel tube, EN 1057 copper tube; DN after ISO 6708 at the EN 10255 outside diameters):
// the whole text first, so that tube sizes written as outside x wall find their own diameter.
#include "makers/coil/CoilCatalogue.h"
#include "sections/coils/CoilConnectionDiameter.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

const CoilCatalogue& Catalogue()
{
    static const CoilCatalogue catalogue = [] {
        CoilCatalogue c;
        QString error;
        EXPECT_TRUE(c.Load(QStringLiteral(OVU_SOURCE_DIR "/share/coil"), error)) << error.toStdString();
        return c;
    }();
    return catalogue;
}

struct DiameterCase
{
    const char* text;
    double expected;   // mm; 0 none
};

void PrintTo(const DiameterCase& c, std::ostream* os) { *os << (c.text ? c.text : "null") << " " << c.expected; }

class ConnectionDiameterTest : public ::testing::TestWithParam<DiameterCase> {};

TEST_P(ConnectionDiameterTest, OutsideDiameterOfTheText)
{
    const auto d = CoilConnectionDiameter::Of(QString::fromUtf8(GetParam().text), Catalogue());
    if (GetParam().expected == 0.0) {
        EXPECT_FALSE(d);
        return;
    }
    ASSERT_TRUE(d) << GetParam().text;
    EXPECT_DOUBLE_EQ(*d, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ConnectionDiameterTest, ::testing::Values(
    DiameterCase{"3/4\"", 26.9}, DiameterCase{"1 1/2\"", 48.3}, DiameterCase{"1 \u00BD\"", 48.3},
    DiameterCase{"DN65", 76.1}, DiameterCase{"35 mm", 35.0}, DiameterCase{"125", 125.0},
    DiameterCase{"2x1\"", 33.7}, DiameterCase{"22x1.5", 22.0}, DiameterCase{"35x1.5", 35.0},
    DiameterCase{"2x4", 114.3}, DiameterCase{"\u00BD\"", 21.3}, DiameterCase{"DN99", 0.0}, DiameterCase{"", 0.0},
    // copper tube outside diameters of EN 1057 (54, 64, 76.1, 88.9, 108 mm): there is no 80 mm tube
    DiameterCase{"76.1 mm", 76.1}, DiameterCase{"88.9 mm", 88.9}, DiameterCase{"64 mm", 64.0}));

} // namespace
