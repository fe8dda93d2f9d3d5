// What a person types on a section's page reaches the unit as a change of the unit, through the
// section's methods: the sample offer's UTA 1 opened in the main window, its steam humidifier's
// page shown, its inlet air and steam flow typed and the page left for another section's. The
// section holds what was typed, the unit's revision has advanced and the offer asks to be saved.
// Leaving the page with nothing typed changes nothing.
#include "SampleOfferWindow.h"

#include "app/views/CWorkspaceBar.h"
#include "sections/core/SectionKind.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "ui/OvuMessages.h"
#include "ui/views/IPaneView.h"

#include <QDoubleSpinBox>
#include <gtest/gtest.h>

namespace {

constexpr int kUta1 = 0;   // the sample offer's unit with a steam humidifier

class SectionPageFlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_window.SetUp(SampleOfferWindow::Frame::Whole));
        m_window.frame->show();
        ASSERT_TRUE(m_window.OpenSampleUnit(kUta1)) << m_window.sink.shown.join("; ").toStdString();
        ASSERT_GE(IndexOf(kSteamHumidifier), 0);
        ASSERT_GE(IndexOf(kFan), 0);
    }
    void TearDown() override { m_window.TearDown(); }

    COffer& Unit() { return m_window.Unit(); }
    int IndexOf(int kind)
    {
        for (int i = 0; i < Unit().GetSectionCount(); ++i)
            if (Unit().GetSectionAt(i)->GetKind() == kind)
                return i;
        return -1;
    }
    CUmidifVapore& Humidifier() { return *dynamic_cast<CUmidifVapore*>(Unit().GetSectionAt(IndexOf(kSteamHumidifier))); }

    // The page of the section at `index`, shown in the section pane.
    QWidget& Show(int index)
    {
        EXPECT_EQ(m_window.frame->SendMessage(WM_OVU_SHOW_VIEW, index, 0), 1);
        return *m_window.frame->Workspace()->CurrentView()->PaneWidget();
    }
    static void Set(QWidget& page, const char* name, double value)
    {
        auto* box = page.findChild<QDoubleSpinBox*>(QLatin1String(name));
        ASSERT_NE(box, nullptr) << name;
        box->setValue(value);
    }

    SampleOfferWindow m_window;
};

TEST_F(SectionPageFlowTest, WhatIsTypedOnAHumidifiersPageIsAChangeOfTheUnit)
{
    QWidget& page = Show(IndexOf(kSteamHumidifier));
    Show(IndexOf(kFan));
    const quint64 revision = Unit().GetRevision();
    m_window.doc->SetModifiedFlag(false);
    ASSERT_FALSE(m_window.doc->IsModified());

    Show(IndexOf(kSteamHumidifier));
    Show(IndexOf(kFan));
    EXPECT_EQ(Unit().GetRevision(), revision) << "a page left as it was shown changes nothing";
    EXPECT_FALSE(m_window.doc->IsModified());

    QWidget& again = Show(IndexOf(kSteamHumidifier));
    EXPECT_EQ(&again, &page);
    const double steam = Humidifier().portataVapore + 5.0;
    Set(page, "tempin", 12.5);
    Set(page, "umrel", 35.0);
    Set(page, "portataVapore", steam);
    Show(IndexOf(kFan));
    EXPECT_DOUBLE_EQ(Humidifier().tempin, 12.5);
    EXPECT_DOUBLE_EQ(Humidifier().umrel, 35.0);
    EXPECT_DOUBLE_EQ(Humidifier().portataVapore, steam);
    EXPECT_GT(Unit().GetRevision(), revision);
    EXPECT_TRUE(m_window.doc->IsModified()) << "the offer asks to be saved";
}

} // namespace
