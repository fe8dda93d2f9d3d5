#include "offer/storage/COfferStore.h"

#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "data/CatalogueSnapshot.h"
#include "offer/COffer.h"
#include "offer/ExtraSectionRow.h"
#include "offer/OffertaSezioniRow.h"
#include "offer/storage/NestedPartStore.h"
#include "offer/StoredUnit.h"
#include "offer/TreatmentRecord.h"
#include "offer/UnitContents.h"
#include "offer/UnitRowRules.h"
#include "platform/CDBCmdBase.h"
#include "platform/MessageSink.h"
#include "platform/NumberUtil.h"
#include "platform/Profile.h"
#include "platform/ReadSnapshot.h"
#include "platform/Today.h"
#include "sections/SectionFactory.h"
#include "sections/coils/CBatteriaSect.h"

#include <QDate>
#include <QDebug>

namespace {

// The price at saving time; 0 marks a unit saved without a price (opening it prices it again
// only when it was priced).
double PriceAtSaving(const COffer& unit)
{
    return unit.HasPrice() ? CurrencyToDouble(unit.GetUnitPrice().total) : 0.0;
}

// Texts of a failed save, in the interface language.
constexpr int kTextOfferNotWritable = 97120;   // the save cannot start
constexpr int kTextUnitNotSaved = 30000;       // the unit's rows could not be written
constexpr int kTextCatalogueChanged = 71040;   // a kept calculation's catalogue rows have changed
constexpr int kTextCalculatedAgain = 71041;    // ... and the section was calculated again
const QString kTemplateLoadFailed = QStringLiteral("The sections of the chosen template could not be read.");
const QString kLoadFailed = QStringLiteral("The unit could not be opened; the current unit is unchanged.");

// Sets the unit's loading flag for the lifetime of the guard.
class LoadingGuard
{
public:
    explicit LoadingGuard(COffer& unit) : m_unit(unit), m_previous(unit.m_bLoading) { unit.m_bLoading = true; }
    ~LoadingGuard() { m_unit.m_bLoading = m_previous; }
    LoadingGuard(const LoadingGuard&) = delete;
    LoadingGuard& operator=(const LoadingGuard&) = delete;

private:
    COffer& m_unit;
    bool m_previous;
};

// The unit's last air treatment as the unit row keeps it.
TreatmentRecord TreatmentOf(const COffer& unit)
{
    TreatmentRecord record;
    record.targets = unit.GetTreatmentTargets();
    record.points = unit.GetTreatmentPoints();
    record.winterOutlet = {unit.GetWinterOutlet().dTemp, unit.GetWinterOutlet().dHumidity, 0.0};
    record.summerOutlet = {unit.GetSummerOutlet().dTemp, unit.GetSummerOutlet().dHumidity, 0.0};
    return record;
}

void GiveTreatment(COffer& unit, const TreatmentRecord& record)
{
    unit.SetTreatmentTargets(record.targets);
    unit.SetTreatmentPoints(record.points);
    unit.SetSeasonOutlet(TreatmentAir::Season::Winter, record.winterOutlet.dTemp, record.winterOutlet.dHumidity);
    unit.SetSeasonOutlet(TreatmentAir::Season::Summer, record.summerOutlet.dTemp, record.summerOutlet.dHumidity);
}

// The treatment the unit row keeps; an empty record for a row that keeps none (written before
// the column existed, or by a unit never treated) or whose text cannot be read.
bool ReadTreatment(CDBCmdBase& db, int idRow, TreatmentRecord& record)
{
    DbQuery q;
    if (!db.OpenQuery(q, QStringLiteral("SELECT TRATTAMENTO FROM OFFERTE_RIGHE WHERE IDOfferRighe = ?"), {idRow}))
        return false;
    record = TreatmentRecord();
    if (q.IsEOF() || q.IsNull(1))
        return true;
    if (const std::optional<TreatmentRecord> stored = TreatmentRecord::Read(q.GetString(1)))
        record = *stored;
    else
        qWarning().noquote() << QStringLiteral("The air treatment kept with unit row %1 cannot be read; the unit "
                                               "opens without it.").arg(idRow);
    return true;
}

// The header columns that an existing offer's header update writes, and their values.
QStringList HeaderUpdateColumns()
{
    return {"AComm", "CComm", "ANNO", "RESA", "IDREGIONE", "Cliente", "LOCALITA", "InCopia",
            "Riferimento", "Attenzione", "DataOfferta", "Oper", "locked", "export"};
}

QVariantList HeaderUpdateValues(const COfferteRowAccessor& h)
{
    using RowBinding::ToVariant;
    return {h.AComm, int(h.CComm), int(h.ANNO), int(h.RESA), h.IDREGIONE,
            ToVariant(h.Cliente, 255), ToVariant(h.LOCALITA, 255), ToVariant(h.InCopia, 255),
            ToVariant(h.Riferimento, 255), ToVariant(h.Attenzione, 255), ToVariant(h.DataOfferta, 0),
            ToVariant(h.Oper, 50), ToVariant(h.Locked, 0), ToVariant(h.Export, 0)};
}

// The texts of the inserts every save runs, built once.
const QString& TemplateRowInsertSql()
{
    static const QString sql =
        RowBinding::InsertSql(COfferteRigheRowAccessor::kTable, COfferteRigheRowAccessor::RowColumns());
    return sql;
}

const QString& UnitRowInsertSql()
{
    static const QString sql =
        RowBinding::InsertSql(COfferteRigheRowAccessor::kTable, COfferteRigheRowAccessor::RowWithTermsColumns());
    return sql;
}

const QString& SectionInsertSql()
{
    static const QString sql = RowBinding::InsertSql(OffertaSezioniRow::kTable, OffertaSezioniRow::Columns());
    return sql;
}

bool InsertAll(CDBCmdBase& db, const QString& table, const QStringList& columns, const QVariantList& values)
{
    return db.ExecuteSQL(RowBinding::InsertSql(table, columns), values);
}

QString GlossaryQuery()
{
    return QStringLiteral("SELECT DESCR, PREZZO, GLOSSARIO, SCONTO, NUMERO FROM [OFFERTE GLOSSARIO] "
                          "WHERE IDSEZOFFERTA = ? ORDER BY IDGLOSSARIO");
}

// The POSIZIONE column of every row of `table` for unit row `idRow`.
bool ReadPositions(CDBCmdBase& db, const char* table, int idRow, std::vector<short>& out)
{
    DbQuery q;
    if (!db.OpenQuery(q, ExtraSectionRow::Query(table), {idRow}))
        return false;
    for (; !q.IsEOF(); q.MoveNext()) {
        ExtraSectionRow r;
        r.Read(q);
        out.push_back(r.POSIZIONE);
    }
    return true;
}

} // namespace

