// The air-treatment sheet driven as a user would: typing, OK and Cancel, refused values, the
// hints the views receive, one sheet at a time, and a picture of a winter and summer treatment.
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/CoilEngine.h"
#include "support/DemoUnitSize.h"
#include "support/RecordingSink.h"

#include "app/COvuDoc.h"
#include "app/views/CAirTreatmentCommand.h"
#include "sections/coils/AppCoilRatingEngine.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/core/SectionKind.h"
#include "sizing/views/CDlgTratGraph.h"
#include "sizing/views/CDlgTratPage1.h"
#include "sizing/views/CDlgTratPage2.h"
#include "sizing/views/CDlgTratSheet.h"
#include "offer/OvuHints.h"
#include "ui/OvuMessages.h"
#include "app/views/CMainFrame.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

namespace {

class HintLog : public CDocView
{
public:
    void OnUpdate(CDocView*, int hint, CHintObj*) override { hints.push_back(hint); }
    std::vector<int> hints;
};

class DlgTratSheetTest : public ::testing::Test
{
protected:
    DlgTratSheetTest()
    {
        COffer* unit = doc.GetOffer();
        unit->EditRow([&](COfferteRigheRowAccessor& row) { row.Portata = 5000; });
        unit->ResetAirTreatment();
        doc.SetModifiedFlag(false);   // the unit as opened
        doc.AddView(&log);
    }
    ~DlgTratSheetTest() override { doc.RemoveView(&log); }

