#pragma once
// A test unit on a fresh demo archive (catalogue and English texts loaded, a size chosen) built from
// a short layout: per section its kind, whether the user placed it (junctions and inspections
// the user added through COffer::AddSection) or the program did (InsertAutomaticSection), its
// deck and its length. Reads the layout back as the list of kinds.
#include "TestUnit.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/SectionKinds.h"

#include <gtest/gtest.h>
#include <vector>

struct LaidSection
{
    int kind;
    bool automatic = false;   // placed by the program, not by the user
    double length = 500.0;    // mm
    bool upper = false;
};

class RecalcFixture
{
protected:
    RecalcFixture();
    bool IsReady() const { return m_bReady; }
    void Build(const std::vector<LaidSection>& layout);
    std::vector<int> Kinds() const { return SectionKinds(m_unit); }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};   // the sections' own catalogue queries (tunnel lamps) read there
    TestUnit m_unit;
    bool m_bReady = false;
};
