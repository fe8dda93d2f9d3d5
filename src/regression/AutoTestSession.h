#pragma once
// What the auto-test dialog does, without the dialog: the results database and the customer's
// folders, a run over the test offers with its comparison against the customer's valid test,
// the promotion of a run to the valid test, the comparison of an earlier run, and the marks of
// the valid-test grid (its row and column -> the deviation of the compared run in whole percent).
// A run that has no valid test to be compared with stays "not compared" (RESULT empty): the
// absence of a comparison is never reported as a pass; the user may make it the first valid test.
// Owned by the dialog; UI thread. Its runs compute on worker threads it keeps from one run to
// the next (RegressionWorkers).
#include "regression/RegressionRun.h"
#include "regression/TestResultsDb.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class RegressionWorkers;

class AutoTestSession
{
public:
    // Grid columns of the valid-test grid that carry marks (1-based, as the grid shows them).
    enum Column { kDate = 1, kVersion, kSigla, kPrice, kWeight, kLength, kPanels, kModules, kOffer, kRow };
    // The mark of a cell whose tested value is 0: a difference without a relative deviation.
    static constexpr int kNoRelativeDeviation = 1000;

    struct Settings
    {
        QString archiveFolder;      // the program's archive folder (its results database lies there)
        QString emptyResults;       // the empty results database to start from
        QString customer;           // COMPANY as "%.0f" ("-1" when absent)
        int customerNumber = -1;
        QString version;            // the program version stored with a run
        QString userName;
        int idCliente = 0;          // stored with each run (installation settings)
        int idProgramma = 0;
    };

    // What a run came to: the new run and the valid test, the status text, and whether the
    // user is to be asked to make the new run (with more units) the valid test.
    struct Report
    {
        RegressionRun::Outcome outcome = RegressionRun::Outcome::Failed;
        int idTest = -1;
        int validTest = -1;
        QString status;
        QString error;
        bool offerPromotion = false;
        QString promotionQuestion;   // what the user is asked when offerPromotion
        QStringList messages;
    };

    explicit AutoTestSession(Settings settings);
    ~AutoTestSession();
    AutoTestSession(const AutoTestSession&) = delete;
    AutoTestSession& operator=(const AutoTestSession&) = delete;

    // Opens the results database and takes the customer's folders (the first customer row of
    // COMPANY; without one the archive folder holds the test offers). False and `error`.
    bool Open(QString& error);
    TestResultsDb& Results() { return m_results; }
    const Settings& GetSettings() const { return m_settings; }

    const QString& TestFolder() const { return m_testFolder; }
    void SetTestFolder(const QString& folder) { m_testFolder = folder; }
    const QString& ResultFolder() const { return m_resultFolder; }
    void SetResultFolder(const QString& folder) { m_resultFolder = folder; }
    QString TestArchiveFile() const;
    int ValidTest() { return m_results.ValidTest(m_settings.customer); }

    // Runs the test: with `verify` the valid test is looked up first; with `save` a run row is
    // created and the results written (then compared, the marks set). `catalogue` is the
    // program's catalogue session; `documents` writes the documents of each valid unit.
    Report Run(const RegressionOptions& options, bool verify, bool save, CDBCmdBase& catalogue,
               const RegressionRun::Progress& progress, RegressionRun::Documents documents = {});
    // Makes `idTest` the valid test in place of `previous`; the status text in `status`.
    bool Promote(int previous, int idTest, QString& status);
    // Compares run `idTest` with `validTest` over every figure (energy class, height and width
    // too) and marks the differences in the valid-test grid; the status text, or empty when none.
    QString CompareWithValid(int validTest, int idTest, bool& ok);

    // The marks of the valid-test grid rows (as ValidTestRows lists them).
    const QHash<QString, int>& Marks() const { return m_marks; }
    static QString MarkKey(int row, int column);
    // The valid-test grid's rows (refreshed by Run, Promote and CompareWithValid).
    const std::vector<TestResultsDb::UnitRow>& ValidRows() const { return m_validRows; }
    void RefreshValidRows();

private:
    void Mark(const std::vector<TestResultsDb::Difference>& differences);

    Settings m_settings;
    TestResultsDb m_results;
    QString m_testFolder;
    QString m_resultFolder;
    std::vector<TestResultsDb::UnitRow> m_validRows;
    QHash<QString, int> m_marks;
    std::unique_ptr<RegressionWorkers> m_workers;
};
