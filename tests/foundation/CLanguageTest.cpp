// Text tables of language.db: closed and missing answers, both demo languages with their
// placeholders, the text buffer's cut, a failed open that keeps the old table, checked table
// names, a reopen of the same language that leaves the database alone, and a thread's private
// copy of a table.
#include "data/CLanguage.h"

#include "support/RecordingSink.h"
#include "data/DemoArchive.h"
#include "platform/CDBCmdBase.h"
#include "platform/DataSource.h"
#include "platform/DiagLog.h"
#include "platform/Profile.h"

#include <QDir>
#include <QFile>

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

namespace {

constexpr int kPlaceholderText = 990001;
constexpr int kLongText = 990002;
constexpr int kMissingId = 990099;

class CLanguageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QString error;
        ASSERT_TRUE(DemoArchive::Install(OVU_ARCHIVE_DIR, m_dir.path(), true, error)) << error.toStdString();
        DataSource source;
        ASSERT_TRUE(OpenDataSource(m_dir.filePath(DemoArchive::FileName("language")), source, error));
        ASSERT_TRUE(m_session.OpenSession(source));
        AddText("Italiano", kPlaceholderText, "Sezione (V1) di (V2) mm");
        AddText("English", kPlaceholderText, "Section (V1) of (V2) mm");
        AddText("Italiano", kLongText, QString(25000, QLatin1Char('x')));
    }

    void AddText(const QString& table, int id, const QString& text)
    {
        ASSERT_TRUE(m_session.ExecuteSQL(
            QStringLiteral("INSERT OR REPLACE INTO \"%1\" (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (0, ?, ?, '')").arg(table),
            {id, text}));
    }

    QTemporaryDir m_dir;
    CDBCmdBase m_session{QStringLiteral("language")};
};

struct TextCase { const char* language; int id; const char* expected; };

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.language << " " << c.id; }

class CLanguageTextTest : public CLanguageTest, public ::testing::WithParamInterface<TextCase> {};

