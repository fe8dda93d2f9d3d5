/*
 * Stores the results of regression runs and reads them back for lists and comparisons, through the
 * one session m_db. A run gets its header row first, and its id then links the unit rows, which in
 * turn link their sections and panels. Writing results stops at the first failure: m_failed makes
 * later calls of Write, Insert and WriteUnit return at once until AbortResults clears it. Reading
 * gives empty lists on failure, and for unit rows m_readOk tells a failed query from one without
 * rows.
 */
#include "regression/TestResultsDb.h"

#include "platform/NumberUtil.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>
#include <map>
#include <tuple>

namespace {

// ReadUnitRows reads these columns by position, so a column added or moved here must be followed
// there. The text already holds the FROM part and ends in a blank; callers append a WHERE that
// uses the aliases r and m.
const QString kUnitColumns = QStringLiteral(
    "r.IDTESTROW, r.IDTEST, m.DATA, m.VERSIONE, r.SIGLA, r.PREZZO, r.PESO, r.LUNGHEZZA, r.NPANNELLI, "
    "r.NSEZIONI, r.IDOFFER, r.IDRIGAOFFER, r.IDMACCHINA, r.PORTATA, r.TOTORE, r.COSTOORE, r.MQPANNELLI, "
    "r.CLASSEE, r.ALTEZZA, r.BASE, r.VERDBM, r.VERRECUPERATORSTAT, r.VERRECUPERATORROT, r.VERHEATEX, "
    "r.VERKLINGENBURG, r.VERSIRE, r.VERINTERSAM, r.VERROENEST, r.VEREBM "
    "FROM [TEST ROWS] r INNER JOIN [TEST MAIN] m ON m.IDTEST = r.IDTEST ");
// IDTESTROW comes last to settle ties: among rows of the same unit the one with the lowest id is
// first, which UnitRowOf and Compare rely on.
const QString kUnitOrder = QStringLiteral(" ORDER BY r.IDOFFER, r.IDRIGAOFFER, r.IDMACCHINA, r.PORTATA, r.IDTESTROW");
// The nine VER... columns that end the list above, positions 21 to 29.
constexpr int kVersionColumns = 9;

// A date column: PostgreSQL gives a date and time, SQLite the text of CURRENT_TIMESTAMP (UTC).
QDateTime DateOf(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    // The blank between date and time becomes the "T" of the ISO form before parsing.
    QDateTime date = QDateTime::fromString(v.toString().replace(QLatin1Char(' '), QLatin1Char('T')), Qt::ISODate);
    // Declares the parsed clock time to be UTC without shifting it; toLocalTime then does the
    // shift. A stored 10:00 reads 12:00 where local time is two hours ahead.
    date.setTimeZone(QTimeZone::utc());
    return date.toLocalTime();
}

// A text column that holds no NULL: an absent text is stored empty.
QString NotNull(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

using UnitKey = std::tuple<int, int, int, int>;
// What makes two rows of different runs the same unit. The row ids cannot serve, since they differ
// from run to run.
UnitKey KeyOf(const TestResultsDb::UnitRow& r) { return {r.idOffer, r.idRow, r.idMacchina, r.airFlow}; }

// Compares the figures exactly, without a tolerance; WriteUnit rounds the fractional ones before
// storing them, which keeps tiny calculation noise out. The sigla and the version columns are not
// looked at.
bool Differs(const TestResultsDb::UnitRow& a, const TestResultsDb::UnitRow& b, bool extended)
{
    const bool base = a.price != b.price || a.weight != b.weight || a.length != b.length || a.panels != b.panels ||
                      a.modules != b.modules || a.hours != b.hours || a.labourCost != b.labourCost ||
                      a.panelArea != b.panelArea;
    return base || (extended && (a.energyClass != b.energyClass || a.height != b.height || a.width != b.width));
}

} // namespace

TestResultsDb::TestResultsDb() : m_db(QStringLiteral("testdb")) {}

bool TestResultsDb::FindSource(const QString& archiveFolder, const QString& emptyDatabase, DataSource& out,
                               QString& error)
{
    const QDir folder(archiveFolder);
    const QString link = folder.filePath(QString::fromLatin1(kDataLinkFile));
    // A data link file takes precedence: when there is one, the SQLite file is neither looked for
    // nor created.
    if (QFile::exists(link))
        return OpenDataSource(link, out, error);
    const QString file = folder.filePath(QString::fromLatin1(kSqliteFile));
    if (!QFile::exists(file)) {
        if (!QFile::copy(emptyDatabase, file)) {
            error = QStringLiteral("Cannot copy %1 to %2").arg(emptyDatabase, file);
            return false;
        }
        // QFile::copy carries the permissions over, so the copy of a read-only empty database
        // could not be written without this.
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    return OpenDataSource(file, out, error);
}

bool TestResultsDb::Open(const DataSource& source, QString& error)
{
    if (!m_db.OpenSession(source)) {
        error = m_db.LastError();
        return false;
    }
    return true;
}

// Only five columns are given; date, status and result are left to the defaults of the table. The
// call goes straight to m_db, so m_failed does not hold it back.
int TestResultsDb::CreateRun(const QString& version, const QString& customer, const QString& userName, int idCliente,
                             int idProgramma)
{
    const qint64 id = m_db.InsertAndGetMaxId(
        QStringLiteral("INSERT INTO [TEST MAIN] (IDCLIENTE, IDPROGRAMMA, VERSIONE, CLIENTE, USERNAME) "
                       "VALUES (?, ?, ?, ?, ?)"),
        {idCliente, idProgramma, NotNull(version), NotNull(customer), NotNull(userName)}, QStringLiteral("IDTEST"));
    return static_cast<int>(id);
}

// With several runs marked valid the highest IDTEST wins. -1 stands both for no valid run and for
// a failed query, and Promote accepts it as "no previous run".
int TestResultsDb::ValidTest(const QString& customer)
{
    DbQuery q;
    if (!m_db.OpenQuery(q, QStringLiteral("SELECT IDTEST FROM [TEST MAIN] WHERE STATUS = 1 AND CLIENTE = ? "
                                          "ORDER BY IDTEST DESC"),
                        {customer}) ||
        q.IsEOF())
        return -1;
    return q.GetInt(1);
}

// Shared by the run lists, whose queries must select id, date, result, user, version and status in
// this order. A failed query gives an empty list.
std::vector<TestResultsDb::Run> TestResultsDb::ReadRuns(const QString& sql, const QVariantList& values)
{
    std::vector<Run> runs;
    DbQuery q;
    if (!m_db.OpenQuery(q, sql, values))
        return runs;
    for (; !q.IsEOF(); q.MoveNext()) {
        Run r;
        r.idTest = q.GetInt(1);
        r.date = DateOf(q.Value(2));
        // A NULL result is not read as 0: the field then keeps its initial value.
        if (!q.IsNull(3))
            r.result = q.GetInt(3);
        r.userName = q.GetString(4);
        r.version = q.GetString(5);
        r.status = q.GetInt(6);
        runs.push_back(r);
    }
    return runs;
}

std::vector<TestResultsDb::Run> TestResultsDb::Runs(const QString& customer)
{
    return ReadRuns(QStringLiteral("SELECT IDTEST, DATA, RESULT, USERNAME, VERSIONE, STATUS FROM [TEST MAIN] "
                                   "WHERE CLIENTE = ? ORDER BY DATA DESC, IDTEST DESC"),
                    {customer});
}

std::vector<TestResultsDb::Run> TestResultsDb::RunsWithUnit(const QString& customer, int idOffer, int idRow)
{
    // DISTINCT is needed because a run can hold several rows of one offer row, with another
    // IDMACCHINA or PORTATA, and the join would list the run once for each.
    return ReadRuns(QStringLiteral("SELECT DISTINCT m.IDTEST, m.DATA, m.RESULT, m.USERNAME, m.VERSIONE, m.STATUS "
                                   "FROM [TEST MAIN] m INNER JOIN [TEST ROWS] r ON r.IDTEST = m.IDTEST "
                                   "WHERE r.IDOFFER = ? AND r.IDRIGAOFFER = ? AND m.CLIENTE = ? "
                                   "ORDER BY m.DATA DESC, m.IDTEST DESC"),
                    {idOffer, idRow, customer});
}

std::vector<TestResultsDb::Customer> TestResultsDb::Customers(int id)
{
    std::vector<Customer> customers;
    DbQuery q;
    if (!m_db.OpenQuery(q, QStringLiteral("SELECT IDCLPROG, [DESC], PATHTESTMDB, PATHTESTRESULT "
                                          "FROM [ELENCO CLIENTI PER TEST] WHERE IDCLPROG = ? ORDER BY [DESC]"),
                        {id}))
        return customers;
    for (; !q.IsEOF(); q.MoveNext())
        customers.push_back({q.GetInt(1), q.GetString(2), q.GetString(3).trimmed(), q.GetString(4).trimmed()});
    return customers;
}

// Also clears m_failed, so that writing can start afresh. Code that aborts because of an error
// must therefore set m_failed after this call, not before it.
void TestResultsDb::AbortResults()
{
    if (m_db.InTransaction())
        m_db.AbortTransaction();
    m_failed = false;
}

bool TestResultsDb::Write(const QString& sql, const QVariantList& values)
{
    if (m_failed)
        return false;
    if (!m_db.ExecuteSQL(sql, values)) {
        AbortResults();
        // Set after AbortResults, which would clear it. From here on further writes are refused,
        // so none can land outside the transaction just rolled back.
        m_failed = true;
        return false;
    }
    return true;
}

// Returns the new row's id, or -1 at once when an earlier write failed. `key` names the id column
// from which the new value is read.
qint64 TestResultsDb::Insert(const QString& sql, const QVariantList& values, const QString& key)
{
    if (m_failed)
        return -1;
    const qint64 id = m_db.InsertAndGetMaxId(sql, values, key);   // rolls the transaction back itself
    if (id < 0)
        m_failed = true;
    return id;
}

// The unit row goes first because its new IDTESTROW links the section and panel rows. The && chain
// stops at the first part that fails, and by then the transaction is rolled back and m_failed is
// set.
bool TestResultsDb::WriteUnit(int idTest, const TestUnitResult& u)
{
    if (m_failed)
        return false;
    const qint64 row = Insert(
        QStringLiteral("INSERT INTO [TEST ROWS] (IDTEST, IDOFFER, IDRIGAOFFER, SIGLA, PREZZO, NSEZIONI, "
                       "ISVALIDSTATUS, PESO, IDMACCHINA, TIPOPANNELLO, LUNGHEZZA, IDTEMPLATE, NPANNELLI, PORTATA, "
                       "CLASSEE, ALTEZZA, BASE, TOTORE, COSTOORE, MQPANNELLI) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {idTest, u.idOffer, u.idRow, NotNull(u.sigla), RoundTo(5, u.price), u.modules, u.valid ? 1 : 0, RoundTo(2, u.weight),
         u.idMacchina, u.panelThickness, RoundTo(2, u.length), u.idRow, u.panels, u.airFlow, u.energyClass, u.height,
         u.width, RoundTo(2, u.hours), RoundTo(2, u.labourCost), RoundTo(2, u.panelArea)},
        QStringLiteral("IDTESTROW"));
    return row >= 0 && WriteSections(idTest, row, u) && WritePanels(idTest, row, u);
}

// A unit without sections writes nothing and counts as success. On a failure no clean-up is needed
// here, as Insert has already done it.
bool TestResultsDb::WriteSections(int idTest, qint64 idTestRow, const TestUnitResult& u)
{
    for (const TestSectionResult& s : u.sections) {
        if (Insert(QStringLiteral("INSERT INTO [TEST ROWS - SEZIONI] (IDTEST, IDTESTROW, IDSEZ, PREZZO, ORE, PESO, "
                                  "DPSEZ, LEN, MQ, PROGR) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {idTest, idTestRow, s.kind, RoundTo(2, s.price), RoundTo(2, s.hours), RoundTo(2, s.weight),
                    RoundTo(2, s.pressureDrop), RoundTo(0, s.length), RoundTo(2, s.sheetArea), s.progr},
                   QStringLiteral("IDTESTROWSEZ")) < 0)
            return false;
    }
    return true;
}

bool TestResultsDb::WritePanels(int idTest, qint64 idTestRow, const TestUnitResult& u)
{
    for (const TestPanelResult& p : u.panelRows) {
        if (Insert(QStringLiteral("INSERT INTO [TEST ROWS - PANNELLI] (IDTEST, IDTESTROW, IDMOD, IDFACE, X, Y, DOOR, "
                                  "EMPTY, MATINT, MATEST, SPESSINT, SPESSEST, SPESS) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {idTest, idTestRow, p.module, p.face, RoundTo(2, p.x), RoundTo(2, p.y), p.door, p.empty, p.matInt,
                    p.matExt, RoundTo(2, p.sheetInt), RoundTo(2, p.sheetExt), RoundTo(2, p.thickness)},
                   QStringLiteral("IDTESTPANNELLO")) < 0)
            return false;
    }
    // The sections write their own details, module by module, after the module's panels.
    for (const TestSectionResult& s : u.sections) {
        bool ok = true;
        CBaseSect::WriteTestDetails(s.details, idTest, static_cast<int>(idTestRow), s.module, s.kind, s.position, m_db,
                                    ok);
        // The details are written directly through m_db and not through Insert, so their failure
        // has to be turned into the rollback and the flag here.
        if (!ok) {
            AbortResults();
            m_failed = true;
            return false;
        }
    }
    return true;
}

// Touches only the run's header and ignores m_failed, so a result can also be set after a failed
// write.
bool TestResultsDb::SetResult(int idTest, int result)
{
    return m_db.ExecuteSQL(QStringLiteral("UPDATE [TEST MAIN] SET RESULT = ? WHERE IDTEST = ?"), {result, idTest});
}

// Moves the valid mark from one run to another in a single transaction, so a failure between the
// updates cannot leave the customer without a valid run. With previous 12 and idTest 15, run 12
// gets status 0 and run 15 status 1 and result 1; a negative previous skips the first update.
bool TestResultsDb::Promote(int previous, int idTest)
{
    if (!m_db.BeginTransaction())
        return false;
    const bool ok =
        (previous < 0 ||
         m_db.ExecuteSQL(QStringLiteral("UPDATE [TEST MAIN] SET STATUS = 0 WHERE IDTEST = ?"), {previous})) &&
        m_db.ExecuteSQL(QStringLiteral("UPDATE [TEST MAIN] SET STATUS = 1, RESULT = 1 WHERE IDTEST = ?"), {idTest});
    if (!ok) {
        m_db.AbortTransaction();
        return false;
    }
    return m_db.CommitTransaction();
}

std::vector<TestResultsDb::UnitRow> TestResultsDb::ReadUnitRows(const QString& sql, const QVariantList& values)
{
    std::vector<UnitRow> rows;
    DbQuery q;
    // Every call overwrites m_readOk, so a caller that reads twice must save it in between, as
    // Compare does.
    m_readOk = m_db.OpenQuery(q, sql, values);
    if (!m_readOk)
        return rows;
    for (; !q.IsEOF(); q.MoveNext()) {
        UnitRow r;
        r.idTestRow = q.GetInt(1);
        r.idTest = q.GetInt(2);
        r.date = DateOf(q.Value(3));
        r.version = q.GetString(4);
        r.sigla = q.GetString(5);
        r.price = q.GetDouble(6);
        r.weight = q.GetDouble(7);
        r.length = q.GetDouble(8);
        r.panels = q.GetInt(9);
        r.modules = q.GetInt(10);
        r.idOffer = q.GetInt(11);
        r.idRow = q.GetInt(12);
        r.idMacchina = q.GetInt(13);
        r.airFlow = q.GetInt(14);
        r.hours = q.GetDouble(15);
        r.labourCost = q.GetDouble(16);
        r.panelArea = q.GetDouble(17);
        r.energyClass = q.GetInt(18);
        r.height = q.GetInt(19);
        r.width = q.GetInt(20);
        // Query columns count from 1: v = 0 reads column 21 and v = 8 column 29, the last one.
        for (int v = 0; v < kVersionColumns; ++v)
            r.versions << q.GetString(21 + v);
        rows.push_back(r);
    }
    return rows;
}

std::vector<TestResultsDb::UnitRow> TestResultsDb::UnitRows(int idTest)
{
    return ReadUnitRows(QStringLiteral("SELECT ") + kUnitColumns + QStringLiteral("WHERE r.IDTEST = ?") + kUnitOrder,
                        {idTest});
}

// The subquery picks single rows, not a run, so the rows need not share one IDTEST; each carries
// its own in idTest.
std::vector<TestResultsDb::UnitRow> TestResultsDb::ValidTestRows(const QString& customer)
{
    return ReadUnitRows(QStringLiteral("SELECT ") + kUnitColumns +
                            QStringLiteral("WHERE r.IDTESTROW IN (SELECT IDTESTROW FROM [INFO ULTIMO TEST VALIDO] "
                                           "WHERE IDCLIENTE = ?)") +
                            kUnitOrder,
                        {customer});
}

// Offer and row alone may match several units; the first in kUnitOrder is returned, the one with
// the lowest IDMACCHINA, then the lowest PORTATA. A failed query gives an empty result too.
std::optional<TestResultsDb::UnitRow> TestResultsDb::UnitRowOf(int idTest, int idOffer, int idRow)
{
    const std::vector<UnitRow> rows = ReadUnitRows(
        QStringLiteral("SELECT ") + kUnitColumns +
            QStringLiteral("WHERE r.IDTEST = ? AND r.IDOFFER = ? AND r.IDRIGAOFFER = ?") + kUnitOrder,
        {idTest, idOffer, idRow});
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

// 0 stands both for a run without rows and for a failed query.
int TestResultsDb::CountRows(int idTest)
{
    DbQuery q;
    if (!m_db.OpenQuery(q, QStringLiteral("SELECT COUNT(IDTEST) FROM [TEST ROWS] WHERE IDTEST = ?"), {idTest}) ||
        q.IsEOF())
        return 0;
    return q.GetInt(1);
}

// Lists the units that both runs hold and whose figures differ. A unit found in only one run is
// not reported, so an empty list does not mean that the runs hold the same units. `ok` is false
// when either read failed, and the list then says nothing about the runs.
std::vector<TestResultsDb::Difference> TestResultsDb::Compare(int reference, int compared, bool extended, bool& ok)
{
    std::vector<Difference> differences;
    std::map<UnitKey, UnitRow> references;
    // emplace leaves an existing key alone, so of several reference rows with the same key the
    // first, with the lowest IDTESTROW, is compared.
    for (UnitRow& r : UnitRows(reference))
        references.emplace(KeyOf(r), std::move(r));
    // Saved now, because the next UnitRows overwrites m_readOk.
    const bool referenceRead = m_readOk;
    std::vector<UnitRow> comparedRows = UnitRows(compared);
    ok = referenceRead && m_readOk;
    for (UnitRow& c : comparedRows) {
        const auto found = references.find(KeyOf(c));
        if (found == references.end() || !Differs(found->second, c, extended))
            continue;
        // The list in braces is evaluated from left to right, so the ids are read before c is
        // moved. The reference is copied, not moved, since another compared row may have the same
        // key.
        differences.push_back({c.idOffer, c.idRow, found->second, std::move(c)});
    }
    return differences;
}

// Passes the values on as variants without converting them. The query counts columns from 1 but
// the list from 0, so the first selected column is row[0]. A failed query looks like an empty
// result.
TestResultsDb::Rows TestResultsDb::ReadRows(const QString& sql, const QVariantList& values)
{
    Rows rows;
    DbQuery q;
    if (!m_db.OpenQuery(q, sql, values))
        return rows;
    for (; !q.IsEOF(); q.MoveNext()) {
        QVariantList row;
        for (int c = 1; c <= q.ColumnCount(); ++c)
            row << q.Value(c);
        rows.push_back(row);
    }
    return rows;
}

// Callers take the values by position, so the order of the selected columns is part of the
// contract; the same holds for LabourRows and PanelRows.
TestResultsDb::Rows TestResultsDb::SectionRows(int idTestRow)
{
    return ReadRows(QStringLiteral("SELECT IDSEZ, PREZZO, ORE, PESO, DPSEZ, LEN, MQ, PROGR FROM [TEST ROWS - SEZIONI] "
                                   "WHERE IDTESTROW = ? ORDER BY PROGR"),
                    {idTestRow});
}

// Looked up by run, offer and row and not by IDTESTROW, so units that differ only in IDMACCHINA or
// PORTATA get the same rows.
TestResultsDb::Rows TestResultsDb::LabourRows(int idTest, int idOffer, int idRow)
{
    return ReadRows(QStringLiteral("SELECT IDTEMPITESTROW, IDCC, MINUTI, COSTOLAV FROM [TEST TEMPI] "
                                   "WHERE IDTEST = ? AND IDOFFER = ? AND IDRIGAOFFER = ? ORDER BY IDCC"),
                    {idTest, idOffer, idRow});
}

// Ordered by module, face and position, so the list does not depend on the order of writing; the
// id only settles ties.
TestResultsDb::Rows TestResultsDb::PanelRows(int idTest, int idTestRow)
{
    return ReadRows(QStringLiteral("SELECT IDTESTPANNELLO, IDMOD, IDFACE, X, Y, DOOR, EMPTY, MATINT, MATEST, SPESSINT, "
                                   "SPESSEST, SPESS FROM [TEST ROWS - PANNELLI] WHERE IDTEST = ? AND IDTESTROW = ? "
                                   "ORDER BY IDMOD, IDFACE, X, Y, DOOR, IDTESTPANNELLO"),
                    {idTest, idTestRow});
}
