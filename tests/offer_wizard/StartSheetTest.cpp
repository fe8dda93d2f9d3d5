// The start sheet on a test archive, driven as a person would: type the header, a flow of
// 12,000 m³/h, press "Select", mark a size, then OK or Cancel; and input it must refuse.
#include "app/COvuDoc.h"
#include "data/CLanguage.h"
#include "offer/wizard/views/CDlgStart.h"
#include "offer/wizard/views/CDlgStartPage2.h"
#include "offer/wizard/views/CDlgStartPage3.h"
#include "sizing/views/CSizeGrid.h"
#include "support/RecordingSink.h"
#include "support/AppSessions.h"
#include "support/TestArchive.h"
#include "WizardDriving.h"
#include "sizing/FormNumber.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using namespace WizardDriving;

class StartSheetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
        ASSERT_TRUE(texts.Open("English", archive.Databases().m_dbLanguage));
        COffer& unit = *doc.GetOffer();
        unit.EditHeader([&](COfferteRowAccessor& header) { header.Cliente = QStringLiteral("Cliente precedente"); });
        unit.SetHeaderKey(41);
        unit.EditRow([&](COfferteRigheRowAccessor& row) { row.IDMacchina = 5; });
        unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Sigla = QStringLiteral("DEMO 05"); });
        unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Portata = 3000; });
        unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Validita = QStringLiteral("30 giorni"); });
        before = unit.Row();
        beforeHeader = unit.Header();
        doc.SetModifiedFlag(false);   // the unit as it was saved
    }

    std::unique_ptr<CDlgStart> OpenSheet(int mode = CDlgStart::kNewOffer)
    {
        auto sheet = std::make_unique<CDlgStart>(doc, archive.Databases(), texts, mode);
        EXPECT_TRUE(sheet->Open());
        sheet->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet.get()));
        return sheet;
    }

    static void PressOk(CDlgStart& sheet) { Press(sheet, QDialogButtonBox::Ok); }

    // Header typed, OK to the size page, 12,000 m³/h listed and DEMO 14 marked.
    void FillNewOffer(CDlgStart& sheet)
    {
        CDlgStartPage3& header = *sheet.HeaderPage();
        Type(header, "cliente", QStringLiteral("Ospedale Civile"));
        Type(header, "localita", QStringLiteral("Ancona"));
        Type(header, "riferimento", QStringLiteral("Blocco operatorio"));
        PressOk(sheet);
        ASSERT_TRUE(sheet.IsOnSizePage());
        Type(*sheet.SizePage(), "airFlow", QStringLiteral("12000"));
        Click(*sheet.SizePage(), "select");
        MarkSize(Grid(sheet), QStringLiteral("DEMO 14"));
    }

    static CSizeGrid& Grid(CDlgStart& sheet) { return *sheet.SizePage()->findChild<CSizeGrid*>(); }

    void ExpectUnitUnchanged(const COffer* original)
    {
        ASSERT_EQ(doc.GetOffer(), original);
        EXPECT_TRUE(doc.GetOffer()->Row() == before);
        EXPECT_TRUE(doc.GetOffer()->Header() == beforeHeader);
        EXPECT_EQ(doc.GetOffer()->SizeData(), UnitSizeData());
        EXPECT_FALSE(doc.IsModified());
    }

    TestArchive archive;
    AppSessions appSessions{archive};   // a sized unit reads its structure prices there
    CLanguage texts;
    RecordingSink sink;
    COvuDoc doc;
    COfferteRigheRowAccessor before;
    COfferteRowAccessor beforeHeader;
};

TEST_F(StartSheetTest, SizeListShowsTheSizesTheVelocityRuleGivesFor12000)
{
    auto sheet = OpenSheet();
    FillNewOffer(*sheet);
    // Hand calculation, v = Q / (H1 · B1) / 3600 with the demo sizes' inner faces: DEMO 11
    // 4.25 m/s (at or above 3.7: skipped), DEMO 12 3.52, 13 2.88, 14 2.38, 15 1.96, 16 1.61,
    // where the list stops (below 2.5 − 0.2 m/s with four sizes before it).
    CSizeGrid& grid = Grid(*sheet);
    EXPECT_EQ(Column(grid, CSizeGrid::kSigla),
              QStringList({"DEMO 12", "DEMO 13", "DEMO 14", "DEMO 15", "DEMO 16"}));
    EXPECT_EQ(Column(grid, CSizeGrid::kVelocity), QStringList({"3.52", "2.88", "2.38", "1.96", "1.61"}));
    EXPECT_EQ(MarkedSize(grid), "DEMO 14");
}

