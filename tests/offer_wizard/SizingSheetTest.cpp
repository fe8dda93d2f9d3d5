// The unit's sizing sheet on a test archive: flows, climate, altitude and a size chosen, then OK
// or Cancel; the treatment page; the input both pages refuse.
#include "app/COvuDoc.h"
#include "data/CCatalogue.h"
#include "data/CLanguage.h"
#include "data/StartupTables.h"
#include "data/StartupTablesLoader.h"
#include "sections/core/SectionKind.h"
#include "sections/fans/CVentMandata.h"
#include "sizing/views/CSelAHUDlgPage1.h"
#include "sizing/views/CSelAHUDlgPageTrat.h"
#include "sizing/views/CSelAHUDlgSheet.h"
#include "sizing/views/CSizeGrid.h"
#include "support/RecordingSink.h"
#include "support/TestArchive.h"
#include "WizardDriving.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>
#include <ostream>

namespace {

using namespace WizardDriving;

class SizingSheetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
        ASSERT_TRUE(texts.Open("English", archive.Databases().m_dbLanguage));
        before = doc.GetOffer()->Row();
    }

    std::unique_ptr<CSelAHUDlgSheet> OpenSheet(int mode = CSelAHUDlgSheet::kSizing)
    {
        auto sheet = std::make_unique<CSelAHUDlgSheet>(doc, archive.Databases(), texts, mode);
        EXPECT_TRUE(sheet->Open());
        sheet->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet.get()));
        return sheet;
    }

    static void Choose(QComboBox* combo, const QString& text)
    {
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    // 12,000 m³/h, DEMO 14 marked.
    void FillSizing(CSelAHUDlgSheet& sheet)
    {
        QWidget& page = *sheet.SizingPage();
        Type(page, "flow", QStringLiteral("12000"));
        Click(page, "select");
        MarkSize(*page.findChild<CSizeGrid*>(), QStringLiteral("DEMO 14"));
    }

    TestArchive archive;
    CLanguage texts;
    RecordingSink sink;
    COvuDoc doc;
    COfferteRigheRowAccessor before;
};

