// The fan section's view on the offscreen platform, driven as a person would: it is the view the
// frame's factory makes for a fan; the duty point shows the part's flow; the user types the useful
// static pressure, picks the maker, clicks Search, picks a row of the results grid and clicks
// Choose, and the section holds that fan with its chart drawn; the fan chart dialog makes its data
// sheet under a wait dialog whose Cancel stops the print, writes it as PDF and shows its preview. Written to OVU_SCREENSHOT_DIR as fan-selection.png,
// fan-chart-dialog.png and the printed sheet fan-chart-printed.png when it is set.
#include "app/COvuDoc.h"
#include "app/views/SectionViewFactory.h"
#include "data/CLanguage.h"
#include "offer/storage/COfferStore.h"
#include "makers/CMakerEngines.h"
#include "sections/core/SectionAccessoryGridModel.h"
#include "sections/core/views/CBaseView.h"
#include "sections/core/views/CSectionGrid.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanMakerCalls.h"
#include "sections/fans/FanTextIds.h"
#include "sections/fans/FanWallFit.h"
#include "sections/fans/ZiehlAbeggSearch.h"
#include "platform/Profile.h"
#include "pricing/UnitPartPrices.h"
#include "platform/report/ReportDocument.h"
#include "sections/fans/views/CDlgVentGraph.h"
#include "sections/fans/views/CFanCurveChart.h"
#include "sections/fans/views/CFanSelectionPage.h"
#include "sections/fans/views/CVentilatoreView.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "support/RecordingSink.h"
#include "ui/views/CWaitDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class CFanSelectionPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        const QString share = QStringLiteral(OVU_SOURCE_DIR "/share/");
        ASSERT_TRUE(CMakerEngines::App().Load(share, share + QStringLiteral("fans"), m_charts.path()).isEmpty());
        auto unit = std::make_unique<COffer>();
        ASSERT_TRUE(DemoUnitSize::Choose(*unit, m_archive.Databases().m_dbMacchine, 5, 3000));
        m_doc = std::make_unique<COvuDoc>(std::move(unit));
        m_fan = static_cast<CVentMandata*>(m_doc->GetOffer()->AddSection(21, -1));
        ASSERT_NE(m_fan, nullptr);
    }

    // A unit of demo size `size` at `flow` m³/h with one fan section.
    std::unique_ptr<COvuDoc> UnitOf(int size, double flow, CVentMandata*& fan)
    {
        auto unit = std::make_unique<COffer>();
        EXPECT_TRUE(DemoUnitSize::Choose(*unit, m_archive.Databases().m_dbMacchine, size, flow));
        auto doc = std::make_unique<COvuDoc>(std::move(unit));
        fan = static_cast<CVentMandata*>(doc->GetOffer()->AddSection(21, -1));
        return doc;
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    RecordingSink m_sink;
    QTemporaryDir m_charts;
    std::unique_ptr<COvuDoc> m_doc;
    CVentMandata* m_fan = nullptr;
};

} // namespace

TEST_F(CFanSelectionPageTest, TheFrameGivesAFanItsSelectionView)
{
    const SectionViewFactory::Made made = SectionViewFactory::Make(*m_doc, *m_fan);
    std::unique_ptr<QWidget> owner(made.widget);
    auto* view = qobject_cast<CVentilatoreView*>(made.widget);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->count(), 2);
    EXPECT_NE(view->Selection(), nullptr);
}

