#pragma once
// Test names of cases run on both database dialects show the dialect's name.
#include "platform/DataSource.h"

#include <ostream>

inline void PrintTo(SqlDialect dialect, std::ostream* os) { *os << (dialect == SqlDialect::SQLite ? "SQLite" : "PostgreSQL"); }