TEST_F(SizingSheetTest, OkWritesSizeClimateAltitudeAndCasingClassesIntoTheUnit)
{
    auto sheet = OpenSheet();
    QWidget& page = *sheet->SizingPage();
    // A unit that never read its climate takes the preselected entry at once (MILANO/LINATE).
    EXPECT_EQ(Child<QLineEdit>(page, "tDry")->text(), "33");
    EXPECT_EQ(Child<QLineEdit>(page, "flowM3s")->text(), "0");
    FillSizing(*sheet);
    // Hand calculation: 12000 / 3600 = 3.333 m³/s, 3333.33 l/s.
    EXPECT_EQ(Child<QLineEdit>(page, "flowM3s")->text(), "3.33");
    EXPECT_EQ(Child<QLineEdit>(page, "flowLs")->text(), "3333.33");
    EXPECT_EQ(Child<QLineEdit>(page, "returnFlow")->text(), "12000");
    // A later choice refreshes the page and keeps what was typed before it.
    Type(page, "altitude", QStringLiteral("1000"));
    Choose(Child<QComboBox>(page, "roof"), texts.GetText(26105));
    EXPECT_EQ(Child<QLineEdit>(page, "altitude")->text(), "1000");
    Press(*sheet, QDialogButtonBox::Ok);

    ASSERT_EQ(sheet->result(), QDialog::Accepted) << sink.errors.join('\n').toStdString();
    EXPECT_EQ(sheet->ChosenMachine(), 14);
    const COffer& unit = *doc.GetOffer();
    EXPECT_EQ(unit.Row().IDMacchina, 14);
    EXPECT_EQ(unit.Row().Sigla, "DEMO 14");
    EXPECT_EQ(unit.Row().Portata, 12000);
    EXPECT_EQ(unit.Row().Basamento, 3);
    EXPECT_EQ(unit.Row().Costruzione, 3);
    EXPECT_DOUBLE_EQ(unit.Row().TEMPDRYSUM.value_or(0), 33.0);
    EXPECT_DOUBLE_EQ(unit.Row().TEMPWETSUM.value_or(0), 23.2);
    EXPECT_DOUBLE_EQ(unit.Row().TEMPDEWSUM.value_or(0), 22.5);
    EXPECT_DOUBLE_EQ(unit.Row().TEMPWDry.value_or(0), -4.6);
    EXPECT_EQ(unit.Row().COUNTRY.value_or(0), 880);
    EXPECT_EQ(unit.Row().PLACE.value_or(0), 831);
    EXPECT_DOUBLE_EQ(unit.Row().Altitudine.value_or(0), 1000.0);
    // Standard atmosphere by hand: 101325 · (288.15 / 281.65)^−5.25588 = 89874.6 Pa.
    EXPECT_NEAR(unit.GetPressure(), 89874.6, 0.5);
    // Demo casing classes of 50 mm panels with polyurethane, no thermal break.
    EXPECT_EQ(unit.SizeData().casingClass,
              (std::array<QString, 6>{"D1(M)", "L2(M)", "T3", "TB4", "F9", "F9"}));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(SizingSheetTest, CancelLeavesTheUnitAsItWas)
{
    auto sheet = OpenSheet();
    FillSizing(*sheet);
    Choose(Child<QComboBox>(*sheet->SizingPage(), "roof"), texts.GetText(26105));
    Choose(Child<QComboBox>(*sheet->SizingPage(), "place"), "SPAIN");
    Press(*sheet, QDialogButtonBox::Cancel);

    EXPECT_EQ(sheet->result(), QDialog::Rejected);
    EXPECT_TRUE(doc.GetOffer()->Row() == before);
    EXPECT_EQ(doc.GetOffer()->SizeData(), UnitSizeData());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(SizingSheetTest, APlaceBringsItsFirstEntrysClimateAndSwitchingOffClearsIt)
{
    auto sheet = OpenSheet();
    QWidget& page = *sheet->SizingPage();
    Choose(Child<QComboBox>(page, "place"), "SPAIN");
    EXPECT_EQ(Child<QComboBox>(page, "country")->currentText(), "MADRID/BARAJAS");
    EXPECT_EQ(Child<QLineEdit>(page, "tDry")->text(), "36.9");
    QTest::mouseClick(Child<QCheckBox>(page, "climateOn"), Qt::LeftButton);
    EXPECT_FALSE(Child<QComboBox>(page, "place")->isEnabled());
    FillSizing(*sheet);
    Press(*sheet, QDialogButtonBox::Ok);

    ASSERT_EQ(sheet->result(), QDialog::Accepted) << sink.errors.join('\n').toStdString();
    const COffer& unit = *doc.GetOffer();
    EXPECT_DOUBLE_EQ(unit.Row().TEMPDRYSUM.value_or(0), -99.0);
    EXPECT_DOUBLE_EQ(unit.Row().TEMPWETSUM.value_or(1), 0.0);
    EXPECT_EQ(unit.Row().COUNTRY.value_or(0), -1);
    EXPECT_EQ(unit.Row().PLACE.value_or(0), -1);
}

struct RefusedCase
{
    const char* name;
    const char* field;   // an edit of the page; null: no size marked
    const char* text;
    int textId;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << (c.field ? c.field : "null") << " " << (c.text ? c.text : "null") << " " << c.textId; }

class SizingRefusalTest : public SizingSheetTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(SizingRefusalTest, RefusedWithItsMessageAndNothingApplied)
{
    const RefusedCase& c = GetParam();
    auto sheet = OpenSheet();
    if (c.field) {
        FillSizing(*sheet);
        Type(*sheet->SizingPage(), c.field, QString::fromUtf8(c.text));
    }
    Press(*sheet, QDialogButtonBox::Ok);

    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sink.errors, QStringList{texts.GetText(c.textId)});
    EXPECT_TRUE(doc.GetOffer()->Row() == before);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, SizingRefusalTest,
    ::testing::Values(RefusedCase{"NoSizeChosen", nullptr, "", 167820},
                      RefusedCase{"NegativeReturnFlow", "returnFlow", "-500", 264030},
                      RefusedCase{"ZeroVelocity", "velMax", "0", 264033},
                      RefusedCase{"AltitudeTooHigh", "altitude", "7000", 264032},
                      RefusedCase{"DryBulbAboveLimit", "tDry", "75", 90153},
                      RefusedCase{"WetBulbAboveDryBulb", "tWet", "34", 264034},
                      RefusedCase{"NotANumber", "altitude", "alto", 265002}),
    [](const auto& info) { return std::string(info.param.name); });

class TreatmentPageTest : public SizingSheetTest
{
protected:
    void SetUp() override
    {
        SizingSheetTest::SetUp();
        doc.GetOffer()->EditRow([&](COfferteRigheRowAccessor& row) { row.Portata = 5000; });
        doc.GetOffer()->EditRow([&](COfferteRigheRowAccessor& row) { row.portestesterna = 5000; });
        before = doc.GetOffer()->Row();
    }
};

TEST_F(TreatmentPageTest, OkWritesTheDesignStatesAndDerivedFlows)
{
    auto sheet = OpenSheet(CSelAHUDlgSheet::kTreatment);
    QWidget& page = *sheet->TreatmentPage();
    Type(page, "summerOutdoor0", QStringLiteral("70"));   // the limit itself is accepted
    Type(page, "winterOutdoor1", QStringLiteral("90"));
    // Without a return part that carries air the recirculated states cannot be edited.
    EXPECT_FALSE(Child<QLineEdit>(page, "summerRecirculated0")->isEnabled());
    EXPECT_FALSE(Child<QLineEdit>(page, "summerOutdoor2")->isEnabled());
    Press(*sheet, QDialogButtonBox::Ok);

    ASSERT_EQ(sheet->result(), QDialog::Accepted) << sink.errors.join('\n').toStdString();
    const COffer& unit = *doc.GetOffer();
    EXPECT_DOUBLE_EQ(unit.Row().tempestesterna.value_or(0), 70.0);
    EXPECT_DOUBLE_EQ(unit.Row().uminvesterna, 90.0);
    EXPECT_DOUBLE_EQ(unit.Row().portinvesterna, 5000.0);   // follows the summer outdoor flow
    EXPECT_DOUBLE_EQ(unit.Row().portestricir, 0.0);        // the return flow: none
}

struct TreatmentRefusal
{
    const char* name;
    const char* field;
    const char* text;
    int textId;
};

void PrintTo(const TreatmentRefusal& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << (c.field ? c.field : "null") << " " << (c.text ? c.text : "null") << " " << c.textId; }

class TreatmentRefusalTest : public TreatmentPageTest, public ::testing::WithParamInterface<TreatmentRefusal> {};

TEST_P(TreatmentRefusalTest, RefusedWithItsMessageAndNothingApplied)
{
    const TreatmentRefusal& c = GetParam();
    auto sheet = OpenSheet(CSelAHUDlgSheet::kTreatment);
    Type(*sheet->TreatmentPage(), c.field, QString::fromUtf8(c.text));
    Press(*sheet, QDialogButtonBox::Ok);

    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sink.errors, QStringList{texts.GetText(c.textId)});
    EXPECT_TRUE(doc.GetOffer()->Row() == before);
}

