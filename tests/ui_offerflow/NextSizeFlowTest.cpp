// The next-size command (F4) on each unit of the sample offer, through the program's own window:
// the unit takes the next catalogue size, its coils are rated and its fans chosen again for it,
// and the unit is priced; a section that cannot follow by itself (a heat-recovery exchanger or a
// steam humidifier to choose again, a fan without a candidate) stays invalid and the user is told
// which, and why.
#include "SampleOfferWindow.h"

#include "sections/core/SectionKind.h"
#include "ui/OvuMessages.h"

namespace {

bool IsCoil(int kind)
{
    return kind == kEvaporatingCoil || kind == kCondensingCoil || kind == kCoolingCoil || kind == kHeatingCoil ||
           kind == kElectricCoil;
}

class NextSizeFlowTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override { ASSERT_TRUE(m_window.SetUp()); }
    void TearDown() override { m_window.TearDown(); }
    COffer& Unit() { return m_window.Unit(); }

    SampleOfferWindow m_window;
    RecordingSink& m_sink = m_window.sink;
};

TEST_P(NextSizeFlowTest, RatesTheCoilsAndPricesTheUnitOrNamesWhatStillNeedsTheUser)
{
    ASSERT_TRUE(m_window.OpenSampleUnit(GetParam())) << m_sink.shown.join("; ").toStdString();
    const int size = Unit().Row().IDMacchina;
    m_sink.shown.clear();
    m_window.frame->UpdateCommandStates();
    ASSERT_TRUE(m_window.frame->Commands().Execute(ID_MACHINE_DATA));
    ASSERT_EQ(Unit().Row().IDMacchina, size + 1);
    bool allValid = true;
    for (int i = 0; i < Unit().GetSectionCount(); ++i) {
        const CBaseSect& s = *Unit().GetSectionAt(i);
        if (IsCoil(s.GetKind())) {
            EXPECT_TRUE(s.IsValid()) << "coil kind " << s.GetKind() << " at " << s.GetPosition() << ": "
                                     << m_sink.shown.join("; ").toStdString();
        }
        if (s.IsValid())
            continue;
        allValid = false;
        EXPECT_TRUE(m_sink.Said(QStringLiteral("%1 %2:").arg(s.GetPosition()).arg(s.GetName())))
            << "the user is told what to do with " << s.GetName().toStdString() << ": "
            << m_sink.shown.join("; ").toStdString();
    }
    EXPECT_EQ(Unit().HasPrice(), allValid) << Unit().GetUnitPrice().error.toStdString();
    // Only the first unit holds sections the user must choose again (its plate and its steam
    // humidifier); the others follow the new size by themselves and are priced.
    if (GetParam() > 0) {
        EXPECT_TRUE(allValid) << m_sink.shown.join("; ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(SampleUnits, NextSizeFlowTest, ::testing::Values(0, 1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& info) { return "Uta" + std::to_string(info.param + 1); });

} // namespace
