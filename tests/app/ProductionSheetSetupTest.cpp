// The values of the production drawing's title-area blocks: a section block takes its codes
// from its section (its description values for "/v", its code texts for "/d", its position for
// "/d0"), a unit block from the unit as the printed offer resolves them.
#include "app/ProductionSheetSetup.h"
#include "offer/COffer.h"
#include "platform/Profile.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/SectionKind.h"

#include <gtest/gtest.h>

#include <QScopeGuard>

namespace {

// A section that answers its own codes.
class CodedSection : public CBaseSect
{
public:
    CodedSection() : CBaseSect(nullptr, kCoolingCoil) {}
    QString GetDescriptionValues(int marker, const QString& templ) const override
    {
        return templ.mid(marker, 6) == QLatin1String("/v5033") ? QStringLiteral("12.5") : QString();
    }
    QString GetCodeText(int marker, const QString& templ) const override
    {
        return templ.mid(marker, 3) == QLatin1String("/d7") ? QStringLiteral("own code text")
                                                             : CBaseSect::GetCodeText(marker, templ);
    }
};

} // namespace

TEST(ProductionSheetSetupTest, ASectionBlockTakesItsCodesFromItsSection)
{
    COffer unit;
    CodedSection section;
    const ProductionSheetSources sources = ProductionSheetSetup::Sources(unit, false);
    ASSERT_TRUE(sources.blockValues);
    const CadBlockTextValues block = sources.blockValues(&section);
    EXPECT_TRUE(block.section);
    const QString text = QStringLiteral("Condensa /v5033 kg/h");
    EXPECT_EQ(block.value(9, text), QStringLiteral("12.5"));
    EXPECT_EQ(block.codeText(0, QStringLiteral("/d7")), QStringLiteral("own code text"));
    EXPECT_EQ(block.codeText(0, QStringLiteral("/d0")), QString::number(section.GetPosition()));

    const CadBlockTextValues unitBlock = sources.blockValues(nullptr);
    EXPECT_FALSE(unitBlock.section);
    EXPECT_NE(unitBlock.codeText(0, QStringLiteral("/d7")), QStringLiteral("own code text"));
}

// The options' room for a steam distributor (Options INGOMBRODISTRIBUTORE) is the allowance
// mode every production sheet the program makes is given.
TEST(ProductionSheetSetupTest, TheOptionsDistributorRoomIsTheSheetsAllowanceMode)
{
    const auto write = [](int on) {
        Profile::App().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("INGOMBRODISTRIBUTORE"), on);
    };
    const auto off = qScopeGuard([write] { write(0); });
    COffer unit;
    write(1);
    EXPECT_EQ(ProductionSheetSetup::Sources(unit, false).allowanceMode, 1);
    write(0);
    EXPECT_EQ(ProductionSheetSetup::Sources(unit, false).allowanceMode, 0);
}
