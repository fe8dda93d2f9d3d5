#pragma once
// The small pieces the humidifiers' data-sheet values are made of: a text of the print language,
// a text with its "(V1)".."(V7)" placeholders filled, the text or word that a table gives an
// accessory value, and the sentence of a germicidal lamp row. Stateless; UI thread (the print
// language).
#include <QString>
#include <initializer_list>
#include <utility>

struct GermicidalLamp;

class HumidifierSheetText
{
public:
    using Values = std::initializer_list<std::pair<const char*, QString>>;
    using IdTable = std::initializer_list<std::pair<int, int>>;
    using WordTable = std::initializer_list<std::pair<int, const char*>>;

    static constexpr const char* kBlank = " ";   // a value that prints nothing

    // Text `id` of the print language; empty for id 0.
    static QString Text(int id);
    // Text `id` with each named placeholder replaced once.
    static QString Fill(int id, Values values);
    // The id the table gives `key` (0 when it gives none) and its text.
    static int IdOf(IdTable table, int key);
    static QString TextOf(IdTable table, int key) { return Text(IdOf(table, key)); }
    // The text of the print language the table gives `key` (a word of a data sheet: a material,
    // a kind); kBlank when it gives none.
    static QString PrintedWordOf(IdTable table, int key);
    // The word the table gives `key`; kBlank when it gives none.
    static QString WordOf(WordTable table, int key);
    // Text `id` with the lamps' count "(V1)", code "(V2)" and two values "(V3)", "(V4)" (whole).
    static QString Lamps(int id, const GermicidalLamp& lamps);
};