CDBCmdBase& COfferStore::DatabaseOf(bool templates) const
{
    return templates ? m_databases.m_dbTemplate : m_databases.m_dbOfferte;
}

void COfferStore::Step(int percent, const QString& text) const
{
    if (m_progress)
        m_progress(percent, text);
}

// --- saving ---------------------------------------------------------------------------------

bool COfferStore::Save(COffer& unit) { return SaveInto({&unit}, false); }

bool COfferStore::SaveAsTemplate(COffer& unit) { return SaveInto({&unit}, true); }

bool COfferStore::SaveOffer(const std::vector<COffer*>& units)
{
    return !units.empty() && SaveInto(units, false);
}

bool COfferStore::SaveInto(const std::vector<COffer*>& units, bool templates)
{
    // The stored keys of the unit belong to one database: writing into the other one can only
    // start a new offer there.
    const bool newOffer = units.front()->m_bNewOffer;
    for (const COffer* unit : units) {
        if (!newOffer && unit->m_bStoredInTemplates != templates) {
            ShowError(QStringLiteral("This unit was opened from the %1 database: save it there, or as a new offer.")
                          .arg(unit->m_bStoredInTemplates ? QStringLiteral("templates") : QStringLiteral("offers")));
            return false;
        }
    }
    CDBCmdBase& db = DatabaseOf(templates);
    if (!db.BeginTransaction()) {
        ShowError(g_Language.GetText(kTextOfferNotWritable) + QStringLiteral(" (%1)").arg(db.Name()));
        return false;
    }
    std::vector<SavedKeys> keys(units.size());
    if (!WriteUnits(units, db, templates, keys) || !db.CommitTransaction()) {
        if (db.InTransaction())
            db.AbortTransaction();
        ShowError(g_Language.GetText(kTextUnitNotSaved));
        return false;
    }
    for (size_t i = 0; i < units.size(); ++i)
        AdoptKeys(*units[i], keys[i], templates);
    Step(100, QString());
    if (!LoadUnitList(*units.front()))
        ShowWarning(QStringLiteral("The unit was saved, but the list of the offer's units could not be read again."));
    for (COffer* unit : units)
        unit->m_unitRows = units.front()->m_unitRows;
    return true;
}

