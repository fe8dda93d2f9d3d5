#pragma once
// Small text helpers shared by every subsystem.
#include <QString>

// Replaces the first occurrence of `search` (exact, case-sensitive) by `replacement`;
// false, text untouched, when there is none. Callers fill the "(V1)"–"(V4)" placeholders of
// translated texts with it, one after the other.
bool ReplaceFirst(QString& text, const QString& search, const QString& replacement);