    static void Type(QLineEdit* edit, const QString& text)
    {
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    static QPushButton* Button(QDialog& sheet, QDialogButtonBox::StandardButton which)
    {
        return sheet.findChild<QDialogButtonBox*>()->button(which);
    }

    RecordingSink sink;
    COvuDoc doc;
    HintLog log;
};

TEST_F(DlgTratSheetTest, OkWritesTheUnitAndTellsTheViewsInOrder)
{
    CDlgTratSheet sheet(doc, nullptr);
    sheet.show();
    Type(sheet.WinterPage()->Edit("TEMPINVESTERNA"), "-8");
    Type(sheet.WinterPage()->Edit("UMINVESTERNA"), "85,5");
    QTest::mouseClick(Button(sheet, QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(doc.GetOffer()->GetWinterOutdoor().dTemp, -8.0);
    EXPECT_DOUBLE_EQ(doc.GetOffer()->GetWinterOutdoor().dHumidity, 85.5);
    EXPECT_EQ(log.hints, (std::vector<int>{HINT_TREATMENT_START, HINT_TREATMENT_RESET, HINT_TREATMENT_WINTER,
                                           HINT_TREATMENT_SUMMER, HINT_FAN_CHANGED}));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(sink.errors.isEmpty());
}

TEST_F(DlgTratSheetTest, CancelLeavesTheUnitExactlyAsItWas)
{
    const COfferteRigheRowAccessor before = doc.GetOffer()->Row();
    CDlgTratSheet sheet(doc, nullptr);
    sheet.show();
    Type(sheet.WinterPage()->Edit("TEMPINVESTERNA"), "-12");
    Type(sheet.WinterPage()->Edit("PORTINVESTERNA"), "3000");   // couples all four flows
    sheet.Tabs()->setCurrentIndex(1);
    Type(sheet.SummerPage()->Edit("TEMPESTESTERNA"), "35");
    sheet.findChild<QPushButton*>("reset")->click();
    QTest::mouseClick(Button(sheet, QDialogButtonBox::Cancel), Qt::LeftButton);
    const COffer& unit = *doc.GetOffer();
    EXPECT_EQ(unit.GetWinterOutdoor(), (DesignAirState{before.tempinvesterna, before.uminvesterna, before.portinvesterna}));
    EXPECT_EQ(unit.GetWinterRecirculated(), (DesignAirState{before.tempinvricir, before.uminvricir, before.portinvricir}));
    EXPECT_DOUBLE_EQ(unit.GetSummerOutdoor().dTemp, before.tempestesterna.value_or(32.0));
    EXPECT_TRUE(log.hints.empty());
    EXPECT_FALSE(doc.IsModified());
}

struct RefusedText
{
    const char* name;
    int tab;
    const char* field;
    const char* text;
};

void PrintTo(const RefusedText& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.tab << " " << (c.field ? c.field : "null") << " " << (c.text ? c.text : "null"); }

class DlgTratSheetRefusedTest : public DlgTratSheetTest, public ::testing::WithParamInterface<RefusedText> {};

TEST_P(DlgTratSheetRefusedTest, OkShowsAMessageAndWritesNothing)
{
    const COfferteRigheRowAccessor before = doc.GetOffer()->Row();
    CDlgTratSheet sheet(doc, nullptr);
    sheet.show();
    Type(sheet.WinterPage()->Edit("TEMPINVESTERNA"), "-9");   // valid, must not be applied alone
    sheet.Tabs()->setCurrentIndex(GetParam().tab);
    CTreatmentPage* page = GetParam().tab == 0 ? static_cast<CTreatmentPage*>(sheet.WinterPage()) : sheet.SummerPage();
    Type(page->Edit(GetParam().field), GetParam().text);
    QTest::mouseClick(Button(sheet, QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_NE(sheet.result(), QDialog::Accepted);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(sink.errors.size(), 1);
    EXPECT_DOUBLE_EQ(doc.GetOffer()->GetWinterOutdoor().dTemp, before.tempinvesterna);
    EXPECT_TRUE(log.hints.empty());
}

INSTANTIATE_TEST_SUITE_P(Values, DlgTratSheetRefusedTest,
                         ::testing::Values(RefusedText{"HumidityAbove100", 1, "UMESTESTERNA", "120"},
                                           RefusedText{"NegativeHumidity", 0, "UMINVRICIR", "-5"},
                                           RefusedText{"NegativeFlow", 1, "PORTESTRICIR", "-100"},
                                           RefusedText{"NotANumber", 0, "TEMPINVRICIR", "abc"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DlgTratSheetTest, TypingAnOutdoorFlowCouplesTheOtherFlowsOfBothSeasons)
{
    CDlgTratSheet sheet(doc, nullptr);
    sheet.show();
    QLineEdit* outdoor = sheet.WinterPage()->Edit("PORTINVESTERNA");
    Type(outdoor, "3000.");   // the trailing point alone changes nothing
    EXPECT_EQ(sheet.WinterPage()->Edit("PORTINVRICIR")->text(), "2000");
    sheet.Tabs()->setCurrentIndex(1);
    EXPECT_EQ(sheet.SummerPage()->Edit("PORTESTESTERNA")->text(), "3000");
    EXPECT_EQ(sheet.SummerPage()->Edit("PORTESTRICIR")->text(), "2000");
}

TEST_F(DlgTratSheetTest, TheCommandRaisesTheOpenSheetInsteadOfASecond)
{
    CMainFrame frame;
    frame.SetDocument(&doc);
    auto* command = new CAirTreatmentCommand(frame, doc);
    frame.UpdateCommandStates();
    ASSERT_NE(frame.CommandAction(ID_AIR_TREATMENT), nullptr);   // in the unit menu
    EXPECT_TRUE(frame.CommandAction(ID_AIR_TREATMENT)->isEnabled());
    ASSERT_TRUE(frame.Commands().Execute(ID_AIR_TREATMENT));
    QPointer<CDlgTratSheet> first = command->Sheet();
    ASSERT_TRUE(first);
    ASSERT_TRUE(frame.Commands().Execute(ID_AIR_TREATMENT));
    EXPECT_EQ(command->Sheet(), first.data());
    EXPECT_EQ(frame.findChildren<CDlgTratSheet*>().size(), 1);
    first->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
    ASSERT_TRUE(frame.Commands().Execute(ID_AIR_TREATMENT));
    EXPECT_NE(command->Sheet(), nullptr);
}

int CountColour(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour ? 1 : 0;
    return n;
}

// A unit with preheating, humidifier, cooling and post-heating coils and 40 % recirculated air.
void FillDemoTreatment(CDlgTratSheet& sheet)
{
    AirTreatmentSheetModel& model = sheet.Model();
    TreatmentSections& s = model.Sections();
    s.preHeating = s.humidifier = s.cooling = s.postHeating = s.mixingOrRecovery = true;
    model.SetCanCalculate(true);
    AirTreatmentValues& v = model.Values();
    v.states.portInvRicir = 2000.0;
    model.CoupleFlows(AirTreatmentSheetModel::Flow::WinterRecirculated);
    v.heatCoilTemp = 16.0;
    v.humidifierX = 4.0;
    v.tempPost = 22.0;
    v.coolCoilTemp = 13.0;
    v.calcoloRec = false;
    for (CTreatmentPage* page : {static_cast<CTreatmentPage*>(sheet.WinterPage()), static_cast<CTreatmentPage*>(sheet.SummerPage())}) {
        page->EnableControls();
        page->Reload();
    }
    sheet.WinterPage()->CalculateButton()->click();
}

// A coil given its outlet temperature shows the power the calculation found, greyed in its
// empty power field; the power the user gave stays 0, so the temperature still rules the coil.
TEST_F(DlgTratSheetTest, ACoilGivenItsTemperatureShowsThePowerItNeeds)
{
    CDlgTratSheet sheet(doc, nullptr);
    FillDemoTreatment(sheet);
    const QLineEdit* power = sheet.WinterPage()->Edit("HeatCoilPower");
    ASSERT_NE(power, nullptr);
    EXPECT_TRUE(power->text().isEmpty());
    const double shown = power->placeholderText().toDouble();
    // Hand calculation: sensible heating at constant humidity ratio,
    // Q = V * rho * (1.006 + 1.86 x) * (16 - t_mix) with rho = p / (287.05 * T) of the mixture.
    const double tMix = sheet.WinterPage()->Edit("MixTempWinter")->text().toDouble();
    const double rho = 101325.0 / (287.05 * (tMix + 273.15));
    const double x = 0.002;   // kg/kg, about what 40 % of room air brings to cold outdoor air
    const double expected = 5000.0 / 3600.0 * rho * (1.006 + 1.86 * x) * (16.0 - tMix);
    EXPECT_NEAR(shown, expected, 0.03 * expected);
    EXPECT_GT(sheet.SummerPage()->Edit("CoolCoilPower")->placeholderText().toDouble(), 0.0);
    EXPECT_GT(sheet.WinterPage()->Edit("POTPOST")->placeholderText().toDouble(), 0.0);
    ASSERT_TRUE(sheet.WinterPage()->Store());
    EXPECT_DOUBLE_EQ(sheet.Model().Values().heatCoilPower, 0.0);
}

TEST_F(DlgTratSheetTest, PictureOfAWinterAndASummerTreatment)
{
    CDlgTratSheet sheet(doc, nullptr);
    sheet.resize(760, 560);
    sheet.show();
    FillDemoTreatment(sheet);
    std::vector<QImage> shots;
    for (int tab = 0; tab < 3; ++tab) {
        sheet.Tabs()->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        shots.push_back(sheet.grab().toImage());
    }
    // The chart holds both seasons' lines: red winter and blue summer pens.
    const QImage chart = sheet.ChartPage()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(CountColour(chart, qRgb(255, 0, 0)), 100);
    EXPECT_GT(CountColour(chart, qRgb(0, 0, 255)), 100);
    EXPECT_EQ(sheet.WinterPage()->Edit("OutTempWinter")->text(), "22.0");
    EXPECT_EQ(sheet.SummerPage()->Edit("OutTempSummer")->text(), "22.0");

    // Winter and summer pages side by side above the chart.
    const int w = shots[0].width(), h = shots[0].height();
    QImage picture(2 * w, 2 * h, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(0, 0, shots[0]);
    painter.drawImage(w, 0, shots[1]);
    painter.drawImage(w / 2, h, shots[2]);
    painter.end();
    QTemporaryDir dir;
    ASSERT_TRUE(picture.save(dir.filePath("air-treatment.png")));
    // The project's documentation picture is written only when asked for.
    const QString docs = qEnvironmentVariable("OVU_SCREENSHOT_DIR");
    if (!docs.isEmpty()) {
        ASSERT_TRUE(picture.save(QDir(docs).filePath("air-treatment.png")));
    }
}

// The sheet of a unit with a rated preheating coil: a new climate typed on the winter page and
// OK re-size the coil from the air that reaches it, the target typed for the heating coil reaches
// it, and a sheet opened later shows the targets of the last treatment again.
class TreatmentDesignFlowTest : public DlgTratSheetTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        ASSERT_TRUE(CoilEngine::Load());
        COffer& unit = *doc.GetOffer();
        ASSERT_TRUE(DemoUnitSize::Choose(unit, m_archive.Databases().m_dbMacchine, 10, 5000));
        unit.ResetAirTreatment();
        m_coil = dynamic_cast<CBatteriaSect*>(unit.AddSection(kHeatingCoil, -1));
        ASSERT_NE(m_coil, nullptr);
        CoilSectionRow row = m_coil->Row();
        row.TIPOSELEZIONE = 0;
        row.TipoPotenza = 2;
        row.Tgin = -5.0;
        row.Umgin = 80.0;
        row.Tlin = 80.0;
        row.Tlout = 70.0;
        m_coil->SetInputs(row, 12.0, false);   // the target of an earlier treatment
        ASSERT_TRUE(m_coil->Rate(AppCoilRatingEngine::Instance()).IsAccepted());
    }

    static void Ok(CDlgTratSheet& sheet)
    {
        QTest::mouseClick(sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    CBatteriaSect* m_coil = nullptr;
};

TEST_F(TreatmentDesignFlowTest, ANewClimateResizesTheCoil)
{
    const CoilSectionRow before = m_coil->Row();
    CDlgTratSheet sheet(doc, nullptr);
    sheet.show();
    Type(sheet.WinterPage()->Edit("TEMPINVESTERNA"), "-15");
    Type(sheet.WinterPage()->Edit("HeatCoilTemp"), "18");
    Ok(sheet);
    ASSERT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(m_coil->Row().Tgin, -15.0);
    EXPECT_DOUBLE_EQ(m_coil->GetRequiredValue(), 18.0);
    ASSERT_TRUE(m_coil->IsRated()) << sink.messages.join("; ").toStdString();
    EXPECT_GE(m_coil->Row().Tgout, 18.0 - 0.1);
    // 33 K instead of 17 K of rise: the coil gives more heat than at its first design point.
    EXPECT_GT(m_coil->Row().Potenza, before.Potenza);
    // The unit's outlet and chart now run through the coil's new rating.
    EXPECT_NEAR(doc.GetOffer()->GetWinterOutlet().dTemp, m_coil->Row().Tgout, 0.01);
    EXPECT_FALSE(doc.GetOffer()->GetTreatmentPoints().empty());

    // A sheet opened later shows the target of the last treatment again.
    CDlgTratSheet again(doc, nullptr);
    again.show();
    EXPECT_DOUBLE_EQ(again.WinterPage()->Edit("HeatCoilTemp")->text().toDouble(), 18.0);
}

} // namespace
