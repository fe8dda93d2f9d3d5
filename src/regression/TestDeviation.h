#pragma once
// How far a tested figure lies from the valid test's: the one definition both test dialogs use.
// The deviation is the tested value relative to the reference, (test / reference - 1) x 100 %;
// a reference of 0 has no relative deviation (none is given, instead of a division by zero).
// The colour bands of the result grid read it in whole percent.
#include <QColor>
#include <QString>
#include <optional>

namespace TestDeviation {

// (test / reference - 1) x 100; empty for a zero reference.
std::optional<double> Percent(double test, double reference);
// The same truncated towards zero, as the result grid marks it; empty for a zero reference.
std::optional<int> WholePercent(double test, double reference);
// The background of a result-grid cell marked with `wholePercent`: red from 11 % below, orange,
// pink, green around 0, dark green at +1 %, light pink, and light orange from +4 % on.
QColor BandColour(int wholePercent);
// The text of an indicator label: "OK" when the values are equal (for the weight also when the
// deviation is below 0.1 %), else "%.1f %"; empty for a zero reference (the label keeps its text).
std::optional<QString> LabelText(double test, double reference, bool isWeight);

} // namespace TestDeviation
