#pragma once
// The catalogue and price-list look-ups of the whole run: each table the sections consult row
// by row is read once at start-up into a typed, read-only recordset (rows in source order, a key
// index where the program seeks, one shared cursor for readers that move and filter), and the
// start-up tables and parameter maps are filled alongside. The fan makers' table is loaded by
// the fan selection, not here.
// One instance for the run (Instance()); a worker thread works on a copy of its own
// (CopyFrom, UseForThisThread); tests may make their own. Each instance is used on one thread.
#include "data/AccessoryRow.h"
#include "data/ComponentTimeRow.h"
#include "data/DrawingFileRow.h"
#include "data/FilterCellRow.h"
#include "data/FilterFrameRow.h"
#include "data/FilterSectionRow.h"
#include "data/LabourTimeRow.h"
#include "data/LookupRecordset.h"
#include "data/PanelDivisionRow.h"
#include "data/PanelRow.h"
#include "data/PressureDropRow.h"
#include "data/PriceRow.h"
#include "data/SheetPartRow.h"
#include "data/StartupTablesLoader.h"
#include "platform/Currency.h"

#include <QHash>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class CDBCmdBase;

class CCatalogue
{
public:
    static CCatalogue& Instance();
    // Makes `catalogue` (borrowed; nullptr: the process-wide one again) what Instance() answers
    // on the calling thread, so that a worker's cursors and kept filter matches are its own.
    static void UseForThisThread(CCatalogue* catalogue);
    // Takes the rows of `other`, a loaded catalogue, without reading any database and without
    // touching the start-up tables and parameter maps that its load filled. The copy's texts are
    // its own: a worker thread reading its copy writes no reference count of `other`'s texts.
    void CopyFrom(const CCatalogue& other);

    // Reads everything from the open catalogue session (macchine) and price session (prezzi),
    // in the start-up order, and seeds the parameter maps first. Every source is tried; the
    // result is false when any is missing, unreadable or short, and `problems` then names each
    // one ("macchine: table [SEZIONI] is missing", "...has 50 rows, 59 needed", "prezzi: no
    // price list item \"MDP\""). Sheet-metal codes without a price-list row are not an error;
    // they are listed in MissingSheetMetalCodes().
    bool Load(CDBCmdBase& catalogue, CDBCmdBase& prices, const StartupTablesLoader::TextOf& textOf,
              QStringList& problems);
    // A number no other read had: every load, reload and clearing takes a new one from the
    // process's one counter (RevisionCounter), so that a catalogue put back from a copy and then
    // read again never takes the number of a content read before. A copy takes its source's
    // number with its rows: the same content. A result computed from the catalogue and prices of
    // one revision does not hold at another.
    quint64 Revision() const { return m_nRevision; }
    // Reads everything again, as Load does, when another program changed the catalogue or the
    // price list since they were last read here (SQLite's data_version of either session
    // moved); the rows are taken only when the whole read succeeds. True when nothing changed or
    // the read succeeded; false with `problems` (the rows read before stay).
    bool ReloadIfChanged(CDBCmdBase& catalogue, CDBCmdBase& prices, QStringList& problems);
    // The same with both sessions' data_version already read by the caller (-1 unread), inside
    // the read snapshot it reloads in, so that a price reads its databases' state once.
    bool ReloadIfChanged(CDBCmdBase& catalogue, CDBCmdBase& prices, qint64 catalogueVersion, qint64 pricesVersion,
                         QStringList& problems);
    // Drops every row and price, as before the first load (the archive it was read from is
    // gone); the revision advances, so nothing computed from the rows before holds.
    void Clear();

