#pragma once
// The regression test's world on a fresh demo archive: the program's sessions and catalogue
// open on it, the test offers (the sample offers, brought to the program's version through the
// offers upgrade) and an empty results database beside it; and the golden results of the test
// offers, a committed SQL text loaded as the customer's valid test.
#include "regression/RegressionRun.h"
#include "regression/RegressionWorkers.h"
#include "regression/TestResultsDb.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"

#include <QString>
#include <QStringList>

class RegressionArchive
{
public:
    static constexpr const char* kCustomer = "-1";   // the COMPANY parameter of the demo (none)

    RegressionArchive();

    bool IsReady() const { return m_ready; }
    const QString& Error() const { return m_error; }
    CatalogueArchive& Archive() { return m_archive; }
    TestResultsDb& Results() { return m_results; }
    RegressionRun::Source Source() const;
    QString TestOffersFile() const;

    // Runs the recalculation with `options` on the world's kept workers (as the auto-test
    // session runs it) and stores it as a new run; its IDTEST, or -1 with the reason in `error`.
    int RunTest(const RegressionOptions& options, QString& error);

    // The golden results file in the source tree, and the command that writes it anew.
    static QString GoldenFile();
    static QString RegenerateCommand();
    // Loads the golden results as the customer's valid test; its IDTEST, or -1 and `error`.
    int LoadGolden(QString& error);
    // Writes run `idTest` as the golden results file (SQL text, keys renumbered from 1).
    bool WriteGolden(int idTest, QString& error);
    // Every stored figure of run `idTest`, one line per unit, section and panel row, without
    // the keys the database gave them: two runs with equal figures give equal lines.
    QStringList FiguresOf(int idTest);

private:
    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    TestResultsDb m_results;
    bool m_ready = false;
    QString m_error;
    RegressionWorkers m_workers;   // last: its threads close their sessions before the archive goes
};