TEST_F(StartSheetTest, OkPutsHeaderAndSizeIntoTheDocumentsUnit)
{
    auto sheet = OpenSheet();
    FillNewOffer(*sheet);
    PressOk(*sheet);

    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_EQ(sheet->Result(), CDlgStart::kOfferStarted);
    const COffer& unit = *doc.GetOffer();
    EXPECT_EQ(unit.Header().Cliente, "Ospedale Civile");
    EXPECT_EQ(unit.Header().LOCALITA, "Ancona");
    EXPECT_EQ(unit.Header().Riferimento, "Blocco operatorio");
    EXPECT_EQ(unit.Header().DataOfferta.date(), QDate::currentDate());
    EXPECT_EQ(unit.Header().IDOffer, -1);
    EXPECT_EQ(unit.Row().Trans, "Franco partenza");
    EXPECT_EQ(unit.Row().IDMacchina, 14);
    EXPECT_EQ(unit.Row().Sigla, "DEMO 14");
    EXPECT_EQ(unit.Row().Portata, 12000);
    EXPECT_EQ(unit.Row().alt1, 940);
    EXPECT_EQ(unit.Row().base1, 1490);
    EXPECT_DOUBLE_EQ(unit.Row().ALTEZZA, 1060.0);
    EXPECT_DOUBLE_EQ(unit.Row().BASE, 1610.0);
    EXPECT_NEAR(unit.GetVelgas(), 2.38, 0.005);
    EXPECT_EQ(unit.Row().Basamento, 3);   // above key 13 the base frame is 3
    EXPECT_EQ(unit.Row().IDOfferRighe, -1);
    EXPECT_DOUBLE_EQ(unit.SizeData().packingTime, 1.2);
    EXPECT_EQ(unit.SizeData().machineCodes, (std::array<int, 3>{1000, 970, 980}));
    EXPECT_EQ(unit.Row().portestesterna, 12000.0);   // default air states for the new flow
    EXPECT_EQ(unit.GetSummerMixture(), unit.GetSummerOutdoor()) << "a unit without mixing takes the outdoor air";
    EXPECT_TRUE(unit.m_bNewOffer);
    EXPECT_TRUE(unit.m_bSizeChosen);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(sink.errors.isEmpty()) << sink.errors.join('\n').toStdString();
}

TEST_F(StartSheetTest, CancelLeavesUnitAndHeaderAsTheyWere)
{
    const COffer* original = doc.GetOffer();
    auto sheet = OpenSheet();
    FillNewOffer(*sheet);
    Press(*sheet, QDialogButtonBox::Cancel);

    EXPECT_EQ(sheet->result(), QDialog::Rejected);
    EXPECT_EQ(sheet->Result(), CDlgStart::kCancelled);
    ExpectUnitUnchanged(original);
}

TEST_F(StartSheetTest, TheMarkFollowsTheSizeWhenTheListIsRebuilt)
{
    auto sheet = OpenSheet();
    FillNewOffer(*sheet);
    CSizeGrid& grid = Grid(*sheet);
    // 9,000 m³/h: DEMO 11 3.19, 12 2.64, 13 2.16, 14 1.78, 15 1.47 m/s: DEMO 14 moves to row 4.
    Type(*sheet->SizePage(), "airFlow", QStringLiteral("9000"));
    Click(*sheet->SizePage(), "select");
    EXPECT_EQ(Column(grid, CSizeGrid::kSigla).value(3), "DEMO 14");
    EXPECT_EQ(MarkedSize(grid), "DEMO 14");
    // 20,000 m³/h: DEMO 14 runs at 3.97 m/s and drops out; the choice goes with it.
    Type(*sheet->SizePage(), "airFlow", QStringLiteral("20000"));
    Click(*sheet->SizePage(), "select");
    EXPECT_FALSE(Column(grid, CSizeGrid::kSigla).contains("DEMO 14"));
    EXPECT_EQ(MarkedSize(grid), "");
    PressOk(*sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sink.errors, QStringList{texts.GetText(21450)});
}

