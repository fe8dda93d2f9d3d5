// What a person types on a section's page reaches the unit as a change of the unit, through the
// section's methods: the sample offer's UTA 1 opened in the main window, its steam humidifier's
// page shown, its inlet air and steam flow typed and the page left for another section's. The
// section holds what was typed, the unit's revision has advanced and the offer asks to be saved.
// Leaving the page with nothing typed changes nothing. A value typed on one section's page turns
// stale exactly the results computed from it.
#include "SampleOfferWindow.h"

#include "app/views/CWorkspaceBar.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/core/SectionKind.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanTextIds.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "ui/OvuMessages.h"
#include "ui/views/IPaneView.h"

#include <QDoubleSpinBox>
#include <gtest/gtest.h>

namespace {

constexpr int kUta1 = 0;   // the sample offer's unit with a steam humidifier
constexpr int kUta4 = 3;   // a filter, a heating coil and a fan, priced

class PageFlowTest : public ::testing::Test
{
protected:
    void Open(int unit)
    {
        ASSERT_TRUE(m_window.SetUp(SampleOfferWindow::Frame::Whole));
        m_window.frame->show();
        ASSERT_TRUE(m_window.OpenSampleUnit(unit)) << m_window.sink.shown.join("; ").toStdString();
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

class SectionPageFlowTest : public PageFlowTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Open(kUta1));
        ASSERT_GE(IndexOf(kSteamHumidifier), 0);
        ASSERT_GE(IndexOf(kFan), 0);
    }
};

class DependantsFlowTest : public PageFlowTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Open(kUta4));
        ASSERT_GE(FilterIndex(), 0);
        ASSERT_GE(IndexOf(kHeatingCoil), 0);
        ASSERT_GE(IndexOf(kFan), 0);
    }
    int FilterIndex()
    {
        for (int kind : {kCellFilter, kBagFilter, kCellBagFilter, kAbsoluteFilter, kCarbonFilter})
            if (IndexOf(kind) >= 0)
                return IndexOf(kind);
        return -1;
    }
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
    const double steam = Humidifier().GetSteamFlow() + 5.0;
    Set(page, "tempin", 12.5);
    Set(page, "umrel", 35.0);
    Set(page, "portataVapore", steam);
    Show(IndexOf(kFan));
    EXPECT_DOUBLE_EQ(Humidifier().GetInletTemp(), 12.5);
    EXPECT_DOUBLE_EQ(Humidifier().GetInletRh(), 35.0);
    EXPECT_DOUBLE_EQ(Humidifier().GetSteamFlow(), steam);
    EXPECT_GT(Unit().GetRevision(), revision);
    EXPECT_TRUE(m_window.doc->IsModified()) << "the offer asks to be saved";
}

// The heating coil's inlet typed on its page: the coil's rating was computed from it and is
// dropped; the fan's duty point holds the coil's air-side drop, which a coil without a rating no
// longer gives, so the fan is not valid; a reopened fan's record holds its stored duty flow and
// whole pressure, so it names the whole pressure it was chosen for. The filter, computed from
// the unit's size and flow only, stands as it was. The unit's price is gone.
TEST_F(DependantsFlowTest, ACoilInputTypedOnItsPageTurnsExactlyTheCoilAndItsFanStale)
{
    auto& coil = *dynamic_cast<CBatteriaSect*>(Unit().GetSectionAt(IndexOf(kHeatingCoil)));
    auto& fan = *dynamic_cast<CVentMandata*>(Unit().GetSectionAt(IndexOf(kFan)));
    CBaseSect& filter = *Unit().GetSectionAt(FilterIndex());
    ASSERT_TRUE(Unit().HasPrice());
    ASSERT_TRUE(coil.IsRated() && coil.IsValid() && fan.IsValid() && filter.IsValid());
    const quint64 filterRevision = filter.GetRevision();
    const quint64 fanRevision = fan.GetRevision();

    QWidget& page = Show(IndexOf(kHeatingCoil));
    Set(page, "coilInletTemp", coil.Row().Tgin + 5.0);
    Show(IndexOf(kFan));

    EXPECT_FALSE(coil.IsRated());
    EXPECT_FALSE(coil.IsValid());
    EXPECT_FALSE(fan.IsValid());
    ASSERT_TRUE(fan.ChangedResultInput().has_value());
    EXPECT_EQ(fan.ChangedResultInput()->nameTextId, FanTextIds::kTextDutyPressureInput);
    EXPECT_EQ(fan.GetRevision(), fanRevision) << "nothing of the fan's own was typed";
    EXPECT_TRUE(filter.IsValid());
    EXPECT_EQ(filter.GetRevision(), filterRevision);
    EXPECT_FALSE(Unit().HasPrice());
    EXPECT_TRUE(m_window.doc->IsModified());
}

} // namespace
