#include "regression/RegressionArchive.h"

#include "app/OffersUpgrade.h"
#include "data/DemoArchive.h"
#include "platform/SqlScript.h"
#include "support/CoilEngine.h"

#include "BuildInfo.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

const QString kGoldenEnv = QStringLiteral("OVU_REGENERATE_GOLDEN");

// The tables of a run's results, each with its key (renumbered in the golden file) and the
// columns the figures leave out (keys and owners).
struct ResultTable
{
    const char* name;
    const char* key;
    const char* order;
};
const ResultTable kSections{"TEST ROWS - SEZIONI", "IDTESTROWSEZ", "PROGR, IDTESTROWSEZ"};
const ResultTable kPanels{"TEST ROWS - PANNELLI", "IDTESTPANNELLO", "IDTESTPANNELLO"};
const ResultTable kDetails{"TEST ROWS - SECTDETAILS", "IDTESTROWSEZDET", "IDTESTROWSEZDET"};

QString Literal(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("NULL");
    switch (v.typeId()) {
    case QMetaType::Double:
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::Int:
    case QMetaType::LongLong:
        return v.toString();
    default:
        return QLatin1Char('\'') + v.toString().replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    }
}

bool IsKeyColumn(const QString& name)
{
    static const QStringList keys{"IDTEST", "IDTESTROW", "IDTESTROWSEZ", "IDTESTPANNELLO", "IDTESTROWSEZDET"};
    return keys.contains(name, Qt::CaseInsensitive);
}

// "NAME=value" of every column that is not a key.
QString FiguresText(const QSqlRecord& record)
{
    QStringList parts;
    for (int c = 0; c < record.count(); ++c) {
        if (!IsKeyColumn(record.fieldName(c)))
            parts << record.fieldName(c) + QLatin1Char('=') + Literal(record.value(c));
    }
    return parts.join(QLatin1Char(' '));
}

QString InsertOf(const QString& table, const QSqlRecord& record, const QHash<QString, QVariant>& replaced)
{
    QStringList columns;
    QStringList values;
    for (int c = 0; c < record.count(); ++c) {
        const QString name = record.fieldName(c);
        columns << name;
        values << Literal(replaced.contains(name.toUpper()) ? replaced.value(name.toUpper()) : record.value(c));
    }
    return QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3);").arg(table, columns.join(QStringLiteral(", ")),
                                                                    values.join(QStringLiteral(", ")));
}

} // namespace

RegressionArchive::RegressionArchive()
{
    // The makers' engines, as start-up loads them.
    if (!CoilEngine::Load()) {
        m_error = QStringLiteral("the makers' engines cannot be loaded");
        return;
    }
    if (!m_archive.IsReady() || !m_sessions.IsOpen()) {
        m_error = m_archive.IsReady() ? m_sessions.Error() : m_archive.Error();
        return;
    }
    const QDir folder(m_archive.Folder());
    const QString built = QStringLiteral(OVU_ARCHIVE_DIR);
    if (!QFile::copy(QDir(built).filePath(DemoArchive::SampleOffersFile()), TestOffersFile())) {
        m_error = QStringLiteral("no sample offers in the built archive");
        return;
    }
    QFile::setPermissions(TestOffersFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const OffersUpgrade::Result upgraded =
        OffersUpgrade(TestOffersFile(), QStringLiteral("English"), QStringLiteral(OVU_DB_VERSION_TEXT)).Run();
    if (!upgraded.ok) {
        m_error = QStringLiteral("test offers not upgraded: ") + upgraded.error;
        return;
    }
    DataSource source;
    m_ready = TestResultsDb::FindSource(folder.path(), QDir(built).filePath(DemoArchive::TestResultsFile()), source,
                                        m_error) &&
              m_results.Open(source, m_error);
}

QString RegressionArchive::TestOffersFile() const { return QDir(m_archive.Folder()).filePath("offertetest.db"); }

RegressionRun::Source RegressionArchive::Source() const { return {m_archive.Folder(), TestOffersFile()}; }

int RegressionArchive::RunTest(const RegressionOptions& options, QString& error)
{
    RegressionRun run(Source(), options);
    run.UseWorkers(m_workers);
    if (!run.Prepare(m_archive.Databases().m_dbMacchine) || run.Compute({}) != RegressionRun::Outcome::Done) {
        error = run.Error();
        return -1;
    }
    const int idTest = m_results.CreateRun(QStringLiteral("test"), QString::fromLatin1(kCustomer), QString(), 0, 0);
    if (idTest < 0 || !run.Write(m_results, idTest)) {
        error = idTest < 0 ? m_results.LastError() : run.Error();
        return -1;
    }
    return idTest;
}

QString RegressionArchive::GoldenFile() { return QStringLiteral(OVU_SOURCE_DIR "/tests/regression/golden/sample-offers.sql"); }

QString RegressionArchive::RegenerateCommand()
{
    return kGoldenEnv + QStringLiteral("=1 build/tests/test_regression --gtest_filter='RegressionGolden.*'  "
                                       "(then review: git diff tests/regression/golden/)");
}

int RegressionArchive::LoadGolden(QString& error)
{
    QFile file(GoldenFile());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot read ") + GoldenFile();
        return -1;
    }
    QSqlDatabase db = m_results.Session().Database();
    if (!SqlScript::Run(db, QString::fromUtf8(file.readAll()), m_results.Session().Dialect(), error))
        return -1;
    return m_results.ValidTest(QString::fromLatin1(kCustomer));
}

