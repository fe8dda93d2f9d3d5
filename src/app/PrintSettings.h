#pragma once
// What the profile keeps of the prints: the page margins every print uses (Options TopMargin,
// LeftMargin, BottomMargin, RightMargin, points; by default 20, 20, 40, 0), whether the user
// names each printed file (Options ASKNAME), and the print choices of the last print, which
// the next print offers again (Options StampaLang and the Stampa... switches). UI thread.
#include "offer/PrintChoices.h"
#include "platform/report/ReportDocument.h"

class Profile;

class PrintSettings
{
public:
    static ReportDocument::Margins Margins(const Profile& profile);
    static bool AskFileName(const Profile& profile);
    // The choices of the last print (the language and the switches; never the discounts).
    static PrintChoices LastChoices(const Profile& profile);
    static void KeepChoices(Profile& profile, const PrintChoices& choices);
};