TEST_F(CFanSelectionPageTest, SearchPickAndChooseCopiesTheFanIntoTheSection)
{
    CFanSelectionPage page(m_doc.get(), *m_fan);
    page.resize(1100, 800);
    page.show();
    EXPECT_EQ(page.findChild<QLabel*>("flow")->text(), QStringLiteral("3000 m3/h"));

    auto* useful = page.findChild<QDoubleSpinBox*>("usefulStatic");
    useful->selectAll();
    QTest::keyClicks(useful, "400");
    QTest::keyClick(useful, Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(m_fan->GetSettings().usefulStatic, 400.0);
    auto* maker = page.findChild<QComboBox*>("maker");
    maker->setCurrentIndex(maker->findText(QStringLiteral("Ziehl-Abegg")));
    EXPECT_EQ(m_fan->GetSettings().maker, FanMaker::ZiehlAbegg);
    // The new maker's selection has run and chosen its first row.
    auto* results = page.findChild<QTableWidget*>("results");
    ASSERT_GT(results->rowCount(), 1) << page.findChild<QLabel*>("status")->text().toStdString();
    ASSERT_TRUE(m_fan->GetChosenFan().has_value());
    EXPECT_EQ(m_fan->GetChosenFan()->Title(), page.Candidates()[0].fan.Title());

    const QRect cell = results->visualItemRect(results->item(1, 0));
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseClick(page.findChild<QPushButton*>("choose"), Qt::LeftButton);
    ASSERT_TRUE(m_fan->GetChosenFan().has_value());
    EXPECT_EQ(m_fan->GetChosenFan()->Title(), page.Candidates()[1].fan.Title());
    // Searching lists the candidates again and leaves the chosen fan as it is.
    QTest::mouseClick(page.findChild<QPushButton*>("search"), Qt::LeftButton);
    ASSERT_GT(results->rowCount(), 1);
    EXPECT_FALSE(results->item(0, CFanSelectionPage::kPrice)->text().isEmpty());
    EXPECT_EQ(m_fan->GetChosenFan()->Title(), page.Candidates()[1].fan.Title());
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_FALSE(page.ChartView()->Chart().curves.empty());
    // The maker's supply and the inlet nozzle of the chosen fan.
    const FanCandidate& chosen = *m_fan->GetChosenFan();
    EXPECT_EQ(page.findChild<QLabel*>("supply")->text(),
              QStringLiteral("%1 ~ %2 Volt").arg(chosen.supply.phases).arg(chosen.supply.nominalVoltage));
    EXPECT_GT(chosen.supply.nominalVoltage, 0.0);
    EXPECT_TRUE(page.findChild<QLabel*>("nozzle")->text().startsWith(QStringLiteral("K-factor: ")));

    // The fan chart dialog, opened by its button: English as the print language; Export to PDF
    // shows a wait dialog while the sheet is made, whose Cancel stops it before anything is
    // written or said; Export to PDF again (the dialog stays open), then Print preview, which
    // closes the dialog before it shows.
    COffer& unit = *m_doc->GetOffer();
    unit.EditHeader([&](COfferteRowAccessor& header) { header.ANNO = 2026; });
    unit.EditHeader([&](COfferteRowAccessor& header) { header.PROGRS = QStringLiteral("0042"); });
    const QString user = Profile::App().GetProfileString(QStringLiteral("Options"), QStringLiteral("UserName"), QString());
    const QString pdf = QDir(m_doc->OutputFolders().pdf).filePath(user + QStringLiteral("2026-0042VENT1.PDF"));
    auto* chartButton = page.findChild<QPushButton*>("fanChart");
    ASSERT_TRUE(chartButton->isEnabled());
    QString previewTitle;
    bool openAfterPdf = false;
    QString waitCaption;
    bool writtenAfterCancel = true;
    QStringList saidAfterCancel;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CDlgVentGraph*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "the fan chart dialog did not open";
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        EXPECT_FALSE(dialog->findChild<CFanCurveChart*>("chart")->Chart().curves.empty());
        auto* language = dialog->findChild<QComboBox*>("printLanguage");
        language->setCurrentIndex(language->findText(QStringLiteral("English")));
        if (const QString folder = qEnvironmentVariable("OVU_SCREENSHOT_DIR"); !folder.isEmpty()) {
            EXPECT_TRUE(dialog->grab().save(QDir(folder).filePath(QStringLiteral("fan-chart-dialog.png"))));
        }
        QTimer::singleShot(0, [&] {   // runs while the wait dialog lets events through
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* wait = qobject_cast<CWaitDialog*>(window); wait && wait->isVisible()) {
                    waitCaption = wait->windowTitle();
                    QTest::mouseClick(wait->findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
                }
        });
        m_sink.shown.clear();
        QFile::remove(pdf);
        QTest::mouseClick(dialog->findChild<QPushButton*>("exportPdf"), Qt::LeftButton);
        writtenAfterCancel = QFileInfo::exists(pdf);
        saidAfterCancel = m_sink.shown;
        QTest::mouseClick(dialog->findChild<QPushButton*>("exportPdf"), Qt::LeftButton);
        openAfterPdf = dialog->isVisible();
        dialog->SetPreview([&previewTitle](const ReportDocument& doc, QWidget*) { previewTitle = doc.title; });
        QTest::mouseClick(dialog->findChild<QPushButton*>("printPreview"), Qt::LeftButton);
    });
    QTest::mouseClick(chartButton, Qt::LeftButton);
    EXPECT_EQ(waitCaption, g_Language.GetText(169372)) << "the wait dialog came";
    EXPECT_FALSE(writtenAfterCancel);
    EXPECT_TRUE(saidAfterCancel.isEmpty()) << saidAfterCancel.join("; ").toStdString();
    EXPECT_TRUE(openAfterPdf);
    EXPECT_TRUE(previewTitle.startsWith(g_PrintLanguage.GetText(13250))) << previewTitle.toStdString();
    EXPECT_EQ(g_PrintLanguage.LanguageName(), QStringLiteral("English")) << "the print language stays as chosen";

    // The PDF in the PDF folder, named by user, offer year and number; read back with an
    // independent reader (pdftotext of poppler-utils).
    ASSERT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString() << " " << m_sink.shown.join("; ").toStdString();
    EXPECT_TRUE(m_sink.Said(QDir::toNativeSeparators(pdf)));
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(reader.waitForFinished(30000));
    const QString text = QString::fromUtf8(reader.readAllStandardOutput());
    EXPECT_TRUE(text.contains(m_fan->GetChosenFan()->Title())) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("P Stat. [Pa]"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Fan chart"))) << text.toStdString();

    if (const QString folder = qEnvironmentVariable("OVU_SCREENSHOT_DIR"); !folder.isEmpty()) {
        EXPECT_TRUE(page.grab().save(QDir(folder).filePath(QStringLiteral("fan-selection.png"))));
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                                       QStringLiteral("-singlefile"), pdf,
                                                       QDir(folder).filePath(QStringLiteral("fan-chart-printed"))});
    }
}

