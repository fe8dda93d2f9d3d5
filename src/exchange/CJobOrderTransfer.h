#pragma once
// Writes a job order into the factory's management database (PostgreSQL, demo schema in
// db/management/gestioneovu.sql): the header (or rows added to an existing one), a row per
// job-order record (ord) of the sending unit with its price, the structure components and bill
// of materials of every row with the articles the database does not know yet, and then the two procedures that complete the order (aggiornarigadbase,
// sommaqtamateriali), all in one transaction: a failure anywhere, the procedures included,
// leaves the database as it was and is told. Keys come from the inserts; the next job number
// of a year comes from the database (ovu_prossima_commessa), never from a maximum the client
// read. Values are bound parameters. Borrows the session; UI thread.
#include "exchange/JobOrder.h"
#include "offer/ord.h"

#include <QString>
#include <vector>

class CDBCmdBase;

class CJobOrderTransfer
{
public:
    explicit CJobOrderTransfer(CDBCmdBase& management) : m_db(management) {}

    // Creates the demo schema from `scriptFile` (run as one script); false with `error`.
    static bool InstallSchema(CDBCmdBase& management, const QString& scriptFile, QString& error);
    // The price-unit code of a unit of measure: 1 weight, 2 pieces, 3 area, 4 length, 0 other.
    static int PriceUnitCode(const QString& unit);

    // The number the next order of `year` would get; -1 with `error` when the database cannot
    // be read.
    int ProposeNumber(int year, QString& error);
    // The key of the header of `year` and `number`; 0 when there is none, -1 on a failure.
    qint64 FindHeader(int year, int number, QString& error);
    // Writes `order` with one row per record of `records` (the unit's job-order list); with
    // `existingHeader` > 0 the rows are added to that header.
    bool Transfer(const JobOrder& order, const std::vector<ord>& records, qint64 existingHeader,
                  JobOrderResult& result, QString& error);

private:
    bool WriteAll(const JobOrder& order, const std::vector<ord>& records, qint64 existingHeader,
                  JobOrderResult& result);
    qint64 InsertHeader(const JobOrder& order, JobOrderResult& result);
    bool InsertRow(const ord& record, qint64 header, JobOrderResult& result);
    bool InsertComponent(const infoCompStrut& component, qint64 row, qint64 header, JobOrderResult& result);
    bool InsertLine(const elemdistbase& line, qint64 row, qint64 header, JobOrderResult& result);
    qint64 ArticleForComponent(const infoCompStrut& component, int& category, JobOrderResult& result);
    qint64 ArticleForLine(const elemdistbase& line, int& category, JobOrderResult& result);
    qint64 InsertArticle(const QString& code, const QString& description, int category, const QString& unit,
                         double price, const QString& note);
    // The key and standard of category `code`; false when there is none (or it cannot be read).
    bool FindCategory(const QString& code, int& category);
    int CategoryStandard(int category);
    bool RunProcedures(qint64 header);

    CDBCmdBase& m_db;
    QString m_error;
};