struct RefusedCase
{
    const char* name;
    const char* field;   // edit on the size page, or "date" on the header page
    const char* text;
    int textId;
    int labelId = 0;     // the label of the field the message names; 0: it names none
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << (c.field ? c.field : "null") << " " << (c.text ? c.text : "null") << " " << c.textId; }

class StartSheetRefusalTest : public StartSheetTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(StartSheetRefusalTest, RefusedWithItsMessageAndNothingApplied)
{
    const RefusedCase& c = GetParam();
    const COffer* original = doc.GetOffer();
    auto sheet = OpenSheet();
    FillNewOffer(*sheet);
    QWidget& page = QLatin1String(c.field) == QLatin1String("date") ? static_cast<QWidget&>(*sheet->HeaderPage())
                                                                     : *sheet->SizePage();
    Type(page, c.field, QString::fromUtf8(c.text));
    PressOk(*sheet);

    EXPECT_TRUE(sheet->isVisible());
    const QString expected = c.labelId ? FormNumber::FieldMessage(texts.GetText(c.textId), texts.GetText(c.labelId))
                                       : texts.GetText(c.textId);
    EXPECT_EQ(sink.errors, QStringList{expected});
    ExpectUnitUnchanged(original);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, StartSheetRefusalTest,
    ::testing::Values(RefusedCase{"NegativeFlow", "airFlow", "-12000", 264030},
                      RefusedCase{"NegativeReturnFlow", "returnAirFlow", "-1", 264030},
                      RefusedCase{"ZeroVelocity", "velMax", "0", 264033},
                      RefusedCase{"FlowNotANumber", "airFlow", "12 mila", 265002, 26000},
                      RefusedCase{"ImpossibleDate", "date", "31022026", 265001}),
    [](const auto& info) { return std::string(info.param.name); });

// "Seleziona" lists sizes only for a usable flow: an empty or negative supply flow, a negative
// return flow or a field that holds no number is refused with a message naming the field.
TEST_F(StartSheetTest, SelectNamesTheFieldOfAFlowItCannotUse)
{
    struct Case
    {
        const char* field;
        const char* text;
        int textId;
        int labelId;
    };
    for (const Case& c : {Case{"airFlow", "", 195107, 26000}, Case{"airFlow", "-3000", 195107, 26000},
                          Case{"returnAirFlow", "-1", 264030, 26270}, Case{"velMax", "tre", 265002, 26010}}) {
        auto sheet = OpenSheet();
        FillNewOffer(*sheet);
        QLineEdit* edit = Child<QLineEdit>(*sheet->SizePage(), c.field);
        edit->clear();
        QTest::keyClicks(edit, QString::fromUtf8(c.text));
        sink.errors.clear();
        QTest::mouseClick(Child<QPushButton>(*sheet->SizePage(), "select"), Qt::LeftButton);
        EXPECT_EQ(sink.errors, QStringList{FormNumber::FieldMessage(texts.GetText(c.textId), texts.GetText(c.labelId))})
            << c.field << " " << c.text;
        sheet->reject();
    }
}

TEST_F(StartSheetTest, FurtherUnitKeepsTheOfferHeaderAndSizesTheUnitAnew)
{
    auto sheet = OpenSheet(CDlgStart::kFurtherUnit);
    EXPECT_EQ(sheet->HeaderPage(), nullptr);
    EXPECT_EQ(Child<QLineEdit>(*sheet->SizePage(), "airFlow")->text(), "3000");
    Type(*sheet->SizePage(), "airFlow", QStringLiteral("12000"));
    Click(*sheet->SizePage(), "select");
    MarkSize(Grid(*sheet), QStringLiteral("DEMO 13"));
    PressOk(*sheet);

    EXPECT_EQ(sheet->Result(), CDlgStart::kUnitSized);
    const COffer& unit = *doc.GetOffer();
    EXPECT_TRUE(unit.Header() == beforeHeader);
    EXPECT_EQ(unit.Row().Validita, "30 giorni");
    EXPECT_EQ(unit.Row().IDMacchina, 13);
    EXPECT_EQ(unit.Row().Portata, 12000);
    EXPECT_EQ(unit.SizeData().prevPortata, 3000);
    EXPECT_FALSE(unit.m_bNewOffer);
}

} // namespace
