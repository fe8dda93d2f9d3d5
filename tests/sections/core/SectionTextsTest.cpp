// Texts of a section: the drawing's label, template codes and the data-sheet markers.
#include "PricingTestSection.h"
#include "SectionArchiveFixture.h"

#include "data/CLanguage.h"
#include "sections/SectionFactory.h"
#include "sections/core/SectionKind.h"

#include <memory>

namespace {

class SectionTextsTest : public SectionArchiveFixture
{
};

} // namespace

TEST_F(SectionTextsTest, LabelHasPositionNameSizesAndWeight)
{
    PricingTestSection s(&m_unit, 9);
    s.SetPosition(3);
    s.SetName(QStringLiteral("Filtro"));
    s.SetLength(600.0);
    // The unit's frame width and the section's height in it: series 1, Base 1090 and Altezza
    // 830 with 35 mm panels give 1090 + 30 + 80 = 1200 and 830 + 70 = 900 (hand calculation).
    m_unit.EditRow([](COfferteRigheRowAccessor& row) {
        row.Serie = 1;
        row.SpessorePannelli = 1;
        row.BASE = 1090.0;
        row.ALTEZZA = 830.0;
    });
    s.SetUnitGeometry(&m_unit.GetGeometry());
    EXPECT_EQ(s.GetLabelText(45.25), QStringLiteral("3 Filtro\n%1: 1200X900x600 mm\n%2: 45.3 kg")
                                         .arg(g_Language.GetText(70720), g_Language.GetText(90097)));
    s.SetUnitGeometry(nullptr);
    EXPECT_TRUE(s.GetLabelText(-2.0).endsWith(QStringLiteral(": 0X0x600 mm\n%1: 0.0 kg").arg(g_Language.GetText(90097))));
}

TEST_F(SectionTextsTest, CodeTextsGivePositionPrintTextsAndAccessoryValues)
{
    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
    PricingTestSection s(&m_unit, 9);
    s.SetPosition(4);
    EXPECT_EQ(s.GetCodeText(0, QStringLiteral("/d0")), QStringLiteral("4"));
    EXPECT_EQ(s.GetCodeText(2, QStringLiteral("ab/d70720 mm")), g_PrintLanguage.GetText(70720));
    EXPECT_EQ(s.GetCodeTextEx(0, QStringLiteral("/d950")), QStringLiteral("Err#3"));
    s.ChooseAccessory(950, QStringLiteral("-1"), 7, 90097);
    EXPECT_EQ(s.GetCodeTextEx(0, QStringLiteral("/d950")), g_PrintLanguage.GetText(90097));
    s.ChooseAccessory(952, QStringLiteral("-1"), 9, 70720);
    s.SetAccessoryDefault(952, 9);
    EXPECT_TRUE(s.GetCodeTextEx(0, QStringLiteral("/d952")).isEmpty());   // at its default: not printed
    s.ChooseAccessory(951, QStringLiteral("-1"), 8);
    EXPECT_EQ(s.GetCodeTextEx(0, QStringLiteral("/d951")), QStringLiteral("#Err 02"));
}

// The kinds whose code texts are the accessory form (inspection, silencer) give a print text for
// a code of 2000 and above, as the base does (they used to call themselves without end).
TEST_F(SectionTextsTest, AnAccessoryFormKindGivesPrintTextsForHighCodes)
{
    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
    for (const int kind : {kInspection, kSilencer}) {
        const std::unique_ptr<CBaseSect> s = CreateSection(kind, &m_unit);
        ASSERT_NE(s, nullptr) << kind;
        EXPECT_EQ(s->GetCodeText(0, QStringLiteral("/d70720")), g_PrintLanguage.GetText(70720)) << kind;
    }
}

