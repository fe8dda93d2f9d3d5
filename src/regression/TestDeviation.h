#pragma once
// How far a tested figure lies from the valid test's. The detail dialog's labels give the tested
// value relative to the reference, (test / reference - 1) x 100 %; the valid-test grid marks the
// reference relative to the tested value, (|reference / test| - 1) x 100 % in whole percent, so
// that a rise of the tested figure reads below 0 (its colour bands: red, orange and pink for a
// rise, pink and orange for a fall). A zero divisor has no relative deviation (none is given).
#include <QColor>
#include <QString>
#include <optional>

namespace TestDeviation {

// (test / reference - 1) x 100; empty for a zero reference.
std::optional<double> Percent(double test, double reference);
// The valid-test grid's mark: (|reference / test| - 1) x 100 truncated towards zero; empty for
// a zero test value. A price rising from 1000 to 1100 gives -9, falling from 1100 to 1000 gives 10.
std::optional<int> GridPercent(double test, double reference);
// The background of a result-grid cell marked with `wholePercent`: red from 11 % below, orange,
// pink, green around 0, dark green at +1 %, light pink, and light orange from +4 % on.
QColor BandColour(int wholePercent);
// The text of an indicator label: "OK" when the values are equal (for the weight also when the
// deviation is below 0.1 %), else "%.1f %"; empty for a zero reference (the label keeps its text).
std::optional<QString> LabelText(double test, double reference, bool isWeight);

} // namespace TestDeviation
