#pragma once
// Numbers typed into the forms of the sizing pages: a decimal point or comma, blanks around;
// an empty field reads as 0. Anything else is not a number.
#include <QString>
#include <optional>

namespace FormNumber {

constexpr int kTextNotANumber = 265002;

std::optional<double> Parse(const QString& text);
// The number shown in an edit: whole numbers without decimals, others with up to `decimals`.
QString Format(double value, int decimals = 2);
// A message about one field of a form, naming the field by its label (`label` without its
// mnemonic "&" and its closing ":").
QString FieldMessage(const QString& message, const QString& label);

} // namespace FormNumber
