// The status marks of the unit drawing: each shown section gets the bitmap of its state (valid,
// invalid, invalid with its mark set) from the share folder's bmp/ folder, stretched into its mark
// rectangle; a missing bitmap draws nothing and is reported once, however often it is drawn.
#include "ui/UnitDrawingLayout.h"
#include "ui/UnitDrawingPainter.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using Mark = SectionPictureNames::StatusMark;

const QColor kBackground(Qt::white);
const QColor kOkColour(0, 160, 0);
const QColor kKoColour(200, 0, 0);
const QColor kKoLockedColour(0, 0, 200);

// A share folder of its own: an empty pictures/ (sections drawn as plain frames) and, when asked,
// the three status bitmaps in bmp/, each one plain colour.
class MarkFolder
{
public:
    explicit MarkFolder(bool withBitmaps)
    {
        QDir share(m_dir.path());
        share.mkpath(QStringLiteral("pictures"));
        if (!withBitmaps)
            return;
        share.mkpath(QStringLiteral("bmp"));
        Save(Mark::Ok, kOkColour);
        Save(Mark::Ko, kKoColour);
        Save(Mark::KoLocked, kKoLockedColour);
    }

    QString Pictures() const { return m_dir.filePath(QStringLiteral("pictures")) + QLatin1Char('/'); }

private:
    void Save(Mark mark, const QColor& colour)
    {
        QImage bitmap(16, 16, QImage::Format_RGB32);
        bitmap.fill(colour);
        ASSERT_TRUE(bitmap.save(SectionPictureNames::ResolveMark(Pictures(), mark), "BMP"));
    }

    QTemporaryDir m_dir;
};

struct MarkCase
{
    const char* name;
    bool valid;
    bool marked;
    QColor colour;
};

std::ostream& operator<<(std::ostream& os, const MarkCase& c) { return os << c.name; }

// One section laid out in a row 200 px high; its mark rectangle lies above its picture.
UnitDrawingResult LayOut(UnitDrawingInput& unit, bool valid, bool marked)
{
    DrawingSection section;
    section.valid = valid;
    section.marked = marked;
    unit.sections = {section};
    return UnitDrawingLayout::Layout(unit, QRectF(QPointF(40, 60), QPointF(41, 260)), true);
}

QImage Paint(const QString& pictures, const UnitDrawingInput& unit, const UnitDrawingResult& drawing)
{
    QImage image(400, 320, QImage::Format_ARGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    UnitDrawingPainter(pictures).Paint(painter, unit, drawing);
    return image;
}

// The pixels strictly inside `rect` that do not have `colour`.
int PixelsOtherThan(const QImage& image, const QRectF& rect, const QColor& colour)
{
    const QRect inner = rect.toAlignedRect().adjusted(1, 1, -1, -1);
    int other = 0;
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x)
            other += image.pixelColor(x, y) != colour;
    return other;
}

class StatusMarkPaintTest : public ::testing::TestWithParam<MarkCase> {};

TEST_P(StatusMarkPaintTest, FillsTheMarkRectangleWithTheStatesBitmap)
{
    const MarkFolder folder(true);
    UnitDrawingInput unit;
    const UnitDrawingResult drawing = LayOut(unit, GetParam().valid, GetParam().marked);
    ASSERT_TRUE(drawing.sections[0].mark.has_value());
    const QRectF mark = *drawing.sections[0].mark;
    const QImage image = Paint(folder.Pictures(), unit, drawing);
    EXPECT_EQ(PixelsOtherThan(image, mark, GetParam().colour), 0) << "the bitmap stretched over the whole rectangle";
    EXPECT_EQ(image.pixelColor(mark.toAlignedRect().topLeft() - QPoint(2, 2)), kBackground) << "and no further";
}

INSTANTIATE_TEST_SUITE_P(States, StatusMarkPaintTest,
                         ::testing::Values(MarkCase{"ValidSectionIsOk", true, false, kOkColour},
                                           MarkCase{"ValidSectionWithItsMarkSetIsStillOk", true, true, kOkColour},
                                           MarkCase{"InvalidSectionIsKo", false, false, kKoColour},
                                           MarkCase{"InvalidSectionWithItsMarkSetIsLocked", false, true, kKoLockedColour}),
                         [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

QStringList g_warnings;

void Collect(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        g_warnings << text;
}

TEST(StatusMarkPaintTest, MissingBitmapsDrawNothingAndAreReportedOnce)
{
    const MarkFolder folder(false);
    UnitDrawingInput unit;
    const UnitDrawingResult drawing = LayOut(unit, false, false);
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Collect);
    const QImage first = Paint(folder.Pictures(), unit, drawing);
    const QImage second = Paint(folder.Pictures(), unit, drawing);
    qInstallMessageHandler(previous);
    EXPECT_EQ(PixelsOtherThan(first, *drawing.sections[0].mark, kBackground), 0);
    EXPECT_EQ(second, first);
    EXPECT_EQ(g_warnings.size(), 3) << g_warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(g_warnings.filter(QStringLiteral("sectko.bmp")).size(), 1);
}

} // namespace
