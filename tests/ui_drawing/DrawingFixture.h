#pragma once
// A document on a fresh demo archive (catalogue and English texts loaded, a unit size chosen)
// whose unit is built from a list of section kinds; the section pictures are the shipped ones.
#include "support/RecordingSink.h"
#include "support/SectionKinds.h"
#include "support/CatalogueArchive.h"

#include "app/COvuDoc.h"

#include <gtest/gtest.h>
#include <vector>

class DrawingFixture : public ::testing::Test
{
protected:
    void SetUp() override;

    // Appends sections of `kinds` in order; a test failure when the unit refuses one.
    void Build(const std::vector<int>& kinds);
    std::vector<int> Kinds() const { return SectionKinds(*m_doc.GetOffer()); }
    COffer& Unit() { return *m_doc.GetOffer(); }
    static QString PictureFolder();

    RecordingSink m_sink;
    CatalogueArchive m_archive;
    COvuDoc m_doc;
};
