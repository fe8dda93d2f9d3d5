#pragma once
// Replacing the variables of a catalogue formula before it is parsed. "@name@" becomes the
// number (at most 4 decimals, whole values without any). "?name?" becomes a "?" placeholder and
// its text goes to a list, in order: the parser binds these texts as SQL parameters in look-ups
// (a text never becomes part of SQL), and reads them as numbers or codes elsewhere.
// Pure text work; any thread.
#include "sections/core/IFormulaVariables.h"

#include <QString>
#include <QStringList>

struct FormulaText
{
    QString text;            // the formula with numbers and "?" placeholders in place of the variables
    QStringList texts;       // the texts of the placeholders, in the order of their "?"
    QStringList problems;    // names no variable answers (inserted as -1 / "-1"): the result is flagged
    QString unclosedError;   // set when a mark has no closing partner: nothing may be evaluated

    bool IsComplete() const { return unclosedError.isEmpty(); }
};

// `formula` with its variables replaced by `variables`' values. An "@" or "?" without its closing
// partner gives unclosedError "Error evaluating variable in formula %s" (the text at that moment).
FormulaText SubstituteFormulaVariables(const QString& formula, const IFormulaVariables& variables);
