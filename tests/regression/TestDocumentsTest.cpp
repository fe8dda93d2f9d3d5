// Where the detail dialog looks for a test's PDFs: the prefixes of the offer and of the price
// detail (customer 72's carry the user and the air flow), and the search in the run's own folder
// (named exactly by its IDTEST), by name order, PDFs only.
#include "regression/TestDocuments.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct PrefixCase
{
    // Also the test's name suffix through the generator below, so it must be unique and hold only
    // letters, digits and underscores, without spaces.
    const char* name;
    int customer;
    QStringList offer;
    QStringList detail;
};

class TestDocumentPrefixes : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(TestDocumentPrefixes, NameTheOfferAndItsPriceDetail)
{
    const PrefixCase& c = GetParam();
    // Both customers get the same user and air flow, so a prefix without them shows that they were
    // left out for that customer.
    EXPECT_EQ(TestDocuments::OfferPdfPrefixes(c.customer, QStringLiteral("rossi"), 7, 12, 8000), c.offer);
    EXPECT_EQ(TestDocuments::DetailPdfPrefixes(c.customer, QStringLiteral("rossi"), 7, 12, 8000), c.detail);
}

INSTANTIATE_TEST_SUITE_P(
    Customers, TestDocumentPrefixes,
    ::testing::Values(PrefixCase{"AnyCustomer", 5, {QStringLiteral("OFFER7-12-")},
                                 {QStringLiteral("OFFER7-12INT"), QStringLiteral("DettaglioPrezzi7-12-")}},
                      PrefixCase{"Customer72", 72, {QStringLiteral("rossiOFFER7-12-8000")},
                                 {QStringLiteral("rossiOFFER7-12-8000-INT")}}),
    [](const ::testing::TestParamInfo<PrefixCase>& info) { return std::string(info.param.name); });

class TestDocumentSearch : public ::testing::Test
{
protected:
    // Creates an empty file with its parent folders. A failed ASSERT here leaves only this helper,
    // not the calling test.
    void Place(const QString& relative)
    {
        const QString path = QDir(m_results.path()).filePath(relative);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // Gives the path relative to the temporary folder, whose name differs from run to run. A miss
    // stays an empty string.
    QString Found(int idTest, const QStringList& prefixes) const
    {
        const QString found = TestDocuments::FindPdf(m_results.path(), idTest, 7, prefixes);
        return found.isEmpty() ? QString() : QDir(m_results.path()).relativeFilePath(found);
    }

    QTemporaryDir m_results;
};

TEST_F(TestDocumentSearch, FindsTheFirstPdfOfTheRunsOwnFolderByPrefix)
{
    // 125 begins with 12, so a folder matched by prefix instead of by its whole name could answer
    // for run 12.
    Place(QStringLiteral("125/OFFERID7/PDF/OFFER7-12-8000.PDF"));
    // By name this comes before both PDFs of the run (1000 < 4000 < 8000) and would be found first
    // if the extension were not checked.
    Place(QStringLiteral("12/OFFERID7/PDF/OFFER7-12-1000.txt"));
    // Placed before the 4000 file, which must still win: name order decides, not creation order.
    // The two also differ in the extension's case.
    Place(QStringLiteral("12/OFFERID7/PDF/OFFER7-12-8000.PDF"));
    Place(QStringLiteral("12/OFFERID7/PDF/OFFER7-12-4000.pdf"));
    Place(QStringLiteral("12/OFFERID7/PDF/OFFER7-13-1000.PDF"));
    const QStringList offer = TestDocuments::OfferPdfPrefixes(5, QString(), 7, 12, 0);
    EXPECT_EQ(Found(12, offer), QStringLiteral("12/OFFERID7/PDF/OFFER7-12-4000.pdf"));
    EXPECT_EQ(Found(125, offer), QStringLiteral("125/OFFERID7/PDF/OFFER7-12-8000.PDF"));
    // No file here begins with a detail prefix: OFFER7-12INT has no hyphen after the 12.
    EXPECT_TRUE(Found(12, TestDocuments::DetailPdfPrefixes(5, QString(), 7, 12, 0)).isEmpty());
    // Run 3 has no folder at all, which gives an empty result too.
    EXPECT_TRUE(Found(3, offer).isEmpty());
}

TEST(TestDocumentFolders, TheTestFolderHoldsItsDrawingAndPdfFolders)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    // The customer is passed as a double, yet the folder name must read CL72, without decimals.
    const QString folder = TestDocuments::TestFolder(base.path(), 72.0, 7);
    EXPECT_EQ(QDir(base.path()).relativeFilePath(folder), QStringLiteral("TEST/CL72/OFFERID7"));
    ASSERT_TRUE(TestDocuments::MakeTestFolders(folder));
    EXPECT_TRUE(QDir(folder).exists(QStringLiteral("DWG")));
    EXPECT_TRUE(QDir(folder).exists(QStringLiteral("PDF")));
}

} // namespace
