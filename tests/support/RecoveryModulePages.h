#pragma once
// What a printed offer's text (pdftotext -layout) shows of one heat recovery: its block titles,
// those that carry a price, its reduced and whole sheets, and the notes that send the reader to
// the module of its description and price.
#include <QString>

class CRecuperatoreSect;

struct RecoveryModulePages
{
    int titles = 0;          // "position - name" lines
    int pricedTitles = 0;    // of them, those ending with an amount
    int reducedSheets = 0;   // the reduced sheet's title
    int afterSplitSheets = 0;   // the title of the sheet of the casing piece after the pack's split
    int wholeSheets = 0;     // the whole sheet's recovered power line
    int notes = 0;           // "see module n", n the module of the whole sheet

    static RecoveryModulePages In(const QString& text, const CRecuperatoreSect& recovery, int homeModule);
};
