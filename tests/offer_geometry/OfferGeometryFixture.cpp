#include "OfferGeometryFixture.h"

#include "data/CCatalogue.h"
#include "data/CLanguage.h"
#include "data/StartupTables.h"

bool OfferGeometryFixture::OpenCatalogue()
{
    EXPECT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
    if (!m_archive.IsReady())
        return false;
    CDatabases& db = m_archive.Databases();
    QStringList problems;
    const bool loaded = CCatalogue::Instance().Load(db.m_dbMacchine, db.m_dbPrezzi, [](int) { return QString(); }, problems);
    EXPECT_TRUE(loaded) << problems.join("; ").toStdString();
    const bool texts = g_Language.Open(QStringLiteral("English"), db.m_dbLanguage);
    EXPECT_TRUE(texts);
    m_unit.m_bSizeChosen = true;
    return loaded && texts;
}

void OfferGeometryFixture::CloseCatalogue() { ResetStartupTables(); }

void OfferGeometryFixture::Build(const std::vector<PlacedSection>& sections, int serie)
{
    m_unit.m_row.Serie = static_cast<short>(serie);
    for (const PlacedSection& placed : sections) {
        CBaseSect* s = m_unit.AddSection(placed.kind, -1);
        ASSERT_NE(s, nullptr) << "kind " << placed.kind;
        s->SetOnTop(placed.upper);
        s->SetLength(placed.length);
    }
    m_unit.ScanSections();
}
