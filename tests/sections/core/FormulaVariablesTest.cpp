#include "FormulaTestSupport.h"
#include "sections/core/CFormulaParser.h"
#include "sections/core/FormulaVariables.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

// Variables of a fan section (kind 21) whose accessory 12 is not set.
class FanVariables : public IFormulaVariables
{
public:
    std::optional<double> GetFormulaVariable(const QString& name) const override
    {
        const QString n = name.toUpper();
        if (n == QLatin1String("SECT"))
            return 21.0;
        if (n == QLatin1String("ACC12"))
            return -1.0;
        if (numbers.contains(n))
            return numbers.value(n);
        return std::nullopt;
    }
    std::optional<QString> GetTextVariable(const QString& name) const override
    {
        if (texts.contains(name.toUpper()))
            return texts.value(name.toUpper());
        return std::nullopt;
    }

    QMap<QString, double> numbers{{"HALF", 2.5}, {"THIRD", 1.0 / 3.0}, {"SEVEN", 7.0}, {"NEG", -1.0}};
    QMap<QString, QString> texts{{"CODE", "L'ANELLO 1\""}, {"N", " 1.5 "}};
};

class FormulaVariables : public ::testing::Test
{
protected:
    double Eval(const QString& formula)
    {
        return m_parser.Evaluate(SubstituteFormulaVariables(formula, m_variables));
    }

    FanVariables m_variables;
    NoRowTables m_tables;
    CFormulaParser m_parser{m_tables};
};

TEST_F(FormulaVariables, NumbersAreInsertedWithAtMostFourDecimals)
{
    const FormulaText f = SubstituteFormulaVariables("@HALF@+@THIRD@+@seven@", m_variables);
    EXPECT_EQ(f.text, QStringLiteral("2.5+0.3333+7"));
    EXPECT_TRUE(f.IsComplete());
    EXPECT_TRUE(f.problems.isEmpty());
}

TEST_F(FormulaVariables, SectKindTimesTwoOnAFan)
{
    EXPECT_DOUBLE_EQ(Eval("=@SECT@*2"), 42.0);
    EXPECT_FALSE(m_parser.HasError());
    EXPECT_DOUBLE_EQ(Eval("@SECT@*2"), 42.0);
    EXPECT_DOUBLE_EQ(Eval("@acc12@"), Eval("@ACC12@"));
    EXPECT_DOUBLE_EQ(Eval("@ACC12@"), -1.0);
    EXPECT_FALSE(m_parser.HasError());
    // A negative value after a minus: 2 - (-1).
    EXPECT_DOUBLE_EQ(Eval("2-@NEG@"), 3.0);
}

TEST_F(FormulaVariables, UnclosedMarkEvaluatesNothing)
{
    const FormulaText f = SubstituteFormulaVariables("@SECT@*@LEN", m_variables);
    EXPECT_FALSE(f.IsComplete());
    EXPECT_EQ(f.unclosedError, QStringLiteral("Error evaluating variable in formula 21*@LEN"));
    EXPECT_DOUBLE_EQ(m_parser.Evaluate(f), -999.0);
    EXPECT_TRUE(m_parser.HasError());
    EXPECT_EQ(m_parser.ErrorText(), f.unclosedError);
    EXPECT_DOUBLE_EQ(Eval("PRTABLE(PREZZI;CODINTERNO='?CODE';4;3)"), -999.0);
    EXPECT_EQ(m_tables.queries, 0);
}

TEST_F(FormulaVariables, UnknownNameIsFlagged)
{
    EXPECT_DOUBLE_EQ(Eval("@NOSUCH@+1"), 0.0);   // inserted as -1
    EXPECT_TRUE(m_parser.HasError());
    EXPECT_TRUE(m_parser.ErrorText().contains(QStringLiteral("@NOSUCH@"))) << m_parser.ErrorText().toStdString();
    Eval("?NOSUCH?+1");
    EXPECT_TRUE(m_parser.HasError());
}

TEST_F(FormulaVariables, TextsBecomePlaceholdersNotText)
{
    const FormulaText f = SubstituteFormulaVariables("PRTABLE(PREZZI;CODINTERNO='?CODE?' AND X=?n?;4;3)", m_variables);
    EXPECT_EQ(f.text, QStringLiteral("PRTABLE(PREZZI;CODINTERNO='?' AND X=?;4;3)"));
    EXPECT_EQ(f.texts, QStringList({"L'ANELLO 1\"", " 1.5 "}));
    m_parser.Evaluate(f);
    // The quoted literal holding the variable became one bound value; the quote is not doubled.
    EXPECT_EQ(m_tables.lastSql, QStringLiteral("SELECT * FROM \"PREZZI\" WHERE CODINTERNO=? AND X=?"));
    EXPECT_EQ(m_tables.lastValues, QVariantList({"L'ANELLO 1\"", " 1.5 "}));
}

TEST_F(FormulaVariables, TextUsedAsNumberReadsItsValue)
{
    EXPECT_DOUBLE_EQ(Eval("?N?*2"), 3.0);
    EXPECT_FALSE(m_parser.HasError());
    EXPECT_DOUBLE_EQ(Eval("IF(1;?N?;0)"), 1.5);
    Eval("?CODE?*2");
    EXPECT_TRUE(m_parser.HasError());
}

} // namespace