INSTANTIATE_TEST_SUITE_P(Inputs, TreatmentRefusalTest,
                         ::testing::Values(TreatmentRefusal{"SummerAboveLimit", "summerOutdoor0", "70.1", 90153},
                                           TreatmentRefusal{"WinterBelowLimit", "winterOutdoor0", "-40.5", 90153},
                                           TreatmentRefusal{"NegativeHumidity", "summerOutdoor1", "-1", 264031},
                                           TreatmentRefusal{"HumidityAbove100", "winterOutdoor1", "100.5", 264031}),
                         [](const auto& info) { return std::string(info.param.name); });

// The casing options beside the size list, with the applications of the demo archive loaded.
class SizingOptionsTest : public SizingSheetTest
{
protected:
    void SetUp() override
    {
        SizingSheetTest::SetUp();
        QStringList problems;
        ASSERT_TRUE(StartupTablesLoader::LoadUnitApplications(archive.Databases().m_dbMacchine,
                                                             [this](int id) { return texts.GetText(id); }, problems))
            << problems.join("; ").toStdString();
    }
    void TearDown() override { ResetStartupTables(); }
};

TEST_F(SizingOptionsTest, OkWritesCompartmentMaterialsApplicationAndFlags)
{
    auto sheet = OpenSheet();
    QWidget& page = *sheet->SizingPage();
    FillSizing(*sheet);
    EXPECT_FALSE(Child<QComboBox>(page, "compartmentSize")->isEnabled()) << "no compartment yet";
    Choose(Child<QComboBox>(page, "inspection"), texts.GetText(26390));   // inspection side 0
    Choose(Child<QComboBox>(page, "compartment"), texts.GetText(26310));  // position 2
    EXPECT_TRUE(Child<QComboBox>(page, "compartmentSize")->isEnabled());
    Choose(Child<QComboBox>(page, "compartmentSize"), texts.GetText(26520));   // size 30
    Choose(Child<QComboBox>(page, "frameMaterial"), texts.GetText(26160));     // 3
    Choose(Child<QComboBox>(page, "drainPan"), texts.GetText(20040));          // 3
    // Aluminium dampers (4) take the further options; galvanised-steel ones (2 is anodised) do not.
    Choose(Child<QComboBox>(page, "damperMaterial"), texts.GetText(11648));
    EXPECT_TRUE(page.findChild<QWidget*>(QStringLiteral("damperOption"))->isEnabled());
    Child<QRadioButton>(page, "damperOption2")->click();
    Choose(Child<QComboBox>(page, "application"), texts.GetText(870002));      // an Ecodesign application
    EXPECT_TRUE(Child<QCheckBox>(page, "ecodesign")->isChecked());
    // The rounded profile needs 60 mm panels.
    EXPECT_FALSE(Child<QCheckBox>(page, "roundedProfile")->isEnabled());
    Choose(Child<QComboBox>(page, "panel"), QStringLiteral("60 mm"));
    ASSERT_TRUE(Child<QCheckBox>(page, "roundedProfile")->isEnabled());
    Child<QCheckBox>(page, "roundedProfile")->click();
    Child<QCheckBox>(page, "anodising")->click();
    Child<QCheckBox>(page, "drainingBottoms")->click();
    Press(*sheet, QDialogButtonBox::Ok);

    ASSERT_EQ(sheet->result(), QDialog::Accepted) << sink.errors.join('\n').toStdString();
    const COfferteRigheRowAccessor& row = doc.GetOffer()->Row();
    EXPECT_EQ(row.vanotecnico, 32);
    EXPECT_EQ(row.latoattacchi, 1) << "connections opposite the inspection side of the compartment";
    EXPECT_EQ(row.Viteria, 3);
    EXPECT_EQ(row.matBacinella, 3);
    EXPECT_EQ(row.PrintScaledPrn, 4);
    EXPECT_EQ(row.EXTRAMATSERRANDE, 2);
    EXPECT_EQ(row.TIPOUTA, 2);
    EXPECT_EQ(row.ECO, 1);
    EXPECT_EQ(row.arrotondato, 1);
    EXPECT_EQ(row.ANODIZZAZIONE, 1);
    EXPECT_EQ(row.FONDIDRENANTI, 1u);
}

