// GetDbVersion on real SQLite files: the stored version, cut or whole, and its error texts.
#include "app/DbVersion.h"
#include "app/VersionTestSupport.h"
#include "support/RecordingSink.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

using namespace VersionTestSupport;

namespace {

struct DbVersionCase
{
    const char* name;
    QStringList statements;
    const char* cut;
    const char* full;
};

void PrintTo(const DbVersionCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << (c.cut ? c.cut : "null") << " " << (c.full ? c.full : "null"); }

class GetDbVersionTest : public ::testing::TestWithParam<DbVersionCase> {};

TEST_P(GetDbVersionTest, ReadsTheVersionOrSaysWhyNot)
{
    const DbVersionCase& c = GetParam();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.db"));
    QString error;
    ASSERT_TRUE(MakeDatabase(file, c.statements, error)) << error.toStdString();
    DataSource source;
    ASSERT_TRUE(OpenDataSource(file, source, error));
    CDBCmdBase session(QStringLiteral("test"));
    ASSERT_TRUE(session.OpenSession(source));
    RecordingSink sink;
    EXPECT_EQ(GetDbVersion(&session, false), QString::fromUtf8(c.cut));
    EXPECT_EQ(GetDbVersion(&session, true), QString::fromUtf8(c.full));
    EXPECT_TRUE(sink.shown.isEmpty()) << "a version that cannot be read is a row, not a message";
}

const QString kTable = QStringLiteral("CREATE TABLE VERSIONE (VERSIONE TEXT)");

INSTANTIATE_TEST_SUITE_P(Table, GetDbVersionTest, ::testing::Values(
    DbVersionCase{"FourParts", {kTable, "INSERT INTO VERSIONE VALUES ('2.0.1.0')"}, "2.0.1", "2.0.1.0"},
    DbVersionCase{"FiveParts", {kTable, "INSERT INTO VERSIONE VALUES ('2.0.1.0.3')"}, "2.0.1", "2.0.1.0.3"},
    DbVersionCase{"FewerDotsKeptWhole", {kTable, "INSERT INTO VERSIONE VALUES ('2.0')"}, "2.0", "2.0"},
    DbVersionCase{"NoTable", {"CREATE TABLE OTHER (X INTEGER)"}, "-21", "-21"},
    DbVersionCase{"EmptyTable", {kTable}, "-22", "-22"},
    DbVersionCase{"NoVersionColumn", {"CREATE TABLE VERSIONE (NUMERO TEXT)"}, "-221", "-221"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GetDbVersion, NoOpenSessionGivesMinus23)
{
    EXPECT_EQ(GetDbVersion(static_cast<const CDBCmdBase*>(nullptr), false), QStringLiteral("-23"));
    CDBCmdBase closed(QStringLiteral("closed"));
    EXPECT_EQ(GetDbVersion(&closed, true), QStringLiteral("-23"));
}

TEST(GetDbVersion, AMissingDatabaseFileIsNotCreated)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("macchine.db"));
    DataSource source;
    QString error;
    EXPECT_FALSE(OpenDataSource(missing, source, error));
    CDBCmdBase session(QStringLiteral("macchine"));
    EXPECT_EQ(GetDbVersion(&session, false), QStringLiteral("-23"));
    EXPECT_FALSE(QFile::exists(missing));
}

} // namespace
