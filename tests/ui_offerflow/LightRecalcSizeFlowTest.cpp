// The light recalculation applies the unit's size to every section again, through the
// program's own window: on each unit of the sample offer it leaves an unchanged unit exactly as
// it was (every stored field, every section's validity and length, the revision, nothing to
// save); a finned length typed on a coil's page stays through the recalculation that an edit
// starts; the next size gives the coil the new size's face.
#include "SampleOfferWindow.h"
#include "StoredFields.h"

#include "app/views/CWorkspaceBar.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/core/SectionKind.h"
#include "ui/OvuMessages.h"
#include "ui/views/IPaneView.h"

#include <QCheckBox>
#include <QDoubleSpinBox>

namespace {

constexpr int kUta4 = 3;   // the sample's fourth unit: a filter, a heating coil and a fan

class LightRecalcSizeFlowTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_window.SetUp(SampleOfferWindow::Frame::Whole)); }
    void TearDown() override { m_window.TearDown(); }
    COffer& Unit() { return m_window.Unit(); }
    CMainFrame& Frame() { return *m_window.frame; }

    int IndexOf(int kind)
    {
        for (int i = 0; i < Unit().GetSectionCount(); ++i)
            if (Unit().GetSectionAt(i)->GetKind() == kind)
                return i;
        return -1;
    }

    // The page of the section at `index`, shown in the section pane.
    QWidget& Show(int index)
    {
        EXPECT_EQ(Frame().SendMessage(WM_OVU_SHOW_VIEW, index, 0), 1);
        return *Frame().Workspace()->CurrentView()->PaneWidget();
    }

    SampleOfferWindow m_window;
};

// Every section's validity, length and own revision, one line each.
QStringList SectionStates(const COffer& unit)
{
    QStringList lines;
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        const CBaseSect& s = *unit.GetSectionAt(i);
        lines << QStringLiteral("%1 kind %2 valid %3 length %4 revision %5")
                     .arg(i)
                     .arg(s.GetKind())
                     .arg(s.IsValid())
                     .arg(s.GetLength())
                     .arg(s.GetRevision());
    }
    return lines;
}

class UnchangedUnitFlowTest : public LightRecalcSizeFlowTest, public ::testing::WithParamInterface<int> {};

TEST_P(UnchangedUnitFlowTest, TheLightRecalculationLeavesItAsItWas)
{
    ASSERT_TRUE(m_window.OpenSampleUnit(GetParam())) << m_window.sink.shown.join("; ").toStdString();
    m_window.doc->SetModifiedFlag(false);
    const QStringList sections = SectionStates(Unit());
    const quint64 revision = Unit().GetRevision();
    const bool priced = Unit().HasPrice();

    EXPECT_EQ(Frame().SendMessage(WM_OVU_RECALC, 0, 0), 1);
    EXPECT_EQ(SectionStates(Unit()).join(QLatin1Char('\n')).toStdString(), sections.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(Unit().GetRevision(), revision);
    EXPECT_EQ(Unit().HasPrice(), priced);
    EXPECT_FALSE(m_window.doc->IsModified()) << "nothing to save";

    // Once the pages have shown the unit (a coil's check page takes its design flow, a steam
    // producer its water), another recalculation stores every field as it was.
    const QStringList fields = StoredFields::Of(Unit());
    EXPECT_EQ(Frame().SendMessage(WM_OVU_RECALC, 0, 0), 1);
    EXPECT_EQ(StoredFields::Of(Unit()).join(QLatin1Char('\n')).toStdString(), fields.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(Unit().GetRevision(), revision);
}

INSTANTIATE_TEST_SUITE_P(SampleUnits, UnchangedUnitFlowTest, ::testing::Values(0, 1, 2, 3));

TEST_F(LightRecalcSizeFlowTest, ATypedFinnedLengthStaysAndTheNextSizeGivesItsOwnFace)
{
    ASSERT_TRUE(m_window.OpenSampleUnit(kUta4)) << m_window.sink.shown.join("; ").toStdString();
    const int index = IndexOf(kHeatingCoil);
    ASSERT_GE(index, 0);
    auto& coil = dynamic_cast<CBatteriaSect&>(*Unit().GetSectionAt(index));
    QWidget& page = Show(index);
    auto* overall = page.findChild<QCheckBox*>(QStringLiteral("coilOverall"));
    ASSERT_NE(overall, nullptr);
    overall->setChecked(false);   // the face is typed, not the casing's
    auto* length = page.findChild<QDoubleSpinBox*>(QStringLiteral("coilLength"));
    ASSERT_NE(length, nullptr);
    ASSERT_TRUE(length->isEnabled());
    const int typed = coil.Row().BASE - 100;
    ASSERT_GT(typed, 0);
    length->setValue(typed);
    ASSERT_EQ(coil.Row().BASE, typed);

    // An edit elsewhere asks for the light recalculation, as a section's page does.
    EXPECT_EQ(Frame().SendMessage(WM_OVU_RECALC_REQUEST, 0, 0), 1);
    EXPECT_EQ(coil.Row().BASE, typed) << "the typed finned length is the user's";
    EXPECT_EQ(length->value(), typed) << "and the page, reloaded, shows it";

    // Another size has another face: the coil takes the new size's.
    const int size = Unit().Row().IDMacchina;
    Frame().UpdateCommandStates();
    ASSERT_TRUE(Frame().Commands().Execute(ID_MACHINE_DATA));
    ASSERT_EQ(Unit().Row().IDMacchina, size + 1);
    EXPECT_EQ(coil.Row().BASE, Unit().Row().base1);
    EXPECT_NE(coil.Row().BASE, typed);
}

} // namespace