void COfferStore::AdoptKeys(COffer& unit, const SavedKeys& keys, bool templates)
{
    unit.SetStoredKeys(keys.header, keys.idRow, keys.place, PriceAtSaving(unit));
    unit.m_bNewOffer = false;
    unit.m_bStoredInTemplates = templates;
}

// The first unit writes the offer's header; the others join its offer, each as a new unit when
// the offer is new, else as its own flag says.
bool COfferStore::WriteUnits(const std::vector<COffer*>& units, CDBCmdBase& db, bool templates,
                             std::vector<SavedKeys>& keys)
{
    const COffer& first = *units.front();
    const Placement firstPlacement{first.m_bNewOffer, first.m_bNewUnit};
    if (!WriteHeader(first, db, templates, keys.front()) || !WriteUnit(first, db, templates, firstPlacement, keys.front()))
        return false;
    for (size_t i = 1; i < units.size(); ++i) {
        keys[i].header = keys.front().header;
        // A unit stored in another offer is copied into this one, never taken out of its own.
        const bool stranger = units[i]->Row().IDOffer != keys.front().header.IDOffer;
        const Placement placement{false, first.m_bNewOffer || units[i]->m_bNewUnit || stranger};
        if (!WriteUnit(*units[i], db, templates, placement, keys[i]))
            return false;
    }
    return true;
}

// Everything of the save inside the transaction; the unit's keys and place change only in
// the copies given back, so a rolled-back save leaves the unit as it was.
bool COfferStore::WriteUnit(const COffer& unit, CDBCmdBase& db, bool templates, Placement placement, SavedKeys& keys)
{
    return WriteRow(unit, db, templates, placement, keys) && WriteSections(unit, db, keys.idRow) &&
           WriteExtras(unit, db, keys.idRow) && (templates || WriteProductionInfo(unit, db, keys.idRow));
}

bool COfferStore::WriteProductionInfo(const COffer& unit, CDBCmdBase& db, int idRow)
{
    const IUnitProductionData* production = unit.GetProductionData();
    QString error;
    if (!production || production->Save(db, idRow, error))
        return true;
    ShowError(error);
    return false;
}

bool COfferStore::WriteHeader(const COffer& unit, CDBCmdBase& db, bool templates, SavedKeys& keys)
{
    COfferteRowAccessor& header = keys.header;
    header = unit.Header();
    header.DataOfferta = QDateTime((header.DataOfferta.isValid() ? header.DataOfferta.date() : Today::Date()),
                                   QTime(0, 0));
    header.Oper = Profile::App().GetProfileString(QStringLiteral("Options"), QStringLiteral("UserName"), header.Oper);
    return unit.m_bNewOffer ? InsertHeader(db, templates, header) : UpdateHeader(db, header);
}

