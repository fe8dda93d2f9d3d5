#pragma once
// Small text helpers shared by every subsystem.
#include <QString>
#include <array>
#include <optional>

// Replaces the first occurrence of `search` (exact, case-sensitive) by `replacement`;
// false, text untouched, when there is none. Callers fill the "(V1)"–"(V4)" placeholders of
// translated texts with it, one after the other.
bool ReplaceFirst(QString& text, const QString& search, const QString& replacement);

// `text`, or an empty (not null) text when it is null: what a column that takes no null is
// bound with, since a null QString binds as SQL NULL.
QString NotNullText(const QString& text);

// Gives `text` characters of its own, shared with no other string (an empty or null text stays
// as it is). A copy of shared data made for another thread then writes no reference count that
// the original's readers write: threads copying and dropping the same texts would otherwise take
// the counter's cache line from each other with every copy.
void OwnText(QString& text);
void OwnText(std::optional<QString>& text);
template <class Text, size_t N>
void OwnText(std::array<Text, N>& texts)
{
    for (Text& text : texts)
        OwnText(text);
}
template <class... Texts>
void OwnTexts(Texts&... texts)
{
    (OwnText(texts), ...);
}
