// The frame's next-size command (F4): the unit takes the next catalogue size at 2.5 m/s, keeps
// its sections, is modified and fully recalculated; after the last size nothing changes.
#include "OfferCommandsFixture.h"

#include "ui/OvuMessages.h"

namespace {

class NextSizeCommandTest : public OfferCommandsFixture
{
protected:
    void CountFullRecalculations()
    {
        m_frame->Dispatcher().SetHandler(WM_OVU_RECALC_ALL, [this](qint64, qint64) {
            ++m_nFullRecalculations;
            return qint64(-1);
        });
    }
    int m_nFullRecalculations = 0;
};

TEST_F(NextSizeCommandTest, TakesTheNextSizeAndRecalculates)
{
    MakeUnit(QStringLiteral("F4"));
    m_doc->SetModifiedFlag(false);
    CountFullRecalculations();
    ASSERT_TRUE(m_frame->Commands().Execute(ID_MACHINE_DATA));
    EXPECT_EQ(Unit().Row().IDMacchina, 3);
    EXPECT_EQ(Unit().Row().Sigla, QStringLiteral("DEMO 03"));
    EXPECT_EQ(Unit().Row().Portata, 1468);   // 510 x 320 mm at 2.5 m/s: 1468.8 m³/h
    EXPECT_EQ(Unit().GetSectionCount(), 3);
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_EQ(m_nFullRecalculations, 1);
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

TEST_F(NextSizeCommandTest, AfterTheLastSizeTheUnitStays)
{
    MakeUnit(QStringLiteral("F4"));
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.IDMacchina = 22; });
    m_doc->SetModifiedFlag(false);
    CountFullRecalculations();
    m_frame->Commands().Execute(ID_MACHINE_DATA);
    EXPECT_EQ(Unit().Row().IDMacchina, 22);
    EXPECT_EQ(Unit().Row().Portata, 1400);
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_EQ(m_nFullRecalculations, 0);
}

} // namespace
