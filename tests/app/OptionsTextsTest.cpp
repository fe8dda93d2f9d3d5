// Every text id that the options dialog, the archive sheet and the About box ask for has a row
// in both language tables of the demo archive.
#include "support/TestArchive.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

namespace {

std::set<int> TextIdsUsedIn(const QStringList& files)
{
    static const QRegularExpression call(QStringLiteral(R"(\b(?:GetText|Text)\((\d+)\))"));
    std::set<int> ids;
    for (const QString& name : files) {
        QFile file(QStringLiteral(OVU_SOURCE_DIR "/src/app/") + name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = call.globalMatch(text); match.hasNext();)
            ids.insert(match.next().captured(1).toInt());
    }
    return ids;
}

TEST(OptionsTextsTest, EveryTextIdUsedHasARowInItalianoAndEnglish)
{
    TestArchive archive;
    ASSERT_TRUE(archive.IsReady());
    const std::set<int> ids = TextIdsUsedIn({"OptionsModel.cpp", "AboutInfo.cpp", "views/CConfigDlg.cpp",
                                             "views/CArLinguaggi.cpp", "views/CArchiviSheet.cpp"});
    // The default terms of a new print language are listed in offer/DefaultTerms (their ids are
    // checked with every named text id of the sources).
    ASSERT_GE(ids.size(), 25u);
    CDBCmdBase& session = archive.Databases().m_dbLanguage;
    for (const char* table : {"Italiano", "English"}) {
        for (int id : ids) {
            DbQuery row;
            ASSERT_TRUE(session.OpenQuery(row, QStringLiteral("SELECT DESCR FROM %1 WHERE IDDESCR = ?").arg(table), {id}));
            EXPECT_FALSE(row.IsEOF() || row.GetString(1).trimmed().isEmpty()) << table << " lacks text " << id;
        }
    }
}

} // namespace
