#pragma once
// A test on a demo unit of size 5 at 3000 m³/h with its structure prices loaded, built from a
// row of section kinds in unit order, its fans chosen by the maker's selection.
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"

#include "offer/COffer.h"

#include <gtest/gtest.h>

#include <initializer_list>

class CBaseSect;

class DemoSectionsUnitTest : public ::testing::Test
{
protected:
    // The unit with the sections of `kinds`, in that order.
    void Build(std::initializer_list<int> kinds);
    // The first section of `kind` (a test failure, and the first section, when there is none).
    CBaseSect& Section(int kind);

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    COffer m_unit;
};
