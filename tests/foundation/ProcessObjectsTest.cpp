// Process-wide objects before start-up has run, and the list of tables the offer transfer
// file carries.
#include "app/AppGlobals.h"
#include "data/CLanguage.h"
#include "data/TransferTables.h"

#include <QSet>
#include <QString>
#include <gtest/gtest.h>

TEST(ProcessObjectsTest, TextTablesAnswerOneBlankBeforeStartUp)
{
    for (const CLanguage* texts : {&g_Language, &g_PrintLanguage}) {
        EXPECT_FALSE(texts->IsOpen());
        EXPECT_TRUE(texts->LanguageName().isEmpty());
        EXPECT_EQ(texts->GetText(1), QStringLiteral(" "));
    }
}

TEST(ProcessObjectsTest, RunTextsAreEmptyBeforeStartUp)
{
    for (const QString* text : {&g_strUserName, &g_strUserEMail, &g_strLanguage, &g_strDisegniPath, &g_strExcelPath})
        EXPECT_TRUE(text->isEmpty());
}

namespace {

struct TransferCase { size_t row; const char* table; const char* unitRowColumn; int keyPosition; };

void PrintTo(const TransferCase& c, std::ostream* os) { *os << c.table; }

class TransferTablesTest : public ::testing::TestWithParam<TransferCase> {};

} // namespace

TEST_P(TransferTablesTest, RowHoldsTableUnitColumnAndKeyPosition)
{
    const TransferCase& c = GetParam();
    const TransferTable& t = g_aTransferTables.at(c.row);
    EXPECT_STREQ(t.table, c.table);
    EXPECT_STREQ(t.unitRowColumn, c.unitRowColumn);
    EXPECT_EQ(t.keyPosition, c.keyPosition);
}

// The rows whose values differ from the usual IDOFFERRIGHE / 1, and the two ends of the list.
INSTANTIATE_TEST_SUITE_P(Rows, TransferTablesTest, ::testing::Values(
    TransferCase{0, "OFFERTE_RIGHE", "IDOFFERRIGHE", 1},
    TransferCase{1, "OFFERTA_SEZIONI", "IDOFFERRIGHE", 1},
    TransferCase{2, "EXTRA_GIUNZIONI", "idofferrighe", 2},
    TransferCase{3, "EXTRA_ISPEZIONI", "IDOFFERRIGHE", 2},
    TransferCase{4, "EXTRA_PREZZI", "IDOFFERTA", 0},
    TransferCase{5, "OFFERTE GLOSSARIO", "IDSEZOFFERTA", 1},
    TransferCase{7, "SEZIONE_BATTELETTRICA", "IDOFFER", 1},
    TransferCase{17, "SEZIONE_BATTERIERECUPERO", "IDOFFER", 1},
    TransferCase{18, "SEZIONE_RECUP_SOLUZIONE", "IDOFFERRIGHE", 1},
    TransferCase{19, "SEZIONE_RISULTATI", "IDOFFERRIGHE", 1}));

TEST(TransferTablesListTest, TwentyDifferentTables)
{
    QSet<QString> names;
    for (const TransferTable& t : g_aTransferTables)
        names.insert(QString::fromLatin1(t.table).toUpper());
    EXPECT_EQ(names.size(), 20);
}
