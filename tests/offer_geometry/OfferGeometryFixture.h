#pragma once
// A unit built through COffer::AddSection on a fresh demo archive (catalogue look-ups and the
// English texts loaded, a unit size chosen), from a short layout of kind, deck and length.
#include "offer/COffer.h"
#include "support/CatalogueArchive.h"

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
    // Chooses the unit's size; false with a test failure when the archive or its catalogue
    // could not be prepared.
    bool OpenCatalogue();
    // Appends the sections, puts the upper-deck ones on top, sets the lengths, rescans.
    void Build(const std::vector<PlacedSection>& sections, int serie = 1);
    CBaseSect* At(int position) const { return m_unit.GetSectionAt(position - 1); }   // 1-based

    CatalogueArchive m_archive;
    COffer m_unit;
};