bool COfferStore::UpdateHeader(CDBCmdBase& db, const COfferteRowAccessor& header)
{
    DbQuery q;
    if (!db.OpenQuery(q, COfferteRowAccessor::Query(), {header.IDOffer}))
        return false;
    if (q.IsEOF()) {
        ShowError(QStringLiteral("The offer of this unit is no longer in the database."));
        return false;
    }
    QVariantList values = HeaderUpdateValues(header);
    // Saving another unit of the offer mostly finds the header as it stands: leave it alone then.
    COfferteRowAccessor stored;
    stored.Read(q);
    if (HeaderUpdateValues(stored) == values)
        return true;
    values << header.IDOffer;
    return db.ExecuteSQL(RowBinding::UpdateSql("OFFERTE", HeaderUpdateColumns(), "IDOffer"), values);
}

// A new offer of the current year with the next number of that year, read inside the write
// transaction; UNIQUE (ANNO, PROGR) refuses a number another writer took meanwhile.
bool COfferStore::InsertHeader(CDBCmdBase& db, bool templates, COfferteRowAccessor& header)
{
    header.ANNO = static_cast<short>(Today::Date().year());
    DbQuery q;
    if (!db.OpenQuery(q, "SELECT MAX(PROGR) FROM OFFERTE WHERE ANNO = ?", {int(header.ANNO)}))
        return false;
    header.PROGR = static_cast<short>((q.IsEOF() || q.IsNull(1) ? 0 : q.GetInt(1)) + 1);
    q.Close();
    if (templates)
        header.PROGRS = QStringLiteral("TMP%1").arg(header.PROGR);
    Step(5, QString());
    const qint64 key = db.InsertAndGetMaxId(RowBinding::InsertSql("OFFERTE", COfferteRowAccessor::Columns()),
                                            header.Values(), "IDOffer");
    header.IDOffer = static_cast<int>(key);
    return key >= 0;
}

// The unit's place in its offer: a new unit goes after the last one stored, read inside the
// write transaction so that two users adding units to one offer never share a place.
bool COfferStore::NextPlace(const COffer& unit, Placement placement, CDBCmdBase& db, int idOffer, int& place) const
{
    if (placement.newOffer) {
        place = 1;
        return true;
    }
    if (!placement.newUnit) {
        place = std::max(unit.Row().POSMACCHINA, 1);
        return true;
    }
    DbQuery q;
    if (!db.OpenQuery(q, "SELECT MAX(POSMACCHINA) FROM OFFERTE_RIGHE WHERE IDOffer = ?", {idOffer}))
        return false;
    place = (q.IsEOF() || q.IsNull(1) ? 0 : q.GetInt(1)) + 1;
    return true;
}

bool COfferStore::WriteRow(const COffer& unit, CDBCmdBase& db, bool templates, Placement placement, SavedKeys& keys)
{
    COfferteRigheRowAccessor row = unit.Row();
    row.IDOffer = keys.header.IDOffer;
    if (!NextPlace(unit, placement, db, row.IDOffer, keys.place))
        return false;
    row.POSMACCHINA = keys.place;
    row.possovrapposta = -1;
    row.PREZZOPREC = PriceAtSaving(unit);
    if (!placement.newOffer && !placement.newUnit && unit.Row().IDOfferRighe > 0) {
        // The cascading keys remove every row of the replaced unit with it.
        if (!db.ExecuteSQL("DELETE FROM OFFERTE_RIGHE WHERE IDOfferRighe = ?", {unit.Row().IDOfferRighe}))
            return false;
    }
    // A template row carries no terms; an offer's unit row is inserted with them.
    const QVariantList values = templates ? row.RowValues() : row.RowWithTermsValues();
    const qint64 key = db.InsertAndGetMaxId(templates ? TemplateRowInsertSql() : UnitRowInsertSql(), values,
                                            COfferteRigheRowAccessor::kKey);
    keys.idRow = static_cast<int>(key);
    // The treatment's results are written beside the row's own columns.
    return key >= 0
           && db.ExecuteSQL(QStringLiteral("UPDATE OFFERTE_RIGHE SET TRATTAMENTO = ? WHERE IDOfferRighe = ?"),
                            {RowBinding::ToVariant(TreatmentOf(unit).Write(), 0), keys.idRow});
}

bool COfferStore::WriteSections(const COffer& unit, CDBCmdBase& db, int idRow)
{
    const int count = unit.GetSectionCount();
    for (int i = 0; i < count; ++i) {
        CBaseSect* section = unit.GetSectionAt(i);
        Step(10 + 80 * i / count, section->GetName());
        OffertaSezioniRow r;
        r.IDOfferRighe = idRow;
        r.IDSezione = section->GetStoredKind();
        r.Posizione = static_cast<short>(i);
        r.MTOP = section->IsOnTop() ? 1 : 0;
        const qint64 idSez = db.InsertAndGetMaxId(SectionInsertSql(), r.Values(), OffertaSezioniRow::kKey);
        if (idSez < 0 || !section->SaveToOffer(idRow, static_cast<int>(idSez), db) ||
            !NestedPartStore::Write(*section, idRow, static_cast<int>(idSez), r.Posizione, db))
            return false;
    }
    return true;
}

bool COfferStore::WriteExtras(const COffer& unit, CDBCmdBase& db, int idRow)
{
    Step(92, QString());
    for (const przextra& line : unit.m_aExtraPrices)
        if (!InsertAll(db, przextra::kTable, przextra::Columns(), line.Values(idRow)))
            return false;
    for (const przgloss& line : unit.m_aGlossaryRows)
        if (!InsertAll(db, przgloss::kTable, przgloss::Columns(), line.Values(idRow)))
            return false;
    const std::pair<const char*, const std::vector<short>*> lists[] = {
        {ExtraSectionRow::kJunctionTable, &unit.m_aJunctionPositions},
        {ExtraSectionRow::kInspectionTable, &unit.m_aInspectionPositions}};
    for (const auto& [table, positions] : lists) {
        for (short position : *positions) {
            ExtraSectionRow r;
            r.IDOFFERRIGHE = idRow;
            r.POSIZIONE = position;
            if (!InsertAll(db, table, ExtraSectionRow::Columns(), r.Values()))
                return false;
        }
    }
    return true;
}

// --- loading --------------------------------------------------------------------------------

bool COfferStore::LoadUnitList(COffer& unit)
{
    DbQuery q;
    if (!DatabaseOf(unit.m_bStoredInTemplates).OpenQuery(q, RigheOffertaS::ListQuery(), {unit.Header().IDOffer}))
        return false;
    std::vector<RigheOffertaS> rows;
    for (; !q.IsEOF(); q.MoveNext()) {
        RigheOffertaS r;
        r.Read(q);
        rows.push_back(r);
    }
    unit.m_unitRows = std::move(rows);
    return true;
}

bool COfferStore::LoadUnit(COffer& unit, int idOffer, int idRow, bool keepHeader)
{
    CDBCmdBase& db = DatabaseOf(unit.m_bTemplateMode);
    StoredUnit stored;
    {
        // The unit's rows, and the catalogue and prices its sections and casing read, are read
        // as one state of each database, under one lock of each.
        const ReadSnapshot snapshot(db);
        const CatalogueSnapshot catalogue(m_databases);
        if (!ReadStored(unit, db, idOffer, idRow, keepHeader, stored) || !AdoptLoaded(unit, stored))
            return false;
        // The unit is complete: a component price that cannot be read is reported and keeps
        // the invalid price, yet the unit stays open.
        unit.LoadStructurePrices();
    }
    unit.UpdateAirStates();
    // The stored results stand on the unit as it was stored: a later change turns them stale.
    unit.RecordSectionResults();
    TellChangedCatalogue(unit);
    return true;
}

