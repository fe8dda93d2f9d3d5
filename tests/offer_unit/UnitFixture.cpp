#include "UnitFixture.h"

#include "data/CCatalogue.h"
#include "data/CLanguage.h"
#include "data/StartupTables.h"
#include "sizing/MachineSizeReader.h"

#include <algorithm>

namespace {

class LoadedSection : public CBaseSect
{
public:
    // Stands loaded for the unit's size as it is built, as a section the unit builds does.
    LoadedSection(ISectionUnit* unit, int kind) : CBaseSect(unit, kind)
    {
        m_bCatalogLoaded = true;
        m_nCatalogMachineId = unit ? unit->GetMachineId() : -1;
    }
};

} // namespace

std::unique_ptr<CBaseSect> PlainUnit::BuildSection(int kind) { return std::make_unique<LoadedSection>(this, kind); }

void UnitFixture::SetUp()
{
    ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
    CDatabases& db = m_archive.Databases();
    QStringList problems;
    ASSERT_TRUE(CCatalogue::Instance().Load(db.m_dbMacchine, db.m_dbPrezzi, [](int) { return QString(); }, problems))
        << problems.join("; ").toStdString();
    ASSERT_TRUE(g_Language.Open(QStringLiteral("English"), db.m_dbLanguage));
    ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
    QString error;
    ASSERT_TRUE(MachineSizeReader::Read(db.m_dbMacchine, m_sizes, error)) << error.toStdString();
    m_unit.m_bSizeChosen = true;
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.IDMacchina = 3; });
}

void UnitFixture::TearDown() { ResetStartupTables(); }

void UnitFixture::Build(const std::vector<PlainSection>& sections)
{
    for (const PlainSection& laid : sections) {
        CBaseSect* s = m_unit.AddSection(laid.kind, -1);
        ASSERT_NE(s, nullptr) << "kind " << laid.kind;
        s->SetOnTop(laid.upper);
        s->SetLength(laid.length);
    }
    m_unit.ScanSections();
}

MachineSizeRow UnitFixture::DemoSize(int id) const
{
    const auto it =
        std::find_if(m_sizes.begin(), m_sizes.end(), [id](const MachineSizeRow& s) { return s.idMacchina == id; });
    return it != m_sizes.end() ? *it : MachineSizeRow();
}
