#pragma once
// Small text helpers shared by every subsystem.
#include <QString>

// Replaces the first occurrence of `search` (exact, case-sensitive) by `replacement`;
// false, text untouched, when there is none. Callers fill the "(V1)"–"(V4)" placeholders of
// translated texts with it, one after the other.
bool ReplaceFirst(QString& text, const QString& search, const QString& replacement);

// `text`, or an empty (not null) text when it is null: what a column that takes no null is
// bound with, since a null QString binds as SQL NULL.
QString NotNullText(const QString& text);
