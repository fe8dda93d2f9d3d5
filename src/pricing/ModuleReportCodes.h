#pragma once
// The value codes of the printed offer about the modules of a panelised unit: the module
// being printed (1001 number, "VT" after the technical compartment's; 1002 weight; 1003
// length), the module list (200-214 "n = return" for an upper-line module or one whose sections
// carry the return air, "n = supply" for the others; 220-234 each length) and the upper line's length (131) and height (152, with the
// base frame's extra height). A unit without modules, or a code outside the list, gives an
// empty text. Borrows the module list.
// UI thread (the print language).
#include "pricing/PrintedModule.h"

#include <QString>
#include <optional>
#include <vector>

class ModuleReportCodes
{
public:
    // `current` the index of the module being printed; -1 none.
    ModuleReportCodes(const std::vector<PrintedModule>& modules, int current, int baseFrameExtraHeight)
        : m_modules(modules), m_current(current), m_baseFrameExtraHeight(baseFrameExtraHeight)
    {
    }

    // The text of value code `code`; nullopt when `code` is not one of these codes.
    std::optional<QString> Value(int code) const;

private:
    QString CurrentValue(int code) const;
    QString ListValue(int code) const;
    QString UpperLineValue(int code) const;

    const std::vector<PrintedModule>& m_modules;
    int m_current;
    int m_baseFrameExtraHeight;   // mm
};
