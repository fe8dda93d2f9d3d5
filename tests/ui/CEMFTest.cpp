// Pictures of the sections: loaded once per path, drawn stretched or at their own size.
#include "ui/CDib.h"
#include "ui/CEMF.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Qt's arg() replaces every occurrence of the lowest marker, so the first call fills both %1 and
// the second both %2. The helper has to return void because it uses ASSERT_TRUE, and a failed open
// leaves only this helper, not the calling test.
void WriteSvg(const QString& path, int width, int height)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2'>"
                              "<rect width='%1' height='%2' fill='#ff0000'/></svg>")
                   .arg(width)
                   .arg(height)
                   .toUtf8());
}

class CEMFTest : public ::testing::Test
{
protected:
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

TEST_F(CEMFTest, LoadingTheSamePathAgainDoesNotReadTheFile)
{
    const QString path = Path("section.svg");
    WriteSvg(path, 40, 20);
    CEMF picture;
    ASSERT_TRUE(picture.Load(path));
    EXPECT_EQ(picture.GetWidth(), 40);
    EXPECT_DOUBLE_EQ(picture.GetAspectRatio(), 0.5);
    // The file on disk is now 80 wide, so a width that is still 40 after Load shows that the file
    // was not read again; only Reload brings the 80.
    WriteSvg(path, 80, 20);
    EXPECT_TRUE(picture.Load(path));
    EXPECT_EQ(picture.GetWidth(), 40);
    EXPECT_TRUE(picture.Reload(path));
    EXPECT_EQ(picture.GetWidth(), 80);
}

TEST_F(CEMFTest, AMissingFileKeepsThePreviousPicture)
{
    const QString path = Path("section.svg");
    WriteSvg(path, 40, 20);
    CEMF picture;
    ASSERT_TRUE(picture.Load(path));
    EXPECT_FALSE(picture.Load(Path("missing.svg")));
    // A failed Load moves RequestedPath to the new path and clears IsLoaded, yet the width of 40
    // still comes from the earlier picture. Size and load state can therefore belong to different
    // paths.
    EXPECT_FALSE(picture.IsLoaded());
    EXPECT_EQ(picture.GetWidth(), 40);
    EXPECT_EQ(picture.RequestedPath(), Path("missing.svg"));
    EXPECT_FALSE(picture.Load(QString()));
}

TEST_F(CEMFTest, AFileThatIsNoPictureLoadsButDrawsNothing)
{
    QFile file(Path("notes.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    // Closing writes the buffered text to disk before Load opens the same path.
    file.close();
    CEMF picture;
    // Load answers true for content that cannot be drawn, so its result alone does not mean that
    // there is a picture; HasPicture and Draw tell that.
    EXPECT_TRUE(picture.Load(file.fileName()));
    EXPECT_FALSE(picture.HasPicture());
    QImage target(10, 10, QImage::Format_ARGB32);
    QPainter painter(&target);
    EXPECT_FALSE(picture.Draw(painter, QRectF(0, 0, 10, 10)));
}

TEST_F(CEMFTest, DrawsAtItsOwnSizeForAnEmptyRectangleAndStretchedOtherwise)
{
    const QString path = Path("section.svg");
    WriteSvg(path, 20, 10);
    CEMF picture;
    ASSERT_TRUE(picture.Load(path));
    QImage target(100, 100, QImage::Format_ARGB32);
    target.fill(Qt::white);
    {
        // The block ends the painter before the pixels are read and before a second painter opens
        // on the same image, as Qt allows one active painter per device.
        QPainter painter(&target);
        EXPECT_TRUE(picture.Draw(painter, QRectF()));
        // A rectangle with zero width but a height is refused, while the default QRectF() above
        // means the picture's own size.
        EXPECT_FALSE(picture.Draw(painter, QRectF(50, 50, 0, 10)));
    }
    // At its own size the picture covers 20 x 10 from the origin, so x = 5 is red and x = 30 is
    // still white.
    EXPECT_EQ(target.pixelColor(5, 5), QColor(255, 0, 0));
    EXPECT_EQ(target.pixelColor(30, 5), QColor(Qt::white));
    {
        QPainter painter(&target);
        EXPECT_TRUE(picture.Draw(painter, QRectF(0, 50, 100, 50)));
    }
    // The target rectangle stretches 20 x 10 to 100 x 50 from y = 50. The point (90, 90) is far
    // outside the picture's own size, so it turns red only when stretching works.
    EXPECT_EQ(target.pixelColor(90, 90), QColor(255, 0, 0));
}

TEST_F(CEMFTest, MissingStatusBitmapDrawsNothing)
{
    CDib mark;
    EXPECT_FALSE(mark.LoadFromFile(Path("sectok.png")));
    QImage target(10, 10, QImage::Format_ARGB32);
    QPainter painter(&target);
    EXPECT_FALSE(mark.Draw(painter, QRectF(0, 0, 10, 10)));
}

}
