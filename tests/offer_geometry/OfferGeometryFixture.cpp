#include "OfferGeometryFixture.h"

bool OfferGeometryFixture::OpenCatalogue()
{
    EXPECT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
    if (!m_archive.IsReady())
        return false;
    m_unit.m_bSizeChosen = true;
    return true;
}

void OfferGeometryFixture::Build(const std::vector<PlacedSection>& sections, int serie)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = static_cast<short>(serie); });
    for (const PlacedSection& placed : sections) {
        CBaseSect* s = m_unit.AddSection(placed.kind, -1);
        ASSERT_NE(s, nullptr) << "kind " << placed.kind;
        s->SetOnTop(placed.upper);
        s->SetLength(placed.length);
    }
    m_unit.ScanSections();
}
