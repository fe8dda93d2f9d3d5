// Tool: makes the sample offer of the demo archive with the program itself and writes it as the
// readable SQL rows of db/sample/offerte/ (demo data). The built demo archive is copied into a
// temporary folder and opened as start-up opens it; the four sample units are built, calculated,
// priced and saved through the program's own methods (SampleOffer, COfferStore), and every row
// the program wrote is written out, one INSERT a line, in table order. The offer's date and year
// are written as those of the archive's build.
// Usage: ovu_mksample <built demo archive folder> <share folder> <output .sql file>
#include "app/SampleOffer.h"
#include "data/CCatalogue.h"
#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "data/DemoArchive.h"
#include "makers/CMakerEngines.h"
#include "offer/COffer.h"
#include "offer/storage/COfferStore.h"
#include "platform/DbQuery.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

namespace {

const char* const kHeader =
    "-- Sample offer of the demo archive (demo data): one offer of four priced units, made by the\n"
    "-- program itself (tools/mksample.cpp: the units built, calculated, priced and saved through the\n"
    "-- program's own methods). The year and the date are those of the archive's build.\n"
    "-- Do not edit: run ovu_mksample to make it again.\n\n";

// The offer's date and year as SQL that the archive's build evaluates.
QString DateExpression(const QString& table, const QString& column)
{
    if (table == QLatin1String("OFFERTE") && column == QLatin1String("DataOfferta"))
        return QStringLiteral("strftime('%Y-%m-%dT00:00:00.000', 'now')");
    if (table == QLatin1String("OFFERTE") && column == QLatin1String("ANNO"))
        return QStringLiteral("CAST(strftime('%Y', 'now') AS INTEGER)");
    return QString();
}

QString Literal(const QVariant& value)
{
    if (value.isNull())
        return QStringLiteral("NULL");
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QString::number(value.toLongLong());
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'g', 17);
    default:
        return QLatin1Char('\'') + value.toString().replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    }
}

bool DumpTable(CDBCmdBase& db, const QString& table, QTextStream& out, QString& error)
{
    QStringList columns;
    DbQuery info;
    if (!db.OpenQuery(info, QStringLiteral("PRAGMA table_info([%1])").arg(table))) {
        error = db.LastError();
        return false;
    }
    for (; !info.IsEOF(); info.MoveNext())
        columns << info.GetString(QStringLiteral("name"));
    info.Close();
    DbQuery q;
    if (!db.OpenQuery(q, QStringLiteral("SELECT * FROM [%1] ORDER BY rowid").arg(table))) {
        error = db.LastError();
        return false;
    }
    QStringList bracketed;
    for (const QString& column : columns)
        bracketed << QLatin1Char('[') + column + QLatin1Char(']');
    for (; !q.IsEOF(); q.MoveNext()) {
        QStringList values;
        for (int c = 1; c <= static_cast<int>(columns.size()); ++c) {
            const QString expression = DateExpression(table, columns[c - 1]);
            values << (expression.isEmpty() ? Literal(q.Value(c)) : expression);
        }
        out << "INSERT INTO [" << table << "] (" << bracketed.join(QStringLiteral(", ")) << ") VALUES ("
            << values.join(QStringLiteral(", ")) << ");\n";
    }
    return true;
}

bool Dump(CDBCmdBase& db, const QString& file, QString& error)
{
    DbQuery tables;
    if (!db.OpenQuery(tables, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                             "'sqlite%' AND name <> 'VERSIONE' ORDER BY CASE name WHEN 'OFFERTE' THEN 0 "
                                             "WHEN 'OFFERTE_RIGHE' THEN 1 WHEN 'OFFERTA_SEZIONI' THEN 2 ELSE 3 END, name"))) {
        error = db.LastError();
        return false;
    }
    QStringList names;
    for (; !tables.IsEOF(); tables.MoveNext())
        names << tables.GetString(1);
    tables.Close();
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        error = QStringLiteral("%1 cannot be written: %2").arg(file, out.errorString());
        return false;
    }
    QTextStream stream(&out);
    stream << kHeader;
    for (const QString& table : names)
        if (!DumpTable(db, table, stream, error))
            return false;
    return true;
}

bool Make(const QString& archive, const QString& share, const QString& output, QString& error)
{
    QTemporaryDir folder;
    QString failed;
    if (!folder.isValid() || !DemoArchive::Install(archive, folder.path(), true, error))
        return error.isEmpty() ? (error = QStringLiteral("no temporary folder"), false) : false;
    CDatabases& db = CDatabases::App();
    // Closed on every way out, while Qt's database drivers are still there.
    const struct Closing
    {
        CDatabases& db;
        ~Closing() { db.CloseAll(); }
    } closing{db};
    if (!db.OpenArchive(folder.path(), failed, error))
        return false;
    QStringList problems;
    if (!CCatalogue::Instance().Load(db.m_dbMacchine, db.m_dbPrezzi, [](int) { return QString(); }, problems) ||
        !g_Language.Open(QStringLiteral("Italiano"), db.m_dbLanguage) ||
        !g_PrintLanguage.Open(QStringLiteral("Italiano"), db.m_dbLanguage)) {
        error = QStringLiteral("the catalogue or the texts cannot be read: ") + problems.join(QStringLiteral("; "));
        return false;
    }
    const QStringList engineProblems = CMakerEngines::App().Load(share, share + QStringLiteral("fans"), folder.path());
    for (const QString& problem : engineProblems)
        std::fprintf(stderr, "ovu_mksample: %s\n", qPrintable(problem));
    std::vector<std::unique_ptr<COffer>> units;
    if (!SampleOffer::Build(db.m_dbMacchine, units, error))
        return false;
    std::vector<COffer*> saved;
    for (const auto& unit : units)
        saved.push_back(unit.get());
    if (!COfferStore(db).SaveOffer(saved)) {
        error = QStringLiteral("the sample offer cannot be saved");
        return false;
    }
    return Dump(db.m_dbOfferte, output, error);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The user's own profile stays out of the sample: the program reads a fresh one.
    const QTemporaryDir profile;
    qputenv("XDG_CONFIG_HOME", profile.path().toLocal8Bit());
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: ovu_mksample <built demo archive folder> <share folder> <output .sql file>\n");
        return 2;
    }
    QString share = QString::fromLocal8Bit(argv[2]);
    if (!share.endsWith(QLatin1Char('/')))
        share += QLatin1Char('/');
    QString error;
    if (!Make(QString::fromLocal8Bit(argv[1]), share, QString::fromLocal8Bit(argv[3]), error)) {
        std::fprintf(stderr, "ovu_mksample: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
