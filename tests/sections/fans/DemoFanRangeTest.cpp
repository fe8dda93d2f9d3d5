// The demo fan range covers the demo unit line: on every size of the demo archive a single fan of
// both kinds the sample offer uses (the second maker's belt-driven housed fan, the third maker's
// plug fan) is found for the size's nominal flow, 2.5 m/s on its face area (DEMO 11: 0.784 m² x
// 2.5 m/s x 3600 s/h = 7056 m³/h), at 300 to 700 Pa, within the size's impeller limit, and its
// motor, belt drive and base frame come from the catalogue without a message; a housed fan's
// designation ends in the demo mark, a plug fan's carries it. 620 Pa is the duty the sample's
// UTA 3 asks of DEMO 11 when it is moved up from DEMO 10.
#include "platform/DbQuery.h"
#include "sections/fans/CVentMandata.h"
#include "support/DemoUnitSize.h"
#include "support/FanUnitFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr double kNominalFaceVelocity = 2.5;   // m/s
constexpr int kPlugFan = 650;                  // accessory 51: a plug fan on its own motor
constexpr int kLastDemoSize = 22;

struct SizeFacts
{
    double faceArea = 0.0;   // m²
    int housedLimit = 0;     // mm, VENTMAX
    int plugEcLimit = 0;     // mm, VENTMAXPFEC
};

class DemoFanRangeTest : public FanUnitFixture, public ::testing::WithParamInterface<int>
{
protected:
    SizeFacts Facts(int size)
    {
        DbQuery q;
        SizeFacts facts;
        if (!m_archive.Databases().m_dbMacchine.OpenQuery(
                q, QStringLiteral("SELECT AREAFRONTALE, VENTMAX, VENTMAXPFEC FROM MACCHINE WHERE IDMACCHINA = ?"), {size})
            || q.IsEOF()) {
            ADD_FAILURE() << "no demo size " << size;
            return facts;
        }
        facts.faceArea = q.GetDouble(1);
        facts.housedLimit = q.GetInt(2);
        facts.plugEcLimit = q.GetInt(3);
        return facts;
    }
};

TEST_P(DemoFanRangeTest, EverySizeFindsBothFanKindsForItsNominalFlow)
{
    const int size = GetParam();
    const SizeFacts facts = Facts(size);
    const int flow = static_cast<int>(facts.faceArea * kNominalFaceVelocity * 3600.0);
    struct Kind
    {
        FanMaker maker;
        int fanType;
        int sizeLimit;
    };
    for (const Kind& kind : {Kind{FanMaker::Gebhardt, kHoused, facts.housedLimit},
                             Kind{FanMaker::EbmPapst, kPlugFan, facts.plugEcLimit}}) {
        for (const double pressure : {300.0, 500.0, 620.0, 700.0}) {
            SCOPED_TRACE(::testing::Message() << "DEMO " << size << ", " << flow << " m3/h, " << pressure
                                              << " Pa, fan type " << kind.fanType);
            COffer unit;
            ASSERT_TRUE(DemoUnitSize::Choose(unit, m_archive.Databases().m_dbMacchine, size, flow));
            ASSERT_TRUE(unit.LoadStructurePrices());
            auto* fan = static_cast<CVentMandata*>(unit.AddSection(21, -1));
            ASSERT_NE(fan, nullptr);
            ASSERT_EQ(fan->SetAccessoryValue(CVentMandata::kFanTypeAccessory, kind.fanType), 0);
            FanSectionSettings s = fan->GetSettings();
            s.maker = kind.maker;
            s.usefulStatic = pressure;
            fan->SetSettings(s);
            ASSERT_DOUBLE_EQ(fan->GetDutyPoint().SelectionPressure(), pressure) << "a lone fan has no drop before it";
            QString message;
            const std::vector<FanSelectionRow> rows = fan->SelectFans(m_engines, message);
            ASSERT_FALSE(rows.empty()) << message.toStdString();
            const FanCandidate& first = rows.front().fan;
            EXPECT_LE(first.diameter, kind.sizeLimit) << first.designation.toStdString();
            EXPECT_LT(first.speed, first.maxSpeed) << first.designation.toStdString();
            QStringList messages;
            EXPECT_TRUE(fan->ChooseFan(first, messages)) << messages.join("; ").toStdString();
            EXPECT_TRUE(messages.isEmpty()) << first.designation.toStdString() << ": " << messages.join("; ").toStdString();
            EXPECT_TRUE(first.designation.contains(QLatin1String("DEMO"))) << "a demo fan says it is one";
            if (first.beltDriven) {
                EXPECT_TRUE(first.designation.endsWith(QLatin1String(" DEMO"))) << "a demo housed fan ends in its mark";
                EXPECT_TRUE(fan->GetMotor().has_value()) << first.designation.toStdString();
                EXPECT_TRUE(fan->GetDrive().has_value()) << first.designation.toStdString();
                EXPECT_TRUE(fan->GetBaseFrame().has_value()) << first.designation.toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DemoSizes, DemoFanRangeTest, ::testing::Range(1, kLastDemoSize + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "DEMO_" + std::to_string(info.param); });

} // namespace
