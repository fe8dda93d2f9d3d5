// The unit's pictures outside the window: the report bitmap and the template picture are named
// by the unit's row id in the folder the caller gives, replace an older file, and fail with a
// message (no file) for a missing folder. A unit of nine sections drawn in the view is written
// as docs/screenshots/unit-drawing.png when OVU_WRITE_SCREENSHOTS is set.
#include "DrawingFixture.h"

#include "sections/core/IUnitGeometry.h"
#include "sections/core/SectionKind.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryDamperCodes.h"
#include "ui/UnitDrawingSource.h"
#include "ui/UnitPictureWriter.h"
#include "ui/views/COvuView.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

class PictureFixture : public DrawingFixture
{
protected:
    void SetUp() override
    {
        DrawingFixture::SetUp();
        Build({kMixingBox1, kCellFilter, kBagFilter, kHeatingCoil, kCoolingCoil, kPackHumidifier, kFan, kFanPlenum,
               kSilencer});
    }
    QTemporaryDir m_out;
};

TEST_F(PictureFixture, BitmapIsNamedByTheRowAndReplacesTheOldOne)
{
    Unit().SetRowKey(42);
    UnitPictureWriter writer(PictureFolder(), 100);
    QString path;
    QString error;
    QFile old(QDir(m_out.path()).filePath("disegno42.bmp"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    ASSERT_TRUE(writer.WriteDrawingBitmap(Unit(), m_out.path(), path, error)) << error.toStdString();
    EXPECT_EQ(path, QDir(m_out.path()).filePath("disegno42.bmp"));
    const QImage image(path, "BMP");
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 9 * 20) << "nine sections side by side";
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::white));
    int drawn = 0;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            drawn += image.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
    }
    EXPECT_GT(drawn, image.width() * image.height() / 4 / 5) << "the pictures are drawn, not only the frame";
    Unit().SetRowKey(43);
    ASSERT_TRUE(writer.WriteDrawingBitmap(Unit(), m_out.path(), path, error));
    EXPECT_TRUE(path.endsWith("disegno43.bmp")) << "two units, two files";
}

// The print sheet's zoom and Y/X ratio scale the printed bitmap: 50 % halves both sides, a
// ratio of 2 then halves the height once more.
TEST_F(PictureFixture, PrintedBitmapFollowsTheDrawingZoomAndRatio)
{
    UnitPictureWriter writer(PictureFolder(), 100);
    QString path;
    QString error;
    ASSERT_TRUE(writer.WriteDrawingBitmap(Unit(), m_out.path(), path, error)) << error.toStdString();
    const QSize full = QImage(path, "BMP").size();
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.zoomFactor = 50; });
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.rappYX = 2.0; });
    ASSERT_TRUE(writer.WriteDrawingBitmap(Unit(), m_out.path(), path, error)) << error.toStdString();
    const QSize scaled = QImage(path, "BMP").size();
    EXPECT_NEAR(scaled.width(), full.width() / 2.0, 1.0);
    EXPECT_NEAR(scaled.height(), full.height() / 4.0, 1.0);
}

TEST_F(PictureFixture, TemplatePictureIsScalable)
{
    Unit().SetRowKey(7);
    QString path;
    QString error;
    ASSERT_TRUE(UnitPictureWriter(PictureFolder(), 120).WriteTemplatePicture(Unit(), m_out.path(), path, error));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(path.endsWith("Template7.svg"));
    EXPECT_TRUE(file.readAll().contains("<svg"));
}

TEST_F(PictureFixture, MissingFolderFailsWithAMessageAndNoFile)
{
    const QString missing = QDir(m_out.path()).filePath("none");
    QString path;
    QString error;
    EXPECT_FALSE(UnitPictureWriter(PictureFolder(), 100).WriteDrawingBitmap(Unit(), missing, path, error));
    EXPECT_TRUE(error.startsWith("Unable to open bmp")) << error.toStdString();
    EXPECT_FALSE(QDir(missing).exists());
    COvuView view(&m_doc, PictureFolder());
    EXPECT_FALSE(view.WriteTemplatePicture(missing));
    EXPECT_EQ(m_sink.errors.size(), 1);
}

TEST_F(PictureFixture, PlenumChosenToFoldTheUnitSplitsTheDrawingThere)
{
    ASSERT_NE(Unit().AddSection(kPlenum, 3), nullptr);
    Unit().ScanSections();
    ASSERT_EQ(Unit().GetSectionAt(3)->SetAccessoryValue(UnitDrawingSource::kFoldAccessory,
                                                       UnitDrawingSource::kFoldAtPlenumValue), 0);
    const UnitDrawingInput input = UnitDrawingSource::Describe(Unit(), PictureFolder());
    EXPECT_EQ(input.splitIndex, 3);
    EXPECT_TRUE(input.splitAtPlenum);
    const UnitDrawingResult drawing = UnitDrawingLayout::Layout(input, QRectF(0, 0, 1, 200), false);
    EXPECT_TRUE(drawing.sections[4].inUpperRow);
    EXPECT_LT(drawing.sections[4].picture.bottom(), drawing.sections[2].picture.bottom());
}

TEST_F(PictureFixture, EverySectionFindsAShippedPicture)
{
    const UnitDrawingInput input = UnitDrawingSource::Describe(Unit(), PictureFolder());
    ASSERT_EQ(input.sections.size(), 9u);
    for (const DrawingSection& s : input.sections)
        EXPECT_TRUE(QFile::exists(s.pictureFile)) << "kind " << s.kind << ": " << s.pictureFile.toStdString();
}

