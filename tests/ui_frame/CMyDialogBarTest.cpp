// The information bar paints what its model holds: each non-empty item at its place, in its
// colour, cut with an ellipsis when it does not fit.
#include "ui/CInfoBarModel.h"
#include "app/views/CMyDialogBar.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Pixels in `rect` that are far from the background colour.
int InkIn(const QImage& image, const QRect& rect, const QColor& background)
{
    int ink = 0;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            ink += std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                       std::abs(c.blue() - background.blue()) > 120;
        }
    }
    return ink;
}

class CMyDialogBarTest : public ::testing::Test
{
protected:
    void SetUp() override { m_bar.resize(800, CMyDialogBar::kHeight); }
    QImage Painted() { return m_bar.grab().toImage(); }
    QColor Background() const { return m_bar.palette().color(QPalette::Window); }

    CInfoBarModel m_model;
    CMyDialogBar m_bar{m_model};
};

TEST_F(CMyDialogBarTest, EmptyItemsDrawNothing)
{
    EXPECT_TRUE(m_bar.Layout().empty());
    EXPECT_EQ(InkIn(Painted(), m_bar.rect(), Background()), 0);
}

TEST_F(CMyDialogBarTest, ItemTextIsDrawnAtItsPlaceOnly)
{
    m_model.SetWeightText("850kg");           // item 3 at x 450
    m_model.SetCustomerText("Rossi S.r.l.");  // item 4 at y 50
    const auto drawn = m_bar.Layout();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].item, CInfoBarModel::WeightItem);
    EXPECT_EQ(drawn[0].text, "850kg");
    EXPECT_EQ(drawn[0].rect.topLeft(), QPoint(450, 10));
    EXPECT_EQ(drawn[1].rect.topLeft(), QPoint(10, 50));
    const QImage image = Painted();
    EXPECT_GT(InkIn(image, QRect(450, 10, 100, 60), Background()), 0);
    EXPECT_GT(InkIn(image, QRect(10, 50, 150, 20), Background()), 0);
    EXPECT_EQ(InkIn(image, QRect(0, 0, 440, 45), Background()), 0) << "nothing left of the weight above the customer";
}

TEST_F(CMyDialogBarTest, ColourOfTheItemIsUsed)
{
    m_model.SetEcodesignText("SFPINT2018 1.10 W/(m³/s) - LIM. : 1.20", QColor(128, 0, 0));   // item 5 at x 600
    const QImage image = Painted();
    int red = 0;
    for (int y = 10; y < CMyDialogBar::kHeight; ++y) {
        for (int x = 600; x < 800; ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > c.green() + 40 && c.red() > c.blue() + 40;
        }
    }
    EXPECT_GT(red, 0);
}

TEST_F(CMyDialogBarTest, TextTooLongForTheBarEndsWithAnEllipsis)
{
    m_model.SetEcodesignText(QString(200, QLatin1Char('W')), QColor(0, 128, 0));
    const auto drawn = m_bar.Layout();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_TRUE(drawn[0].text.endsWith(QChar(0x2026)));
    EXPECT_LT(drawn[0].text.size(), 200);
}

} // namespace
