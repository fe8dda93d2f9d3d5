#pragma once
// The regression-test results database: test runs, the figures of every tested unit, section
// and panel, and the customers' valid tests. SQLite by default (testdb.db in the archive
// folder), PostgreSQL when the archive folder holds a data-link file testDB.udl naming a server.
// Every statement binds its values. Writes of a run's results go inside one transaction that
// the caller begins and commits; the first failing statement rolls it back and every later
// write refuses (nothing is written half).
// Owned by the one who opened it; used on one thread.
#include "platform/CDBCmdBase.h"
#include "regression/TestUnitResult.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

class TestResultsDb
{
public:
    static constexpr const char* kDataLinkFile = "testDB.udl";
    static constexpr const char* kSqliteFile = "testdb.db";

    // A run of the test-run list, newest first.
    struct Run
    {
        int idTest = -1;
        QDateTime date;
        std::optional<int> result;   // 1 positive, 0 differences found; none: never compared
        QString userName;
        QString version;
        int status = 0;              // 1: the customer's valid test
    };

    // A unit row of a run (the valid-test grid and the detail dialog).
    struct UnitRow
    {
        int idTestRow = -1;
        int idTest = -1;
        QDateTime date;
        QString version;
        QString sigla;
        double price = 0.0;
        double weight = 0.0;
        double length = 0.0;
        int panels = 0;
        int modules = 0;
        int idOffer = -1;
        int idRow = -1;
        int idMacchina = -1;
        int airFlow = 0;
        double hours = 0.0;
        double labourCost = 0.0;
        double panelArea = 0.0;
        int energyClass = -1;
        int height = 0;
        int width = 0;
        QStringList versions;        // VERDBM ... VEREBM, empty texts when none
    };

    // A unit row of the valid test and the compared test whose figures differ.
    struct Difference
    {
        int idOffer = -1;
        int idRow = -1;
        UnitRow reference;
        UnitRow compared;
    };

    // A test customer: number, name and the folders of its test offers and stored documents.
    struct Customer
    {
        int id = 0;
        QString name;
        QString testArchiveFolder;
        QString resultFolder;
    };

    TestResultsDb();

    // Where the results database of `archiveFolder` lies: testDB.udl there (PostgreSQL), else
    // testdb.db there, which is first copied from `emptyDatabase` when missing. False and
    // `error` when neither can be had.
    static bool FindSource(const QString& archiveFolder, const QString& emptyDatabase, DataSource& out,
                           QString& error);
    bool Open(const DataSource& source, QString& error);
    bool IsOpen() const { return m_db.IsOpen(); }
    CDBCmdBase& Session() { return m_db; }
    const QString& LastError() const { return m_db.LastError(); }

    // A new run row (committed at once); its IDTEST, or -1 (reported).
    int CreateRun(const QString& version, const QString& customer, const QString& userName, int idCliente,
                  int idProgramma);
    // IDTEST of the customer's valid test; -1 when it has none (or the query failed, reported).
    int ValidTest(const QString& customer);
    std::vector<Run> Runs(const QString& customer);
    // Test runs of the customer that hold unit `idOffer`/`idRow`, newest first.
    std::vector<Run> RunsWithUnit(const QString& customer, int idOffer, int idRow);
    std::vector<Customer> Customers(int id);

    bool BeginResults() { return m_db.BeginTransaction(); }
    bool CommitResults() { return m_db.CommitTransaction(); }
    void AbortResults();
    // Writes the unit row, its sections, panels and section details; false at the first
    // failing statement (the transaction is then rolled back).
    bool WriteUnit(int idTest, const TestUnitResult& unit);

    // RESULT of a run (1 positive, 0 differences found).
    bool SetResult(int idTest, int result);
    // Makes `idTest` the customer's valid test (positive), and `previous` (when not -1) no more.
    bool Promote(int previous, int idTest);

    // Unit rows of `idTest` in the order of their unit (offer, row, size, air flow).
    std::vector<UnitRow> UnitRows(int idTest);
    // The valid test's unit rows of the customer (the view of the valid test).
    std::vector<UnitRow> ValidTestRows(const QString& customer);
    std::optional<UnitRow> UnitRowOf(int idTest, int idOffer, int idRow);
    int CountRows(int idTest);
    // The unit rows of `reference` and `compared` that stand for the same unit, size and air
    // flow and differ in a figure: price, weight, length, panels, modules, hours, labour cost,
    // panel area, and with `extended` also energy class, height and width. Empty `ok` false on
    // a failed query (reported).
    std::vector<Difference> Compare(int reference, int compared, bool extended, bool& ok);

    // The rows of a test row's sections, labour times and panels as the detail dialog lists
    // them: one list of values per row, in the order of the query's columns.
    using Rows = std::vector<QVariantList>;
    Rows SectionRows(int idTestRow);
    Rows LabourRows(int idTest, int idOffer, int idRow);
    Rows PanelRows(int idTest, int idTestRow);

private:
    bool Write(const QString& sql, const QVariantList& values);
    qint64 Insert(const QString& sql, const QVariantList& values, const QString& key);
    bool WriteSections(int idTest, qint64 idTestRow, const TestUnitResult& unit);
    bool WritePanels(int idTest, qint64 idTestRow, const TestUnitResult& unit);
    std::vector<UnitRow> ReadUnitRows(const QString& sql, const QVariantList& values);
    std::vector<Run> ReadRuns(const QString& sql, const QVariantList& values);
    Rows ReadRows(const QString& sql, const QVariantList& values);

    CDBCmdBase m_db;
    bool m_readOk = true;    // the last read of unit rows ran
    bool m_failed = false;   // a write of the open transaction failed: it was rolled back
};
