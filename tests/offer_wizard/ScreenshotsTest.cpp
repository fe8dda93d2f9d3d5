// Pictures of the start sheet's two pages under the offscreen platform: the header page filled
// in, and the size list for 12,000 m³/h with a size marked. Written to OVU_SCREENSHOT_DIR when
// it is set (the documentation's pictures are made so), else to a temporary folder.
#include "app/COvuDoc.h"
#include "data/CLanguage.h"
#include "offer/wizard/views/CDlgStart.h"
#include "offer/wizard/views/CDlgStartPage2.h"
#include "offer/wizard/views/CDlgStartPage3.h"
#include "sizing/views/CSizeGrid.h"
#include "support/RecordingSink.h"
#include "support/TestArchive.h"
#include "WizardDriving.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace WizardDriving;

QString SaveGrab(QWidget& widget, const QString& folder, const char* name)
{
    const QImage image = widget.grab().toImage();
    EXPECT_FALSE(image.isNull());
    EXPECT_GE(image.width(), 600);
    const QString path = QDir(folder).filePath(QLatin1String(name));
    EXPECT_TRUE(image.save(path)) << path.toStdString();
    return path;
}

TEST(StartSheetScreenshots, HeaderPageAndSizeList)
{
    TestArchive archive;
    ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
    CLanguage texts;
    ASSERT_TRUE(texts.Open("Italiano", archive.Databases().m_dbLanguage));
    // A new offer's default terms come from the interface texts.
    ASSERT_TRUE(g_Language.Open("Italiano", archive.Databases().m_dbLanguage));
    RecordingSink sink;
    COvuDoc doc;
    QTemporaryDir temporary;
    const QString wanted = qEnvironmentVariable("OVU_SCREENSHOT_DIR");
    const QString folder = wanted.isEmpty() ? temporary.path() : wanted;

    CDlgStart sheet(doc, archive.Databases(), texts, CDlgStart::kNewOffer);
    ASSERT_TRUE(sheet.Open());
    sheet.resize(760, 560);
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    CDlgStartPage3& header = *sheet.HeaderPage();
    // Each term shows its own default text.
    EXPECT_TRUE(header.findChild<QLineEdit*>(QStringLiteral("validita"))->text().startsWith("Validit"));
    EXPECT_TRUE(header.findChild<QLineEdit*>(QStringLiteral("pagamento"))->text().startsWith("Pagamento"));
    Type(header, "cliente", QStringLiteral("Ospedale Civile di Ancona"));
    Type(header, "localita", QStringLiteral("Ancona"));
    Type(header, "riferimento", QStringLiteral("Blocco operatorio, UTA 1"));
    Type(header, "attenzione", QStringLiteral("Ing. Bianchi"));
    SaveGrab(sheet, folder, "start-sheet.png");

    Press(sheet, QDialogButtonBox::Ok);
    ASSERT_TRUE(sheet.IsOnSizePage());
    Type(*sheet.SizePage(), "airFlow", QStringLiteral("12000"));
    Click(*sheet.SizePage(), "select");
    auto& grid = *sheet.SizePage()->findChild<CSizeGrid*>();
    ASSERT_EQ(grid.RowCount(), 5);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.Cell(2, CSizeGrid::kMark)->index()).center());
    SaveGrab(sheet, folder, "size-list.png");
    EXPECT_TRUE(sink.errors.isEmpty());
}

} // namespace
