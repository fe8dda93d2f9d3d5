#pragma once
// Why a section is not valid, in the one wording the list of invalid sections and the unit's price
// share: the input whose change left its result stale (CBaseSect::StaleResultText), else the
// section's own message, else "section not valid". Headless; reads the section only.
#include <QString>

class CBaseSect;

namespace InvalidSectionReason
{
QString Of(const CBaseSect& section);
}
