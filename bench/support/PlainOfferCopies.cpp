#include "support/PlainOfferCopies.h"

#include "support/PlainSqlite.h"

#include <vector>

namespace {

// The keys of copy n are the archive's own plus n times this: beyond every key the archive has.
constexpr sqlite3_int64 kKeyStep = 1000000;

// A table that hangs on an offer: the columns that hold keys (its own integer key and the
// columns that refer to another row) and the column that tells the archive's own rows.
struct KeyedTable
{
    std::string name;
    std::vector<std::string> columns;
    std::vector<bool> isKey;
    std::string ownRowColumn;
};

std::string Quoted(const std::string& name) { return '"' + name + '"'; }

bool Texts(PlainSqlite& db, const std::string& sql, int column, std::vector<std::string>& texts)
{
    sqlite3_stmt* statement = db.Prepared(sql);
    std::vector<PlainRow> rows;
    if (!statement || !PlainSqlite::ReadAll(statement, rows))
        return false;
    for (const PlainRow& row : rows)
        texts.push_back(row[static_cast<size_t>(column)].text);
    return true;
}

// The table's key columns; false when the table holds no key (it does not hang on an offer).
bool ReadKeys(PlainSqlite& db, KeyedTable& table)
{
    std::vector<PlainRow> info;
    std::vector<std::string> references;
    sqlite3_stmt* columns = db.Prepared("PRAGMA table_info(" + Quoted(table.name) + ")");
    if (!columns || !PlainSqlite::ReadAll(columns, info) ||
        !Texts(db, "PRAGMA foreign_key_list(" + Quoted(table.name) + ")", 3, references))
        return false;
    int keyParts = 0;
    for (const PlainRow& column : info)
        keyParts += column[5].integer > 0 ? 1 : 0;
    for (const PlainRow& column : info) {
        const std::string& name = column[1].text;
        const bool ownKey = keyParts == 1 && column[5].integer > 0 && column[2].text == "INTEGER";
        bool refers = false;
        for (const std::string& r : references)
            refers = refers || r == name;
        table.columns.push_back(name);
        table.isKey.push_back(ownKey || refers);
        if (table.ownRowColumn.empty() && (ownKey || (refers && column[3].integer != 0)))
            table.ownRowColumn = name;
    }
    return !table.ownRowColumn.empty() && (!references.empty() || table.name == "OFFERTE");
}

// Copies the archive's own rows of `table` as copy `n`: keys shifted, the offer's number too
// (an offer's year and number are unique).
bool CopyRows(PlainSqlite& db, const KeyedTable& table, int n)
{
    std::string names;
    std::string values;
    for (size_t c = 0; c < table.columns.size(); ++c) {
        const std::string column = Quoted(table.columns[c]);
        names += (c ? ", " : "") + column;
        std::string value = column;
        if (table.isKey[c])
            value += " + " + std::to_string(kKeyStep * n);
        else if (table.name == "OFFERTE" && table.columns[c] == "PROGR")
            value += " + " + std::to_string(n);
        values += (c ? ", " : "") + value;
    }
    const std::string sql = "INSERT INTO " + Quoted(table.name) + " (" + names + ") SELECT " + values + " FROM " +
                            Quoted(table.name) + " WHERE " + Quoted(table.ownRowColumn) + " < " +
                            std::to_string(kKeyStep);
    return db.Exec(sql.c_str());
}

int UnitRows(PlainSqlite& db)
{
    std::vector<PlainRow> rows;
    sqlite3_stmt* count = db.Prepared("SELECT COUNT(*) FROM OFFERTE_RIGHE");
    return count && PlainSqlite::ReadAll(count, rows) ? static_cast<int>(rows.front().front().integer) : 0;
}

} // namespace

bool PlainOfferCopies::Repeat(const std::string& file, int units, std::string& error)
{
    PlainSqlite db(file);
    std::vector<std::string> names;
    if (!db.IsOpen() || !Texts(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'", 0,
                               names)) {
        error = db.IsOpen() ? db.Error() : "the test archive cannot be opened";
        return false;
    }
    std::vector<KeyedTable> tables;
    for (const std::string& name : names) {
        KeyedTable table{name, {}, {}, {}};
        if (ReadKeys(db, table))
            tables.push_back(table);
    }
    const int own = UnitRows(db);
    if (own == 0) {
        error = "the test archive holds no unit";
        return false;
    }
    bool done = db.Exec("BEGIN IMMEDIATE");
    for (int n = 1; done && n * own < units; ++n)
        for (const KeyedTable& table : tables)
            done = done && CopyRows(db, table, n);
    const std::string surplus = "DELETE FROM OFFERTE_RIGHE WHERE IDOfferRighe NOT IN (SELECT IDOfferRighe FROM "
                                "OFFERTE_RIGHE ORDER BY IDOffer, IDOfferRighe LIMIT " + std::to_string(units) + ")";
    done = done && db.Exec(surplus.c_str()) && db.Exec("COMMIT");
    if (!done) {
        error = db.Error();
        db.Exec("ROLLBACK");
    }
    return done;
}