bool RegressionArchive::WriteGolden(int idTest, QString& error)
{
    QSqlDatabase db = m_results.Session().Database();
    QStringList lines{QStringLiteral("-- Golden results of the regression test over the sample offers (demo data): the "),
                      QStringLiteral("-- valid test the CI test compares a new run with. Written by the test itself; to "),
                      QStringLiteral("-- write it again after an intended change of a figure:"),
                      QStringLiteral("--   ") + RegenerateCommand(), QString()};
    QSqlQuery main(db);
    main.prepare(QStringLiteral("SELECT * FROM \"TEST MAIN\" WHERE IDTEST = ?"));
    main.addBindValue(idTest);
    if (!main.exec() || !main.next()) {
        error = main.lastError().text();
        return false;
    }
    lines << InsertOf(QStringLiteral("TEST MAIN"), main.record(),
                      {{"IDTEST", 1}, {"STATUS", 1}, {"RESULT", 1}, {"DATA", QStringLiteral("2000-01-01 00:00:00")},
                       {"VERSIONE", QStringLiteral("golden")}, {"USERNAME", QString()}});
    QSqlQuery rows(db);
    rows.prepare(QStringLiteral("SELECT * FROM \"TEST ROWS\" WHERE IDTEST = ? ORDER BY IDTESTROW"));
    rows.addBindValue(idTest);
    if (!rows.exec()) {
        error = rows.lastError().text();
        return false;
    }
    int rowKey = 0;
    QHash<QString, int> keys;   // table -> last key written
    while (rows.next()) {
        const int oldRow = rows.record().value(QStringLiteral("IDTESTROW")).toInt();
        lines << InsertOf(QStringLiteral("TEST ROWS"), rows.record(), {{"IDTEST", 1}, {"IDTESTROW", ++rowKey}});
        for (const ResultTable& t : {kSections, kPanels, kDetails}) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SELECT * FROM \"%1\" WHERE IDTESTROW = ? ORDER BY %2").arg(t.name, t.order));
            q.addBindValue(oldRow);
            if (!q.exec()) {
                error = q.lastError().text();
                return false;
            }
            while (q.next()) {
                const int key = ++keys[QString::fromLatin1(t.name)];
                lines << InsertOf(QString::fromLatin1(t.name), q.record(),
                                  {{"IDTEST", 1}, {"IDTESTROW", rowKey}, {QString::fromLatin1(t.key), key}});
            }
        }
    }
    QFile file(GoldenFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        error = QStringLiteral("cannot write ") + GoldenFile();
        return false;
    }
    file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    return true;
}

QStringList RegressionArchive::FiguresOf(int idTest)
{
    QStringList lines;
    QSqlDatabase db = m_results.Session().Database();
    QSqlQuery rows(db);
    rows.prepare(QStringLiteral("SELECT * FROM \"TEST ROWS\" WHERE IDTEST = ? "
                                "ORDER BY IDOFFER, IDRIGAOFFER, IDMACCHINA, PORTATA, IDTESTROW"));
    rows.addBindValue(idTest);
    if (!rows.exec())
        return {QStringLiteral("cannot read the rows of test %1").arg(idTest)};
    while (rows.next()) {
        const QSqlRecord r = rows.record();
        const QString unit = QStringLiteral("unit %1-%2 size %3 flow %4")
                                 .arg(r.value("IDOFFER").toInt())
                                 .arg(r.value("IDRIGAOFFER").toInt())
                                 .arg(r.value("IDMACCHINA").toInt())
                                 .arg(r.value("PORTATA").toInt());
        lines << unit + QStringLiteral(": ") + FiguresText(r);
        for (const ResultTable& t : {kSections, kPanels, kDetails}) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SELECT * FROM \"%1\" WHERE IDTESTROW = ? ORDER BY %2").arg(t.name, t.order));
            q.addBindValue(r.value("IDTESTROW"));
            if (!q.exec())
                return {q.lastError().text()};
            for (int n = 1; q.next(); ++n)
                lines << QStringLiteral("%1 %2 #%3: %4").arg(unit, QString::fromLatin1(t.name)).arg(n).arg(FiguresText(q.record()));
        }
    }
    return lines;
}
