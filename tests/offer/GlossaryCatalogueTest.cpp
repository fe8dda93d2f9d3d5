// The glossary of the demo archive as the picker reads and maintains it, and the template
// offers and unit lists that the other pickers read.
#include "pricing/CGlossaryModel.h"
#include "offer/storage/COfferUnitListModel.h"
#include "offer/SavedOffers.h"
#include "offer/storage/TemplateCatalogue.h"
#include "data/CLanguage.h"
#include "platform/NumberUtil.h"
#include "support/RecordingSink.h"
#include "support/TestArchive.h"

#include <gtest/gtest.h>

namespace {

// Runs the glossary model, its price parser, the template offer loader and the unit list model
// against the databases of a TestArchive. The maintenance test finds a row by its description,
// edits it through the model and reads the column back with a query of its own, so the check does
// not rest on what the model holds in memory. The template and unit list tests save offers and
// units first, then compare the order, keys and fields that Load delivers. The flag given to the
// CGlossaryModel constructor decides whether edits reach the table: true in the maintenance test,
// false in the others.
class GlossaryModelTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString(); }
    CDBCmdBase& Glossary() { return archive.Databases().m_dbGlossario; }

    // Scans from the top for an exact, case-sensitive match and returns the first one, or -1 when
    // there is none; callers check for that before using the row.
    int RowOf(const CGlossaryModel& model, const QString& descr)
    {
        for (int r = 0; r < model.rowCount(); ++r)
            if (model.Item(r)->m_strDescr == descr)
                return r;
        return -1;
    }

    // Reads one column straight from the table. The column name is put into the SQL text because a
    // placeholder can stand only for a value, while the id is bound. A deleted row gives the text
    // "<no row>", which keeps it apart from a row whose column is null.
    QVariant Stored(qint64 id, const char* column)
    {
        DbQuery q;
        EXPECT_TRUE(Glossary().OpenQuery(q, QString("SELECT %1 FROM GLOSSARIO WHERE IDGLOSSARIO = ?").arg(column), {id}));
        return q.IsEOF() ? QVariant(QStringLiteral("<no row>")) : q.Value(1);
    }

    TestArchive archive;
};

TEST_F(GlossaryModelTest, DemoItemsAreSortedByDescriptionWithTheirCents)
{
    CGlossaryModel model(Glossary(), false);
    QString error;
    ASSERT_TRUE(model.Load(error)) << error.toStdString();
    ASSERT_GE(model.rowCount(), 8);
    // Neighbours may be equal, so two items with the same description do not break the order.
    for (int r = 1; r < model.rowCount(); ++r)
        EXPECT_LE(model.Item(r - 1)->m_strDescr, model.Item(r)->m_strDescr);
    const int springs = RowOf(model, "Supporti antivibranti a molla");
    ASSERT_GE(springs, 0);
    // The price keeps its cents: 212.75 is not cut to 212.
    EXPECT_EQ(model.Item(springs)->m_curPrice, Currency(212, 7500));
    EXPECT_TRUE(model.Item(springs)->m_strText.startsWith("{\\rtf1"));
    EXPECT_EQ(model.data(model.index(springs, CGlossaryModel::Prezzo)).toString(), "212.75");
    // Loaded for picking, the model does not offer the description for editing.
    EXPECT_FALSE(model.flags(model.index(springs, CGlossaryModel::Descrizione)) & Qt::ItemIsEditable);
}

// The price is compared only for accepted texts, so the refused cases leave it empty.
struct PriceCase { const char* typed; bool accepted; Currency price; };

// A fixture of its own without an archive: ParsePrice is static and needs no database.
class GlossaryPriceTest : public ::testing::TestWithParam<PriceCase> {};

TEST_P(GlossaryPriceTest, TypedPrices)
{
    // Starts at 99, a price none of the cases expects, so a text accepted without setting the
    // result fails; the empty text, for one, has to turn 99 into 0.
    Currency price(99, 0);
    EXPECT_EQ(CGlossaryModel::ParsePrice(GetParam().typed, price), GetParam().accepted);
    if (GetParam().accepted) {
        EXPECT_EQ(price, GetParam().price);
    }
}

// The second part of a Currency counts ten-thousandths, so 12.75 is (12, 7500). Point and comma
// both serve as the decimal sign, blanks around the number are ignored and an empty text means 0;
// letters, a negative number and a second separator are refused.
INSTANTIATE_TEST_SUITE_P(Typed, GlossaryPriceTest, ::testing::Values(
    PriceCase{"12.75", true, Currency(12, 7500)}, PriceCase{"12,75", true, Currency(12, 7500)},
    PriceCase{" 3 ", true, Currency(3, 0)}, PriceCase{"", true, Currency()},
    PriceCase{"abc", false, {}}, PriceCase{"-1", false, {}}, PriceCase{"1.2.3", false, {}}));

