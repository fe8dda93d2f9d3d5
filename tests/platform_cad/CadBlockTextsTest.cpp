// Block texts filled from value codes: "/vAccessorio", "/v" codes, then "/d" codes; the
// components of the block move into the group, the filled texts of section blocks scaled.
#include "platform/cad/CadBlockTexts.h"
#include "platform/report/ReportValueSource.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

CadBlockTextValues Values(bool section)
{
    CadBlockTextValues v;
    v.value = [](int at, const QString& text) { return QStringLiteral("V%1").arg(ValueCodes::NumberAfter(text, at)); };
    // the section's own code texts answer every code, 0 included, as a section does ("Err#3"
    // for a code it does not know): "/d0" must not reach them
    v.codeText = [](int at, const QString& text) { return QStringLiteral("T%1").arg(ValueCodes::NumberAfter(text, at)); };
    v.section = section;
    v.position = 3;
    return v;
}

struct FillCase
{
    const char* name;
    const char* text;
    bool section;
    const char* expected;
    bool modified;
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << (c.text ? c.text : "null") << " " << c.section << " " << (c.expected ? c.expected : "null"); }

class CadBlockTextFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(CadBlockTextFillTest, GivesTheFilledText)
{
    const FillCase& c = GetParam();
    bool modified = false;
    EXPECT_EQ(CadBlockTexts::Fill(QString::fromUtf8(c.text), Values(c.section), QStringLiteral("m³ 5"), modified),
              QString::fromUtf8(c.expected));
    EXPECT_EQ(modified, c.modified);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, CadBlockTextFillTest,
    ::testing::Values(FillCase{"AccessoryTextTakesTheReplacement", "/vAccessorio /v5", false, "m3 5", true},
                      FillCase{"ValueCodesInPlace", "Peso /v16 kg", false, "Peso V16 kg", true},
                      FillCase{"PositionInASectionBlock", "/d0", true, "3", true},
                      FillCase{"TextZeroInAUnitBlock", "/d0", false, "T0", true},
                      FillCase{"OtherCodesGoToTheSection", "/d10400", true, "T10400", true},
                      FillCase{"ZeroWithMoreTextIsACodeText", "/d0 ", true, "T0", true},
                      FillCase{"ValuesFirstThenTheWholeTextIsTheCodeText", "/v1 /d860021", false, "T860021", true},
                      FillCase{"PlainTextStays", "Formato A4", false, "Formato A4", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A printed object whose value n is "v<n>" and whose text n is "text <n>".
class NumberedSource : public ReportValueSource
{
public:
    QString Text(int id) const override { return QStringLiteral("text %1").arg(id); }
    QString Value(int code, const QString&) const override { return QStringLiteral("v%1").arg(code); }
};

TEST(CadBlockTextsUnitTest, UnitBlocksTakeTheValuesTheReportTakes)
{
    const NumberedSource source;
    const CadBlockTextValues unit = CadBlockTexts::UnitValues(source);
    bool modified = false;
    EXPECT_EQ(CadBlockTexts::Fill(QStringLiteral("Peso /v16 kg"), unit, QString(), modified), QStringLiteral("Peso v16 kg"));
    EXPECT_EQ(CadBlockTexts::Fill(QStringLiteral("/d0"), unit, QString(), modified), QStringLiteral("text 0"));
    EXPECT_FALSE(unit.section);
}

class CadBlockTextsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::vector<std::unique_ptr<CadEntity>> parts;
        parts.push_back(CadEntity::Rectangle({0, 0}, {3400, 250}));
        parts.push_back(CadEntity::Text(QStringLiteral("/d0"), {300, 150}, 60));
        parts.push_back(CadEntity::Text(QStringLiteral("Sezione"), {500, 50}, 35));
        m_drawing.AddBlock(QStringLiteral("SEZ10"), QPointF(), std::move(parts));
        m_group = m_drawing.Add(CadEntity::Group());
    }

    CadDrawing m_drawing;
    CadEntity* m_group = nullptr;
};

TEST_F(CadBlockTextsTest, EveryComponentMovesIntoTheGroupOnceAndTheReferenceGoes)
{
    CadEntity* ref = m_drawing.InsertBlock(QStringLiteral("SEZ10"), {1000, 2000}, {1, 1}, 0);
    EXPECT_EQ(CadBlockTexts::FillBlock(m_drawing, ref->Id(), *m_group, Values(true), QString(), 0.0), 3);
    EXPECT_EQ(m_drawing.Count(), 1);   // only the group
    ASSERT_EQ(m_group->Children().size(), 3u);
    EXPECT_EQ(m_group->Children()[1]->TextValue(), QStringLiteral("3"));
    EXPECT_EQ(m_group->Children()[1]->Properties().Text(QStringLiteral("Info")), QStringLiteral("3"));
    EXPECT_EQ(m_group->Children()[1]->Points()[0], QPointF(1300, 2150));
    EXPECT_EQ(m_group->Children()[2]->TextValue(), QStringLiteral("Sezione"));
    EXPECT_EQ(CadBlockTexts::FillBlock(m_drawing, 12345, *m_group, Values(true), QString(), 0.0), 0);
}

TEST_F(CadBlockTextsTest, FilledSectionTextsAreScaledKeepingTheirLeftEdgeAndHalfTheirLowerShift)
{
    CadEntity* ref = m_drawing.InsertBlock(QStringLiteral("SEZ10"), {1000, 2000}, {1, 1}, 0);
    CadBlockTexts::FillBlock(m_drawing, ref->Id(), *m_group, Values(true), QString(), 0.5);
    const CadEntity& filled = *m_group->Children()[1];
    // hand calculation: scaled by 0.5 about the origin the text's corner (1300, 2150) goes to
    // (650, 1075); moved back by (650, 1075 / 2) it stands at (1300, 1612.5), 30 high
    EXPECT_NEAR(filled.Points()[0].x(), 1300.0, 1e-9);
    EXPECT_NEAR(filled.Points()[0].y(), 1612.5, 1e-9);
    EXPECT_DOUBLE_EQ(filled.Height(), 30.0);
    EXPECT_EQ(m_group->Children()[2]->Points()[0], QPointF(1500, 2050));   // not filled: not scaled
}

} // namespace