    LookupRecordset<AccessoryRow>& Accessori() { return m_accessori; }
    LookupRecordset<PressureDropRow>& Perdite() { return m_perdite; }              // key: the curve id as text
    LookupRecordset<PriceRow>& Prezzi() { return m_prezzi; }                    // key CODINTERNO
    LookupRecordset<PanelRow>& Pannelli() { return m_pannelli; }                // key CODICEINT
    LookupRecordset<SheetPartRow>& Lamierati() { return m_lamierati; }
    LookupRecordset<LabourTimeRow>& TempiManodopera() { return m_tempiManodopera; }
    LookupRecordset<ComponentTimeRow>& TempiComponenti() { return m_tempiComponenti; }   // key CODICE
    LookupRecordset<DrawingFileRow>& FileDwg() { return m_fileDwg; }            // key NOMEBLOCCO
    LookupRecordset<PanelDivisionRow>& InfoDivisioni() { return m_infoDivisioni; }
    LookupRecordset<FilterCellRow>& Filtri() { return m_filtri; }
    LookupRecordset<FilterFrameRow>& Telai() { return m_telai; }
    LookupRecordset<FilterSectionRow>& SezioniFiltranti() { return m_sezioniFiltranti; }   // key IDMACCHINA

    // Price of the price-list item "MDP": the labour price per hour.
    const Currency& LabourPrice() const { return m_curLabourPrice; }
    bool HasLabourPrice() const { return m_hasLabourPrice; }
    const QStringList& MissingSheetMetalCodes() const { return m_missingSheetCodes; }

    // Filters the filter cells on `condition`. "A;B" first selects the rows of A, then, from
    // the first of them, the rows of the same TIPO, DIMA, DIMB and DIMC that also meet B; a
    // condition starting with ";" or without one is applied whole. True when a row is current
    // afterwards; the filter stays set. A condition that is not a valid filter clears the
    // filter, moves to the first cell and returns false (the reason is logged).
    bool FindFilter(const QString& condition);
    // Filters the frames on the current cell's frame width and height and `depth` (mm); true
    // when such a frame exists (it is then current). False when no cell is current.
    bool FindFilterFrame(int depth);

private:
    void LoadRecordsets(CDBCmdBase& catalogue, CDBCmdBase& prices, QStringList& problems);
    // The sessions a data version belongs to (SQLite counts the commits of other connections
    // per connection) and the data_version of both (-1 when it cannot be read).
    struct DataVersions
    {
        QString catalogueSession, pricesSession;
        qint64 catalogue = -1, prices = -1;
        bool operator==(const DataVersions&) const = default;
    };
    static DataVersions VersionsOf(CDBCmdBase& catalogue, CDBCmdBase& prices);
    void LoadStartupTables(CDBCmdBase& catalogue, CDBCmdBase& prices, QStringList& problems);
    void LoadLabourPrice(QStringList& problems);
    bool ApplyFilterCondition(const QString& text);
    // FindFilter without the kept matches: parses and runs `condition` over every cell.
    bool FilterCells(const QString& condition);
    using FilterMatches = std::shared_ptr<const std::vector<const FilterCellRow*>>;
    // The cells `condition` selects, found once per condition while the cells stay loaded
    // (a unit's pricing asks for the same few conditions again and again); null for a
    // condition that is not a filter.
    FilterMatches MatchesOf(const QString& condition);

    LookupRecordset<AccessoryRow> m_accessori;
    LookupRecordset<PressureDropRow> m_perdite;
    LookupRecordset<PriceRow> m_prezzi;
    LookupRecordset<PanelRow> m_pannelli;
    LookupRecordset<SheetPartRow> m_lamierati;
    LookupRecordset<LabourTimeRow> m_tempiManodopera;
    LookupRecordset<ComponentTimeRow> m_tempiComponenti;
    LookupRecordset<DrawingFileRow> m_fileDwg;
    LookupRecordset<PanelDivisionRow> m_infoDivisioni;
    LookupRecordset<FilterCellRow> m_filtri;
    QHash<QString, FilterMatches> m_filterMatches;
    unsigned long long m_filterMatchesGeneration = 0;   // of the cells the matches were found in
    LookupRecordset<FilterFrameRow> m_telai;
    LookupRecordset<FilterSectionRow> m_sezioniFiltranti;
    Currency m_curLabourPrice;
    bool m_hasLabourPrice = false;
    quint64 m_nRevision = 0;
    // The sessions' data versions at the last read here; none for a copy until it is checked.
    std::optional<DataVersions> m_dataVersions;
    StartupTablesLoader::TextOf m_textOf;
    QStringList m_missingSheetCodes;
};