TEST_F(SectionTextsTest, DataSheetFillsCodesRemovesEmptyMarkedRowsAndPacksBlocks)
{
    PricingTestSection s(&m_unit, 9);
    s.SetPosition(5);
    SheetGrid grid(3);
    grid.InsertRows(0, 5);
    grid.SetText(0, 0, QStringLiteral("Pos /d0"));
    grid.SetText(1, 1, QStringLiteral("/i/n/v6099"));   // empty value in a test cell: row removed
    grid.SetText(1, 0, QStringLiteral("kept?"));
    grid.SetText(2, 1, QString());
    grid.SetText(2, 0, QStringLiteral("x"));
    grid.SetText(3, 1, QStringLiteral("packed"));
    grid.SetText(4, 0, QStringLiteral("/e"));
    grid.SetText(4, 2, QStringLiteral("/bpicture.png"));
    ASSERT_TRUE(s.FillDataSheet(grid));
    ASSERT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.Text(0, 0), QStringLiteral("5"));
    EXPECT_EQ(grid.Text(1, 0), QStringLiteral("x"));
    EXPECT_EQ(grid.Text(1, 1), QStringLiteral("packed"));   // moved up into the block's first row
    EXPECT_EQ(grid.Text(2, 1), QStringLiteral(" "));
    EXPECT_EQ(grid.CellAt(3, 2)->control, QStringLiteral("BitmapControl"));
    EXPECT_EQ(grid.Text(3, 2), QStringLiteral("picture.png"));
    SheetGrid empty;
    EXPECT_FALSE(s.FillDataSheet(empty));
}

namespace {

// A section whose pressure drop the test gives.
class DropSection : public PricingTestSection
{
public:
    DropSection(ISectionUnit* unit, int kind, double drop) : PricingTestSection(unit, kind), m_dDrop(drop) {}
    double GetPressureDrop() override { return m_dDrop; }

private:
    double m_dDrop;
};

struct DropTextCase
{
    const char* name;
    int kind;
    int secondDamper;      // value of accessory 176; 0 none chosen
    bool eurovent;
    const char* code;
    int textId;            // 0: an empty text
    const char* value;     // what "(V1)" becomes
};

void PrintTo(const DropTextCase& c, std::ostream* os) { *os << c.name; }

class DropTextTest : public SectionTextsTest, public ::testing::WithParamInterface<DropTextCase>
{
};

} // namespace

// The base's codes 6023 and 6024 in a data sheet: on a Eurovent unit the section's pressure drop
// (rounded) and the recirculation damper's 50 Pa of a three-damper box that has a second damper;
// on any other unit nothing, so that a row testing for it goes.
TEST_P(DropTextTest, FillsTheEuroventDropTexts)
{
    const DropTextCase& c = GetParam();
    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.EUROVENT = c.eurovent ? 1 : 0; });
    DropSection s(&m_unit, c.kind, 123.6);
    s.SetPosition(1);
    if (c.secondDamper != 0)
        s.ChooseAccessory(176, QStringLiteral("-1"), c.secondDamper);
    SheetGrid grid(2);
    grid.InsertRows(0, 1);
    grid.SetText(0, 0, QStringLiteral("x"));
    grid.SetText(0, 1, QStringLiteral("/n/v") + QLatin1String(c.code));
    ASSERT_TRUE(s.FillDataSheet(grid));
    if (c.textId == 0) {
        EXPECT_EQ(grid.RowCount(), 0) << "an empty tested value removes the row";
        return;
    }
    ASSERT_EQ(grid.RowCount(), 1);
    QString expected = g_PrintLanguage.GetText(c.textId);
    expected.replace(QStringLiteral("(V1)"), QLatin1String(c.value));
    EXPECT_EQ(grid.Text(0, 1), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, DropTextTest,
    ::testing::Values(DropTextCase{"SectionDrop", 9, 0, true, "6023", 23694, "124"},
                      DropTextCase{"BoxDrop", 8, 0, true, "6023", 23695, "124"},
                      DropTextCase{"NotEurovent", 9, 0, false, "6023", 0, ""},
                      DropTextCase{"BoxWithSecondDamper", 8, 478, true, "6024", 23696, "50"},
                      DropTextCase{"BoxWithoutSecondDamper", 8, 479, true, "6024", 23696, "0"},
                      DropTextCase{"OtherKindHasNoDamper", 9, 478, true, "6024", 23696, "0"},
                      DropTextCase{"DamperNotEurovent", 8, 478, false, "6024", 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });
