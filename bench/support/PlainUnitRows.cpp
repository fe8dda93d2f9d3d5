#include "support/PlainUnitRows.h"

#include <map>

namespace {

// A table of a unit's rows: its key column (empty: none), the column holding the unit row and
// the column holding the section row (empty: none).
struct UnitTable
{
    const char* name;
    const char* key;
    const char* unitColumn;
    const char* sectionColumn;
};

// Sections first: the accessory rows refer to them.
const UnitTable kTables[] = {
    {"OFFERTA_SEZIONI", "IDSezOfferta", "IDOfferRighe", ""},
    {"SEZIONE_ACCESSORI", "IDSezAccessorio", "IDOfferRighe", "IDSezOfferta"},
    {"EXTRA_PREZZI", "", "IDOFFERTA", ""},
    {"[OFFERTE GLOSSARIO]", "IDGLOSSARIO", "IDSEZOFFERTA", ""},
    {"EXTRA_GIUNZIONI", "IDFGIUNZIONI", "IDOFFERRIGHE", ""},
    {"EXTRA_ISPEZIONI", "IDFGIUNZIONI", "IDOFFERRIGHE", ""},
    // The rows of the sections' own tables that the demo unit's coils and fans keep.
    {"SEZIONE_BATTERIE", "IDBatteria", "IDOffer", "IDSezOfferta"},
    {"SEZIONE_VENTILATORI", "IDVentilatore", "IDOfferRighe", "IDSezOfferta"},
};
constexpr int kSectionTable = 0;

bool ReadRows(PlainSqlite& db, const std::string& sql, sqlite3_int64 key, std::vector<PlainRow>& out)
{
    sqlite3_stmt* s = db.Prepared(sql);
    if (!s)
        return false;
    sqlite3_bind_int64(s, 1, key);
    return PlainSqlite::ReadAll(s, out);
}

void Bind(sqlite3_stmt* s, int index, const PlainValue& v)
{
    switch (v.type) {
    case SQLITE_INTEGER: sqlite3_bind_int64(s, index, v.integer); break;
    case SQLITE_FLOAT: sqlite3_bind_double(s, index, v.real); break;
    case SQLITE_NULL: sqlite3_bind_null(s, index); break;
    default: sqlite3_bind_text(s, index, v.text.data(), static_cast<int>(v.text.size()), SQLITE_STATIC); break;
    }
}

// The column names of `table`, in order.
std::vector<std::string> Columns(PlainSqlite& db, const std::string& table)
{
    std::vector<std::string> names;
    sqlite3_stmt* s = db.Prepared("SELECT * FROM " + table + " LIMIT 0");
    if (!s)
        return names;
    for (int c = 0; c < sqlite3_column_count(s); ++c)
        names.emplace_back(sqlite3_column_name(s, c));
    return names;
}

// The insert of every column of `table` but its key, and where the key, unit and section
// columns sit in its rows.
struct InsertPlan
{
    std::string sql;
    int key = -1;
    int unit = -1;
    int section = -1;
};

const InsertPlan& PlanOf(PlainSqlite& db, const std::string& table, const std::string& key,
                         const std::string& unit, const std::string& section)
{
    static std::map<std::pair<PlainSqlite*, std::string>, InsertPlan> plans;
    InsertPlan& plan = plans[{&db, table}];
    if (!plan.sql.empty())
        return plan;
    const std::vector<std::string> columns = Columns(db, table);
    std::string names;
    std::string marks;
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        const std::string& name = columns[static_cast<size_t>(c)];
        if (name == key) {
            plan.key = c;
            continue;
        }
        plan.unit = name == unit ? c : plan.unit;
        plan.section = name == section ? c : plan.section;
        names += (names.empty() ? "" : ", ") + name;
        marks += marks.empty() ? "?" : ", ?";
    }
    plan.sql = "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")";
    return plan;
}

// Inserts `row` by `plan`, the unit and section columns replaced; the new row's key.
sqlite3_int64 InsertRow(PlainSqlite& db, const InsertPlan& plan, const PlainRow& row, sqlite3_int64 unit,
                        sqlite3_int64 section)
{
    sqlite3_stmt* s = db.Prepared(plan.sql);
    if (!s)
        return -1;
    int index = 1;
    for (int c = 0; c < static_cast<int>(row.size()); ++c) {
        if (c == plan.key)
            continue;
        if (c == plan.unit)
            sqlite3_bind_int64(s, index++, unit);
        else if (c == plan.section)
            sqlite3_bind_int64(s, index++, section);
        else
            Bind(s, index++, row[static_cast<size_t>(c)]);
    }
    return sqlite3_step(s) == SQLITE_DONE ? db.LastInsertId() : -1;
}

} // namespace

bool PlainUnitStore::Read(PlainSqlite& db, int idOffer, int idRow, PlainUnitRows& rows)
{
    std::vector<PlainRow> header;
    std::vector<PlainRow> unitRow;
    if (!ReadRows(db, "SELECT * FROM OFFERTE WHERE IDOffer = ?", idOffer, header) || header.empty() ||
        !ReadRows(db, "SELECT * FROM OFFERTE_RIGHE WHERE IDOffer = ? ORDER BY POSMACCHINA", idOffer, rows.unitList) ||
        !ReadRows(db, "SELECT * FROM OFFERTE_RIGHE WHERE IDOfferRighe = ?", idRow, unitRow) || unitRow.empty())
        return false;
    rows.header = std::move(header.front());
    rows.unit = std::move(unitRow.front());
    rows.tables.resize(std::size(kTables));
    for (size_t t = 0; t < std::size(kTables); ++t) {
        const UnitTable& table = kTables[t];
        const std::string order = *table.key ? std::string(" ORDER BY ") + table.key : std::string();
        if (!ReadRows(db, std::string("SELECT * FROM ") + table.name + " WHERE " + table.unitColumn + " = ?" + order,
                      idRow, rows.tables[t]))
            return false;
    }
    return true;
}

sqlite3_int64 PlainUnitStore::InsertHeader(PlainSqlite& db, const PlainUnitRows& rows, int number)
{
    // The number goes where a unit's rows hold their unit row.
    return InsertRow(db, PlanOf(db, "OFFERTE", "IDOffer", "PROGR", ""), rows.header, number, 0);
}

bool PlainUnitStore::Insert(PlainSqlite& db, sqlite3_int64 idOffer, const PlainUnitRows& rows)
{
    const sqlite3_int64 idRow =
        InsertRow(db, PlanOf(db, "OFFERTE_RIGHE", "IDOfferRighe", "IDOffer", ""), rows.unit, idOffer, 0);
    if (idRow < 0)
        return false;
    std::map<sqlite3_int64, sqlite3_int64> sections;   // stored key -> new key
    for (size_t t = 0; t < std::size(kTables); ++t) {
        const UnitTable& table = kTables[t];
        const InsertPlan& plan = PlanOf(db, table.name, table.key, table.unitColumn, table.sectionColumn);
        for (const PlainRow& row : rows.tables[t]) {
            const sqlite3_int64 section = plan.section >= 0 ? sections[row[static_cast<size_t>(plan.section)].integer] : 0;
            const sqlite3_int64 key = InsertRow(db, plan, row, idRow, section);
            if (key < 0)
                return false;
            if (t == kSectionTable)
                sections[row[static_cast<size_t>(plan.key)].integer] = key;
        }
    }
    return true;
}
