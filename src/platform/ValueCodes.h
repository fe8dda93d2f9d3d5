#pragma once
// Value codes in texts: "/v<n>" stands for value n of the unit or of a section. One routine
// replaces them, for the cells of the printed offer's report templates and for the texts of
// drawing blocks alike, so that a code means the same value in both. The values themselves come
// from the caller's resolver (the unit's report values, a section's description values).
#include <QString>

#include <functional>

namespace ValueCodes {

// The value of the code at `at` of `text` ("/v" at `at`), as the resolver finds it.
using Resolver = std::function<QString(int at, const QString& text)>;

// The integer written right after the two-character marker at `at` (0 when none).
int NumberAfter(const QString& text, int at);
// Replaces every "/v" code of `text`, left to right, by its value; a code ends at the first
// blank after it, or right after its digits when no blank follows. The rest of the text stays.
// A text that ends up empty becomes one blank. A value holding "/v" itself is not looked at again.
QString Replace(const QString& text, const Resolver& valueAt);

} // namespace ValueCodes
