#include "sections/core/FormulaVariables.h"

#include "platform/NumberUtil.h"

#include <cmath>

namespace {

QString UnclosedError(const QString& text)
{
    return QStringLiteral("Error evaluating variable in formula %1").arg(text);
}

// Replaces every "@name@" in `f.text` by its value; false when an "@" is not closed.
bool SubstituteNumbers(FormulaText& f, const IFormulaVariables& variables)
{
    qsizetype at = f.text.indexOf(QLatin1Char('@'));
    while (at >= 0) {
        const qsizetype close = f.text.indexOf(QLatin1Char('@'), at + 1);
        if (close < 0) {
            f.unclosedError = UnclosedError(f.text);
            return false;
        }
        const QString name = f.text.mid(at + 1, close - at - 1);
        const std::optional<double> value = variables.GetFormulaVariable(name);
        double v = -1.0;
        if (!value)
            f.problems << QStringLiteral("unknown variable @%1@").arg(name);
        else if (!std::isfinite(*value))
            f.problems << QStringLiteral("variable @%1@ is not a number").arg(name);
        else
            v = *value;
        const QString number = FormatMinDecimals(4, v);
        f.text.replace(at, close - at + 1, number);
        at = f.text.indexOf(QLatin1Char('@'), at + number.size());
    }
    return true;
}

// Replaces every "?name?" in `f.text` by a "?" placeholder and collects its text.
bool SubstituteTexts(FormulaText& f, const IFormulaVariables& variables)
{
    qsizetype at = f.text.indexOf(QLatin1Char('?'));
    while (at >= 0) {
        const qsizetype close = f.text.indexOf(QLatin1Char('?'), at + 1);
        if (close < 0) {
            f.unclosedError = UnclosedError(f.text);
            return false;
        }
        const QString name = f.text.mid(at + 1, close - at - 1);
        const std::optional<QString> value = variables.GetTextVariable(name);
        if (!value)
            f.problems << QStringLiteral("unknown variable ?%1?").arg(name);
        f.texts << value.value_or(QStringLiteral("-1"));
        f.text.replace(at, close - at + 1, QStringLiteral("?"));
        at = f.text.indexOf(QLatin1Char('?'), at + 1);
    }
    return true;
}

} // namespace

FormulaText SubstituteFormulaVariables(const QString& formula, const IFormulaVariables& variables)
{
    FormulaText f;
    f.text = formula;
    if (SubstituteNumbers(f, variables))
        SubstituteTexts(f, variables);
    return f;
}
