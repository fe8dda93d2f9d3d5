#include "RecalcFixture.h"

#include "support/RatedCoils.h"
#include "support/SelectedRecoveries.h"

RecalcFixture::RecalcFixture()
{
    if (!m_archive.IsReady()) {
        ADD_FAILURE() << m_archive.Error().toStdString();
        return;
    }
    m_unit.m_bSizeChosen = true;
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.BASE = 1000.0; });
    // Demo size 10's height and air flow: its filters find their cells and their air.
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.IDMacchina = 10; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.ALTEZZA = 750.0; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Portata = 8000; });
    m_bReady = true;
}

void RecalcFixture::Build(const std::vector<LaidSection>& layout)
{
    for (const LaidSection& laid : layout) {
        CBaseSect* s = laid.automatic ? m_unit.InsertAutomaticSection(laid.kind, -1) : m_unit.AddSection(laid.kind, -1);
        ASSERT_NE(s, nullptr) << "kind " << laid.kind;
        s->SetOnTop(laid.upper);
        s->SetLength(laid.length);
        RatedCoils::AdoptWithLength(s, laid.length);
    }
    m_unit.ScanSections();
    SelectedRecoveries::Adopt(m_unit);   // a recovery section counts as valid once calculated
}