std::string RunEnds(const UnitDrawingInput& input)
{
    std::string ends;
    for (const DrawingSection& s : input.sections)
        ends += s.opensRun ? (s.closesRun ? 'B' : 'O') : (s.closesRun ? 'C' : '.');
    return ends;
}

TEST_F(PictureFixture, EachRunOfSectionsGetsItsOpeningAndClosingPicture)
{
    EXPECT_EQ(RunEnds(UnitDrawingSource::Describe(Unit(), PictureFolder())), "........C")
        << "the box's front damper is the run's opening";
    ASSERT_EQ(Unit().GetSectionAt(0)->SetAccessoryValue(26, 61), 0);
    EXPECT_EQ(RunEnds(UnitDrawingSource::Describe(Unit(), PictureFolder())), "O.......C");
    Unit().GetSectionAt(4)->SetOnTop(true);
    Unit().ScanSections();
    EXPECT_EQ(RunEnds(UnitDrawingSource::Describe(Unit(), PictureFolder())), "O...B...C")
        << "the upper-deck section is a run of its own";
}

// The box opens its run with its damper in front: the rain grille beside the box, the joint
// beyond it, over the upper 48 % of the box (grille 14 x 100 and joint 12 x 100 scaled to 48).
TEST_F(PictureFixture, MixingBoxDrawsItsGrilleAndJointBesideItsFrontDamper)
{
    CBaseSect* box = Unit().GetSectionAt(0);
    ASSERT_EQ(box->SetAccessoryValue(22, 53), 0);
    ASSERT_EQ(box->SetAccessoryValue(23, 55), 0);
    const UnitDrawingInput input = UnitDrawingSource::Describe(Unit(), PictureFolder());
    const PictureOverlays& overlays = input.sections.front().overlays;
    ASSERT_EQ(overlays.size(), 2u);
    EXPECT_EQ(overlays[0].name, "grigliap");
    EXPECT_EQ(overlays[0].rect, QRectF(-6.72, 0, 6.72, 48));
    EXPECT_EQ(overlays[1].name, "giuntov");
    EXPECT_EQ(overlays[1].rect, QRectF(-6.72 - 5.76, 0, 5.76, 48));
    ASSERT_EQ(box->SetAccessoryValue(26, 61), 0);
    const PictureOverlays top = UnitDrawingSource::Describe(Unit(), PictureFolder()).sections.front().overlays;
    ASSERT_EQ(top.size(), 1u) << "a damper on the top wall carries its joint above it";
    EXPECT_EQ(top[0].name, "giunto");
    EXPECT_LT(top[0].rect.bottom(), 0.01);
}

// The wheel's recirculation damper at the section's end stands over the wheel's right part:
// from 0.57 of the wheel picture (100 wide), 0.64 of the damper picture's width (100 x 22) wide.
TEST_F(DrawingFixture, RotaryRecirculationDamperIsDrawnOverTheWheel)
{
    Build({kFan, kRotaryRecovery});
    auto* wheel = dynamic_cast<CRecuperatoreSect*>(Unit().GetSectionAt(1));
    ASSERT_NE(wheel, nullptr);
    CSerrandeSect& damper = wheel->GetDamper(CRecuperatoreSect::kRecirculationDamper);
    damper.LoadAccessories();   // as the dampers tab fills its grid
    ASSERT_EQ(damper.SetAccessoryValue(RecoveryDamperCodes::kRecirculationAccessory,
                                       RecoveryDamperCodes::kRecirculationAtEnd), 0);
    const PictureOverlays overlays = UnitDrawingSource::Describe(Unit(), PictureFolder()).sections[1].overlays;
    ASSERT_EQ(overlays.size(), 1u);
    EXPECT_EQ(overlays[0].name, "salverticaleBLU");
    EXPECT_DOUBLE_EQ(overlays[0].rect.left(), 57.0 + (wheel->GetUnitGeometry()->GetDeckIndices().R.lastLower == -1 ? 12 : 0));
    EXPECT_DOUBLE_EQ(overlays[0].rect.width(), 64.0);
    EXPECT_LE(overlays[0].rect.bottom(), 0.0) << "above the wheel";
}

TEST_F(PictureFixture, ViewOfNineSectionsIsReadable)
{
    for (int k = 0; k < Unit().GetSectionCount(); ++k)
        Unit().GetSectionAt(k)->LoadCatalogData();
    // The box's front damper with its rain grille and flexible joint beside it.
    ASSERT_EQ(Unit().GetSectionAt(0)->SetAccessoryValue(22, 53), 0);
    ASSERT_EQ(Unit().GetSectionAt(0)->SetAccessoryValue(23, 55), 0);
    COvuView view(&m_doc, PictureFolder(), 190);
    view.resize(960, 380);
    view.SetSelectedSection(3);
    view.show();
    const QImage shot = view.grab().toImage();
    const UnitDrawingResult& drawing = view.Drawing();
    ASSERT_EQ(drawing.sections.size(), 9u);
    EXPECT_GE(drawing.sections.front().picture.height(), 190.0);
    EXPECT_LE(drawing.sections.back().picture.right(), shot.width()) << "the whole unit is in the window";
    EXPECT_GE(drawing.sections.front().picture.left() - 0.25 * 190, 0.0) << "the grille and joint are in the window";
    if (qEnvironmentVariableIsSet("OVU_WRITE_SCREENSHOTS")) {
        const QString file = QStringLiteral(OVU_SOURCE_DIR "/docs/screenshots/unit-drawing.png");
        EXPECT_TRUE(shot.save(file, "PNG")) << file.toStdString();
    }
}

} // namespace
