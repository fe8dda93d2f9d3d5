// The version check over a copy of the demo archive: rows, status, the dialog's states through
// its buttons, the upgrade from the dialog, the libraries of [VERSIONE DLL], and the texts.
#include "app/DbVersion.h"
#include "app/VersionCheck.h"
#include "app/VersionTestSupport.h"
#include "support/RecordingSink.h"

#include <QSqlQuery>
#include <gtest/gtest.h>
#include <ostream>

using namespace VersionTestSupport;

namespace {

class VersionCheckTest : public ::testing::Test
{
protected:
    // Offers database and reference copy at the given versions ("" = no reference copy).
    void Build(const char* offers, const char* reference)
    {
        QString error;
        ASSERT_TRUE(archive.Build(QString::fromLatin1(offers), QString::fromLatin1(reference), error))
            << error.toStdString();
    }

    const VersionRow& RowOf(const VersionCheck& check, const QString& item)
    {
        for (const VersionRow& row : check.Rows()) {
            if (row.item == item)
                return row;
        }
        ADD_FAILURE() << "no row " << item.toStdString();
        static const VersionRow none;
        return none;
    }

    VersionArchive archive;
    RecordingSink sink;
};

TEST_F(VersionCheckTest, EverythingAtTheProgramsVersionPasses)
{
    Build("2.0.1.0", "2.0.1.0");
    VersionCheck check(archive.Setup());
    EXPECT_EQ(check.FillVersionGrid(false), 0);
    EXPECT_EQ(check.FillVersionGrid(true), 0);
    // The four databases, then one row per engine the demo catalogue lists.
    ASSERT_EQ(check.Rows().size(), 4u + 7u);
    for (size_t i = 4; i < check.Rows().size(); ++i)
        EXPECT_TRUE(check.Rows()[i].match) << check.Rows()[i].item.toStdString();
    const QStringList items{"Database MACCHINE.MDB", "Database LANGUAGE.MDB", "Database OFFERTE.MDB",
                            "Database PREZZI.MDB"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(check.Rows()[i].item, items[qsizetype(i)]);
        EXPECT_EQ(check.Rows()[i].expected, QStringLiteral("2.0.1"));
        EXPECT_EQ(check.Rows()[i].found, QStringLiteral("2.0.1"));
        EXPECT_TRUE(check.Rows()[i].match);
    }
    EXPECT_EQ(check.CatalogueVersion(), QStringLiteral("2.0.1.0"));
    EXPECT_EQ(check.PricesVersion(), QStringLiteral("2.0.1.0"));
    check.Open(false);
    EXPECT_FALSE(check.State().updateVisible);
    EXPECT_TRUE(check.State().continueEnabled);
    EXPECT_EQ(check.Result(), 0);
}

// The offers row and what it makes of the status.
struct OffersCase
{
    const char* name;
    const char* offers;
    const char* reference;   // "" = the reference copy is missing
    int status;              // with rows
    int mismatches;          // without rows
};

void PrintTo(const OffersCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << (c.offers ? c.offers : "null") << " " << (c.reference ? c.reference : "null") << " " << c.status; }

class OffersStatusTest : public VersionCheckTest, public ::testing::WithParamInterface<OffersCase> {};

TEST_P(OffersStatusTest, GivesTheDialogsStatus)
{
    const OffersCase& c = GetParam();
    Build(c.offers, c.reference);
    VersionCheck check(archive.Setup());
    EXPECT_EQ(check.FillVersionGrid(false), c.mismatches);
    EXPECT_EQ(check.FillVersionGrid(true), c.status);
    EXPECT_FALSE(RowOf(check, "Database OFFERTE.MDB").match);
}

INSTANTIATE_TEST_SUITE_P(Table, OffersStatusTest, ::testing::Values(
    OffersCase{"BehindAndUpgradable", "2.0.0.0", "2.0.1.0", 3, 1},
    OffersCase{"ReferenceCopyBehind", "2.0.0.0", "2.0.0.0", 999, 1},
    OffersCase{"NoUpgradeKnown", "1.9.0.0", "2.0.1.0", 999, 1},
    OffersCase{"NewerThanTheProgram", "2.1.0.0", "2.1.0.0", 999, 1},
    OffersCase{"FewerDotsReadAsZeros", "2.0", "2.0.1.0", 3, 1},   // "2.0" is 2.0.0.0 for the upgrade
    // Start-up (no rows) must still see the mismatch and show the dialog, which then blocks.
    OffersCase{"ReferenceCopyMissing", "2.0.0.0", "", -1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VersionCheckTest, AnUnreadableDatabaseShowsItsErrorTextAsAMismatch)
{
    Build("2.0.1.0", "2.0.1.0");
    ASSERT_TRUE(archive.prezzi.ExecuteSQL(QStringLiteral("DELETE FROM VERSIONE")));
    archive.language.Close();
    VersionCheck check(archive.Setup());
    EXPECT_EQ(check.FillVersionGrid(false), 2);
    check.FillVersionGrid(true);
    EXPECT_EQ(RowOf(check, "Database PREZZI.MDB").found, QStringLiteral("-22"));
    EXPECT_EQ(RowOf(check, "Database LANGUAGE.MDB").found, QStringLiteral("-23"));
    EXPECT_FALSE(RowOf(check, "Database LANGUAGE.MDB").match);
}

TEST_F(VersionCheckTest, LibrariesMatchByVersionElseByDay)
{
    Build("2.0.1.0", "2.0.1.0");
    CDBCmdBase& catalogue = archive.macchine;
    ASSERT_TRUE(catalogue.ExecuteSQL(QStringLiteral("DROP TABLE IF EXISTS [VERSIONE DLL]")));
    ASSERT_TRUE(catalogue.ExecuteSQL(QStringLiteral(
        "CREATE TABLE [VERSIONE DLL] (ID INTEGER PRIMARY KEY, NOMEFILE TEXT, VERSIONE TEXT, DATA TEXT)")));
    const char* rows[] = {
        "(1, 'EbmPapstFan.dll', '2.0.1.0', NULL)",            // same version
        "(2, 'Plug_Fans\\FANSELECT.DLL', '2.0.0.9', '2023-02-15')",   // other version, same day
        "(3, 'CarelCMP.dll', '2.0.0.9', '2023-02-16')",        // other version and day
        "(4, 'HumifogDLL.dll', '', '0')",                      // nothing expected: a mismatch
        "(5, 'Unknown.dll', '2.0.1.0', NULL)",                 // no such engine
    };
    for (const char* row : rows)
        ASSERT_TRUE(catalogue.ExecuteSQL(QStringLiteral("INSERT INTO [VERSIONE DLL] VALUES %1").arg(row)));
    VersionCheck::Setup setup = archive.Setup();
    setup.engines = {{"EbmPapstFan.dll", "2.0.1.0", {}},
                     {"FANSELECT.DLL", "2.0.1.0", QDate(2023, 2, 15)},
                     {"CarelCMP.dll", "2.0.1.0", QDate(2023, 2, 15)},
                     {"HumifogDLL.dll", "2.0.1.0", QDate(2023, 2, 15)}};
    VersionCheck check(setup);
    EXPECT_EQ(check.FillVersionGrid(false), 3);
    check.FillVersionGrid(true);
    ASSERT_EQ(check.Rows().size(), 9u);
    EXPECT_TRUE(RowOf(check, "Library file EbmPapstFan.dll").match);
    const VersionRow& byDay = RowOf(check, "Library file Plug_Fans\\FANSELECT.DLL");
    EXPECT_TRUE(byDay.match);
    EXPECT_EQ(byDay.expected, QStringLiteral("15/02/23"));
    EXPECT_EQ(byDay.found, QStringLiteral("15/02/23"));
    EXPECT_FALSE(RowOf(check, "Library file CarelCMP.dll").match);
    EXPECT_FALSE(RowOf(check, "Library file HumifogDLL.dll").match);
    const VersionRow& unknown = RowOf(check, "Library file Unknown.dll");
    EXPECT_FALSE(unknown.match);
    EXPECT_TRUE(unknown.found.isEmpty());
    EXPECT_EQ(check.FillVersionGrid(true), 0) << "a library mismatch does not block the program";
}

TEST_F(VersionCheckTest, BuiltInEnginesAreFoundByTheCataloguesFileNames)
{
    for (const char* name : {"EbmPapstFan.dll", "Plug_Fans\\EbmPapstFan.dll", "ebmpapstfan.so", "calcdll.dll",
                             "FANSELECT.DLL", "proselecta2_ws.dll", "DevatecDLL.dll", "CarelCMP.dll",
                             "HumifogDLL.dll"}) {
        const EngineVersion* engine = EngineVersions::Find(EngineVersions::BuiltIn(), QString::fromLatin1(name));
        ASSERT_NE(engine, nullptr) << name;
        EXPECT_EQ(engine->version, QStringLiteral(OVU_VERSION_TEXT));
    }
    EXPECT_EQ(EngineVersions::Find(EngineVersions::BuiltIn(), QStringLiteral("Other.dll")), nullptr);
}

TEST_F(VersionCheckTest, UpdateFromTheDialogBringsTheOffersToTheProgramsVersion)
{
    Build("2.0.0.0", "2.0.1.0");
    VersionCheck check(archive.Setup());
    int changes = 0;
    int labelWhileUpdating = 0;
    check.SetChangeListener([&] {
        if (++changes == 1)
            labelWhileUpdating = check.State().labelTextId;
    });
    check.Open(false);
    EXPECT_EQ(check.Status(), 3);
    EXPECT_TRUE(check.State().updateVisible);
    EXPECT_FALSE(check.State().continueEnabled);
    EXPECT_EQ(check.State().labelTextId, VersionCheck::kTextUpdateNeeded);

    sink.answers = {true};
    check.OnUpdateDatabase();
    EXPECT_EQ(labelWhileUpdating, VersionCheck::kTextUpdating);
    EXPECT_EQ(check.Status(), 0);
    EXPECT_FALSE(check.State().updateEnabled);
    EXPECT_TRUE(check.State().continueEnabled);
    EXPECT_FALSE(check.State().continueIsCancel);
    EXPECT_EQ(check.State().labelTextId, 0);
    EXPECT_TRUE(RowOf(check, "Database OFFERTE.MDB").match);
    ASSERT_TRUE(archive.offerte.IsOpen()) << "the offers session was not reopened";
    EXPECT_EQ(GetDbVersion(&archive.offerte, true), QStringLiteral("2.0.1.0"));
    EXPECT_TRUE(QFile::exists(archive.dir.filePath(QStringLiteral("offerteBkp.db"))));
    EXPECT_EQ(check.Result(), 0);
}

// What "Update Database" does when the upgrade cannot or does not succeed.
struct RefusedUpdateCase
{
    const char* name;
    const char* offers;
    const char* reference;
    bool answer;            // the user's answer to the confirmation
    bool brokenStep;
    int label;
    const char* said;       // part of the message shown, "" = none
};

void PrintTo(const RefusedUpdateCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << (c.offers ? c.offers : "null") << " " << (c.reference ? c.reference : "null") << " " << c.answer; }

class RefusedUpdateTest : public VersionCheckTest, public ::testing::WithParamInterface<RefusedUpdateCase> {};

TEST_P(RefusedUpdateTest, LeavesOnlyCancel)
{
    const RefusedUpdateCase& c = GetParam();
    Build(c.offers, c.reference);
    const QByteArray before = FileHash(archive.File("offerte"));
    VersionCheck::Setup setup = archive.Setup();
    if (c.brokenStep)
        setup.migrations = {{"2.0.0.0", "2.0.1.0", {"DELETE FROM OFFERTE", "INSERT INTO NOWHERE VALUES (1)"}}};
    VersionCheck check(setup);
    sink.answers = {c.answer};
    check.Open(false);
    ASSERT_TRUE(check.State().updateVisible);
    check.OnUpdateDatabase();
    EXPECT_EQ(check.Status(), 999);
    EXPECT_EQ(check.State().labelTextId, c.label);
    EXPECT_FALSE(check.State().updateEnabled);
    EXPECT_TRUE(check.State().continueEnabled);
    EXPECT_TRUE(check.State().continueIsCancel);
    EXPECT_EQ(check.Result(), -1) << "the program must not go on with the offers database behind";
    EXPECT_EQ(FileHash(archive.File("offerte")), before);
    EXPECT_TRUE(archive.offerte.IsOpen());
    if (*c.said) {
        EXPECT_TRUE(sink.Said(QString::fromUtf8(c.said)));
    } else {
        EXPECT_TRUE(sink.shown.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedUpdateTest, ::testing::Values(
    RefusedUpdateCase{"ReferenceCopyBehind", "2.0.0.0", "2.0.0.0", true, false, VersionCheck::kTextCannotUpdateLabel,
                      "This program cannot bring the offers database to its version."},
    RefusedUpdateCase{"UserDeclines", "2.0.0.0", "2.0.1.0", false, false, VersionCheck::kTextUpdateFailed, ""},
    RefusedUpdateCase{"StepFails", "2.0.0.0", "2.0.1.0", true, true, VersionCheck::kTextUpdateFailed,
                      "Database update failed."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VersionCheckTest, MissingReferenceCopyBlocksTheProgram)
{
    Build("2.0.0.0", "");
    VersionCheck check(archive.Setup());
    check.Open(false);
    EXPECT_EQ(check.Status(), -1);
    EXPECT_FALSE(check.State().updateVisible);
    EXPECT_TRUE(check.State().continueIsCancel);
    EXPECT_EQ(check.State().labelTextId, VersionCheck::kTextNoReferenceCopy);
    EXPECT_EQ(check.Result(), -1);
}

TEST_F(VersionCheckTest, ViewOnlyShowsOnlyClose)
{
    Build("2.0.0.0", "2.0.1.0");
    VersionCheck check(archive.Setup());
    check.Open(true);
    EXPECT_FALSE(check.State().updateVisible);
    EXPECT_FALSE(check.State().continueVisible);
    EXPECT_TRUE(check.State().closeVisible);
    check.OnClose();
    EXPECT_EQ(check.Status(), 999);
}

TEST_F(VersionCheckTest, CheckVersionRunsTheDialogOnlyWhenAsked)
{
    Build("2.0.1.0", "2.0.1.0");
    int runs = 0;
    const auto closeAtOnce = [&](VersionCheck& c, bool viewOnly) {
        ++runs;
        c.Open(viewOnly);
        c.OnClose();
    };
    VersionCheck check(archive.Setup());
    EXPECT_EQ(check.CheckVersion(true, false, closeAtOnce), 0);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(check.ProgramVersion(true), QStringLiteral("2.0.1.0"));
    EXPECT_EQ(check.CheckVersion(false, false, closeAtOnce), -1);
    EXPECT_EQ(runs, 1);

    VersionCheck::Setup setup = archive.Setup();
    setup.programVersion.clear();
    VersionCheck noVersion(setup);
    EXPECT_EQ(noVersion.CheckVersion(false, false, closeAtOnce), -20);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(sink.Said(QStringLiteral("Warning: Version database is empty.")));
}

TEST_F(VersionCheckTest, EveryTextIdOfTheDialogIsInBothLanguages)
{
    const QString languageDb = QStringLiteral(OVU_ARCHIVE_DIR) + QStringLiteral("/language.db");
    const QHash<int, QString> italian = LanguageTableTexts(languageDb, QStringLiteral("Italiano"));
    const QHash<int, QString> english = LanguageTableTexts(languageDb, QStringLiteral("English"));
    for (int id : {VersionCheck::kTextItem, VersionCheck::kTextExpected, VersionCheck::kTextFound,
                   VersionCheck::kTextUpdateNeeded, VersionCheck::kTextUpdating, VersionCheck::kTextCannotUpdate,
                   VersionCheck::kTextCannotUpdateLabel, VersionCheck::kTextUpdateFailed,
                   VersionCheck::kTextNoReferenceCopy}) {
        EXPECT_FALSE(italian.value(id).isEmpty()) << id;
        EXPECT_FALSE(english.value(id).isEmpty()) << id;
    }
}

} // namespace