// The plan picture follows the two side choices: "a" connections, "i" inspection, "dx" right,
// "sx" left.
TEST_F(SizingSheetTest, TheSidePictureFollowsTheConnectionAndInspectionSides)
{
    auto sheet = OpenSheet();
    QWidget& page = *sheet->SizingPage();
    auto* picture = page.findChild<QLabel*>(QStringLiteral("sidePicture"));
    ASSERT_NE(picture, nullptr);
    Choose(Child<QComboBox>(page, "connection"), texts.GetText(26390));   // left
    Choose(Child<QComboBox>(page, "inspection"), texts.GetText(26380));   // right
    EXPECT_EQ(picture->property("pictureName").toString(), "asxidx");
    EXPECT_FALSE(picture->pixmap().isNull()) << "the shipped picture is shown";
    Choose(Child<QComboBox>(page, "connection"), texts.GetText(26380));
    EXPECT_EQ(picture->property("pictureName").toString(), "adxidx");
    Choose(Child<QComboBox>(page, "inspection"), texts.GetText(26390));
    EXPECT_EQ(picture->property("pictureName").toString(), "adxisx");
    Choose(Child<QComboBox>(page, "connection"), texts.GetText(26390));
    EXPECT_EQ(picture->property("pictureName").toString(), "asxisx");
}

TEST_F(SizingOptionsTest, OtherDamperMaterialsAndPanelsClearTheirOptions)
{
    auto sheet = OpenSheet();
    QWidget& page = *sheet->SizingPage();
    FillSizing(*sheet);
    Choose(Child<QComboBox>(page, "damperMaterial"), texts.GetText(11635));   // 1
    Child<QRadioButton>(page, "damperOption1")->click();
    Choose(Child<QComboBox>(page, "damperMaterial"), texts.GetText(11647));   // 3
    EXPECT_FALSE(page.findChild<QWidget*>(QStringLiteral("damperOption"))->isEnabled());
    EXPECT_TRUE(Child<QRadioButton>(page, "damperOption0")->isChecked());
    Choose(Child<QComboBox>(page, "panel"), QStringLiteral("60 mm"));
    Child<QCheckBox>(page, "roundedProfile")->click();
    Choose(Child<QComboBox>(page, "panel"), QStringLiteral("50 mm"));
    EXPECT_FALSE(Child<QCheckBox>(page, "roundedProfile")->isChecked());
    Press(*sheet, QDialogButtonBox::Ok);

    ASSERT_EQ(sheet->result(), QDialog::Accepted) << sink.errors.join('\n').toStdString();
    EXPECT_EQ(doc.GetOffer()->Row().EXTRAMATSERRANDE, 0);
    EXPECT_EQ(doc.GetOffer()->Row().arrotondato, 0);
    EXPECT_EQ(doc.GetOffer()->Row().vanotecnico, 0);
}

