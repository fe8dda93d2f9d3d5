#pragma once
// Builds the section object of a kind: the class of the kind with its name, picture width and
// layout. A plenum asked for by kind 16 (the user's choice) or 24 (beside a fan) is built as a
// plenum of that kind. UI thread only.
#include "sections/core/CBaseSect.h"

#include <memory>

// The new section of `kind` for `offer` (borrowed), or null for a code the program builds no
// section of (27, 28, 30, 32 to 37, anything else).
std::unique_ptr<CBaseSect> CreateSection(int kind, ISectionUnit* unit);
