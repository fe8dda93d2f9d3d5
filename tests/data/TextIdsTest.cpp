// Every text id the code asks for exists in both languages of the demo archive.
// Ids are found in the sources as numbers passed to a text look-up (GetText(12530), Text(29700))
// and as named text-id constants (kTextItem = 4001100).
#include "data/DemoArchive.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

QMap<int, QString> TextIdsInSources()
{
    static const QRegularExpression call(QStringLiteral(R"(\b\w*Text\(\s*(\d{4,7})\s*[,)])"));
    static const QRegularExpression constant(QStringLiteral(R"(\bkText\w*\s*=\s*(\d{4,7})\b)"));
    QMap<int, QString> ids;
    QDirIterator it(QStringLiteral(OVU_SOURCE_DIR "/src"), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (const QRegularExpression* re : {&call, &constant}) {
            for (auto m = re->globalMatch(text); m.hasNext();)
                ids.insert(m.next().captured(1).toInt(), QDir(OVU_SOURCE_DIR).relativeFilePath(file));
        }
    }
    return ids;
}

QSet<int> IdsOfTable(QSqlDatabase& db, const QString& table)
{
    QSet<int> ids;
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT IDDESCR FROM \"%1\"").arg(table));
    while (q.next())
        ids.insert(q.value(0).toInt());
    return ids;
}

} // namespace

TEST(TextIds, EveryIdTheCodeUsesExistsInBothLanguages)
{
    const QMap<int, QString> used = TextIdsInSources();
    ASSERT_FALSE(used.isEmpty());
    QSet<int> italian;
    QSet<int> english;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "text-ids");
        db.setDatabaseName(QDir(OVU_ARCHIVE_DIR).filePath(DemoArchive::FileName("language")));
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        ASSERT_TRUE(db.open());
        italian = IdsOfTable(db, "Italiano");
        english = IdsOfTable(db, "English");
        db.close();
    }
    QSqlDatabase::removeDatabase("text-ids");
    for (auto it = used.cbegin(); it != used.cend(); ++it) {
        EXPECT_TRUE(italian.contains(it.key())) << it.key() << " (" << it.value().toStdString() << ") is missing in Italiano";
        EXPECT_TRUE(english.contains(it.key())) << it.key() << " (" << it.value().toStdString() << ") is missing in English";
    }
}