TEST_F(GlossaryModelTest, MaintenanceStoresEditsAtOnce)
{
    CGlossaryModel model(Glossary(), true);
    QString error;
    ASSERT_TRUE(model.Load(error));
    const int row = RowOf(model, "Trasporto franco cantiere");
    ASSERT_GE(row, 0);
    // Taken before the edits, because the description is about to change and the row is deleted at
    // the end; the id still finds the record, or shows that it is gone.
    const qint64 id = model.Item(row)->m_nId;

    // Holds both kinds of quote, since an apostrophe would end a text literal if the value were
    // pasted into the SQL. The steps below keep using the same row number, so they rely on the
    // edited item staying at that index.
    EXPECT_TRUE(model.setData(model.index(row, CGlossaryModel::Descrizione), "Trasporto \"franco\" l'cantiere"));
    EXPECT_EQ(Stored(id, "DESCRIZIONE").toString(), "Trasporto \"franco\" l'cantiere");
    EXPECT_TRUE(model.setData(model.index(row, CGlossaryModel::Prezzo), "455,50"));
    EXPECT_EQ(DoubleToCurrency(Stored(id, "PREZZO").toDouble()), Currency(455, 5000));
    // An emptied price stores 0, an emptied text stores null.
    EXPECT_TRUE(model.setData(model.index(row, CGlossaryModel::Prezzo), ""));
    EXPECT_EQ(Stored(id, "PREZZO").toDouble(), 0.0);
    EXPECT_TRUE(model.SetText(row, ""));
    EXPECT_TRUE(Stored(id, "TESTO").isNull());
    // A price that is not a number is refused and nothing is stored.
    int refused = 0;
    QObject::connect(&model, &CGlossaryModel::priceRefused, [&] { ++refused; });
    // Stores 12 first, because the price was just emptied to 0: with 0 still there, a refusal
    // could not be told from a bad text stored as 0. This accepted price must not raise the signal
    // either, as the count of 1 below shows.
    EXPECT_TRUE(model.setData(model.index(row, CGlossaryModel::Prezzo), "12"));
    EXPECT_FALSE(model.setData(model.index(row, CGlossaryModel::Prezzo), "dodici"));
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(Stored(id, "PREZZO").toDouble(), 12.0);

    const int before = model.rowCount();
    // The row has to go from both the model and the table: the count falls by one and the query
    // finds no record.
    EXPECT_TRUE(model.DeleteRow(row));
    EXPECT_EQ(model.rowCount(), before - 1);
    EXPECT_EQ(Stored(id, "DESCRIZIONE").toString(), "<no row>");
}

TEST_F(GlossaryModelTest, PickModeWritesNothing)
{
    CGlossaryModel model(Glossary(), false);
    QString error;
    ASSERT_TRUE(model.Load(error));
    const qint64 id = model.Item(0)->m_nId;
    const QString descr = model.Item(0)->m_strDescr;
    // Each of the three ways to change an item returns false, and the table is then read to show
    // that the description is still the loaded one.
    EXPECT_FALSE(model.setData(model.index(0, CGlossaryModel::Descrizione), "changed"));
    EXPECT_FALSE(model.SetText(0, "changed"));
    EXPECT_FALSE(model.DeleteRow(0));
    EXPECT_EQ(Stored(id, "DESCRIZIONE").toString(), descr);
}

TEST_F(GlossaryModelTest, MissingTableIsAnErrorNotAnEmptyList)
{
    RecordingSink sink;
    // Dropped before Load, so that Load meets a missing table and has to return false with a
    // reason, with no rows in the model.
    ASSERT_TRUE(Glossary().ExecuteSQL("DROP TABLE GLOSSARIO"));
    CGlossaryModel model(Glossary(), false);
    QString error;
    EXPECT_FALSE(model.Load(error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(model.rowCount(), 0);
}

// ---- template offers -------------------------------------------------------------------

class TemplateCatalogueTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString(); }
    CDBCmdBase& Templates() { return archive.Databases().m_dbTemplate; }
    TestArchive archive;
};

