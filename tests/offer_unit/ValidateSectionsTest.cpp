// The unit's check of its sections: each section checks itself alone and with its neighbours;
// one failed check, or (when all are asked for) one section that is not valid, makes the unit
// invalid; a template unit is never valid.
#include "offer/COffer.h"

#include "sections/core/SectionKind.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

class CheckedSection : public CBaseSect
{
public:
    CheckedSection(ISectionUnit* unit, int kind, bool passes, bool loaded) : CBaseSect(unit, kind), m_bPasses(passes)
    {
        m_bCatalogLoaded = loaded;
    }
    bool CheckSection(bool alone) override
    {
        (alone ? checksAlone : checksWithNeighbours)++;
        return m_bPasses;
    }
    int checksAlone = 0;
    int checksWithNeighbours = 0;

private:
    bool m_bPasses;
};

class CheckedUnit : public COffer
{
public:
    int failingKind = -1;
    int unloadedKind = -1;

protected:
    std::unique_ptr<CBaseSect> BuildSection(int kind) override
    {
        return std::make_unique<CheckedSection>(this, kind, kind != failingKind, kind != unloadedKind);
    }
};

struct ValidationCase
{
    const char* name;
    int failingKind, unloadedKind;
    bool checkAll, templateMode, valid;
};

void PrintTo(const ValidationCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.failingKind << " " << c.unloadedKind << " " << c.checkAll; }

class ValidateSections : public ::testing::TestWithParam<ValidationCase>
{
};

TEST_P(ValidateSections, FollowTheChecksOfEverySection)
{
    const ValidationCase& c = GetParam();
    CheckedUnit unit;
    unit.m_bSizeChosen = true;
    unit.failingKind = c.failingKind;
    unit.unloadedKind = c.unloadedKind;
    unit.m_bTemplateMode = c.templateMode;
    for (int kind : {kSilencer, kHeatingCoil, kFan})
        ASSERT_NE(unit.AddSection(kind, -1), nullptr);
    EXPECT_EQ(unit.ValidateSections(c.checkAll), c.valid);
    const auto& last = static_cast<const CheckedSection&>(*unit.GetSectionAt(2));
    EXPECT_EQ(last.checksAlone, c.templateMode ? 0 : 1) << "every section is asked, even after a failure";
    EXPECT_EQ(last.checksWithNeighbours, c.templateMode ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Units, ValidateSections,
    ::testing::Values(ValidationCase{"AllPass", -1, -1, true, false, true},
                      ValidationCase{"OneCheckFails", kSilencer, -1, false, false, false},
                      ValidationCase{"InvalidSectionCountsWhenAllAreAsked", -1, kHeatingCoil, true, false, false},
                      ValidationCase{"InvalidSectionIgnoredOtherwise", -1, kHeatingCoil, false, false, true},
                      ValidationCase{"TemplateUnit", -1, -1, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
