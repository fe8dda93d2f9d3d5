#pragma once
// The variables a catalogue formula may name: "@name@" numbers and "?name?" texts, supplied by
// the section being evaluated (the section framework implements it; tests use fakes).
#include <QString>
#include <optional>

class IFormulaVariables
{
public:
    virtual ~IFormulaVariables() = default;

    // The value of the number variable `name` (names compare without regard to case); empty when
    // no variable of that name exists.
    virtual std::optional<double> GetFormulaVariable(const QString& name) const = 0;
    // The text of the text variable `name`; empty when no variable of that name exists.
    virtual std::optional<QString> GetTextVariable(const QString& name) const = 0;
};
