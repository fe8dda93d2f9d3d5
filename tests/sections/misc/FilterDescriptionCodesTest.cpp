// What the filter sections print on the demo archive (unit of demo size 10, face 1170 x 750 mm,
// 8000 m³/h): the option lines of the data sheet, the door, the air path and the numbering of the
// filters, the medium-dirt classes; the electrostatic filter's own lines, title, prefilter stage
// and data sheet.
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "platform/report/ReportBuilder.h"
#include "platform/report/ReportGrid.h"
#include "pricing/SectionSheetValues.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SheetGrid.h"
#include "sections/misc/CFiltri.h"
#include "sections/misc/CFiltriElettrostatici.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <gtest/gtest.h>

namespace {

constexpr int kDemoSize = 10;
constexpr int kAirFlow = 8000;   // m³/h
constexpr int kLightAccessory = 106;
constexpr int kLightFitted = 283;
constexpr int kBagClassAccessory = 6;
constexpr int kF7Bags = 16;

class FilterDescriptionCodesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, kDemoSize, kAirFlow));
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.OFFERTAFILTRIMEDI = 0; });
    }

    CFiltri* Add(int kind)
    {
        auto* f = dynamic_cast<CFiltri*>(m_unit.AddSection(kind, -1));
        EXPECT_NE(f, nullptr);
        return f;
    }
    static QString Code(const CFiltri& f, int code)
    {
        return f.GetDescriptionValues(0, QStringLiteral("/v%1").arg(code)).trimmed();
    }
    // The data sheet of the section's kind as it prints, its cells joined by '|'.
    static QString Sheet(const CBaseSect& section)
    {
        const SectionSheetValues values(section);
        ReportBuilder builder(QStringLiteral(OVU_SOURCE_DIR "/share/rpt"), values);
        ReportGrid grid;
        QString error;
        EXPECT_TRUE(builder.LoadExpanded(QStringLiteral("SezioneDati%1.json").arg(section.GetKind()), grid, error))
            << error.toStdString();
        QStringList texts;
        for (int r = 0; r < grid.RowCount(); ++r)
            for (int c = 0; c < grid.ColumnCount(); ++c)
                texts << grid.Text(r, c);
        return texts.join(u'|');
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    COffer m_unit;
};

} // namespace

TEST_F(FilterDescriptionCodesTest, TheDataSheetNamesTheChosenOptionsAndTheDoor)
{
    CFiltri* bag = Add(kBagFilter);
    ASSERT_NE(bag, nullptr);
    EXPECT_FALSE(Sheet(*bag).contains(QStringLiteral("Sealed light")));
    ASSERT_EQ(bag->SetAccessoryValue(kLightAccessory, kLightFitted), 0);
    const QString sheet = Sheet(*bag);
    EXPECT_TRUE(sheet.contains(QStringLiteral("Sealed light with switch"))) << sheet.toStdString();
    // the first section of the unit has a door of its own
    ASSERT_TRUE(bag->HasInspectionAccess(1));
    EXPECT_TRUE(sheet.contains(QStringLiteral("Inspection door with handles"))) << sheet.toStdString();
    EXPECT_TRUE(Code(*bag, 15).isEmpty());   // codes 15 to 17 print nothing
}

TEST_F(FilterDescriptionCodesTest, FiltersAreNumberedByTheirAirPath)
{
    CFiltri* first = Add(kCellFilter);
    CFiltri* second = Add(kBagFilter);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(Code(*first, 5002), QStringLiteral("Supply part"));
    EXPECT_EQ(Code(*second, 6002), QStringLiteral("Supply part"));
    m_unit.RestartFilterNumbers();
    EXPECT_EQ(Code(*first, 5003), QStringLiteral("1"));
    EXPECT_EQ(Code(*second, 5003), QStringLiteral("2"));
    EXPECT_EQ(Code(*second, 6003), QStringLiteral("3"));   // every request takes the next number
    m_unit.RestartFilterNumbers();
    EXPECT_EQ(Code(*second, 6003), QStringLiteral("1"));
    EXPECT_EQ(Code(*second, 6001), QStringLiteral("Prefiltro"));
}

TEST_F(FilterDescriptionCodesTest, MediumDirtNamesTheBagClass)
{
    CFiltri* bag = Add(kBagFilter);
    ASSERT_NE(bag, nullptr);
    ASSERT_EQ(bag->SetAccessoryValue(kBagClassAccessory, kF7Bags), 0);
    EXPECT_TRUE(Code(*bag, 6030).isEmpty());   // clean filters: nothing
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.OFFERTAFILTRIMEDI = 1; });
    EXPECT_EQ(Code(*bag, 6030), QStringLiteral("Bag F7 filters at medium dirt"));
    CFiltri* electrostatic = Add(kElectrostaticFilter);
    ASSERT_NE(electrostatic, nullptr);
    EXPECT_EQ(Code(*electrostatic, 6030), QStringLiteral("Rigid-bag F9 and electrostatic filters at medium dirt"));
}

