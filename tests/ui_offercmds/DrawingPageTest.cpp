// The drawing page of the information sheet that the print command shows: the unit's drawing
// previewed, the zoom and Y/X ratio sliders resizing it as they move (a zoom of 50 halves the
// preview; the ratio keeps its 0.01 floor), the keep-proportions switch only while printing to
// scale is off, and the values written into the unit on OK. The print preview has no such page.
#include "OfferCommandsFixture.h"
#include "support/ChosenFans.h"
#include "support/RatedCoils.h"

#include "app/views/CPrintCommands.h"
#include "data/CLanguage.h"
#include "offer/views/CInfoOfferSheet.h"
#include "pricing/UnitCosting.h"
#include "ui/OvuMessages.h"
#include "ui/UnitPictureWriter.h"
#include "ui/views/CDisegnoCtl.h"
#include "ui/views/CInfoOfferPage3.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QSlider>
#include <QTimer>

namespace {

const QString kPictures = QStringLiteral(OVU_SOURCE_DIR "/share/pictures/");

class DrawingPageTest : public OfferCommandsFixture
{
protected:
    void SetUp() override
    {
        OfferCommandsFixture::SetUp();
        MakeUnit(QStringLiteral("Roof unit"));
    }
};

TEST_F(DrawingPageTest, SlidersScaleThePreviewAndOkStoresThem)
{
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.zoomFactor = 0; });     // not a zoom: shown as 100
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.rappYX = 2.0; });
    const UnitPictureWriter writer(kPictures, 60);
    CInfoOfferSheet sheet(Unit(), CInfoOfferSheet::PrintMode, m_archive.Databases(), g_Language,
                          QStringLiteral("English"));
    auto* page = new CInfoOfferPage3(Unit(), writer, g_Language, &sheet);
    sheet.AddPage(page, QStringLiteral("Drawing"), [page](COffer& unit) { page->Store(unit); });
    page->Drawing()->resize(420, 220);
    EXPECT_EQ(page->ZoomEdit()->text(), "100");
    EXPECT_EQ(page->RatioSlider()->value(), 20);
    const QRect full = page->Drawing()->PictureRect();
    ASSERT_GT(full.width(), 40) << "the unit's drawing is shown";
    page->ZoomSlider()->setValue(50);
    EXPECT_EQ(page->ZoomEdit()->text(), "50");
    EXPECT_NEAR(page->Drawing()->PictureRect().width(), full.width() / 2.0, 1.0);
    page->RatioSlider()->setValue(0);
    EXPECT_EQ(page->RatioEdit()->text(), "0.01");
    page->PrintToScale()->setChecked(true);
    EXPECT_FALSE(page->KeepProportions()->isEnabled());
    sheet.accept();
    EXPECT_EQ(Unit().Row().zoomFactor, 50);
    EXPECT_DOUBLE_EQ(Unit().Row().rappYX, 0.01);
    EXPECT_EQ(Unit().Row().PrintScaledPrn.value_or(0), 1);
}

TEST_F(DrawingPageTest, ThePrintCommandsSheetCarriesTheDrawingPageAndThePreviewsDoesNot)
{
    RatedCoils::Adopt(Unit());
    ASSERT_TRUE(ChosenFans::Adopt(Unit()));   // the fans chosen as their views would choose them
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    new CPrintCommands(*m_frame, *m_doc, m_archive.Databases(), kPictures, 60);
    m_frame->UpdateCommandStates();
    std::vector<bool> pages;
    const auto inspect = [&pages] {
        auto* sheet = qobject_cast<CInfoOfferSheet*>(QApplication::activeModalWidget());
        ASSERT_NE(sheet, nullptr);
        CInfoOfferPage3* page = sheet->findChild<CInfoOfferPage3*>();
        pages.push_back(page != nullptr);
        if (page) {
            EXPECT_GT(page->Drawing()->PictureRect().width(), 0);
        }
        sheet->reject();
    };
    QTimer::singleShot(0, inspect);
    ASSERT_TRUE(m_frame->Commands().Execute(ID_FILE_PRINT));
    QTimer::singleShot(0, inspect);
    ASSERT_TRUE(m_frame->Commands().Execute(ID_FILE_PRINT_PREVIEW));
    EXPECT_EQ(pages, (std::vector<bool>{true, false}));
}

} // namespace
