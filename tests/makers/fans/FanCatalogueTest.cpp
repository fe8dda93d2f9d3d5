// Loading the shipped fan tables: a missing or malformed table is refused with a message naming
// the file (and the fan), and leaves no half-loaded catalogue behind.
#include "FanDataFolder.h"

#include "makers/fans/FanCatalogue.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString WriteTable(const QTemporaryDir& dir, const QByteArray& text)
{
    const QString path = dir.filePath("table.json");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    return path;
}

TEST(FanCatalogue, RefusesMissingAndMalformedTables)
{
    QTemporaryDir dir;
    FanCatalogue c;
    QString error;
    ASSERT_TRUE(c.Load(FanDataFolder() + "/ebm-papst.json", error));
    ASSERT_FALSE(c.Fans().empty());

    EXPECT_FALSE(c.Load(dir.filePath("none.json"), error));
    EXPECT_TRUE(error.contains("none.json"));
    EXPECT_TRUE(c.Fans().empty());

    EXPECT_FALSE(c.Load(WriteTable(dir, "{\"fans\": 3}"), error));
    EXPECT_TRUE(error.contains("not a fan table"));

    // A fan whose curve flows do not rise.
    QFile shipped(FanDataFolder() + "/ebm-papst.json");
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QByteArray text = shipped.readAll();
    const int at = text.indexOf("\"flow\": [") + 9;
    const int comma = text.indexOf(',', at);
    text.replace(at, comma - at, "999999");
    EXPECT_FALSE(c.Load(WriteTable(dir, text), error));
    EXPECT_TRUE(error.contains("fan 1")) << error.toStdString();
    EXPECT_TRUE(c.Fans().empty());
}

} // namespace