// The diagnostic log, with the untranslated texts written to it, while one lives.
class UntranslatedLog
{
public:
    UntranslatedLog()
    {
        SetDiagLogFolder(m_dir.path());
        Profile::App().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("KEYTEST"), 1);
    }
    ~UntranslatedLog() { Stop(); }
    // Ends the logging; the lines written, none when the log cannot be read.
    QStringList Lines()
    {
        Stop();
        QFile file(QDir(m_dir.path()).filePath(QStringLiteral("cdz.log")));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    void Stop()
    {
        Profile::App().Remove(QStringLiteral("Options"), QStringLiteral("KEYTEST"));
        SetDiagLogFolder(QString());
    }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(CLanguageTest, ClosedTableAnswersOneBlankForEveryId)
{
    CLanguage texts;
    EXPECT_FALSE(texts.IsOpen());
    EXPECT_EQ(texts.GetText(kPlaceholderText), QStringLiteral(" "));
    EXPECT_EQ(texts.GetText(0), QStringLiteral(" "));
}

TEST_P(CLanguageTextTest, OpenTableAnswersItsTextWithPlaceholdersUntouched)
{
    const TextCase& c = GetParam();
    CLanguage texts;
    ASSERT_TRUE(texts.Open(c.language, m_session));
    EXPECT_EQ(texts.GetText(c.id), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, CLanguageTextTest, ::testing::Values(
    TextCase{"Italiano", kPlaceholderText, "Sezione (V1) di (V2) mm"},
    TextCase{"English", kPlaceholderText, "Section (V1) of (V2) mm"},
    TextCase{"Italiano", kMissingId, ""},
    TextCase{"English", kMissingId, ""}));

TEST_F(CLanguageTest, TextLongerThanItsBufferComesBackCutToFit)
{
    CLanguage texts;
    ASSERT_TRUE(texts.Open("Italiano", m_session));
    EXPECT_EQ(texts.GetText(kLongText).size(), CLanguage::kBufferChars - 1);
}

TEST_F(CLanguageTest, OpeningAnotherLanguageReplacesTheTable)
{
    CLanguage texts;
    ASSERT_TRUE(texts.Open("Italiano", m_session));
    ASSERT_TRUE(texts.Open("English", m_session));
    EXPECT_EQ(texts.LanguageName(), QStringLiteral("English"));
    EXPECT_EQ(texts.GetText(kPlaceholderText), QStringLiteral("Section (V1) of (V2) mm"));
}

struct BadNameCase { const char* name; const char* why; };

void PrintTo(const BadNameCase& c, std::ostream* os) { *os << c.why; }

class CLanguageBadNameTest : public CLanguageTest, public ::testing::WithParamInterface<BadNameCase> {};

TEST_P(CLanguageBadNameTest, FailedOpenIsReportedAndKeepsTheOldTable)
{
    const BadNameCase& c = GetParam();
    ASSERT_TRUE(m_session.ExecuteSQL("INSERT INTO LINGUAGGI (IDLANG, DESCR) VALUES (90, 'Deutsch')"));
    CLanguage texts;
    ASSERT_TRUE(texts.Open("Italiano", m_session));
    RecordingSink sink;
    EXPECT_FALSE(texts.Open(c.name, m_session)) << c.why;
    EXPECT_FALSE(sink.shown.isEmpty());
    EXPECT_TRUE(texts.IsOpen());
    EXPECT_EQ(texts.LanguageName(), QStringLiteral("Italiano"));
    EXPECT_EQ(texts.GetText(kPlaceholderText), QStringLiteral("Sezione (V1) di (V2) mm"));
    EXPECT_TRUE(m_session.Database().tables().contains("English"));
}

INSTANTIATE_TEST_SUITE_P(Names, CLanguageBadNameTest, ::testing::Values(
    BadNameCase{"Francais", "NeitherListedNorATable"},
    BadNameCase{"Deutsch", "ListedWithoutATable"},
    BadNameCase{"VALUTE", "TableThatIsNoLanguage"},
    BadNameCase{"English; DROP TABLE English", "SqlInTheName"},
    BadNameCase{"", "NoName"}));

TEST_F(CLanguageTest, FailedFirstOpenLeavesTheTableClosed)
{
    CLanguage texts;
    RecordingSink sink;
    EXPECT_FALSE(texts.Open("Francais", m_session));
    EXPECT_FALSE(texts.IsOpen());
    EXPECT_EQ(texts.GetText(kPlaceholderText), QStringLiteral(" "));
}

TEST_F(CLanguageTest, ReopeningTheOpenLanguageLeavesTheDatabaseAlone)
{
    CLanguage texts;
    ASSERT_TRUE(texts.Open("Italiano", m_session));
    AddText("Italiano", kPlaceholderText, "cambiato");
    m_session.Close();
    EXPECT_TRUE(texts.Open("Italiano", m_session));
    EXPECT_EQ(texts.GetText(kPlaceholderText), QStringLiteral("Sezione (V1) di (V2) mm"));
}

TEST_F(CLanguageTest, OpenOnAClosedSessionFails)
{
    CLanguage texts;
    m_session.Close();
    RecordingSink sink;
    EXPECT_FALSE(texts.Open("Italiano", m_session));
    EXPECT_FALSE(texts.IsOpen());
}

// A text the English table lacks, or holds empty, comes in the base language (Italian, the first
// listed), and is written to the diagnostic log once however often it is asked for.
TEST_F(CLanguageTest, AnUntranslatedTextComesInTheBaseLanguageAndIsLoggedOnce)
{
    constexpr int kItalianOnly = 990003;
    constexpr int kEmptyInEnglish = 990004;
    AddText("Italiano", kItalianOnly, "Solo in italiano");
    AddText("Italiano", kEmptyInEnglish, "Vuoto in inglese");
    AddText("English", kEmptyInEnglish, "");
    UntranslatedLog log;
    CLanguage texts;
    ASSERT_TRUE(texts.Open("English", m_session));
    for (int asked = 0; asked < 3; ++asked) {
        EXPECT_EQ(texts.GetText(kItalianOnly), QStringLiteral("Solo in italiano"));
        EXPECT_EQ(texts.GetText(kEmptyInEnglish), QStringLiteral("Vuoto in inglese"));
        EXPECT_EQ(texts.GetText(kPlaceholderText), QStringLiteral("Section (V1) of (V2) mm"));
    }
    const QStringList lines = log.Lines();
    ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("990003"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("990004"))) << lines[1].toStdString();
    // The base language itself has nothing to fall back on.
    CLanguage italian;
    ASSERT_TRUE(italian.Open("Italiano", m_session));
    EXPECT_EQ(italian.GetText(kMissingId), QString());
}

// A thread reading a private copy gets the table's texts in buffers of their own, the other
// threads and the table itself keep the shared ones, and a text only the base language has is
// still logged once for the table, whichever of them asked first.
TEST_F(CLanguageTest, AThreadReadingACopyGetsTheSameTextsInBuffersOfItsOwn)
{
    constexpr int kItalianOnly = 990003;
    AddText("Italiano", kItalianOnly, "Solo in italiano");
    UntranslatedLog log;
    CLanguage texts;
    ASSERT_TRUE(texts.Open("English", m_session));
    CLanguage copy;
    copy.CopyFrom(texts);
    EXPECT_EQ(copy.Revision(), texts.Revision());
    EXPECT_EQ(copy.LanguageName(), QStringLiteral("English"));
    const QString shared = texts.GetText(kPlaceholderText);
    QString onCopy;
    QString untranslated;
    QString onTableAgain;
    std::thread reader([&] {
        texts.UseCopyOnThisThread(&copy);
        onCopy = texts.GetText(kPlaceholderText);
        untranslated = texts.GetText(kItalianOnly);
        texts.UseCopyOnThisThread(nullptr);
        onTableAgain = texts.GetText(kPlaceholderText);
    });
    reader.join();
    EXPECT_EQ(onCopy, shared);
    EXPECT_NE(onCopy.constData(), shared.constData());
    EXPECT_EQ(onTableAgain.constData(), shared.constData());
    EXPECT_EQ(untranslated, QStringLiteral("Solo in italiano"));
    EXPECT_EQ(texts.GetText(kPlaceholderText).constData(), shared.constData());
    EXPECT_EQ(texts.GetText(kItalianOnly), QStringLiteral("Solo in italiano"));
    const QStringList lines = log.Lines();
    ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("990003"))) << lines[0].toStdString();
}

TEST_F(CLanguageTest, EachOpeningGivesTheTableANewRevision)
{
    CLanguage texts;
    const quint64 closed = texts.Revision();
    ASSERT_TRUE(texts.Open("Italiano", m_session));
    const quint64 italian = texts.Revision();
    ASSERT_TRUE(texts.Open("Italiano", m_session));
    EXPECT_EQ(texts.Revision(), italian);   // the same table, the database not read
    ASSERT_TRUE(texts.Open("English", m_session));
    EXPECT_NE(texts.Revision(), italian);
    EXPECT_NE(italian, closed);
}
