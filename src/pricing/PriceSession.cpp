#include "pricing/PriceSession.h"

#include "offer/COffer.h"
#include "pricing/CostDetailReport.h"
#include "pricing/DetailDumpFile.h"
#include "pricing/UnitCosting.h"

#include <QDir>

PriceSession::PriceSession(COffer& unit, QString dumpFolder)
    : m_unit(unit), m_dumpFolder(dumpFolder.isEmpty() ? DetailDumpFile::DefaultFolder() : std::move(dumpFolder))
{
}

UnitPrice PriceSession::Preview(const PriceTerms& terms)
{
    // The preview prices the unit with the terms and then gives it back as it was.
    COffer::PreviewState kept = m_unit.KeepForPreview();
    terms.Apply(m_unit);
    std::vector<elemdistbase> bom;
    UnitPrice price = UnitCosting(m_unit, m_progress).Calc(bom);
    m_unit.RestoreAfterPreview(std::move(kept));
    return price;
}

bool PriceSession::Commit(const PriceTerms& terms, QString& error)
{
    error = terms.Check();
    if (!error.isEmpty())
        return false;
    terms.Apply(m_unit);
    return UnitCosting::PriceUnit(m_unit);
}

const UnitPrice& PriceSession::CurrentPrice() const { return m_unit.GetUnitPrice(); }

bool PriceSession::BuildDetail(const UnitPrice& price, const QString& templateFolder, ReportDocument& doc,
                               QString& error) const
{
    return CostDetailReport::Build(m_unit, price, templateFolder, m_dumpFolder, doc, error);
}

QString PriceSession::WriteDetail(const UnitPrice& price) const
{
    const int idOffer = m_unit.Header().IDOffer;
    if (!DetailDumpFile::Save(CostDetailReport::Grid(m_unit, price), idOffer, m_dumpFolder))
        return {};
    return QDir(m_dumpFolder).filePath(DetailDumpFile::FileName(idOffer, false));
}
