#include "regression/AutoTestSession.h"

#include "regression/RegressionWorkers.h"
#include "regression/TestDeviation.h"

#include <QDir>
#include <algorithm>
#include <cmath>

namespace {

const QString kPositive = QStringLiteral("Non sono state riscontrate differenze. Risultato test: POSITIVO");
const QString kNegative = QStringLiteral("Sono state riscontrate differenze. Risultato test: NEGATIVO");
const QString kPromoted = QStringLiteral("Risultato test: POSITIVO. Aggiunte nuove macchine");
const QString kNotCompared =
    QStringLiteral("Nessun test valido per il confronto: risultati salvati, test non confrontato");
const QString kNotSaved = QStringLiteral("Test eseguito senza salvare i risultati: nessun confronto");
const QString kTestArchiveName = QStringLiteral("offertetest.db");
const QString kMoreUnitsQuestion =
    QStringLiteral("Il set di risultati corrente ha più macchine del test valido per le verifiche.\n"
                   "Utilizzare i risultati del test come test valido per le verifiche?");
const QString kFirstValidQuestion = QStringLiteral("Non esiste un test valido per le verifiche.\n"
                                                   "Utilizzare i risultati del test come test valido per le verifiche?");

} // namespace

AutoTestSession::AutoTestSession(Settings settings)
    : m_settings(std::move(settings)), m_workers(std::make_unique<RegressionWorkers>())
{
}

AutoTestSession::~AutoTestSession() = default;

bool AutoTestSession::Open(QString& error)
{
    DataSource source;
    if (!TestResultsDb::FindSource(m_settings.archiveFolder, m_settings.emptyResults, source, error) ||
        !m_results.Open(source, error)) {
        error = QStringLiteral("Impossibile aprire testDB.udl\n") + error;
        return false;
    }
    const std::vector<TestResultsDb::Customer> customers = m_results.Customers(m_settings.customerNumber);
    m_testFolder = customers.empty() ? m_settings.archiveFolder : customers.front().testArchiveFolder;
    m_resultFolder = customers.empty() ? QString() : customers.front().resultFolder;
    RefreshValidRows();
    return true;
}

QString AutoTestSession::TestArchiveFile() const { return QDir(m_testFolder).filePath(kTestArchiveName); }

QString AutoTestSession::MarkKey(int row, int column) { return QStringLiteral("R%1C%2").arg(row).arg(column); }

void AutoTestSession::RefreshValidRows() { m_validRows = m_results.ValidTestRows(m_settings.customer); }

AutoTestSession::Report AutoTestSession::Run(const RegressionOptions& options, bool verify, bool save,
                                             CDBCmdBase& catalogue, const RegressionRun::Progress& progress,
                                             RegressionRun::Documents documents)
{
    Report report;
    m_marks.clear();
    if (verify)
        report.validTest = ValidTest();
    RegressionRun run({m_settings.archiveFolder, TestArchiveFile()}, options);
    run.UseWorkers(*m_workers);
    if (documents)
        run.SetDocuments(std::move(documents));
    if (!run.Prepare(catalogue)) {
        report.error = run.Error();
        return report;
    }
    if (save) {
        report.idTest = m_results.CreateRun(m_settings.version, m_settings.customer, m_settings.userName,
                                            m_settings.idCliente, m_settings.idProgramma);
        if (report.idTest < 0) {
            report.error = QStringLiteral("Errore in salvataggio nuovo test.\n") + m_results.LastError();
            return report;
        }
    }
    report.outcome = run.Compute(progress);
    report.messages = run.Messages();
    if (report.outcome != RegressionRun::Outcome::Done) {
        report.error = run.Error();
        return report;
    }
    if (!save) {
        report.status = kNotSaved;
        return report;
    }
    if (!run.Write(m_results, report.idTest)) {
        report.outcome = RegressionRun::Outcome::Failed;
        report.error = run.Error();
        return report;
    }
    RefreshValidRows();
    if (report.validTest < 0) {
        report.status = kNotCompared;
        report.offerPromotion = ValidTest() < 0;
        report.promotionQuestion = kFirstValidQuestion;
        return report;
    }
    bool ok = true;
    const std::vector<TestResultsDb::Difference> differences =
        m_results.Compare(report.validTest, report.idTest, false, ok);
    if (!ok) {
        report.error = m_results.LastError();
        return report;
    }
    if (!differences.empty()) {
        m_results.SetResult(report.idTest, 0);
        Mark(differences);
        report.status = kNegative;
        return report;
    }
    m_results.SetResult(report.idTest, 1);
    report.offerPromotion = m_results.CountRows(report.idTest) > m_results.CountRows(report.validTest);
    report.promotionQuestion = kMoreUnitsQuestion;
    report.status = kPositive;
    return report;
}

bool AutoTestSession::Promote(int previous, int idTest, QString& status)
{
    if (!m_results.Promote(previous, idTest))
        return false;
    status = kPromoted;
    RefreshValidRows();
    return true;
}

QString AutoTestSession::CompareWithValid(int validTest, int idTest, bool& ok)
{
    m_marks.clear();
    ok = true;
    if (validTest < 0)
        return {};
    const std::vector<TestResultsDb::Difference> differences = m_results.Compare(validTest, idTest, true, ok);
    if (!ok || differences.empty())
        return ok ? kPositive : QString();
    Mark(differences);
    return kNegative;
}

void AutoTestSession::Mark(const std::vector<TestResultsDb::Difference>& differences)
{
    for (const TestResultsDb::Difference& d : differences) {
        const auto row = std::find_if(m_validRows.begin(), m_validRows.end(), [&](const TestResultsDb::UnitRow& r) {
            return r.idOffer == d.idOffer && r.idRow == d.idRow && r.idMacchina == d.reference.idMacchina &&
                   r.airFlow == d.reference.airFlow;
        });
        if (row == m_validRows.end())
            continue;   // the compared reference is not the grid's valid test
        const int gridRow = static_cast<int>(row - m_validRows.begin()) + 1;
        const std::pair<int, std::pair<double, double>> figures[] = {
            {kPrice, {d.compared.price, row->price}},        {kWeight, {d.compared.weight, row->weight}},
            {kLength, {d.compared.length, row->length}},     {kPanels, {double(d.compared.panels), double(row->panels)}},
            {kModules, {double(d.compared.modules), double(row->modules)}},
        };
        for (const auto& [column, values] : figures) {
            const auto [test, reference] = values;
            // Differences below one unit of the figure are not marked.
            if (std::trunc(test) == std::trunc(reference))
                continue;
            const std::optional<int> percent = TestDeviation::GridPercent(test, reference);
            m_marks.insert(MarkKey(gridRow, column), percent.value_or(kNoRelativeDeviation));
        }
    }
}