// A fan wall through the page: in the 1940 mm wide, 1260 mm high part of DEMO 16 the user picks
// a wall of four fans, searches at the first maker and sees only fans whose wall fits the part
// (fewer than the maker answers); a section without a fan says so and is not valid; the chosen
// wall fan makes it valid, and the reopened unit holds the same fan in the same two by two wall
// without asking the maker again.
TEST_F(CFanSelectionPageTest, AFanWallListsOnlyFansThatFitAndReopensAsChosen)
{
    CVentMandata* fan = nullptr;
    const std::unique_ptr<COvuDoc> doc = UnitOf(16, 16000.0, fan);   // a part 1940 mm wide, 1260 mm high
    ASSERT_NE(fan, nullptr);
    CFanSelectionPage page(doc.get(), *fan);
    page.show();
    EXPECT_FALSE(fan->IsValid());
    EXPECT_TRUE(page.findChild<QLabel*>("status")->text().contains(g_Language.GetText(FanTextIds::kTextNoFanChosen)));

    auto* maker = page.findChild<QComboBox*>("maker");
    maker->setCurrentIndex(maker->findText(QStringLiteral("Ziehl-Abegg")));
    auto* count = page.findChild<QComboBox*>("fanCount");
    count->setCurrentIndex(count->findText(QStringLiteral("4")));
    ASSERT_EQ(fan->GetSettings().fanCount, 4);
    QTest::mouseClick(page.findChild<QPushButton*>("search"), Qt::LeftButton);
    ASSERT_FALSE(page.Candidates().empty()) << page.findChild<QLabel*>("status")->text().toStdString();

    const FanDutyPoint duty = fan->GetDutyPoint();
    const auto answered = ZiehlAbeggSearch::Search(CMakerEngines::App().FanSelect(), duty, ZiehlAbeggSearch::Account{});
    EXPECT_LT(page.Candidates().size(), answered.size());
    for (const FanSelectionRow& row : page.Candidates())
        EXPECT_TRUE(FanWallFit::Check(4, row.fan, duty.partBase, duty.partHeight, row.fan.diameter).Fits())
            << row.fan.article.toStdString();

    auto* results = page.findChild<QTableWidget*>("results");
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, results->visualItemRect(results->item(0, 0)).center());
    QTest::mouseClick(page.findChild<QPushButton*>("choose"), Qt::LeftButton);
    ASSERT_TRUE(fan->HasFan());
    EXPECT_TRUE(fan->IsValid());
    EXPECT_EQ(fan->GetChosenFan()->wallRows, 2);
    EXPECT_EQ(fan->GetChosenFan()->wallColumns, 2);
    EXPECT_FALSE(fan->CalcPrice().IsInvalidPrice()) << fan->GetPriceError().toStdString();

    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(*doc->GetOffer())) << m_sink.errors.join("; ").toStdString();
    const int calls = FanMakerCalls::Total();
    COffer reopened;
    ASSERT_TRUE(store.LoadUnit(reopened, doc->GetOffer()->Header().IDOffer, doc->GetOffer()->Row().IDOfferRighe, false))
        << m_sink.errors.join("; ").toStdString();
    EXPECT_EQ(FanMakerCalls::Total(), calls);
    const auto& back = static_cast<const CVentMandata&>(*reopened.GetSectionAt(fan->GetPosition() - 1));
    ASSERT_TRUE(back.GetChosenFan().has_value());
    EXPECT_EQ(back.GetChosenFan()->article, fan->GetChosenFan()->article);
    EXPECT_EQ(back.GetChosenFan()->wallRows, 2);
    EXPECT_EQ(back.GetChosenFan()->wallColumns, 2);
    EXPECT_EQ(back.GetSettings().fanCount, 4);
    EXPECT_TRUE(back.GetLoadMessages().isEmpty()) << back.GetLoadMessages().join("; ").toStdString();
}