TEST_F(TemplateCatalogueTest, OffersByCustomerWithUnitsByReferenceAndWholeKeys)
{
    CDBCmdBase& t = Templates();
    // Push the unit keys beyond 16 bits: a packed 16-bit key would name another row.
    ASSERT_TRUE(t.ExecuteSQL("INSERT INTO sqlite_sequence (name, seq) VALUES ('OFFERTE_RIGHE', 70000)"));
    // Saved in the order Zeta, Alfa, Beta, Alfa, so a list in saved order would fail; sorted by
    // customer, the two Alfa offers come first, the earlier one ahead.
    const qint64 zeta = SaveOffer(t, {.progr = 1, .progrs = "TMP1", .cliente = "Zeta"});
    const qint64 alfa = SaveOffer(t, {.progr = 2, .progrs = "TMP2", .cliente = "Alfa"});
    const qint64 empty = SaveOffer(t, {.progr = 3, .progrs = "TMP3", .cliente = "Beta"});
    const qint64 alfa2 = SaveOffer(t, {.progr = 4, .progrs = "TMP4", .cliente = "Alfa"});
    // Piscina is saved before Bagni, so the expected order by reference is the reverse of the
    // saved one.
    const qint64 u1 = SaveUnit(t, alfa, {.riferimento = "Piscina", .posRipresa = 4});
    const qint64 u2 = SaveUnit(t, alfa, {.riferimento = "Bagni", .posRipresa = -1});
    const qint64 u3 = SaveUnit(t, zeta, {.riferimento = "Uffici"});
    const qint64 u4 = SaveUnit(t, alfa2, {.riferimento = "Sala"});
    // Makes sure the raised counter took effect: the key after 70000 is 70001, which cut to 16
    // bits would read 4465. With small keys the comparison with u1 below would pass even if they
    // were cut.
    ASSERT_GT(u1, 65535);
    ASSERT_TRUE(zeta > 0 && empty > 0 && u2 > 0 && u3 > 0 && u4 > 0);

    std::vector<TemplateOffer> offers;
    QString error;
    ASSERT_TRUE(TemplateCatalogue::Load(t, offers, error)) << error.toStdString();
    // Four entries for three customers; the size is asserted because the lines below index into
    // the vector.
    ASSERT_EQ(offers.size(), 4u);
    EXPECT_EQ(offers[0].m_nIdOffer, alfa);
    EXPECT_EQ(offers[1].m_nIdOffer, alfa2);            // same customer: a child of its own
    EXPECT_EQ(offers[2].m_nIdOffer, empty);            // an offer without units does not end the list
    EXPECT_TRUE(offers[2].m_units.empty());
    EXPECT_EQ(offers[3].m_nIdOffer, zeta);
    ASSERT_EQ(offers[0].m_units.size(), 2u);
    EXPECT_EQ(offers[0].m_units[0].m_strRiferimento, "Bagni");
    EXPECT_EQ(offers[0].m_units[0].m_nPosRipresa, -1);
    EXPECT_EQ(offers[0].m_units[1].m_nIdOfferRighe, u1);
    EXPECT_EQ(offers[0].m_units[1].m_nPosRipresa, 4);
}

TEST_F(TemplateCatalogueTest, UnitListOfAnOfferInSavedOrder)
{
    CDBCmdBase& offers = archive.Databases().m_dbOfferte;
    CLanguage texts;
    ASSERT_TRUE(texts.Open("English", archive.Databases().m_dbLanguage));
    const qint64 id = SaveOffer(offers, {});
    const qint64 other = SaveOffer(offers, {.progr = 2, .progrs = "2"});
    ASSERT_GT(SaveUnit(offers, id, {.riferimento = "Mandata", .sigla = "T12", .portata = 7200, .ncomm = "C-88"}), 0);
    // Saved between the two units of the listed offer, so the model has to select by offer and
    // cannot just take the rows that follow one another.
    ASSERT_GT(SaveUnit(offers, other, {.riferimento = "Altro"}), 0);
    ASSERT_GT(SaveUnit(offers, id, {.riferimento = "Ripresa", .posMacchina = 2}), 0);

    COfferUnitListModel model(texts);
    QString error;
    ASSERT_TRUE(model.Load(offers, id, error));
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(0, COfferUnitListModel::Riferimento)).toString(), "Mandata");
    EXPECT_EQ(model.data(model.index(0, COfferUnitListModel::Sigla)).toString(), "T12");
    EXPECT_EQ(model.data(model.index(0, COfferUnitListModel::Portata)).toInt(), 7200);
    EXPECT_EQ(model.data(model.index(0, COfferUnitListModel::NComm)).toString(), "C-88");
    EXPECT_EQ(model.data(model.index(1, COfferUnitListModel::Riferimento)).toString(), "Ripresa");
    // The heading comes out in English because the language was opened as English before the model
    // was built on it.
    EXPECT_EQ(model.headerData(COfferUnitListModel::Portata, Qt::Horizontal).toString(), "Air flow (m³/h)");
    // An id that no offer has is not an error: Load succeeds and clears the two rows of the
    // earlier load.
    ASSERT_TRUE(model.Load(offers, -1, error));
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace
