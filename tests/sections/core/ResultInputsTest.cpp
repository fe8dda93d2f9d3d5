// The record of a result's inputs: which input changed first, by its key.
#include "sections/core/ResultInputs.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

ResultInputs Kept()
{
    ResultInputs r;
    r.Add({10}, 3000.0);
    r.Add({20, 7}, 2.0);
    r.Add({20, 8}, 5.0);
    r.Add({30}, QStringLiteral("EC"));
    return r;
}

struct ChangeCase
{
    const char* name;
    std::function<ResultInputs()> now;
    std::optional<ResultInputs::Key> expected;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class ResultInputsTest : public ::testing::TestWithParam<ChangeCase>
{
};

TEST_P(ResultInputsTest, NamesTheFirstInputThatChanged)
{
    const ChangeCase& c = GetParam();
    const std::optional<ResultInputs::Key> found = Kept().FirstChange(c.now());
    ASSERT_EQ(found.has_value(), c.expected.has_value());
    if (found) {
        EXPECT_EQ(*found, *c.expected);
    }
}

ResultInputs With(double flow, double second, const QString& text)
{
    ResultInputs r;
    r.Add({10}, flow);
    r.Add({20, 7}, 2.0);
    r.Add({20, 8}, second);
    r.Add({30}, text);
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Records, ResultInputsTest,
    ::testing::Values(
        ChangeCase{"Same", [] { return Kept(); }, std::nullopt},
        // A value computed again the same way differs in its last bits only.
        ChangeCase{"SameWithinRounding", [] { return With(3000.0 * (1.0 + 1e-12), 5.0, QStringLiteral("EC")); }, std::nullopt},
        ChangeCase{"NumberChanged", [] { return With(3600.0, 5.0, QStringLiteral("EC")); }, ResultInputs::Key{10}},
        ChangeCase{"SecondOfOneNameChanged", [] { return With(3000.0, 6.0, QStringLiteral("EC")); }, ResultInputs::Key{20, 8}},
        ChangeCase{"FirstOfTwoChangesIsNamed", [] { return With(3600.0, 6.0, QStringLiteral("AC")); }, ResultInputs::Key{10}},
        ChangeCase{"TextChanged", [] { return With(3000.0, 5.0, QStringLiteral("AC")); }, ResultInputs::Key{30}},
        ChangeCase{"InputGone", [] {
                       ResultInputs r;
                       r.Add({10}, 3000.0);
                       return r;
                   }, ResultInputs::Key{20, 7}},
        // An input the record does not hold is no change of what the result was computed from.
        ChangeCase{"NewInputIgnored", [] {
                       ResultInputs r = Kept();
                       r.Add({40}, 1.0);
                       return r;
                   }, std::nullopt}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

} // namespace
