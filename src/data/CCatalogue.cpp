#include "data/CCatalogue.h"

#include "data/CatalogueQuery.h"
#include "data/FilterCondition.h"
#include "data/ParamMaps.h"
#include "data/StartupTables.h"
#include "platform/ReadSnapshot.h"
#include "platform/RevisionCounter.h"
#include "platform/TextUtil.h"

#include <QDebug>

#include <algorithm>

namespace {

// Reads one recordset; an unreadable source leaves it empty and is reported. `required`
// sources must also hold at least one row.
template <class Row>
void LoadRecordset(CDBCmdBase& db, const QStringList& tables, const QString& sql, bool required,
                   LookupRecordset<Row>& out, QStringList& problems)
{
    std::vector<Row> rows;
    if (CatalogueQuery::ReadRows(db, tables, sql, rows, problems) && required && rows.empty())
        problems << QStringLiteral("%1: no rows in [%2]").arg(db.Name(), tables.join("], ["));
    out.Assign(std::move(rows));
}

} // namespace

namespace {
thread_local CCatalogue* t_threadCatalogue = nullptr;
}

void CCatalogue::UseForThisThread(CCatalogue* catalogue) { t_threadCatalogue = catalogue; }

void CCatalogue::CopyFrom(const CCatalogue& other)
{
    m_accessori.CopyFrom(other.m_accessori);
    m_perdite.CopyFrom(other.m_perdite);
    m_prezzi.CopyFrom(other.m_prezzi);
    m_pannelli.CopyFrom(other.m_pannelli);
    m_lamierati.CopyFrom(other.m_lamierati);
    m_tempiManodopera.CopyFrom(other.m_tempiManodopera);
    m_tempiComponenti.CopyFrom(other.m_tempiComponenti);
    m_fileDwg.CopyFrom(other.m_fileDwg);
    m_infoDivisioni.CopyFrom(other.m_infoDivisioni);
    m_filtri.CopyFrom(other.m_filtri);
    m_filterMatches.clear();
    m_telai.CopyFrom(other.m_telai);
    m_sezioniFiltranti.CopyFrom(other.m_sezioniFiltranti);
    m_curLabourPrice = other.m_curLabourPrice;
    m_hasLabourPrice = other.m_hasLabourPrice;
    m_missingSheetCodes.clear();
    for (QString code : other.m_missingSheetCodes) {
        OwnText(code);
        m_missingSheetCodes << code;
    }
    m_nRevision = other.m_nRevision;
    m_textOf = other.m_textOf;
    m_dataVersions.reset();   // the versions are those of another session
}

CCatalogue::DataVersions CCatalogue::VersionsOf(CDBCmdBase& catalogue, CDBCmdBase& prices)
{
    return {catalogue.ConnectionName(), prices.ConnectionName(), ReadSnapshot::DataVersion(catalogue),
            ReadSnapshot::DataVersion(prices)};
}

bool CCatalogue::ReloadIfChanged(CDBCmdBase& catalogue, CDBCmdBase& prices, QStringList& problems)
{
    const DataVersions now = VersionsOf(catalogue, prices);
    return ReloadIfChanged(catalogue, prices, now.catalogue, now.prices, problems);
}

bool CCatalogue::ReloadIfChanged(CDBCmdBase& catalogue, CDBCmdBase& prices, qint64 catalogueVersion,
                                 qint64 pricesVersion, QStringList& problems)
{
    const DataVersions now{catalogue.ConnectionName(), prices.ConnectionName(), catalogueVersion, pricesVersion};
    // Versions of other sessions say nothing of these: they become the starting point.
    const bool sameSessions = m_dataVersions && m_dataVersions->catalogueSession == now.catalogueSession &&
                              m_dataVersions->pricesSession == now.pricesSession;
    if (!sameSessions || *m_dataVersions == now) {
        m_dataVersions = now;
        return true;
    }
    CCatalogue fresh;
    if (!fresh.Load(catalogue, prices, m_textOf, problems))
        return false;
    CopyFrom(fresh);   // with the number the fresh read took
    m_dataVersions = now;
    return true;
}

