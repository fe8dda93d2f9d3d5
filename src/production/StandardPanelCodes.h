#pragma once
// The standard profile, corner, panel and door codes and dimensions of a module by the width of
// its frame profile, for the 3D export. Pure; any thread.
#include "production/StandardPartRecord.h"

class StandardPanelCodes
{
public:
    // Fills texts 2, 3, 4, 6, 7, 8 and numbers 1 to 10 for a profile of `profileWidth` mm (-1: the
    // profile width of `serie`); widths other than 40, 50 and 70 leave the record as it is.
    static void Fill(StandardPartRecord& record, int profileWidth, int serie);
};
