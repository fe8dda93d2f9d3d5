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

// Every shipped fan is demo data and its designation says so, within the 20 characters a stored
// fan section holds: the first and third makers' fans are named by their type, the second
// maker's by their code; the first and third makers' article codes say so within 15.
TEST(FanCatalogue, EveryShippedFanIsNamedAsDemoData)
{
    constexpr qsizetype kStoredDesignation = 20, kStoredArticle = 15;
    for (const char* table : {"/ziehl-abegg.json", "/gebhardt.json", "/ebm-papst.json"}) {
        FanCatalogue c;
        QString error;
        ASSERT_TRUE(c.Load(FanDataFolder() + table, error)) << error.toStdString();
        for (const FanModel& fan : c.Fans()) {
            const QString name = QString::fromStdString(fan.maker == "GEB" ? fan.code : fan.type);
            EXPECT_TRUE(name.contains(QLatin1String("DEMO"))) << table << ": " << name.toStdString();
            EXPECT_LE(name.size(), kStoredDesignation) << table << ": " << name.toStdString();
            if (fan.maker != "GEB") {
                EXPECT_NE(fan.code.find("DEMO"), std::string::npos) << table << ": " << fan.code;
                EXPECT_LE(static_cast<qsizetype>(fan.code.size()), kStoredArticle) << table << ": " << fan.code;
            }
        }
    }
}

} // namespace
