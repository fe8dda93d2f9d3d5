// The coil catalogue of share/coil: the families the coil sections name, and refusal of a
// missing or damaged catalogue without a half-loaded state.
#include "CoilTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
TEST(CoilCatalogueTest, HoldsTheFamiliesOfTheCoilSections)
{
    const CoilCatalogue& c = TestCatalogue();
    // Tube pitches 60, 30 and 40 mm; rows 26 mm apart on P3012 and 30 mm otherwise.
    EXPECT_DOUBLE_EQ(c.Family(1)->tubePitch, 60.0);
    EXPECT_DOUBLE_EQ(c.Family(2)->tubePitch, 30.0);
    EXPECT_DOUBLE_EQ(c.Family(2)->rowPitch, 26.0);
    EXPECT_DOUBLE_EQ(c.Family(94)->tubePitch, 40.0);
    EXPECT_EQ(c.Family(3), c.Family(94));
    EXPECT_DOUBLE_EQ(c.Family(13)->tubePitch, 30.0);
    EXPECT_EQ(c.Family(5), nullptr);
    for (int code : {1, 3, 17, 6})
        EXPECT_NE(c.TubeByCode(code), nullptr) << code;
    for (int material : {0, 1, 2, 3, 4})
        EXPECT_NE(c.TubeByListMaterial(material), nullptr) << material;
    for (int code : {11, 16, 25, 15})
        EXPECT_NE(c.Frame(code), nullptr) << code;
    for (int code : {4, 8, 12, 13, 16})
        EXPECT_NE(c.Refrigerant(code), nullptr) << code;
}

TEST(CoilCatalogueTest, FindsTheCatalogueBesideTheProgram)
{
    CoilCatalogue c;
    QString error;
    EXPECT_TRUE(c.Load(OVU_SOURCE_DIR "/share/coil", error)) << error.toStdString();
}

TEST(CoilCatalogueTest, RefusesAMissingOrDamagedCatalogue)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CoilCatalogue c;
    QString error;
    EXPECT_FALSE(c.Load(dir.path(), error));
    EXPECT_TRUE(error.contains("geometries.json"));

    for (const char* name : {"geometries.json", "materials.json", "refrigerants.json", "connections.json"})
        ASSERT_TRUE(QFile::copy(QDir(OVU_SOURCE_DIR "/share/coil").filePath(name), QDir(dir.path()).filePath(name)));
    ASSERT_TRUE(c.Load(dir.path(), error)) << error.toStdString();
    QFile damaged(QDir(dir.path()).filePath("materials.json"));
    ASSERT_TRUE(damaged.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("{ \"tubes\": [");
    damaged.close();
    error.clear();
    EXPECT_FALSE(c.Load(dir.path(), error));
    EXPECT_TRUE(error.contains("malformed"));
    EXPECT_NE(c.Family(1), nullptr);     // the catalogue loaded before stays whole
}
} // namespace
