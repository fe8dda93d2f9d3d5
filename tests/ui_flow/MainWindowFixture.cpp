/*
 * Builds a working program window over a demo archive for each test and drives it with synthesized
 * mouse events. SetUp() loads the catalogue and language, then creates document, frame and
 * commands, which the other methods use and TearDown() releases. StartOffer() must come before the
 * methods that need sections, since it puts the new offer into the document. Clicks and drags get
 * their positions from the current unit drawing, while Kinds() and BarText() read back the result.
 */
#include "MainWindowFixture.h"

#include "app/views/FrameWiring.h"
#include "data/CCatalogue.h"
#include "data/CLanguage.h"
#include "data/StartupTables.h"
#include "offer/wizard/OfferHeaderForm.h"
#include "offer/wizard/StartSheetCommit.h"
#include "offer/wizard/StartSizeForm.h"
#include "sections/core/SectionPictureNames.h"
#include "sections/core/views/CSelSectionView.h"
#include "sizing/MachineSizeReader.h"
#include "ui/views/COvuView.h"
#include "ui/views/CTrackLookButton.h"
#include "app/views/CWorkspaceBar1.h"

#include <QDate>
#include <QTest>

void MainWindowFixture::SetUp()
{
    // A failed ASSERT here leaves SetUp() at once; googletest then skips the test body but still
    // runs TearDown(), so the pointers may be null there.
    ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
    CDatabases& db = m_archive.Databases();
    QStringList problems;
    ASSERT_TRUE(CCatalogue::Instance().Load(db.m_dbMacchine, db.m_dbPrezzi, [](int) { return QString(); }, problems))
        << problems.join("; ").toStdString();
    ASSERT_TRUE(g_Language.Open(QStringLiteral("English"), db.m_dbLanguage));
    m_doc = std::make_unique<COvuDoc>();
    m_frame = std::make_unique<CMainFrame>();
    m_commands = FrameWiring::Wire(*m_frame, *m_doc, db, SectionPictureNames::DefaultFolder(QStringLiteral(OVU_SOURCE_DIR)),
                                   RowHeight());
    m_frame->show();
    m_frame->setWindowState(Qt::WindowNoState);   // the first showing maximises it
    m_frame->resize(1600, 1000);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
    // Handles events still queued by the showing and resizing, so that tests start from a settled
    // layout.
    QCoreApplication::processEvents();
}

int MainWindowFixture::RowHeight() const { return COvuView::kDefaultRowHeight; }

void MainWindowFixture::TearDown()
{
    // Reverse order of creation: the commands were wired to the frame and the document, so they go
    // first and the document last.
    m_commands.reset();
    m_frame.reset();
    m_doc.reset();
    ResetStartupTables();
}

void MainWindowFixture::StartOffer(const QString& customer, int airFlow, int idMacchina)
{
    CDatabases& db = m_archive.Databases();
    // The callback stays installed after this method returns, hence the copies of the arguments;
    // db may be a reference because m_archive owns it.
    m_commands->SetStartSheet([&db, customer, airFlow, idMacchina](COvuDoc& doc, QWidget*) {
        std::vector<MachineSizeRow> sizes;
        QString error;
        if (!MachineSizeReader::Read(db.m_dbMacchine, sizes, error)) {
            // The lambda returns bool, so ASSERT macros, which return void, cannot be used in it.
            ADD_FAILURE() << error.toStdString();
            return false;
        }
        const COffer blank;
        OfferHeaderForm header = OfferHeaderForm::From(blank.Header(), blank.Row(), QDate::currentDate());
        header.cliente = customer;
        StartSizeForm size;
        size.Init(blank.Row(), false);
        size.SetSizes(std::move(sizes));
        size.airFlow = airFlow;
        size.Select();
        // A true Check() means refusal, whereas Choose() must succeed; size.Check() runs only once
        // the size has been chosen.
        if (header.Check() || !size.Choose(idMacchina) || size.Check()) {
            ADD_FAILURE() << "the start sheet refuses size " << idMacchina << " for " << airFlow << " m3/h";
            return false;
        }
        doc.ReplaceOffer(StartSheetCommit::NewOffer(header, size));
        doc.SetModifiedFlag(true);
        return true;
    });
    m_frame->UpdateCommandStates();
    ASSERT_TRUE(m_frame->Commands().Execute(ID_FILE_NEW));
    ASSERT_TRUE(Unit().m_bSizeChosen);
}

CSelSectionView& MainWindowFixture::Palette()
{
    auto* palette = qobject_cast<CSelSectionView*>(m_frame->Palette()->widget());
    EXPECT_NE(palette, nullptr);
    return *palette;
}

void MainWindowFixture::ClickPalette(int kind)
{
    for (const CSelSectionView::PaletteRow& row : CSelSectionView::Rows()) {
        if (row.kind != kind)
            continue;
        CTrackLookButton* button = Palette().Button(row.control);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible()) << "kind " << kind;
        QTest::mouseClick(button, Qt::LeftButton);
        return;
    }
    ADD_FAILURE() << "no palette button of kind " << kind;
}

QPoint MainWindowFixture::Centre(int index)
{
    const UnitDrawingResult& drawing = View().Drawing();
    EXPECT_LT(index, static_cast<int>(drawing.sections.size()));
    // at() throws for an index out of range; a negative one passes the EXPECT_LT above but becomes
    // a huge size_t and throws here.
    const QPoint centre = drawing.sections.at(static_cast<size_t>(index)).picture.center().toPoint();
    EXPECT_TRUE(View().viewport()->rect().contains(centre)) << "section " << index << " is outside the window";
    return centre;
}

void MainWindowFixture::ClickSection(int index)
{
    QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, Centre(index));
}

void MainWindowFixture::DragSection(int from, int to)
{
    // Both points are taken before the press, so they refer to the same drawing.
    const QPoint start = Centre(from);
    const QPoint end = Centre(to);
    QTest::mousePress(View().viewport(), Qt::LeftButton, {}, start);
    QTest::mouseMove(View().viewport(), end);
    QTest::mouseRelease(View().viewport(), Qt::LeftButton, {}, end);
}

std::vector<int> MainWindowFixture::Kinds() const
{
    std::vector<int> kinds;
    // Unit() is not const, so this const method reaches the offer through m_doc.
    for (int i = 0; i < m_doc->GetOffer()->GetSectionCount(); ++i)
        kinds.push_back(m_doc->GetOffer()->GetSectionAt(i)->GetKind());
    return kinds;
}

QString MainWindowFixture::BarText(int item) const
{
    return m_frame->InfoBar().Items().at(static_cast<size_t>(item)).text;
}