// Sections whose kept calculation used catalogue or price figures that have changed since were
// calculated again while opened, or are to be calculated again: the user is told which, and why.
void COfferStore::TellChangedCatalogue(const COffer& unit)
{
    QStringList lines;
    const auto add = [&lines](const CBaseSect& section) {
        const auto* coil = dynamic_cast<const CBatteriaSect*>(&section);
        const QStringList changed = coil ? coil->GetChangedCatalogue() : QStringList();
        if (!changed.isEmpty())
            lines << g_Language.GetText(section.IsValid() ? kTextCalculatedAgain : kTextCatalogueChanged)
                         .arg(section.GetPosition())
                         .arg(section.GetName(), changed.join(QStringLiteral(", ")));
    };
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        const CBaseSect& section = *unit.GetSectionAt(i);
        add(section);
        for (const CBaseSect* part : section.GetNestedParts())
            add(*part);
    }
    if (!lines.isEmpty())
        ShowWarning(lines.join(QLatin1Char('\n')));
}

bool COfferStore::AdoptLoaded(COffer& unit, StoredUnit& stored)
{
    LoadingGuard loading(unit);
    UnitContents previous;
    // The loaded unit gets production data of the same kind, read with it below.
    if (const IUnitProductionData* production = unit.GetProductionData())
        previous.productionData = production->MakeEmpty();
    unit.SwapContents(previous);
    unit.m_bNewUnit = previous.bNewUnit;
    const TreatmentRecord previousTreatment = TreatmentOf(unit);
    const std::vector<OffertaSezioniRow> sectionRows = std::move(stored.sectionRows);
    const std::vector<CSectionAccessoryRecord> accessoryRows = std::move(stored.accessoryRows);
    const std::vector<OffertaSezioniRow> partRows = std::move(stored.partRows);
    const StoredSectionResults results = std::move(stored.results);
    GiveTreatment(unit, stored.treatment);
    unit.AdoptStored(std::move(stored));
    unit.m_bStoredInTemplates = unit.m_bTemplateMode;
    const auto fail = [&](const QString& error) {
        unit.SwapContents(previous);
        GiveTreatment(unit, previousTreatment);
        ShowError(error);
        return false;
    };
    if (!BuildSections(unit, DatabaseOf(unit.m_bTemplateMode), sectionRows, accessoryRows, partRows, results))
        return fail(kLoadFailed);
    QString error;
    IUnitProductionData* production = unit.GetProductionData();
    if (production && !unit.m_bTemplateMode && !production->Load(DatabaseOf(false), unit.Row().IDOfferRighe, error))
        return fail(error);
    return true;
}

bool COfferStore::LoadTemplateSections(COffer& unit, int idRow)
{
    StoredUnit stored;
    LoadingGuard loading(unit);
    if (!ReadSections(DatabaseOf(true), idRow, stored) ||
        !BuildSections(unit, DatabaseOf(true), stored.sectionRows, stored.accessoryRows, stored.partRows, stored.results)) {
        unit.DeleteAllSections();
        ShowError(kTemplateLoadFailed);
        return false;
    }
    return true;
}

bool COfferStore::ReadStored(const COffer& unit, CDBCmdBase& db, int idOffer, int idRow, bool keepHeader,
                             StoredUnit& stored)
{
    if (!ReadHeader(unit, db, idOffer, keepHeader, stored.header))
        return false;
    DbQuery q;
    if (!db.OpenQuery(q, RigheOffertaS::ListQuery(), {idOffer}))
        return false;
    for (; !q.IsEOF(); q.MoveNext()) {
        RigheOffertaS r;
        r.Read(q);
        stored.unitRows.push_back(r);
    }
    if (stored.unitRows.empty()) {
        ShowError(QStringLiteral("The offer holds no unit."));
        return false;
    }
    const int id = idRow == -1 ? stored.unitRows.front().IDOFFERRIGHE : idRow;
    return ReadRow(unit, db, idOffer, id, stored.row) && ReadTreatment(db, id, stored.treatment)
           && ReadUnitExtras(db, id, unit.m_bTemplateMode, stored);
}

