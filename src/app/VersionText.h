#pragma once
// Dotted version texts ("2.0.1.0") of the program, its databases and its engines, compared as
// numbers part by part, so that "2.0.10.0" is above "2.0.9.0". A text with an empty part, a sign,
// a blank inside or any character other than digits and dots is not a version: it compares with
// nothing and matches nothing (the version check's error texts such as "-21" are of this kind).
// Plain functions; safe on any thread.
#include <QList>
#include <QString>
#include <optional>

namespace VersionText {

// The numeric parts of `text` (blanks around the whole text are ignored), or nullopt.
std::optional<QList<int>> Parse(const QString& text);

// -1, 0 or 1 as `a` is below, equal to or above `b`, part by part as numbers; a missing trailing
// part reads as 0 ("2.0" equals "2.0.0.0"). nullopt when either text is not a version.
std::optional<int> Compare(const QString& a, const QString& b);

// True only when both are versions and `a` is below `b`.
bool IsBelow(const QString& a, const QString& b);

// True when both are versions with the same numbers (trailing zero parts aside).
bool IsEqual(const QString& a, const QString& b);

// The release of a version as the version check shows it: the text before its third "."
// ("2.0.1.0" -> "2.0.1"); a text with fewer than three dots is returned whole.
QString CutBeforeThirdDot(const QString& text);

// True when both texts are versions of at least three parts whose first three are equal: the
// rule by which a database or engine belongs to the running program. A text of fewer than three
// parts ("2.0") does not name a release and so never matches.
bool SameRelease(const QString& a, const QString& b);

} // namespace VersionText
