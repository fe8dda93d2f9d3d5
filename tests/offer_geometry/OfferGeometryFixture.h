#pragma once
// A unit built through COffer::AddSection on a fresh demo archive (catalogue look-ups and the
// English texts loaded, a unit size chosen), from a short layout of kind, deck and length.
#include "offer/COffer.h"
#include "support/TestArchive.h"

#include <gtest/gtest.h>
#include <vector>

struct PlacedSection
{
    int kind;
    bool upper = false;
    double length = 500.0;   // mm
};

class OfferGeometryFixture
{
protected:
    // Loads the catalogue of the archive; false with a test failure when it cannot.
    bool OpenCatalogue();
    void CloseCatalogue();
    // Appends the sections, puts the upper-deck ones on top, sets the lengths, rescans.
    void Build(const std::vector<PlacedSection>& sections, int serie = 1);
    CBaseSect* At(int position) const { return m_unit.GetSectionAt(position - 1); }   // 1-based

    TestArchive m_archive;
    COffer m_unit;
};
