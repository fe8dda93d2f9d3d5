#include "exchange/SingleFileZip.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <minizip/zip.h>
#include <ostream>

namespace {

QString WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An archive made by hand with the given entry names, each holding "x".
QString ArchiveWith(const QTemporaryDir& dir, const QStringList& entries)
{
    const QString path = QDir(dir.path()).filePath("hand.zip");
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    for (const QString& name : entries) {
        zipOpenNewFileInZip64(zip, name.toUtf8().constData(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                              Z_DEFAULT_COMPRESSION, 0);
        zipWriteInFileInZip(zip, "x", 1);
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    return path;
}

class SingleFileZipTest : public ::testing::Test
{
protected:
    QString Path(const QString& name) const { return QDir(m_dir.path()).filePath(name); }
    QTemporaryDir m_dir;
};

TEST_F(SingleFileZipTest, PacksAndUnpacksOneFileUnderItsBaseName)
{
    QByteArray content;
    for (int i = 0; i < 20000; ++i)
        content += QByteArray::number(i) + ",'Città'\n";
    const QString source = WriteFile(Path("mario57-B.txp"), content);
    const QString archive = Path("mario57-B.zip");
    WriteFile(archive, "an older archive");   // replaced
    QString error;
    ASSERT_TRUE(SingleFileZip::ZipSingleFile(archive, source, error)) << error.toStdString();
    EXPECT_LT(QFile(archive).size(), content.size() / 3);   // deflated
    ASSERT_TRUE(SingleFileZip::UnzipSingleFile(archive, Path("back.txp"), error)) << error.toStdString();
    EXPECT_EQ(ReadAll(Path("back.txp")), content);
}

TEST_F(SingleFileZipTest, MissingSourceMakesNoArchive)
{
    QString error;
    EXPECT_FALSE(SingleFileZip::ZipSingleFile(Path("a.zip"), Path("missing.txp"), error));
    EXPECT_FALSE(QFile::exists(Path("a.zip")));
    EXPECT_FALSE(error.isEmpty());
}

struct EntryCase
{
    const char* name;
    QStringList entries;
    bool unpacked;
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.unpacked; }

class ZipEntriesTest : public SingleFileZipTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(ZipEntriesTest, OnlyOneSafeEntryIsUnpacked)
{
    const EntryCase& c = GetParam();
    QString error;
    const QString target = Path("out.txp");
    EXPECT_EQ(SingleFileZip::UnzipSingleFile(ArchiveWith(m_dir, c.entries), target, error), c.unpacked)
        << error.toStdString();
    EXPECT_EQ(QFile::exists(target), c.unpacked);
    EXPECT_FALSE(QFile::exists(QDir(m_dir.path()).filePath("../evil.txp")));
}

INSTANTIATE_TEST_SUITE_P(
    Archives, ZipEntriesTest,
    ::testing::Values(EntryCase{"OneEntry", {"a.txp"}, true}, EntryCase{"OneEntryInAFolder", {"sub/a.txp"}, true},
                      EntryCase{"TwoEntries", {"a.txp", "b.txp"}, false}, EntryCase{"NoEntry", {}, false},
                      EntryCase{"EscapesItsFolder", {"../evil.txp"}, false},
                      EntryCase{"AbsolutePath", {"/tmp/evil.txp"}, false},
                      EntryCase{"BackslashEscape", {"..\\evil.txp"}, false}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return info.param.name; });

TEST_F(SingleFileZipTest, AFileThatIsNoArchiveIsRefused)
{
    QString error;
    EXPECT_FALSE(SingleFileZip::UnzipSingleFile(WriteFile(Path("no.zip"), "plain text"), Path("out.txp"), error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
