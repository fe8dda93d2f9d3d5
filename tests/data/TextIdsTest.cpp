// Every text id the code asks for exists in both languages of the demo archive.
// Ids are found in the sources as numbers passed to a text look-up (GetText(12530), Text(29700))
// and as named text-id constants (kTextItem = 4001100).
#include "data/DemoArchive.h"
#include "support/LanguageTableTexts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QMap<int, QString> TextIdsInSources()
{
    static const QRegularExpression call(QStringLiteral(R"(\b\w*Text\(\s*(\d{4,7})\s*[,)])"));
    static const QRegularExpression constant(QStringLiteral(R"(\bkText\w*\s*=\s*(\d{4,7})\b)"));
    QMap<int, QString> ids;
    QDirIterator it(QStringLiteral(OVU_SOURCE_DIR "/src"), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (const QRegularExpression* re : {&call, &constant}) {
            for (auto m = re->globalMatch(text); m.hasNext();)
                ids.insert(m.next().captured(1).toInt(), QDir(OVU_SOURCE_DIR).relativeFilePath(file));
        }
    }
    return ids;
}

} // namespace

TEST(TextIds, EveryIdTheCodeUsesExistsInBothLanguages)
{
    const QMap<int, QString> used = TextIdsInSources();
    ASSERT_FALSE(used.isEmpty());
    const QString languageDb = QDir(OVU_ARCHIVE_DIR).filePath(DemoArchive::FileName("language"));
    const QHash<int, QString> italian = LanguageTableTexts(languageDb, "Italiano");
    const QHash<int, QString> english = LanguageTableTexts(languageDb, "English");
    for (auto it = used.cbegin(); it != used.cend(); ++it) {
        EXPECT_TRUE(italian.contains(it.key())) << it.key() << " (" << it.value().toStdString() << ") is missing in Italiano";
        EXPECT_TRUE(english.contains(it.key())) << it.key() << " (" << it.value().toStdString() << ") is missing in English";
    }
}

// Labels carry their accents and units: no Italian text writes an accented word without its
// accent ("Umidita", "Velocita", "puo", "piu"), and no label ends in a bare "C" for degrees.
TEST(TextIds, TextsCarryTheirAccentsAndDegreeSigns)
{
    const QString languageDb = QDir(OVU_ARCHIVE_DIR).filePath(DemoArchive::FileName("language"));
    static const QRegularExpression unaccented(QStringLiteral(R"(\b(Umidita|Velocita|Quantita|puo|piu|perche)\b)"));
    static const QRegularExpression bareDegrees(QStringLiteral(R"(\s(T|temperatura|temperature|outlet)?\s?C$)"),
                                                QRegularExpression::CaseInsensitiveOption);
    for (const char* language : {"Italiano", "English"}) {
        const QHash<int, QString> texts = LanguageTableTexts(languageDb, language);
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            if (QLatin1String(language) == QLatin1String("Italiano")) {
                EXPECT_FALSE(unaccented.match(it.value()).hasMatch()) << it.key() << ": " << it.value().toStdString();
            }
            EXPECT_FALSE(bareDegrees.match(it.value()).hasMatch()) << language << " " << it.key() << ": "
                                                                   << it.value().toStdString();
        }
    }
}
