// The mixing box's damper dialog from the main window, driven as a person would: the sample offer's
// unit with a one-damper box is opened, the box's view is shown, its "dampers" button opens the
// dialog, the damper is set by hand (one damper 100 mm lower and 100 mm narrower than the program
// sized it, centred) and OK pressed. The box holds the damper as typed, marked as set by hand;
// the unit's check (the price command) keeps it; the unit saved (priced again, then through the
// information sheet) and
// opened again from the offers archive holds it still, with its mark.
#include "ModalDriver.h"
#include "offer_wizard/WizardDriving.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/CoilEngine.h"
#include "support/RecordingSink.h"

#include "app/COvuDoc.h"
#include "app/views/CMainFrame.h"
#include "app/views/COfferCommands.h"
#include "app/views/CUnitRecalcCommands.h"
#include "app/views/CWorkspaceBar.h"
#include "makers/CMakerEngines.h"
#include "offer/COffer.h"
#include "sections/core/PanelDivisionInfo.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CCamereMiscela.h"
#include "ui/OvuMessages.h"
#include "ui/views/IPaneView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class DamperDialogFlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        m_doc = std::make_unique<COvuDoc>();
        m_frame = std::make_unique<CMainFrame>();
        m_frame->SetDocument(m_doc.get());
        m_commands = std::make_unique<COfferCommands>(*m_frame, *m_doc, m_archive.Databases());
        new CUnitRecalcCommands(*m_frame, *m_doc);   // the price command; a child of the frame
        const QString share = QStringLiteral(OVU_SOURCE_DIR "/share/");
        ASSERT_TRUE(CoilEngine::Load());
        CMakerEngines::App().Load(share, share + QStringLiteral("fans/"), m_charts.path());
    }

    void TearDown() override
    {
        m_commands.reset();
        m_frame.reset();
        m_doc.reset();
    }

    // The sample offer written into the archive and opened on its first unit with a one-damper box.
    bool OpenUnitWithBox()
    {
        if (!m_archive.StoreSampleOffer().isEmpty())
            return false;
        m_doc->ReplaceOffer(nullptr);
        if (!m_commands->OnFileOpen(1))
            return false;
        for (int i = 0; i < m_frame->OfferCombo()->count(); ++i) {
            if (i > 0 && !m_commands->OnOfferComboSelChange(i))
                return false;
            if (BoxIndex() >= 0) {
                m_unitIndex = i;
                return true;
            }
        }
        return false;
    }

    int BoxIndex() const
    {
        const COffer& unit = *m_doc->GetOffer();
        for (int i = 0; i < unit.GetSectionCount(); ++i)
            if (unit.GetSectionAt(i)->GetKind() == kMixingBox1)
                return i;
        return -1;
    }
    CCamereMiscela& Box() { return *dynamic_cast<CCamereMiscela*>(m_doc->GetOffer()->GetSectionAt(BoxIndex())); }

    bool Price()
    {
        ModalDriver driver;
        driver.Then([](QWidget& priceSheet) { dynamic_cast<QDialog&>(priceSheet).accept(); });
        m_frame->UpdateCommandStates();
        return m_frame->Commands().Execute(ID_CALC_PRICE) && m_doc->GetOffer()->HasPrice();
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    RecordingSink m_sink;
    QTemporaryDir m_charts;
    int m_unitIndex = 0;
    std::unique_ptr<COvuDoc> m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<COfferCommands> m_commands;
};

} // namespace

TEST_F(DamperDialogFlowTest, ADamperSetByHandSurvivesTheCheckASaveAndAReopen)
{
    ASSERT_TRUE(OpenUnitWithBox()) << m_sink.shown.join("; ").toStdString();
    m_frame->show();
    ASSERT_TRUE(Box().CheckSection(true));
    const PanelDivisionInfo sized = Box().GetPanelDivision();
    ASSERT_GT(sized.m_dFirstSize, 300.0);
    ASSERT_GT(sized.m_dSecondSize, 300.0);
    ASSERT_FALSE(Box().IsDamperSetByHand());
    const double height = sized.m_dFirstSize - 100.0, width = sized.m_dSecondSize - 100.0;

    ASSERT_EQ(m_frame->SendMessage(WM_OVU_SHOW_VIEW, BoxIndex(), 0), 1);
    QWidget* pane = m_frame->Workspace()->CurrentView()->PaneWidget();
    auto* button = pane->findChild<QPushButton*>(QStringLiteral("dampers"));
    ASSERT_NE(button, nullptr);
    {
        ModalDriver driver;
        driver.Then([&](QWidget& dialog) {
            auto* pages = dialog.findChild<QTabWidget*>(QStringLiteral("damperPages"));
            ASSERT_NE(pages, nullptr);
            QWidget* page = pages->widget(0);
            page->findChild<QCheckBox*>(QStringLiteral("byHand"))->setChecked(true);
            page->findChild<QSpinBox*>(QStringLiteral("count"))->setValue(1);
            page->findChild<QDoubleSpinBox*>(QStringLiteral("height"))->setValue(height);
            page->findChild<QDoubleSpinBox*>(QStringLiteral("width"))->setValue(width);
            auto* across = page->findChild<QComboBox*>(QStringLiteral("horizontal"));
            across->setCurrentIndex(0);   // centred
            QTest::mouseClick(dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttons"))->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
        });
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(driver.Pending(), 0u);
    }
    ASSERT_TRUE(Box().IsDamperSetByHand()) << m_sink.shown.join("; ").toStdString();
    EXPECT_EQ(Box().GetPanelDivision().m_nCount, 1);
    EXPECT_DOUBLE_EQ(Box().GetPanelDivision().m_dFirstSize, height);
    EXPECT_DOUBLE_EQ(Box().GetPanelDivision().m_dSecondSize, width);

    ASSERT_TRUE(Price()) << m_sink.shown.join("; ").toStdString();
    EXPECT_TRUE(Box().IsDamperSetByHand());
    EXPECT_DOUBLE_EQ(Box().GetPanelDivision().m_dFirstSize, height) << "the check keeps the hand-set damper";
    EXPECT_DOUBLE_EQ(Box().GetPanelDivision().m_dSecondSize, width);

    ModalDriver saving;   // the save prices the unit (its sheet confirmed), then asks for its information
    saving.Then([](QWidget& priceSheet) { dynamic_cast<QDialog&>(priceSheet).accept(); });
    saving.Then([](QWidget& sheet) { WizardDriving::Press(dynamic_cast<QDialog&>(sheet), QDialogButtonBox::Ok); });
    ASSERT_TRUE(m_commands->OnFileSave()) << m_sink.shown.join("; ").toStdString();
    const qint64 idOffer = m_doc->GetOffer()->Header().IDOffer;
    m_doc->ReplaceOffer(nullptr);
    ASSERT_TRUE(m_commands->OnFileOpen(idOffer));
    ASSERT_TRUE(m_unitIndex == 0 || m_commands->OnOfferComboSelChange(m_unitIndex));
    ASSERT_GE(BoxIndex(), 0);
    EXPECT_TRUE(Box().IsDamperSetByHand());
    EXPECT_EQ(Box().GetPanelDivision().m_nCount, 1);
    EXPECT_DOUBLE_EQ(Box().GetPanelDivision().m_dFirstSize, height);
    EXPECT_DOUBLE_EQ(Box().GetPanelDivision().m_dSecondSize, width);
    ASSERT_TRUE(Box().CheckSection(true));
    EXPECT_DOUBLE_EQ(Box().GetPanelDivision().m_dFirstSize, height) << "and so does the reopened box's check";
}
