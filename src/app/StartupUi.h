#pragma once
// What start-up asks of the windows: the user's choice of the archive folder when the catalogue
// cannot be found, and the version dialog when versions differ. The program answers with a dialog; batch runs and tests answer themselves.
#include "app/VersionCheck.h"

#include <QString>

class StartupUi
{
public:
    virtual ~StartupUi() = default;
    // Lets the user pick the catalogue database (macchine.db); returns the chosen file, or an
    // empty text when the user cancels. `tried` is the file that was not found.
    virtual QString ChooseCatalogueFile(const QString& tried) = 0;
    // Shows the comparison of program, engine and database versions when they differ.
    virtual VersionCheck::DialogRunner VersionDialog() = 0;
};
