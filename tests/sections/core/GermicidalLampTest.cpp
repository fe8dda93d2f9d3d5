// The germicidal lamps of a unit size as the sections find them (demo rows of
// db/demo/macchine/70_germicide.sql): a row committed since by another connection is found as it
// now is, each archive open on the thread answers its own rows, and a size without lamps is
// refused with its reason at every asking.
#include "sections/core/GermicidalLamp.h"
#include "data/CDatabases.h"
#include "support/TestArchive.h"

#include <gtest/gtest.h>

namespace {

constexpr int kSize = 3;   // DEMO 03: one EL25 lamp of 400 mm for coils

std::optional<GermicidalLamp> CoilLamps(TestArchive& archive, QString& error)
{
    return GermicidalLamp::Find(archive.Databases(), kSize, GermicidalLamp::kCoilLamps, error);
}

bool SetLampCount(TestArchive& archive, int count)
{
    return archive.Databases().m_dbMacchine.ExecuteSQL(
        QStringLiteral("UPDATE SEZIONI_GERMICIDE SET NUMLAMPADE = ? WHERE IDMACCHINA = ? AND TIPO = ?"),
        {count, kSize, GermicidalLamp::kCoilLamps});
}

TEST(GermicidalLampFind, ARowChangedSinceTheLastFindIsFoundAsItNowIs)
{
    TestArchive archive;
    ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
    QString error;
    const auto before = CoilLamps(archive, error);
    ASSERT_TRUE(before) << error.toStdString();
    EXPECT_EQ(before->count, 1);
    EXPECT_EQ(before->code, "EL25");
    EXPECT_DOUBLE_EQ(before->size1, 400.0);
    ASSERT_TRUE(SetLampCount(archive, 2));
    const auto after = CoilLamps(archive, error);
    ASSERT_TRUE(after) << error.toStdString();
    EXPECT_EQ(after->count, 2);
}

TEST(GermicidalLampFind, TwoArchivesOnOneThreadEachFindTheirOwnRows)
{
    TestArchive plain;
    TestArchive changed;
    ASSERT_TRUE(plain.IsReady() && changed.IsReady());
    ASSERT_TRUE(SetLampCount(changed, 3));
    QString error;
    for (int round = 0; round < 2; ++round) {
        const auto own = CoilLamps(plain, error);
        const auto other = CoilLamps(changed, error);
        ASSERT_TRUE(own && other) << error.toStdString();
        EXPECT_EQ(own->count, 1) << "round " << round;
        EXPECT_EQ(other->count, 3) << "round " << round;
    }
}

TEST(GermicidalLampFind, ASizeWithoutLampsIsRefusedAtEveryAsking)
{
    TestArchive archive;
    ASSERT_TRUE(archive.IsReady());
    ASSERT_TRUE(archive.Databases().m_dbMacchine.ExecuteSQL(
        QStringLiteral("DELETE FROM SEZIONI_GERMICIDE WHERE IDMACCHINA = ?"), {kSize}));
    for (int asking = 0; asking < 2; ++asking) {
        QString error;
        EXPECT_FALSE(CoilLamps(archive, error)) << "asking " << asking;
        EXPECT_TRUE(error.contains(QStringLiteral("holds no germicidal lamps"))) << error.toStdString();
    }
    QString error;
    EXPECT_FALSE(GermicidalLamp::Find(archive.Databases(), GermicidalLamp::kLastLampSize + 1, GermicidalLamp::kCoilLamps, error));
    EXPECT_TRUE(error.contains(QStringLiteral("not offered"))) << error.toStdString();
}

} // namespace
