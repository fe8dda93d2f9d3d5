#include "support/DemoTransferOffer.h"
#include "TransferFixture.h"

#include "exchange/TransferSchema.h"
#include "exchange/TransferValueCodec.h"
#include "exchange/TransferValuesLine.h"
#include "exchange/COfferTransferWriter.h"
#include "exchange/TransferFileReader.h"
#include "platform/CDBCmdBase.h"
#include "platform/SqlScript.h"
#include "platform/WorkFeedback.h"

#include <QBuffer>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QUuid>
#include <QRegularExpression>
#include <ostream>

namespace {

// The columns of the offer row that the import sets itself.
const QStringList kImportSetColumns = {"ANNO", "PROGR", "PROGRS", "Oper", "IDAGENZIA", "RemoteOper", "RemoteProgr",
                                       "RemoteAnno", "NomeFile", "REMOTEPROGRS", "export", "locked", "BLOBNAME",
                                       "REVISIONE"};

// A transfer file with the keys taken out: key lines, unit lines and the values of reference
// columns; in the offer row also the values that the import sets.
QStringList WithoutKeys(const QString& text)
{
    static const QRegularExpression keyLine(QStringLiteral("^\\[(IDVALUE|MACCHINA) = -?\\d+\\]$"));
    QStringList lines = text.split(u'\n');
    QStringList columns;
    bool offerBlock = false;
    for (int i = 0; i < lines.size(); ++i) {
        QString& line = lines[i];
        if (keyLine.match(line).hasMatch()) {
            line = line.left(line.indexOf(u'=')) + QStringLiteral("= KEY]");
            continue;
        }
        if (line.startsWith(QLatin1String("[TABLE = "))) {
            offerBlock = line == QLatin1String("[TABLE = OFFERTE]");
            continue;
        }
        const bool countLine = i > 0 && !line.startsWith(u'[') &&
                               (lines[i - 1].startsWith(QLatin1String("[IDFIELD")) ||
                                lines[i - 1].startsWith(QLatin1String("[TABLE")));
        if (countLine && i + 1 < lines.size()) {
            // the count line; the column list follows
            columns = lines[i + 1].split(u',');
            continue;
        }
        std::vector<TransferToken> tokens;
        QString error;
        if (columns.isEmpty() || line.startsWith(u'[') || !TransferValuesLine::Split(line, 15, tokens, error) ||
            tokens.size() != static_cast<size_t>(columns.size()))
            continue;
        QStringList values;
        for (size_t t = 0; t < tokens.size(); ++t) {
            const QString& column = columns[static_cast<int>(t)];
            const bool masked = TransferValueCodec::IsReferenceColumn(column) ||
                                (offerBlock && kImportSetColumns.contains(column, Qt::CaseInsensitive));
            values << (masked ? QStringLiteral("X") : tokens[t].text);
        }
        line = values.join(u',');
    }
    return lines;
}

// Line by line, naming the first line that differs.
void ExpectSameLines(const QStringList& expected, const QStringList& actual)
{
    EXPECT_EQ(expected.size(), actual.size());
    for (qsizetype i = 0; i < std::min(expected.size(), actual.size()); ++i)
        if (expected[i] != actual[i]) {
            ADD_FAILURE() << "line " << i + 1 << ": " << expected[i].toStdString() << "\n    became: " << actual[i].toStdString();
            return;
        }
}

QVariantList RowsOf(CDBCmdBase& db, const TransferTableSchema& table, qint64 unit)
{
    QVariantList rows;
    DbQuery q;
    const QString order = table.keyColumn >= 0 ? " ORDER BY " + table.KeyName() : QString();
    EXPECT_TRUE(db.OpenQuery(q, QStringLiteral("SELECT * FROM [%1] WHERE %2 = ?%3").arg(table.table, table.unitRowColumn, order),
                             {unit}));
    for (; !q.IsEOF(); q.MoveNext()) {
        QVariantList row;
        for (size_t c = 0; c < table.columns.size(); ++c) {
            const TransferColumn& column = table.columns[c];
            if (static_cast<int>(c) == table.keyColumn || TransferValueCodec::IsReferenceColumn(column.name))
                continue;
            row << q.Value(column.name);
        }
        rows << QVariant(row);
    }
    return rows;
}

std::vector<qint64> UnitsOf(CDBCmdBase& db, qint64 offer)
{
    std::vector<qint64> units;
    DbQuery q;
    EXPECT_TRUE(db.OpenQuery(q, "SELECT IDOfferRighe FROM OFFERTE_RIGHE WHERE IDOffer = ? ORDER BY POSMACCHINA", {offer}));
    for (; !q.IsEOF(); q.MoveNext())
        units.push_back(q.GetInt64(1));
    return units;
}

class OfferTransferTest : public TransferFixture {};

TEST_F(OfferTransferTest, ExportImportExportGivesTheSameFileApartFromTheKeys)
{
    const qint64 offer = DemoTransferOffer::Write(Offers(), 3, 12);
    ASSERT_GT(offer, 0);
    const QString first = Export(offer);
    QString error;
    ASSERT_EQ(Import(Utf16(first), "IMP-1", error), COfferImport::Result::Imported) << error.toStdString();
    const QString second = Export(m_imported);
    ExpectSameLines(WithoutKeys(first), WithoutKeys(second));
    EXPECT_NE(first, second);   // the keys did change
    EXPECT_TRUE(first.startsWith("[ID = 016]\n[VERSION = Rel. test]\n[USER = tester]\n[TABLE = OFFERTE]\n"));
    EXPECT_EQ(first.count("[MACCHINA = "), 3);
}

TEST_F(OfferTransferTest, ImportedOfferEqualsTheOriginalFieldByField)
{
    const qint64 offer = DemoTransferOffer::Write(Offers(), 2, 12);
    ASSERT_GT(offer, 0);
    QString error;
    ASSERT_EQ(Import(Utf16(Export(offer)), "IMP-2", error), COfferImport::Result::Imported) << error.toStdString();
    TransferSchema schema;
    ASSERT_TRUE(schema.Load(Offers(), error));
    const std::vector<qint64> before = UnitsOf(Offers(), offer);
    const std::vector<qint64> after = UnitsOf(Offers(), m_imported);
    ASSERT_EQ(before.size(), after.size());
    for (size_t u = 0; u < before.size(); ++u) {
        EXPECT_NE(before[u], after[u]);
        for (size_t t = 1; t < schema.Tables().size(); ++t) {
            const TransferTableSchema& table = schema.Tables()[t];
            const QVariantList original = RowsOf(Offers(), table, before[u]);
            EXPECT_FALSE(original.isEmpty()) << table.table.toStdString();
            EXPECT_EQ(RowsOf(Offers(), table, after[u]), original) << table.table.toStdString();
        }
    }
    // Sections of the imported units carry the imported section keys.
    DbQuery q;
    ASSERT_TRUE(Offers().OpenQuery(q, "SELECT COUNT(*) FROM SEZIONE_ACCESSORI a JOIN OFFERTA_SEZIONI s ON "
                                      "a.IDSezOfferta = s.IDSezOfferta WHERE s.IDOfferRighe = ? AND a.IDOfferRighe = ?",
                                   {after[0], after[0]}));
    EXPECT_EQ(q.GetInt(1), 12);

    ASSERT_TRUE(Offers().OpenQuery(q, "SELECT * FROM OFFERTE WHERE IDOffer = ?", {m_imported}));
    EXPECT_EQ(q.GetString("Cliente"), QStringLiteral("Rossi, Bianchi & C. \"Aria\" l'impianto – Città"));
    EXPECT_EQ(q.Value("DataOfferta").toDateTime(), QDateTime(QDate(2023, 3, 5), QTime(14, 30, 15, 250)));
    EXPECT_EQ(q.GetString("PROGRS"), "IMP-2");
    EXPECT_EQ(q.GetInt("ANNO"), QDate::currentDate().year());
    EXPECT_EQ(q.GetString("RemoteOper"), "tester-100");
    EXPECT_EQ(q.GetInt("RemoteProgr"), 57);
    EXPECT_EQ(q.GetInt("RemoteAnno"), 2023);
    EXPECT_EQ(q.GetString("NomeFile"), "/tmp/in/offer.txp");
    EXPECT_EQ(q.GetString("REMOTEPROGRS"), "57/B");
    EXPECT_EQ(q.GetString("Oper"), "importer");
    EXPECT_EQ(q.GetInt("export"), 0);
    EXPECT_EQ(q.GetInt("locked"), -1);   // the importer's own offer, not a taken copy
    EXPECT_EQ(q.GetString("BLOBNAME"), "");
    EXPECT_EQ(q.GetInt("REVISIONE"), 0);
    EXPECT_DOUBLE_EQ(q.GetDouble("totale"), 1234.5678);
}

// An inner part's row names its owner's row: the import gives it the owner's new key.
TEST_F(OfferTransferTest, AnInnerPartKeepsItsOwnerThroughExportAndImport)
{
    const qint64 offer = DemoTransferOffer::Write(Offers(), 1, 2);
    ASSERT_GT(offer, 0);
    const std::vector<qint64> before = UnitsOf(Offers(), offer);
    ASSERT_EQ(before.size(), 1u);
    DbQuery q;
    ASSERT_TRUE(Offers().OpenQuery(q, "SELECT IDSezOfferta, Posizione FROM OFFERTA_SEZIONI WHERE IDOfferRighe = ? "
                                      "ORDER BY IDSezOfferta DESC",
                                   {before[0]}));
    const qint64 owner = q.GetInt64(1);
    const int place = q.GetInt(2);
    q.Close();
    ASSERT_GE(DemoTransferOffer::Insert(Offers(), "OFFERTA_SEZIONI",
                                        {{"IDOfferRighe", before[0]}, {"IDSezione", 6}, {"Posizione", place},
                                         {"Crea", 1}, {"IDSEZOWNER", owner}, {"PARTE", 2}},
                                        "IDSezOfferta"),
              0);
    QString error;
    ASSERT_EQ(Import(Utf16(Export(offer)), "IMP-9", error), COfferImport::Result::Imported) << error.toStdString();
    const std::vector<qint64> after = UnitsOf(Offers(), m_imported);
    ASSERT_EQ(after.size(), 1u);
    ASSERT_TRUE(Offers().OpenQuery(q, "SELECT o.IDOfferRighe, o.Posizione, p.PARTE FROM OFFERTA_SEZIONI p JOIN "
                                      "OFFERTA_SEZIONI o ON p.IDSEZOWNER = o.IDSezOfferta WHERE p.IDOfferRighe = ? "
                                      "AND p.Crea = 1",
                                   {after[0]}));
    ASSERT_FALSE(q.IsEOF());
    EXPECT_EQ(q.GetInt64(1), after[0]);
    EXPECT_EQ(q.GetInt(2), place);
    EXPECT_EQ(q.GetInt(3), 2);
}

TEST_F(OfferTransferTest, ImportingTwiceGivesTwoOffersWithNoSharedRows)
{
    const qint64 offer = DemoTransferOffer::Write(Offers(), 1, 11);
    const QByteArray file = Utf16(Export(offer));
    QString error;
    ASSERT_EQ(Import(file, "A1", error), COfferImport::Result::Imported) << error.toStdString();
    const qint64 first = m_imported;
    ASSERT_EQ(Import(file, "A2", error), COfferImport::Result::Imported) << error.toStdString();
    EXPECT_NE(first, m_imported);
    EXPECT_NE(UnitsOf(Offers(), first), UnitsOf(Offers(), m_imported));
    EXPECT_EQ(Import(file, "A2", error), COfferImport::Result::Failed);   // the number is taken now
}

struct FanMakerCase { const char* name; const char* version; int stored; int imported; };

class FanMakerCodeTest : public TransferFixture, public ::testing::WithParamInterface<FanMakerCase> {};

// Version 015 files named the second and third fan makers 1 and 2; every other version names
// them 2 and 3, as the offers database does.
TEST_P(FanMakerCodeTest, TheImportNamesTheFansMakerByTheProgramsCode)
{
    const FanMakerCase& c = GetParam();
    const qint64 offer = DemoTransferOffer::Write(Offers(), 1, 12);
    ASSERT_TRUE(Offers().ExecuteSQL("UPDATE SEZIONE_VENTILATORI SET MARCAVENT = ?", {c.stored}));
    QString text = Export(offer);
    ASSERT_TRUE(text.startsWith("[ID = 016]"));
    text.replace(0, 10, QStringLiteral("[ID = %1]").arg(QLatin1String(c.version)));
    QString error;
    ASSERT_EQ(Import(Utf16(text), c.name, error), COfferImport::Result::Imported) << error.toStdString();
    DbQuery q;
    ASSERT_TRUE(Offers().OpenQuery(q, "SELECT v.MARCAVENT FROM SEZIONE_VENTILATORI v JOIN OFFERTE_RIGHE r "
                                      "ON v.IDOfferRighe = r.IDOfferRighe WHERE r.IDOffer = ?", {m_imported}));
    ASSERT_FALSE(q.IsEOF());
    EXPECT_EQ(q.GetInt(1), c.imported);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, FanMakerCodeTest,
    ::testing::Values(FanMakerCase{"SecondMakerOf015", "015", 1, 2}, FanMakerCase{"ThirdMakerOf015", "015", 2, 3},
                      FanMakerCase{"FirstMakerOf015", "015", 0, 0}, FanMakerCase{"SecondMakerOf016", "016", 2, 2},
                      FanMakerCase{"ThirdMakerOf016", "016", 3, 3}),
    [](const ::testing::TestParamInfo<FanMakerCase>& info) { return std::string(info.param.name); });

// Written by hand from the format's worked example: an offer with one unit of two sections,
// one of them a fan, as an installation of version 014 writes it.
QString Golden014()
{
    return QStringLiteral(
        "[ID = 014]\n"
        "[VERSION = Rel. 3.0.7.1]\n"
        "[USER = d'Amico]\n"
        "[TABLE = OFFERTE]\n"
        "[IDFIELD = IDOffer]\n"
        "1\n"
        "DataOfferta,Cliente,IDCliente,Riferimento,Attenzione,Oper,InCopia,ANNO,PROGR,LOCALITA,IDAGENZIA,"
        "RemoteOper,RemoteProgr,RemoteAnno,NomeFile,ordine,totale,statoordine,RESA,IDREGIONE,PARTRASP,PROGRS,"
        "Ncomm,AComm,CComm,export,locked,BLOBNAME,REVISIONE,REMOTEPROGRS\n"
        "[IDVALUE = 215]\n"
        "#03-05-2023#,'Verdi, Neri & C.',12,'Rif. l''ala',' ','gianni','',2023,41,'Milano',1,'',0,0,'',1,"
        "12.50000,0,0,0,0,'41/2023',0,0,5,2,1,'blob-x',4,''\n"
        "[MACCHINA = 900]\n"
        "[TABLE = OFFERTE_RIGHE]\n"
        "[IDFIELD = IDOfferRighe]\n"
        "1\n"
        "IDMacchina,IDOffer,Riferimento,Portata,Sigla,BASE,NMACCHINE,POSMACCHINA,PREZZOPREC\n"
        "[IDVALUE = 900]\n"
        "3,-215,'UTA 1',12000,'T10',1234.568,1,1,8250.00000\n"
        "[MEMO=Note]\n"
        "'Prima riga\n"
        "seconda \"riga\"\n"
        "terza'\n"
        "[TABLE = OFFERTA_SEZIONI]\n"
        "[IDFIELD = IDSezOfferta]\n"
        "2\n"
        "IDOfferRighe,IDSezione,Posizione,Crea,MTOP,DOUBLEUNIT\n"
        "[IDVALUE = 3001]\n"
        "-900,10,1,0,0,0\n"
        "[IDVALUE = 3002]\n"
        "-900,21,2,0,0,0\n"
        "[TABLE = SEZIONE_ACCESSORI]\n"
        "[IDFIELD = IDSezAccessorio]\n"
        "2\n"
        "IDOfferRighe,IDSezOfferta,IDAccessorio,IDValAccessorio\n"
        "[IDVALUE = 77]\n"
        "-900,-3001,5,50\n"
        "[IDVALUE = 78]\n"
        "-900,-3002,6,60\n"
        "[TABLE = SEZIONE_VENTILATORI]\n"
        "[IDFIELD = IDVentilatore]\n"
        "1\n"
        "IDOfferRighe,IDSezOfferta,NomVent,Phifun,giri\n"
        "[IDVALUE = 15]\n"
        "-900,-3002,'ADH 500',0.235,1450\n");
}

class GoldenFileTest : public TransferFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(GoldenFileTest, Version014FileImports)
{
    const QString text = Golden014();
    const QByteArray bytes = GetParam() ? Utf16(text) : text.toLatin1();
    QString error;
    ASSERT_EQ(Import(bytes, "G-1", error), COfferImport::Result::Imported) << error.toStdString();
    DbQuery q;
    ASSERT_TRUE(Offers().OpenQuery(q, "SELECT * FROM OFFERTE WHERE IDOffer = ?", {m_imported}));
    EXPECT_EQ(q.GetString("Cliente"), "Verdi, Neri & C.");   // the comma shifts nothing
    EXPECT_EQ(q.GetString("Riferimento"), "Rif. l'ala");
    EXPECT_EQ(q.Value("DataOfferta").toDateTime().date(), QDate(2023, 3, 5));
    EXPECT_EQ(q.GetString("RemoteOper"), "d'Amico-100");
    EXPECT_EQ(q.GetInt("RemoteProgr"), 41);
    EXPECT_EQ(q.GetInt("RemoteAnno"), 2023);
    EXPECT_EQ(q.GetString("REMOTEPROGRS"), "41/2023");
    EXPECT_EQ(q.GetInt("CComm"), 5);
    EXPECT_DOUBLE_EQ(q.GetDouble("totale"), 12.5);
    const std::vector<qint64> units = UnitsOf(Offers(), m_imported);
    ASSERT_EQ(units.size(), 1u);
    ASSERT_TRUE(Offers().OpenQuery(q, "SELECT * FROM OFFERTE_RIGHE WHERE IDOfferRighe = ?", {units[0]}));
    EXPECT_EQ(q.GetString("Note"), "Prima riga\nseconda \"riga\"\nterza");
    EXPECT_DOUBLE_EQ(q.GetDouble("BASE"), 1234.568);
    EXPECT_DOUBLE_EQ(q.GetDouble("PREZZOPREC"), 8250.0);
    ASSERT_TRUE(Offers().OpenQuery(q, "SELECT v.NomVent, s.IDSezione, v.giri FROM SEZIONE_VENTILATORI v JOIN OFFERTA_SEZIONI s "
                                      "ON v.IDSezOfferta = s.IDSezOfferta WHERE v.IDOfferRighe = ?",
                                   {units[0]}));
    EXPECT_EQ(q.GetString(1), "ADH 500");
    EXPECT_EQ(q.GetInt(2), 21);
    EXPECT_EQ(q.GetInt(3), 1450);
    ASSERT_TRUE(Offers().OpenQuery(q, "SELECT COUNT(*) FROM SEZIONE_ACCESSORI WHERE IDOfferRighe = ?", {units[0]}));
    EXPECT_EQ(q.GetInt(1), 2);
}

INSTANTIATE_TEST_SUITE_P(Encodings, GoldenFileTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Utf16" : "EightBit"; });

TEST_F(OfferTransferTest, EightBitFileIsReadInTheWesternWindowsCodePage)
{
    // Quotes, dash and euro sign of code page 1252 lie in 0x80..0x9F, where Latin-1 has controls.
    QByteArray bytes = Golden014().toLatin1();
    bytes.replace("'Verdi, Neri & C.'", "'Caff\xE8 \x93" "Aria\x94 \x96 5 \x80'");
    QString error;
    ASSERT_EQ(Import(bytes, "G-3", error), COfferImport::Result::Imported) << error.toStdString();
    DbQuery q;
    ASSERT_TRUE(Offers().OpenQuery(q, "SELECT Cliente FROM OFFERTE WHERE IDOffer = ?", {m_imported}));
    EXPECT_EQ(q.GetString(1), QStringLiteral(u"Caffè “Aria” – 5 €"));
}

TEST_F(OfferTransferTest, AnOfferImportedByHandTakesTheInstallationsAgencyFromTheCatalogue)
{
    CDBCmdBase& catalogue = m_archive.Databases().m_dbMacchine;
    int agency = -1;
    QString error;
    ASSERT_TRUE(COfferImport::OwnAgency(catalogue, agency, error)) << error.toStdString();
    EXPECT_EQ(agency, 1);
    ASSERT_TRUE(catalogue.ExecuteSQL("DELETE FROM AGENZIE WHERE IDAGENZIA = 1"));
    ASSERT_TRUE(COfferImport::OwnAgency(catalogue, agency, error)) << error.toStdString();
    EXPECT_EQ(agency, 0);   // no own agency: none is claimed
    ASSERT_TRUE(catalogue.ExecuteSQL("DROP TABLE AGENZIE"));
    EXPECT_FALSE(COfferImport::OwnAgency(catalogue, agency, error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(OfferTransferTest, Version012FileCarriesNoOriginValues)
{
    QString text = Golden014();
    text.replace("[ID = 014]", "[ID = 012]");
    QString error;
    ASSERT_EQ(Import(Utf16(text), "G-2", error), COfferImport::Result::Imported) << error.toStdString();
    DbQuery q;
    ASSERT_TRUE(Offers().OpenQuery(q, "SELECT RemoteOper, RemoteProgr, REMOTEPROGRS FROM OFFERTE WHERE IDOffer = ?", {m_imported}));
    EXPECT_EQ(q.GetString(1), "");
    EXPECT_EQ(q.GetInt(2), 0);
    EXPECT_EQ(q.GetString(3), "");
}

struct BadInput
{
    const char* name;
    QString from;         // replaced in the golden file ...
    QString to;           // ... by this
    const char* message;  // part of the message
};

void PrintTo(const BadInput& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.from.toStdString() << " " << c.to.toStdString() << " " << (c.message ? c.message : "null"); }

class BadInputTest : public TransferFixture, public ::testing::WithParamInterface<BadInput> {};

TEST_P(BadInputTest, IsRefusedAndLeavesTheArchiveAsItWas)
{
    const BadInput& c = GetParam();
    DemoTransferOffer::Write(Offers(), 1, 11);
    const QStringList before = Dump();
    QString text = Golden014();
    ASSERT_TRUE(text.contains(c.from));
    text.replace(c.from, c.to);
    QString error;
    EXPECT_EQ(Import(Utf16(text), "BAD-1", error), COfferImport::Result::Failed);
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.message))) << error.toStdString();
    EXPECT_EQ(Dump(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadInputTest,
    ::testing::Values(
        BadInput{"Truncated", "[IDVALUE = 3002]\n-900,21,2,0,0,0\n", "[IDVALUE = 3002]\n-900,21", "Not a valid file"},
        BadInput{"CountAboveRows", "2\nIDOfferRighe,IDSezOfferta,IDAcc", "3\nIDOfferRighe,IDSezOfferta,IDAcc",
                 "Not a valid file"},
        BadInput{"UnclosedQuote", "'ADH 500',0.235", "'ADH 500,0.235", "Not a valid file"},
        BadInput{"UnknownTable", "[TABLE = SEZIONE_VENTILATORI]", "[TABLE = VERSIONE]", "Not a valid file"},
        BadInput{"UnknownColumn", "NomVent,Phifun,giri", "NomVent,Phifun,locked", "Not a valid file"},
        BadInput{"KeyColumnAsValue", "NomVent,Phifun,giri", "NomVent,Phifun,IDVentilatore", "Not a valid file"},
        BadInput{"ParenthesisInValues", "0.235,1450", "0.235,(1450)", "Not a valid file"},
        BadInput{"NegatedKeyOfNoUnit", "-900,-3002,'ADH 500'", "-901,-3002,'ADH 500'", "matches no unit"},
        BadInput{"NegatedKeyOfNoSection", "-900,-3002,'ADH 500'", "-900,-3009,'ADH 500'", "matches no section"},
        BadInput{"TooManyValues", "0.235,1450\n", "0.235,1450,7\n", "Not a valid file"},
        BadInput{"UnknownVersion", "[ID = 014]", "[ID = 017]", "not an offer transfer file"},
        BadInput{"MissingIdValueTag", "[IDVALUE = 215]", "[IDVALUE 215", "Not a valid file"}),
    [](const ::testing::TestParamInfo<BadInput>& info) { return info.param.name; });

TEST_F(OfferTransferTest, FileInAnotherEncodingIsNoTransferFile)
{
    QString error;
    const QString text = Golden014();
    QByteArray bigEndian;
    for (QChar c : text) {
        bigEndian.append(char(c.unicode() >> 8));
        bigEndian.append(char(c.unicode() & 0xff));
    }
    EXPECT_EQ(Import(bigEndian, "ENC-1", error), COfferImport::Result::Failed);
    EXPECT_TRUE(error.contains("not an offer transfer file")) << error.toStdString();
}

TEST_F(OfferTransferTest, FileOfFiftyMegabytesIsRefusedBeforeItIsRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("huge.txp");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Utf16(Golden014()));
    const QByteArray block(1024 * 1024, ' ');
    for (int i = 0; i < 50; ++i)
        file.write(block);
    file.close();
    TransferDocument document;
    QString error;
    EXPECT_EQ(TransferFileReader::ReadFile(path, document, error), TransferFileReader::Outcome::Invalid);
    EXPECT_TRUE(error.contains("too large")) << error.toStdString();
}

TEST_F(OfferTransferTest, ImportThatFailsAtItsLastRowLeavesEveryTableUnchanged)
{
    const qint64 offer = DemoTransferOffer::Write(Offers(), 2, 11);
    const QByteArray file = Utf16(Export(offer));
    // The last row the import writes is the run-around coil of the last unit.
    ASSERT_TRUE(Offers().ExecuteSQL("CREATE TRIGGER fail_last BEFORE INSERT ON SEZIONE_BATTERIERECUPERO "
                                    "WHEN (SELECT COUNT(*) FROM SEZIONE_BATTERIERECUPERO) >= 3 "
                                    "BEGIN SELECT RAISE(ABORT, 'injected failure'); END"));
    const QStringList before = Dump();
    QString error;
    EXPECT_EQ(Import(file, "FAIL-1", error), COfferImport::Result::Failed);
    EXPECT_TRUE(error.contains("injected failure")) << error.toStdString();
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(m_imported, -1);
}

TEST_F(OfferTransferTest, CancelledImportLeavesTheArchiveUnchanged)
{
    const qint64 offer = DemoTransferOffer::Write(Offers(), 2, 11);
    const QByteArray file = Utf16(Export(offer));
    const QStringList before = Dump();
    WorkFeedback feedback;
    feedback.Cancel();
    QString error;
    EXPECT_EQ(Import(file, "CANCEL-1", error, &feedback), COfferImport::Result::Cancelled);
    EXPECT_EQ(Dump(), before);
}

TEST_F(OfferTransferTest, UnitWithoutRowsInATableWritesNoBlockForIt)
{
    const qint64 offer = DemoTransferOffer::Insert(Offers(), "OFFERTE", {{"ANNO", 2024}, {"PROGR", 3}}, "IDOffer");
    const qint64 unit = DemoTransferOffer::Insert(Offers(), "OFFERTE_RIGHE", {{"IDOffer", offer}, {"POSMACCHINA", 1}}, "IDOfferRighe");
    const qint64 section = DemoTransferOffer::Insert(Offers(), "OFFERTA_SEZIONI",
                                             {{"IDOfferRighe", unit}, {"IDSezione", 10}, {"Posizione", 1}}, "IDSezOfferta");
    DemoTransferOffer::Insert(Offers(), "SEZIONE_ACCESSORI",
                      {{"IDOfferRighe", unit}, {"IDSezOfferta", section}, {"IDAccessorio", 1}, {"IDValAccessorio", 2}},
                      "IDSezAccessorio");
    const QString text = Export(offer);
    EXPECT_EQ(text.count("[TABLE = "), 4);
    const qsizetype unitLine = text.indexOf("[MACCHINA = ");
    EXPECT_LT(unitLine, text.indexOf("[TABLE = OFFERTE_RIGHE]"));
    EXPECT_LT(text.indexOf("[TABLE = OFFERTE_RIGHE]"), text.indexOf("[TABLE = OFFERTA_SEZIONI]"));
    EXPECT_LT(text.indexOf("[TABLE = OFFERTA_SEZIONI]"), text.indexOf("[TABLE = SEZIONE_ACCESSORI]"));
    EXPECT_TRUE(text.contains(QStringLiteral("\n%1,10,1,").arg(-unit)));   // the unit reference negated
    EXPECT_TRUE(text.contains(QStringLiteral("[IDVALUE = %1]").arg(section)));   // the key as it is
}

// The same round trip on an offers archive kept on PostgreSQL (the test server of the test
// command, a schema of its own).
TEST(OfferTransferPostgresTest, ExportImportExportGivesTheSameFileApartFromTheKeys)
{
    if (!qEnvironmentVariableIsSet("OVU_TEST_PG_LINK"))
        GTEST_SKIP() << "no PostgreSQL test server (OVU_TEST_PG_LINK)";
    RecordingSink sink;
    CDBCmdBase db("offerte-pg");
    DataSource source;
    QString error;
    ASSERT_TRUE(OpenDataSource(qEnvironmentVariable("OVU_TEST_PG_LINK"), source, error) && db.OpenSession(source));
    const QString schema = "x" + QUuid::createUuid().toString(QUuid::Id128);
    ASSERT_TRUE(db.ExecuteSQL("CREATE SCHEMA " + schema) && db.ExecuteSQL("SET search_path TO " + schema));
    QFile file(QStringLiteral(OVU_SOURCE_DIR "/db/schema/offerte.sql"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QSqlDatabase connection = db.Database();
    ASSERT_TRUE(SqlScript::Run(connection, QString::fromUtf8(file.readAll()), SqlDialect::PostgreSQL, error))
        << error.toStdString();
    const auto exportText = [&db](qint64 offer) -> QString {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QString failure;
        EXPECT_EQ(COfferTransferWriter(db).Write(offer, buffer, "Rel. test", "tester", nullptr, failure),
                  COfferTransferWriter::Result::Written)
            << failure.toStdString();
        return QStringDecoder(QStringDecoder::Utf16LE).decode(buffer.data());
    };
    const qint64 offer = DemoTransferOffer::Write(db, 2, 11);
    ASSERT_GT(offer, 0);
    const QString first = exportText(offer);
    TransferDocument document;
    ASSERT_EQ(TransferFileReader::ReadBytes(TransferFixture::Utf16Of(first), document, error),
              TransferFileReader::Outcome::Read)
        << error.toStdString();
    OfferImportRequest request;
    request.numberText = "PG-1";
    request.year = QDate::currentDate().year();
    COfferImport import(db);
    ASSERT_EQ(import.Import(document, request, nullptr, error), COfferImport::Result::Imported) << error.toStdString();
    ExpectSameLines(WithoutKeys(first), WithoutKeys(exportText(import.NewOfferKey())));
    db.ExecuteSQL("DROP SCHEMA " + schema + " CASCADE");
}

} // namespace