// The combos of the page run the selection again, and it chooses the row the user chose last:
// in DEMO 16 at 16000 m³/h the user takes the third fan of the first maker, then asks for a wall
// of four fans and gets the third fan of the wall's list. Reopened, the unit holds that fan and
// its row without asking the maker, and showing its page asks nothing either.
TEST_F(CFanSelectionPageTest, AChangedComboSelectsAgainAtTheRowChosenLastAndAReopenedPageDoesNot)
{
    CVentMandata* fan = nullptr;
    const std::unique_ptr<COvuDoc> doc = UnitOf(16, 16000.0, fan);   // a part 1940 mm wide, 1260 mm high
    ASSERT_NE(fan, nullptr);
    CFanSelectionPage page(doc.get(), *fan);
    page.show();
    auto* maker = page.findChild<QComboBox*>("maker");
    maker->setCurrentIndex(maker->findText(QStringLiteral("Ziehl-Abegg")));
    auto* results = page.findChild<QTableWidget*>("results");
    ASSERT_GE(results->rowCount(), 3) << page.findChild<QLabel*>("status")->text().toStdString();
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, results->visualItemRect(results->item(2, 0)).center());
    QTest::mouseClick(page.findChild<QPushButton*>("choose"), Qt::LeftButton);
    ASSERT_EQ(fan->GetSelectedRow(), 3);
    const QString single = fan->GetChosenFan()->Title();

    auto* count = page.findChild<QComboBox*>("fanCount");
    count->setCurrentIndex(count->findText(QStringLiteral("4")));
    ASSERT_EQ(fan->GetSettings().fanCount, 4);
    ASSERT_GE(page.Candidates().size(), 3u) << page.findChild<QLabel*>("status")->text().toStdString();
    ASSERT_TRUE(fan->GetChosenFan().has_value());
    EXPECT_EQ(fan->GetChosenFan()->Title(), page.Candidates()[2].fan.Title());
    EXPECT_NE(fan->GetChosenFan()->Title(), single);
    EXPECT_EQ(fan->GetSelectedRow(), 3);
    EXPECT_EQ(results->currentRow(), 2);
    EXPECT_EQ(fan->GetChosenFan()->wallRows * fan->GetChosenFan()->wallColumns, 4);
    EXPECT_TRUE(fan->IsValid());

    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(*doc->GetOffer())) << m_sink.errors.join("; ").toStdString();
    const int calls = FanMakerCalls::Total();
    auto reopened = std::make_unique<COffer>();
    ASSERT_TRUE(store.LoadUnit(*reopened, doc->GetOffer()->Header().IDOffer, doc->GetOffer()->Row().IDOfferRighe, false))
        << m_sink.errors.join("; ").toStdString();
    COvuDoc again(std::move(reopened));
    auto& back = static_cast<CVentMandata&>(*again.GetOffer()->GetSectionAt(fan->GetPosition() - 1));
    CFanSelectionPage backPage(&again, back);
    backPage.show();
    EXPECT_EQ(FanMakerCalls::Total(), calls);
    ASSERT_TRUE(back.GetChosenFan().has_value());
    EXPECT_EQ(back.GetChosenFan()->Title(), fan->GetChosenFan()->Title());
    EXPECT_EQ(back.GetSelectedRow(), 3);
    EXPECT_TRUE(backPage.Candidates().empty());
}