// A unit with sections: the catalogue is loaded so that sections can be built.
class SizingSheetWithSectionsTest : public SizingSheetTest
{
protected:
    void SetUp() override
    {
        SizingSheetTest::SetUp();
        CDatabases& db = archive.Databases();
        QStringList problems;
        ASSERT_TRUE(CCatalogue::Instance().Load(db.m_dbMacchine, db.m_dbPrezzi, [](int) { return QString(); }, problems))
            << problems.join("; ").toStdString();
        COffer& unit = *doc.GetOffer();
        unit.m_bSizeChosen = true;
        unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Portata = 5000; });
        unit.EditRow([&](COfferteRigheRowAccessor& row) { row.portestesterna = 3000; });
        ASSERT_NE(unit.AddSection(kMixingBox2, -1), nullptr);
        ASSERT_NE(unit.AddSection(kFan, -1), nullptr);
        before = unit.Row();
    }
    void TearDown() override { ResetStartupTables(); }
};

TEST_F(SizingSheetWithSectionsTest, OkKeepsTheUnitsSections)
{
    const CBaseSect* mixing = doc.GetOffer()->GetSectionAt(0);
    auto sheet = OpenSheet();
    FillSizing(*sheet);
    Press(*sheet, QDialogButtonBox::Ok);

    ASSERT_EQ(sheet->result(), QDialog::Accepted) << sink.errors.join('\n').toStdString();
    ASSERT_EQ(doc.GetOffer()->GetSectionCount(), 2);
    EXPECT_EQ(doc.GetOffer()->GetSectionAt(0), mixing);
    EXPECT_EQ(doc.GetOffer()->Row().IDMacchina, 14);
    // The sections followed the new size; the fan, which has no fan chosen yet, waits for its
    // selection (a fan section without a fan is not valid).
    EXPECT_TRUE(mixing->IsValid()) << "the sections followed the new size";
    const auto* fan = dynamic_cast<const CVentMandata*>(doc.GetOffer()->GetSectionAt(1));
    ASSERT_NE(fan, nullptr);
    EXPECT_TRUE(fan->IsValidApartFromDuty()) << "the sections followed the new size";
    EXPECT_FALSE(fan->IsValid());
    const COffer& unit = *doc.GetOffer();
    EXPECT_DOUBLE_EQ(unit.GetSummerMixture().dAirFlow, unit.Row().portestesterna + unit.Row().portestricir)
        << "the air mixtures follow the new flows";
}

TEST_F(SizingSheetWithSectionsTest, WithAMixingBoxTheRecirculatedFlowIsTheSupplyLessTheOutdoorFlow)
{
    auto sheet = OpenSheet(CSelAHUDlgSheet::kTreatment);
    // 5000 m³/h supply with 3000 m³/h outdoor air: 2000 m³/h recirculated, summer and winter.
    EXPECT_EQ(Child<QLineEdit>(*sheet->TreatmentPage(), "summerRecirculated2")->text(), "2000");
    Press(*sheet, QDialogButtonBox::Ok);

    ASSERT_EQ(sheet->result(), QDialog::Accepted) << sink.errors.join('\n').toStdString();
    EXPECT_DOUBLE_EQ(doc.GetOffer()->Row().portestricir, 2000.0);
    EXPECT_DOUBLE_EQ(doc.GetOffer()->Row().portinvesterna, 3000.0);
    EXPECT_DOUBLE_EQ(doc.GetOffer()->Row().portinvricir, 2000.0);
    EXPECT_DOUBLE_EQ(doc.GetOffer()->GetSummerMixture().dAirFlow, 5000.0) << "outdoor and recirculated air mixed";
    EXPECT_DOUBLE_EQ(doc.GetOffer()->GetWinterMixture().dAirFlow, 5000.0);
}

} // namespace