// The offer row; in template mode the unit keeps its own header but for the template's
// date, customer, reference, year and number with `keepHeader`.
bool COfferStore::ReadHeader(const COffer& unit, CDBCmdBase& db, int idOffer, bool keepHeader,
                             COfferteRowAccessor& h)
{
    DbQuery q;
    if (!db.OpenQuery(q, COfferteRowAccessor::Query(), {idOffer}))
        return false;
    if (q.IsEOF()) {
        ShowError(QStringLiteral("Error loading unit..."));
        return false;
    }
    COfferteRowAccessor read;
    read.Read(q);
    h = unit.m_bTemplateMode ? unit.Header() : read;
    if (unit.m_bTemplateMode && keepHeader) {
        h.DataOfferta = read.DataOfferta;
        h.Cliente = read.Cliente;
        h.Riferimento = read.Riferimento;
        h.ANNO = read.ANNO;
        h.PROGRS = read.PROGRS;
    }
    h.IDOffer = idOffer;
    if (!unit.m_bTemplateMode) {
        if (h.AComm < 1)
            h.AComm = Today::Date().year();
        if (h.CComm < 1)
            h.CComm = 5;
    }
    h.RemoteOper = read.RemoteOper;
    h.NomeFile = read.RemoteOper ? read.NomeFile : QString();
    h.RemoteProgr = read.RemoteOper ? read.RemoteProgr : short(0);
    h.RemoteAnno = read.RemoteOper ? read.RemoteAnno : short(0);
    h.Export = read.Export.value_or(-1);
    h.Locked = read.Locked.value_or(-1);
    return true;
}

// The unit row `id`, which must belong to offer `idOffer`, with the load rules applied; a
// template row carries no terms, so the unit keeps its own.
bool COfferStore::ReadRow(const COffer& unit, CDBCmdBase& db, int idOffer, int id, COfferteRigheRowAccessor& row)
{
    DbQuery q;
    if (!db.OpenQuery(q, COfferteRigheRowAccessor::Query(), {id}))
        return false;
    if (!q.IsEOF())
        row.Read(q);
    if (q.IsEOF() || row.IDOffer != idOffer) {
        ShowError(QStringLiteral("Problemi nel caricamento dell'offerta"));
        return false;
    }
    if (unit.m_bTemplateMode) {
        const COfferteRigheRowAccessor& own = unit.Row();
        row.Validita = own.Validita;
        row.Consegna = own.Consegna;
        row.Pagamento = own.Pagamento;
        row.Garanzia = own.Garanzia;
        row.Trasporto = own.Trasporto;
        row.Note = own.Note;
        row.Trans = own.Trans;
    }
    UnitRowRules::ApplyLoadRules(row);
    return true;
}

bool COfferStore::ReadUnitExtras(CDBCmdBase& db, int idRow, bool templates, StoredUnit& stored)
{
    DbQuery q;
    if (!templates) {
        if (!db.OpenQuery(q, przextra::Query(), {idRow}))
            return false;
        for (; !q.IsEOF(); q.MoveNext()) {
            przextra line;
            line.Read(q);
            stored.extraPrices.push_back(line);
        }
        q.Close();
    }
    if (!db.OpenQuery(q, GlossaryQuery(), {idRow}))
        return false;
    for (; !q.IsEOF(); q.MoveNext()) {
        przgloss line;
        line.Read(q);
        stored.glossaryRows.push_back(line);
    }
    q.Close();
    if (!ReadPositions(db, ExtraSectionRow::kJunctionTable, idRow, stored.junctionPositions) ||
        !ReadPositions(db, ExtraSectionRow::kInspectionTable, idRow, stored.inspectionPositions))
        return false;
    return ReadSections(db, idRow, stored);
}

// The section rows to build (Crea 0) in unit order, the inner parts' rows, each of which must
// name one of those sections, and the accessory rows of the unit.
bool COfferStore::ReadSections(CDBCmdBase& db, int idRow, StoredUnit& stored)
{
    DbQuery q;
    if (!db.OpenQuery(q, OffertaSezioniRow::UnitQuery(), {idRow}))
        return false;
    for (; !q.IsEOF(); q.MoveNext()) {
        OffertaSezioniRow r;
        r.Read(q);
        (r.Crea == 0 ? stored.sectionRows : stored.partRows).push_back(r);
    }
    QString error;
    if (!NestedPartStore::CheckOwners(stored.sectionRows, stored.partRows, error)) {
        ShowError(error);
        return false;
    }
    if (!stored.results.ReadUnit(db, idRow, error)) {
        ShowError(error);
        return false;
    }
    return CSectionAccessoryRecord::ReadUnit(db, idRow, stored.accessoryRows);
}