// A fan type chosen in the accessory grid runs the selection from its first row; so does an
// outlet. Reversing the fan turns its picture round at once, without a selection.
TEST_F(CFanSelectionPageTest, TheFanTypeOfTheGridSelectsAgainFromTheFirstRow)
{
    CVentMandata* fan = nullptr;
    const std::unique_ptr<COvuDoc> doc = UnitOf(12, 8000.0, fan);   // room for housed fans
    ASSERT_NE(fan, nullptr);
    const SectionViewFactory::Made made = SectionViewFactory::Make(*doc, *fan);
    std::unique_ptr<QWidget> owner(made.widget);
    auto* view = qobject_cast<CVentilatoreView*>(made.widget);
    ASSERT_NE(view, nullptr);
    CFanSelectionPage& page = *view->Selection();
    SectionAccessoryGridModel& grid = view->GridView()->Grid()->Model();
    const int row = grid.RowOfAccessory(CVentMandata::kFanTypeAccessory);
    ASSERT_GE(row, 0);
    const int calls = FanMakerCalls::Total();
    ASSERT_TRUE(grid.ChooseValue(row, FanDutyPoint::kHousedFan));
    EXPECT_GT(FanMakerCalls::Total(), calls);
    ASSERT_FALSE(page.Candidates().empty()) << page.findChild<QLabel*>("status")->text().toStdString();
    ASSERT_TRUE(fan->GetChosenFan().has_value());
    EXPECT_TRUE(fan->GetChosenFan()->beltDriven);
    EXPECT_EQ(fan->GetChosenFan()->Title(), page.Candidates()[0].fan.Title());
    EXPECT_EQ(fan->GetSelectedRow(), 1);

    const bool mirrored = fan->IsFanEnd();
    const int before = FanMakerCalls::Total();
    QCheckBox* reversed = page.findChild<QCheckBox*>("reversed");
    reversed->setChecked(!reversed->isChecked());
    EXPECT_EQ(fan->IsFanEnd(), !mirrored);
    EXPECT_EQ(FanMakerCalls::Total(), before);
}

