#include "app/CMyThreadJob.h"

#include <QString>
#include <gtest/gtest.h>
#include <ostream>

TEST(FanServiceProbe, RequestHasTheLibrarysMembersInOrderWithoutBlanks)
{
    const QString request = QString::fromStdU16String(CMyThreadJob::ProbeRequest("demo", "s3cret"));
    EXPECT_EQ(request, QStringLiteral(
        R"({"cmd":"search","cmd_param":"0","language":"DE","nominal_frequency":"50","password":"s3cret",)"
        R"("product_range":"BR_01","psf":"50","qv":"2500","search_tolerance":"10","spec_products":"PF_50",)"
        R"("username":"demo"})"));
}

struct AnswerCase { const char16_t* answer; bool counts; };

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.counts; }

class ProbeAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(ProbeAnswerTest, EmptyOrBracketsAloneIsNoAnswer)
{
    EXPECT_EQ(CMyThreadJob::IsAnswer(GetParam().answer), GetParam().counts);
}

INSTANTIATE_TEST_SUITE_P(Answers, ProbeAnswerTest, ::testing::Values(
    AnswerCase{u"", false}, AnswerCase{u"[]", false}, AnswerCase{u"  [] \n", false},
    AnswerCase{u"[{\"A\":\"1\"}]", true}, AnswerCase{u"[ ]", true}));
