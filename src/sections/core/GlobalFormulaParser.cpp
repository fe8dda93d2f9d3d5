// The program's formula parser and the tables it reads, for the whole run.
#include "sections/core/CFormulaDbTables.h"
#include "sections/core/CFormulaParser.h"

namespace {
thread_local CFormulaDbTables s_applicationTables;
}

thread_local CFormulaParser g_FormulaParser(s_applicationTables);