void CCatalogue::Clear()
{
    CopyFrom(CCatalogue());
    m_nRevision = RevisionCounter::Next();
}

CCatalogue& CCatalogue::Instance()
{
    if (t_threadCatalogue)
        return *t_threadCatalogue;
    static CCatalogue catalogue;
    return catalogue;
}

bool CCatalogue::Load(CDBCmdBase& catalogue, CDBCmdBase& prices, const StartupTablesLoader::TextOf& textOf,
                      QStringList& problems)
{
    const int before = static_cast<int>(problems.size());
    m_textOf = textOf;
    m_dataVersions = VersionsOf(catalogue, prices);
    m_nRevision = RevisionCounter::Next();
    SeedParamNumbers();
    LoadRecordsets(catalogue, prices, problems);
    LoadStartupTables(catalogue, prices, problems);
    LoadLabourPrice(problems);
    LoadRecordset(catalogue, {"FILEDWG"}, DrawingFileRow::SourceSql(), false, m_fileDwg, problems);
    LoadRecordset(catalogue, {"INFO DIVISIONI PANNELLI"}, PanelDivisionRow::SourceSql(), false, m_infoDivisioni,
                  problems);
    LoadRecordset(catalogue, FilterCellRow::SourceTables(), FilterCellRow::SourceSql(), true, m_filtri, problems);
    LoadRecordset(catalogue, {"TELAI PER FILTRI"}, FilterFrameRow::SourceSql(), false, m_telai, problems);
    LoadRecordset(catalogue, {"SEZIONI_FILTRANTI"}, FilterSectionRow::SourceSql(), false, m_sezioniFiltranti, problems);
    m_sezioniFiltranti.SetKey([](const FilterSectionRow& r) { return QString::number(r.IDMACCHINA); });
    StartupTablesLoader::LoadStandardValues(catalogue, problems);
    StartupTablesLoader::LoadUnitApplications(catalogue, textOf, problems);
    return static_cast<int>(problems.size()) == before;
}

void CCatalogue::LoadRecordsets(CDBCmdBase& catalogue, CDBCmdBase& prices, QStringList& problems)
{
    LoadRecordset(catalogue, AccessoryRow::SourceTables(), AccessoryRow::SourceSql(), true, m_accessori, problems);
    LoadRecordset(catalogue, {"PERDITE DI CARICO"}, PressureDropRow::SourceSql(), true, m_perdite, problems);
    m_perdite.SetKey([](const PressureDropRow& r) { return QString::number(r.id); });
    LoadRecordset(prices, {"PREZZI"}, PriceRow::SourceSql(), true, m_prezzi, problems);
    m_prezzi.SetKey([](const PriceRow& r) { return r.CODINTERNO; });
    LoadRecordset(prices, {"PANNELLI"}, PanelRow::SourceSql(), true, m_pannelli, problems);
    m_pannelli.SetKey([](const PanelRow& r) { return r.CODICEINT; });
    LoadRecordset(catalogue, {"LAMIERATI"}, SheetPartRow::SourceSql(), false, m_lamierati, problems);
    LoadRecordset(catalogue, {"TEMPI MANODOPERA"}, LabourTimeRow::SourceSql(), true, m_tempiManodopera, problems);
    LoadRecordset(catalogue, {"TEMPI COMPONENTI"}, ComponentTimeRow::SourceSql(), false, m_tempiComponenti,
                  problems);
    m_tempiComponenti.SetKey([](const ComponentTimeRow& r) { return r.CODICE; });
    m_fileDwg.SetKey([](const DrawingFileRow& r) { return r.NOMEBLOCCO; });
}

void CCatalogue::LoadStartupTables(CDBCmdBase& catalogue, CDBCmdBase& prices, QStringList& problems)
{
    StartupTablesLoader::LoadSectionAttenuations(catalogue, problems);
    StartupTablesLoader::LoadDiscounts(prices, problems);
    StartupTablesLoader::LoadSilencerAttenuations(catalogue, problems);
    m_missingSheetCodes.clear();
    StartupTablesLoader::LoadSheetMetalPrices(m_prezzi, m_missingSheetCodes);
    StartupTablesLoader::LoadSectionConfig(catalogue, problems);
}