bool COfferStore::BuildSections(COffer& unit, CDBCmdBase& db, const std::vector<OffertaSezioniRow>& rows,
                                const std::vector<CSectionAccessoryRecord>& accessoryRows,
                                const std::vector<OffertaSezioniRow>& partRows, const StoredSectionResults& results)
{
    const int count = static_cast<int>(rows.size());
    for (int i = 0; i < count; ++i) {
        const OffertaSezioniRow& r = rows[static_cast<size_t>(i)];
        std::unique_ptr<CBaseSect> section = CreateSection(r.IDSezione, &unit);
        if (!section) {
            ShowError(QStringLiteral("The unit holds a section of kind %1, which this program cannot build.").arg(r.IDSezione));
            return false;
        }
        Step(100 * i / count, section->GetName());
        section->SetOnTop(r.MTOP != 0);
        section->LoadCatalogData();
        std::vector<CSectionAccessoryRecord> own;
        for (const CSectionAccessoryRecord& a : accessoryRows)
            if (a.IDSezOfferta == r.IDSezOfferta)
                own.push_back(a);
        CBaseSect* added = unit.AppendLoadedSection(std::move(section));
        size_t cursor = 0;
        if (!added->LoadFromOffer(own, cursor, r.IDSezOfferta))
            return false;
        QString error;
        if (!added->LoadOwnRow(db, r.IDSezOfferta, results, error) ||
            !NestedPartStore::Load(*added, r.IDSezOfferta, partRows, accessoryRows, results, db, error)) {
            ShowError(QStringLiteral("Section %1 (%2): %3").arg(i + 1).arg(added->GetName(), error));
            return false;
        }
    }
    return true;
}

// --- deleting -------------------------------------------------------------------------------

bool COfferStore::DeleteUnit(COffer& unit)
{
    if (unit.m_bNewOffer || unit.Row().IDOfferRighe < 1) {
        ShowError(QStringLiteral("The unit has not been saved: there is nothing to delete."));
        return false;
    }
    CDBCmdBase& db = DatabaseOf(unit.m_bStoredInTemplates);
    if (!db.BeginTransaction()) {
        ShowError(QStringLiteral("Error deleting unit"));
        return false;
    }
    const int idOffer = unit.Header().IDOffer;
    DbQuery q;
    bool ok = db.ExecuteSQL("DELETE FROM OFFERTE_RIGHE WHERE IDOfferRighe = ?", {unit.Row().IDOfferRighe}) &&
              db.ExecuteSQL("UPDATE OFFERTE_RIGHE SET POSMACCHINA = POSMACCHINA - 1 WHERE POSMACCHINA > ? AND IDOffer = ?",
                            {unit.Row().POSMACCHINA, idOffer}) &&
              db.OpenQuery(q, "SELECT COUNT(*) FROM OFFERTE_RIGHE WHERE IDOffer = ?", {idOffer});
    const bool last = ok && !q.IsEOF() && q.GetInt(1) == 0;
    q.Close();
    if (ok && last)
        ok = db.ExecuteSQL("DELETE FROM OFFERTE WHERE IDOffer = ?", {idOffer});
    if (!ok || !db.CommitTransaction()) {
        if (db.InTransaction())
            db.AbortTransaction();
        ShowError(QStringLiteral("Error deleting unit"));
        return false;
    }
    if (last)
        unit.m_unitRows.clear();
    else if (!LoadUnitList(unit))
        ShowWarning(QStringLiteral("The unit was deleted, but the list of the offer's units could not be read again."));
    return true;
}
