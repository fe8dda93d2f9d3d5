#pragma once
// The chosen selection of a steam humidifier section as the compact JSON text kept in the
// SELEZIONE column of its SEZIONE_UMIDVAPORE row: whether it holds, the outlet state it gave
// (the steam kind's own columns keep the rise instead), the producer with its
// hose and lances, the producers and distributors the selection offered (element 0 of the
// distributors is the chosen one, whose absorption distance gives the section's length), the
// compressed-air cabinets and heads, the high-pressure atomiser's result, and the reason a failed
// selection gave (texts stored before it was kept read as none). A reopened section
// takes them as they were chosen, without asking the engines again. Reading takes the fields it
// finds and leaves the others at their defaults; a text that is no JSON object is refused and the
// section left as it was, and a field whose value cannot be the field's (a text for a number, a
// count that is no whole number, a number that is not finite) makes the reading fail. Pure functions.
#include <QString>

class CUmidifVapore;

class SteamSelectionJson
{
public:
    static QString Write(const CUmidifVapore& section);
    static bool Read(const QString& text, CUmidifVapore& section);

private:
    // The section's own fields by name; `S` const (writing) or not (reading).
    template <class S, class V>
    static void SectionFields(S& s, V&& v);
};