void CCatalogue::LoadLabourPrice(QStringList& problems)
{
    const PriceRow* mdp = m_prezzi.Seek(QStringLiteral("MDP"));
    m_hasLabourPrice = mdp != nullptr;
    m_curLabourPrice = mdp ? mdp->PREZZO : Currency();
    if (!mdp && !m_prezzi.IsEmpty())
        problems << QStringLiteral("prezzi: no price list item \"MDP\" (labour price per hour)");
}

bool CCatalogue::FindFilter(const QString& condition)
{
    const FilterMatches matches = MatchesOf(condition);
    LookupCursor<FilterCellRow>& cursor = m_filtri.Cursor();
    if (!matches) {
        cursor.ClearFilter();
        return false;
    }
    cursor.SetFilter([matches](const FilterCellRow& row) {
        return std::binary_search(matches->begin(), matches->end(), &row, std::less<const FilterCellRow*>());
    });
    return !cursor.IsEOF();
}

CCatalogue::FilterMatches CCatalogue::MatchesOf(const QString& condition)
{
    constexpr qsizetype kMaxKeptConditions = 4096;
    if (m_filterMatchesGeneration != m_filtri.Generation() || m_filterMatches.size() >= kMaxKeptConditions) {
        m_filterMatches.clear();
        m_filterMatchesGeneration = m_filtri.Generation();
    }
    const auto kept = m_filterMatches.constFind(condition);
    if (kept != m_filterMatches.cend())
        return *kept;
    LookupCursor<FilterCellRow>& cursor = m_filtri.Cursor();
    const LookupCursor<FilterCellRow>::State before = cursor.Save();
    const bool valid = FilterCells(condition) || cursor.IsFiltered();
    std::vector<const FilterCellRow*> found;
    for (; valid && !cursor.IsEOF(); cursor.MoveNext())
        found.push_back(cursor.Current());
    cursor.Restore(before);
    if (!valid)
        return nullptr;
    auto matches = std::make_shared<const std::vector<const FilterCellRow*>>(std::move(found));
    m_filterMatches.insert(condition, matches);
    return matches;
}

bool CCatalogue::FilterCells(const QString& condition)
{
    LookupCursor<FilterCellRow>& cursor = m_filtri.Cursor();
    const qsizetype separator = condition.indexOf(';');
    if (separator <= 0)
        return ApplyFilterCondition(condition);
    if (!ApplyFilterCondition(condition.left(separator)))
        return false;
    const FilterCellRow first = *cursor.Current();
    const QString refined = QStringLiteral("TIPO = %1 and (%2) and DIMA = %3 and DIMB = %4 and DIMC = %5")
                                .arg(QString::number(first.TIPO), condition.mid(separator + 1),
                                     QString::number(first.DIMA), QString::number(first.DIMB),
                                     QString::number(first.DIMC));
    return ApplyFilterCondition(refined);
}

bool CCatalogue::ApplyFilterCondition(const QString& text)
{
    LookupCursor<FilterCellRow>& cursor = m_filtri.Cursor();
    QString error;
    const auto known = [](const QString& name) { return FilterCellRow().Column(name).isValid(); };
    const std::optional<FilterCondition> parsed = FilterCondition::Parse(text, error, known);
    if (!parsed) {
        qWarning().noquote() << "filter cells:" << error;
        cursor.ClearFilter();
        return false;
    }
    cursor.SetFilter([condition = *parsed](const FilterCellRow& row) {
        return condition.Matches([&row](const QString& column) { return row.Column(column); });
    });
    return !cursor.IsEOF();
}

bool CCatalogue::FindFilterFrame(int depth)
{
    const FilterCellRow* cell = m_filtri.Cursor().Current();
    if (!cell)
        return false;
    const int width = cell->frame ? cell->frame->DIMBTEL : 0;
    const int height = cell->frame ? cell->frame->DIMATEL : 0;
    LookupCursor<FilterFrameRow>& frames = m_telai.Cursor();
    frames.SetFilter([=](const FilterFrameRow& f) {
        return f.DIMATEL == height && f.DIMBTEL == width && f.DIMCTEL == depth;
    });
    return !frames.IsEOF();
}
