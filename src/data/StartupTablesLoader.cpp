#include "data/StartupTablesLoader.h"

#include "data/CatalogueQuery.h"
#include "data/ParamMaps.h"
#include "data/StartupTables.h"

#include <QSet>

namespace StartupTablesLoader {

namespace {

constexpr int kFirstKind = 1;
constexpr int kLastKind = 38;

// Reads `rowCount` rows of `columns` doubles from `firstColumn` on (1-based); false and a
// problem line when the result holds fewer rows or columns.
template <size_t N>
bool ReadDoubleRows(DbQuery& q, const QString& what, int firstColumn, std::vector<std::array<double, N>>& rows,
                    int rowCount, QStringList& problems)
{
    if (q.ColumnCount() < firstColumn + static_cast<int>(N) - 1) {
        problems << QStringLiteral("%1 has %2 columns, %3 needed").arg(what).arg(q.ColumnCount())
                        .arg(firstColumn + static_cast<int>(N) - 1);
        return false;
    }
    for (; !q.IsEOF() && static_cast<int>(rows.size()) < rowCount; q.MoveNext()) {
        std::array<double, N> row{};
        for (size_t c = 0; c < N; ++c)
            row[c] = q.GetDouble(firstColumn + static_cast<int>(c));
        rows.push_back(row);
    }
    if (static_cast<int>(rows.size()) < rowCount) {
        problems << QStringLiteral("%1 has %2 rows, %3 needed").arg(what).arg(rows.size()).arg(rowCount);
        return false;
    }
    return true;
}

} // namespace

bool LoadSectionAttenuations(CDBCmdBase& catalogue, QStringList& problems)
{
    DbQuery q;
    if (!CatalogueQuery::Open(catalogue, {"ATTENUAZIONI_SEZ"}, "SELECT * FROM [ATTENUAZIONI_SEZ] ORDER BY IDATT", q,
                              problems))
        return false;
    std::vector<SectionAttenuationRow> rows;
    if (!ReadDoubleRows(q, QStringLiteral("macchine: table [ATTENUAZIONI_SEZ]"), 1, rows, kSectionAttenuationRows,
                        problems))
        return false;
    std::copy(rows.begin(), rows.end(), g_adAttenuazioniSez.begin());
    return true;
}

bool LoadSilencerAttenuations(CDBCmdBase& catalogue, QStringList& problems)
{
    DbQuery q;
    if (!CatalogueQuery::Open(catalogue, {"ATTENUAZIONI"},
                              "SELECT * FROM ATTENUAZIONI WHERE TIPOCOMP = 1 ORDER BY SUBTIPO", q, problems))
        return false;
    std::vector<SilencerAttenuationRow> rows;
    if (!ReadDoubleRows(q, QStringLiteral("macchine: table [ATTENUAZIONI] (TIPOCOMP 1)"), 4, rows,
                        kSilencerAttenuationRows, problems))
        return false;
    std::copy(rows.begin(), rows.end(), g_adAttenuazioni.begin());
    return true;
}

bool LoadDiscounts(CDBCmdBase& prices, QStringList& problems)
{
    DbQuery q;
    if (!CatalogueQuery::Open(prices, {"SCONTI"}, "SELECT * FROM [SCONTI]", q, problems))
        return false;
    std::vector<std::array<double, kDiscountCount>> rows;
    if (!ReadDoubleRows(q, QStringLiteral("prezzi: table [SCONTI]"), 1, rows, 1, problems))
        return false;
    g_adSconti = rows.front();
    return true;
}

bool LoadSectionConfig(CDBCmdBase& catalogue, QStringList& problems)
{
    DbQuery q;
    if (!CatalogueQuery::Open(catalogue, {"SEZIONI"},
                              "SELECT IDSEZIONE, NUMACC, IDPERDITE, LEN, FILEGEN FROM [SEZIONI] ORDER BY IDSEZIONE", q,
                              problems))
        return false;
    SectionConfigTable table;
    for (; !q.IsEOF() && table.Count() < SectionConfigTable::kMaxRows; q.MoveNext()) {
        infoCfgSezione row;
        row.IDSEZIONE = q.GetInt(1);
        row.NUMACC = q.GetInt(2);
        row.IDPERDITE = q.GetInt(3);
        row.LEN = q.GetInt(4);
        row.FILEGEN = q.GetString(5);
        table.Append(row);
    }
    QStringList absent;
    for (int kind = kFirstKind; kind <= kLastKind; ++kind) {
        if (!table.Find(kind))
            absent << QString::number(kind);
    }
    g_aInfoCfgSezione = table;
    if (!absent.isEmpty()) {
        problems << QStringLiteral("macchine: table [SEZIONI] lacks the section kinds %1").arg(absent.join(", "));
        return false;
    }
    return true;
}

void LoadSheetMetalPrices(const LookupRecordset<PriceRow>& prices, QStringList& missing)
{
    const auto& codes = SheetMetalCodes();
    for (size_t i = 0; i < codes.size(); ++i) {
        const PriceRow* row = prices.Seek(codes[i]);
        if (!row) {
            missing << codes[i];
            continue;
        }
        SheetMetalPrice& entry = g_sheetMetalPrices[i];
        entry.currency = row->PREZZO;
        entry.price = static_cast<double>(row->PREZZO.TenThousandths()) / Currency::kScale;
        entry.code = row->CODARTICOLO;
    }
}

bool LoadStandardValues(CDBCmdBase& catalogue, QStringList& problems)
{
    DbQuery q;
    if (!CatalogueQuery::Open(catalogue, {"VALORI STANDARD"}, "SELECT * FROM [VALORI STANDARD] ORDER BY 1", q,
                              problems))
        return false;
    for (; !q.IsEOF(); q.MoveNext())
        g_mapParamNumber.insert(q.GetString(2), q.GetDouble(3));
    return true;
}

bool LoadUnitApplications(CDBCmdBase& catalogue, const TextOf& textOf, QStringList& problems)
{
    DbQuery q;
    if (!CatalogueQuery::Open(catalogue, {"APPLICAZIONI UTA"},
                              "SELECT IDTIPO, IDDESCR, IDDESCRSTAMPA, ECODESIGN, STAMPADICH FROM [APPLICAZIONI UTA] "
                              "ORDER BY [ORDINE]",
                              q, problems))
        return false;
    std::vector<infoutype> rows;
    for (; !q.IsEOF(); q.MoveNext()) {
        infoutype u;
        u.IDTIPO = q.GetInt(1);
        u.IDDESCR = q.GetInt(2);
        u.IDDESCRSTAMPA = q.GetInt(3);
        u.ECODESIGN = static_cast<qint16>(q.GetInt(4)) != 0 ? 1 : 0;
        u.STAMPADICH = static_cast<qint16>(q.GetInt(5)) != 0 ? 1 : 0;
        u.text = (u.IDDESCR > 0 && textOf) ? textOf(u.IDDESCR) : QStringLiteral("ERR#");
        rows.push_back(u);
    }
    g_aInfoUType = std::move(rows);
    return true;
}

} // namespace StartupTablesLoader
