// A chosen exchanger stands on the record of its inputs that every section keeps: the part flows
// first, the unit size and the section's part face, the inner width and height of the supply and
// of the return part, the section's accessories. On DEMO 10 (5000 m³/h, return part 4000 m³/h)
// a chosen plate names the input a unit edit changed, and the unit's check acts on it: a new part
// flow clears the choice with the streams at the new flows.
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "sections/core/SectionKind.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/RecoveryTextIds.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "support/SelectedRecoveries.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

struct InputCase
{
    const char* name;
    std::function<void(COfferteRigheRowAccessor&)> edit;
    ResultInputs::Key changed;
};

class RecoveryResultInputsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        m_unit.EditRow([](COfferteRigheRowAccessor& row) {
            row.portatarip = 4000;
            row.BASERIP = 1200;
            row.ALTEZZARIP = 1300;
        });
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 5000));
        m_plate = dynamic_cast<CRecupStaticoSect*>(m_unit.AddSection(kPlateRecovery, -1));
        ASSERT_NE(m_plate, nullptr);
        m_unit.ValidateSections(true);
        ASSERT_TRUE(SelectedRecoveries::Adopt(m_unit));
        ASSERT_TRUE(m_plate->IsCalculated());
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    COffer m_unit;
    CRecupStaticoSect* m_plate = nullptr;
};

class RecoveryResultInputsEditTest : public RecoveryResultInputsTest, public ::testing::WithParamInterface<InputCase> {};

} // namespace

TEST_P(RecoveryResultInputsEditTest, TheRecordNamesTheInputAUnitEditChanged)
{
    const InputCase& c = GetParam();
    ResultInputs chosen;
    m_plate->CollectResultInputs(chosen);
    m_unit.EditRow(c.edit);
    ResultInputs now;
    m_plate->CollectResultInputs(now);
    const std::optional<ResultInputs::Key> changed = chosen.FirstChange(now);
    ASSERT_TRUE(changed.has_value());
    EXPECT_EQ(changed->nameTextId, c.changed.nameTextId);
    EXPECT_EQ(changed->index, c.changed.index);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, RecoveryResultInputsEditTest,
    ::testing::Values(
        InputCase{"SupplyFlow", [](COfferteRigheRowAccessor& r) { r.Portata = 5500; }, {RecoveryTextIds::kTextSupplyPartFlowInput}},
        InputCase{"ReturnFlow", [](COfferteRigheRowAccessor& r) { r.portatarip = 3000; }, {RecoveryTextIds::kTextReturnPartFlowInput}},
        // The return part's own width, not the supply part's, though the section stands in the
        // supply part.
        InputCase{"ReturnWidth", [](COfferteRigheRowAccessor& r) { r.BASERIP = 1000; }, {RecoveryTextIds::kTextCasingWidthInput, 1}},
        InputCase{"ReturnHeight", [](COfferteRigheRowAccessor& r) { r.ALTEZZARIP = 1100; }, {RecoveryTextIds::kTextCasingHeightInput, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecoveryResultInputsTest, ANewReturnFlowClearsTheChoiceAndTheStreamsTakeIt)
{
    m_unit.EditRow([](COfferteRigheRowAccessor& row) { row.portatarip = 3000; });
    EXPECT_FALSE(m_plate->IsCalculated());
    EXPECT_FALSE(m_plate->IsValid());
    EXPECT_EQ(m_plate->GetInputs().PORTESPULSA, 3000.0);
    EXPECT_EQ(m_plate->GetMessageText(), g_Language.GetText(RecoveryTextIds::kTextFlowsChanged));
    EXPECT_FALSE(m_plate->GetStaleInput().has_value()) << "the kind's own message stands, not the general one";
}