// Code 10, the frames' line: a frame option that names no material (the demo catalogue offers
// none) gives the sizes alone, never "Frames of : ...".
TEST_F(FilterDescriptionCodesTest, AFramesLineWithoutAMaterialNamesTheSizesAlone)
{
    for (const int kind : {kBagFilter, kAbsoluteFilter}) {
        SCOPED_TRACE(kind);
        CFiltri* filter = Add(kind);
        ASSERT_NE(filter, nullptr);
        const QString line = Code(*filter, 10);
        EXPECT_TRUE(line.startsWith(QStringLiteral("Frames: 1 "))) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral(" :"))) << line.toStdString();
    }
}

// Hand count: one 592 x 592 and two 287 x 592 cells of four modules each, 12 modules on two cards;
// the part is 750 mm high, so the code-5031 figure is 12 x 5 = 60. The face velocity,
// 8000 m³/h / 0.690272 m² / 3600 = 3.22 m/s at sea level, lies above 2.54 m/s: class 6.
TEST_F(FilterDescriptionCodesTest, TheElectrostaticFilterPrintsItsCellsCardsAndVelocityClass)
{
    auto* f = dynamic_cast<CFiltriElettrostatici*>(Add(kElectrostaticFilter));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->IsValid()) << f->GetFilterError().toStdString();
    EXPECT_NEAR(f->GetFilterVelocity(), 3.22, 0.005);
    EXPECT_EQ(Code(*f, 5031), QStringLiteral("60"));
    EXPECT_EQ(Code(*f, 5030), QStringLiteral("230/50-60"));
    EXPECT_EQ(Code(*f, 5004), QStringLiteral("Face velocity above 2.54 m/s: efficiency 88% at 8000 m³/h"));
    EXPECT_EQ(Code(*f, 5006), QStringLiteral("N° 1 592 x 592 x 400 + N°2 287 x 592 x 400"));
    const QString cells = Code(*f, 1);
    EXPECT_TRUE(cells.contains(QStringLiteral("100 mm cells 1 592 x 592 x 400 + N°2 287 x 592 x 400, 2 electronic cards, "
                                              "power input 60 W, ionising voltage 7 kV")))
        << cells.toStdString();
    EXPECT_TRUE(cells.contains(QStringLiteral("indoor IP40 power panel"))) << cells.toStdString();
    EXPECT_FALSE(cells.contains(QStringLiteral("(V")));
    EXPECT_TRUE(Code(*f, 2).isEmpty());   // no prefilter by default
    QStringList lines;
    f->GetShortDescription(lines);
    EXPECT_EQ(lines, QStringList{QStringLiteral("Electrostatic filter")});
    SheetGrid grid;
    f->GetQuotationRows(grid, 0);
    ASSERT_GT(grid.RowCount(), 0);
    EXPECT_EQ(grid.Text(0, 3), QStringLiteral("Electrostatic filter"));
    const QString sheet = Sheet(*f);
    EXPECT_TRUE(sheet.contains(QStringLiteral("2 electronic cards"))) << sheet.toStdString();
}

// The metal prefilter adds its stage on drop curve 103: at 3.22 m/s between 24 Pa (3.1 m/s) and
// 30 Pa (3.5 m/s), 24 + 0.12 / 0.4 x 6 = 25.8 Pa (hand interpolation).
TEST_F(FilterDescriptionCodesTest, TheElectrostaticPrefilterAddsItsStage)
{
    auto* f = dynamic_cast<CFiltriElettrostatici*>(Add(kElectrostaticFilter));
    ASSERT_NE(f, nullptr);
    const double cells = f->GetPressureDrop();
    ASSERT_GT(cells, 0.0);
    EXPECT_DOUBLE_EQ(f->GetFinalDrop(), f->GetCleanDrop() + 10.0);   // the cells' final drop
    ASSERT_EQ(f->SetAccessoryValue(CFiltriElettrostatici::kPrefilterAccessory, CFiltriElettrostatici::kMetalPrefilter), 0);
    f->OnAccessoryChanged(CFiltriElettrostatici::kPrefilterAccessory, CFiltriElettrostatici::kMetalPrefilter);
    EXPECT_TRUE(f->HasPrefilter());
    const double withPrefilter = f->GetPressureDrop();
    EXPECT_NEAR(withPrefilter - cells, 25.8, 0.1);
    EXPECT_EQ(Code(*f, 2), QStringLiteral("Metal G2 prefilter in front of the electrostatic cells"));
    ASSERT_EQ(f->SetAccessoryValue(CFiltriElettrostatici::kPrefilterAccessory, CFiltriElettrostatici::kNoPrefilter), 0);
    f->OnAccessoryChanged(CFiltriElettrostatici::kPrefilterAccessory, CFiltriElettrostatici::kNoPrefilter);
    EXPECT_FALSE(f->HasPrefilter());
    EXPECT_DOUBLE_EQ(f->GetPressureDrop(), cells);
}
