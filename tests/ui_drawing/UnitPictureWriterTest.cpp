// The unit's pictures outside the window: the report bitmap and the template picture are named
// by the unit's row id in the folder the caller gives, replace an older file, and fail with a
// message (no file) for a missing folder. A unit of nine sections drawn in the view is written
// as docs/screenshots/unit-drawing.png when OVU_WRITE_SCREENSHOTS is set.
#include "DrawingFixture.h"

#include "sections/core/SectionKind.h"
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
    Unit().m_row.IDOfferRighe = 42;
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
    Unit().m_row.IDOfferRighe = 43;
    ASSERT_TRUE(writer.WriteDrawingBitmap(Unit(), m_out.path(), path, error));
    EXPECT_TRUE(path.endsWith("disegno43.bmp")) << "two units, two files";
}

TEST_F(PictureFixture, TemplatePictureIsScalable)
{
    Unit().m_row.IDOfferRighe = 7;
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
    EXPECT_EQ(RunEnds(UnitDrawingSource::Describe(Unit(), PictureFolder())), "O.......C");
    Unit().GetSectionAt(4)->SetOnTop(true);
    Unit().ScanSections();
    EXPECT_EQ(RunEnds(UnitDrawingSource::Describe(Unit(), PictureFolder())), "O...B...C")
        << "the upper-deck section is a run of its own";
}

TEST_F(PictureFixture, ViewOfNineSectionsIsReadable)
{
    for (int k = 0; k < Unit().GetSectionCount(); ++k)
        Unit().GetSectionAt(k)->LoadCatalogData();
    COvuView view(&m_doc, PictureFolder(), 190);
    view.resize(960, 380);
    view.SetSelectedSection(3);
    view.show();
    const QImage shot = view.grab().toImage();
    const UnitDrawingResult& drawing = view.Drawing();
    ASSERT_EQ(drawing.sections.size(), 9u);
    EXPECT_GE(drawing.sections.front().picture.height(), 190.0);
    EXPECT_LE(drawing.sections.back().picture.right(), shot.width()) << "the whole unit is in the window";
    if (qEnvironmentVariableIsSet("OVU_WRITE_SCREENSHOTS")) {
        const QString file = QStringLiteral(OVU_SOURCE_DIR "/docs/screenshots/unit-drawing.png");
        EXPECT_TRUE(shot.save(file, "PNG")) << file.toStdString();
    }
}

} // namespace
