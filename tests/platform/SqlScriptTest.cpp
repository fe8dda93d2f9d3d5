#include "platform/SqlScript.h"

#include <gtest/gtest.h>

TEST(SqlScript, SplitsAtSemicolonsOutsideQuotesBracketsAndComments)
{
    const QString script = QStringLiteral(
        "-- a comment; with a semicolon\n"
        "INSERT INTO T VALUES ('a;b', \"c;d\");\n"
        "/* block; comment */ INSERT INTO [X; Y] VALUES ('it''s');\n"
        "  \n;");
    const QStringList parts = SqlScript::Split(script);
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0], QStringLiteral("INSERT INTO T VALUES ('a;b', \"c;d\")"));
    EXPECT_TRUE(parts[1].endsWith(QStringLiteral("INSERT INTO [X; Y] VALUES ('it''s')")));
}

TEST(SqlScript, DialectsWriteKeysAndNamesTheirOwnWay)
{
    const QString sql = QStringLiteral("CREATE TABLE [OFFERTE GLOSSARIO] (ID @AUTOKEY@, T TEXT DEFAULT '[x]')");
    EXPECT_EQ(SqlScript::ForDialect(sql, SqlDialect::SQLite),
              QStringLiteral("CREATE TABLE [OFFERTE GLOSSARIO] (ID INTEGER PRIMARY KEY AUTOINCREMENT, T TEXT DEFAULT '[x]')"));
    EXPECT_EQ(SqlScript::ForDialect(sql, SqlDialect::PostgreSQL),
              QStringLiteral("CREATE TABLE \"OFFERTE GLOSSARIO\" (ID SERIAL PRIMARY KEY, T TEXT DEFAULT '[x]')"));
    // A bracketed plain name meets the table its unquoted schema made (PostgreSQL folds case).
    EXPECT_EQ(SqlScript::ForDialect(QStringLiteral("SELECT [IDVentilatore] FROM [OFFERTE_RIGHE]"), SqlDialect::PostgreSQL),
              QStringLiteral("SELECT IDVentilatore FROM OFFERTE_RIGHE"));
}