// A single housed fan with its stand-by twin, as a person chooses it on the page: DEMO 12 at
// 4000 m³/h (outer width 1350 mm, stand-by wheels up to 355 mm); the arrangement "with stand-by"
// is offered for one fan of the default maker; the search lists only fans whose two wheels fit
// (3.2 diameters within the width, at most 355 mm); the chosen fan is held with its twin, priced,
// saved and reopened with it.
TEST_F(CFanSelectionPageTest, AStandbyTwinIsChosenOnThePageAndReopenedWithIt)
{
    CVentMandata* fan = nullptr;
    const std::unique_ptr<COvuDoc> doc = UnitOf(12, 4000.0, fan);
    ASSERT_NE(fan, nullptr);
    ASSERT_TRUE(doc->GetOffer()->LoadStructurePrices());   // as sizing the unit reads its size's values
    UnitPartPrices partPrices{*doc->GetOffer()};           // the stand-by fan's dampers are priced on the unit's grids
    doc->GetOffer()->SetPartPrices(&partPrices);
    ASSERT_EQ(fan->SetAccessoryValue(CVentMandata::kFanTypeAccessory, 147), 0);   // a housed fan
    CFanSelectionPage page(doc.get(), *fan);
    page.show();
    auto* arrangement = page.findChild<QComboBox*>("arrangement");
    ASSERT_NE(arrangement, nullptr);
    ASSERT_TRUE(arrangement->isEnabled()) << "one fan may have its twin";
    arrangement->setCurrentIndex(arrangement->findData(1));
    ASSERT_EQ(fan->GetSettings().standby, 1);
    ASSERT_EQ(fan->GetSettings().fanCount, 1);
    QTest::mouseClick(page.findChild<QPushButton*>("search"), Qt::LeftButton);
    ASSERT_FALSE(page.Candidates().empty()) << page.findChild<QLabel*>("status")->text().toStdString();
    for (const FanSelectionRow& row : page.Candidates()) {
        EXPECT_LE(row.fan.diameter, 355) << row.fan.designation.toStdString();
        EXPECT_LE(3.2 * row.fan.diameter, 1350.0) << row.fan.designation.toStdString();
    }
    auto* results = page.findChild<QTableWidget*>("results");
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, results->visualItemRect(results->item(0, 0)).center());
    QTest::mouseClick(page.findChild<QPushButton*>("choose"), Qt::LeftButton);
    ASSERT_TRUE(fan->HasFan());
    EXPECT_TRUE(fan->HasStandbyTwin());
    EXPECT_EQ(fan->GetInstalledFans(), 2);
    EXPECT_FALSE(fan->CalcPrice().IsInvalidPrice()) << fan->GetPriceError().toStdString();

    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(*doc->GetOffer())) << m_sink.errors.join("; ").toStdString();
    COffer reopened;
    ASSERT_TRUE(store.LoadUnit(reopened, doc->GetOffer()->Header().IDOffer, doc->GetOffer()->Row().IDOfferRighe, false))
        << m_sink.errors.join("; ").toStdString();
    const auto& back = static_cast<const CVentMandata&>(*reopened.GetSectionAt(fan->GetPosition() - 1));
    ASSERT_TRUE(back.GetChosenFan().has_value());
    EXPECT_EQ(back.GetChosenFan()->article, fan->GetChosenFan()->article);
    EXPECT_EQ(back.GetSettings().standby, 1);
    EXPECT_TRUE(back.HasStandbyTwin());
}

// The results grid's column widths live in the profile (section "Ventilatore", keys C0 on and the
// screen's logical pixels per inch under FONT): a page going away stores them, a new page takes
// them back, scaled from the stored screen's pixels per inch to its own.
TEST_F(CFanSelectionPageTest, TheResultsColumnWidthsAreKeptInTheProfile)
{
    Profile& profile = Profile::App();
    const QString section = QString::fromLatin1(CFanSelectionPage::kProfileSection);
    int dpi = 0;
    {
        CFanSelectionPage page(m_doc.get(), *m_fan);
        page.show();
        dpi = page.logicalDpiX();
    }
    EXPECT_GT(profile.GetProfileInt(section, QStringLiteral("C0"), -1), 0) << "stored when the page goes";
    EXPECT_EQ(profile.GetProfileInt(section, QStringLiteral("FONT"), -1), dpi);
    // 150 px stored at half this screen's pixels per inch are 300 px here.
    profile.WriteProfileInt(section, QStringLiteral("C0"), 150);
    profile.WriteProfileInt(section, QStringLiteral("C1"), 40);
    profile.WriteProfileInt(section, QStringLiteral("FONT"), dpi / 2);
    CFanSelectionPage page(m_doc.get(), *m_fan);
    page.show();
    EXPECT_EQ(page.Results()->horizontalHeader()->sectionSize(0), 150 * dpi / (dpi / 2));
    EXPECT_EQ(page.Results()->horizontalHeader()->sectionSize(1), 40 * dpi / (dpi / 2));
}
