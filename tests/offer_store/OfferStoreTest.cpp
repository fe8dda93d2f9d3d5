// Saving and loading units: field-by-field round trips of an offer of three units, saves that
// fail half-way and leave the database as it was, loads that fail and leave the unit as it
// was, texts stored exactly as typed, replacing a unit, templates and deleting units.
#include "OfferStoreFixture.h"

#include "offer/UnitContents.h"
#include "sections/core/SectionKind.h"

#include <QDate>
#include <array>
#include <ostream>

namespace {

class OfferStoreTest : public OfferStoreFixture
{
};

} // namespace

TEST_F(OfferStoreTest, AnOfferOfThreeUnitsReopensFieldByField)
{
    // One object passes through all three rounds. The first save creates the offer and clears
    // m_bNewOffer; FillUnit keeps the stored keys, so the next two saves add units 2 and 3 to that
    // same offer.
    COffer unit;
    std::vector<int> rows;
    for (int variant = 0; variant < 3; ++variant) {
        FillUnit(unit, variant);
        ASSERT_TRUE(m_store->Save(unit)) << m_sink.errors.join("; ").toStdString();
        EXPECT_FALSE(unit.m_bNewOffer);
        EXPECT_EQ(unit.Row().POSMACCHINA, variant + 1);
        rows.push_back(unit.Row().IDOfferRighe);
        // Shows that accessory choices reached the table at all, so that the comparison below
        // rests on stored rows and not on defaults.
        EXPECT_GT(CountRows(Offers(), "SEZIONE_ACCESSORI", "IDOfferRighe", rows.back()), 0);

        // A new object in each round, so that nothing found in it can be left from the unit that
        // was saved.
        COffer reopened;
        ASSERT_TRUE(m_store->LoadUnit(reopened, unit.Header().IDOffer, unit.Row().IDOfferRighe, false))
            << m_sink.errors.join("; ").toStdString();
        SCOPED_TRACE("unit " + std::to_string(variant));
        ExpectSameUnit(unit, reopened);
        EXPECT_FALSE(reopened.m_bNewOffer);
        EXPECT_TRUE(reopened.m_bUnitReady);
    }
    EXPECT_EQ(unit.m_unitRows.size(), 3u);
    EXPECT_EQ(m_sink.errors, QStringList());
    // The first unit of the offer opens with -1.
    COffer first;
    ASSERT_TRUE(m_store->LoadUnit(first, unit.Header().IDOffer, -1, false));
    EXPECT_EQ(first.Row().IDOfferRighe, rows.front());
    // Three is the number of sections in sample 0, the first unit saved.
    EXPECT_EQ(first.GetSectionCount(), 3);
}

TEST_F(OfferStoreTest, ReplacingAUnitKeepsItsPlaceAndLeavesNoRowOfTheOldKey)
{
    COffer unit;
    FillUnit(unit, 0);
    ASSERT_TRUE(m_store->Save(unit));
    // A second unit is stored before the replacement, so the expected place is 2. With a single
    // unit, a store that always wrote place 1 would pass unnoticed.
    FillUnit(unit, 1);
    ASSERT_TRUE(m_store->Save(unit));
    const int oldRow = unit.Row().IDOfferRighe;
    // With this flag false Save replaces the stored unit; left true, the save below would add a
    // third one and the count of two rows would fail.
    unit.m_bNewUnit = false;
    FillUnit(unit, 2);
    ASSERT_TRUE(m_store->Save(unit));
    // Replacing writes a new row under a new key instead of updating the old one. Code that keeps
    // a unit's key must read it again after a save, and rows left under the old key would be
    // orphans.
    EXPECT_NE(unit.Row().IDOfferRighe, oldRow);
    EXPECT_EQ(unit.Row().POSMACCHINA, 2);
    ASSERT_EQ(unit.m_unitRows.size(), 2u);
    EXPECT_EQ(unit.m_unitRows[1].IDOFFERRIGHE, unit.Row().IDOfferRighe);
    // The column that holds the unit's row key has a different name from table to table: in
    // EXTRA_PREZZI it is IDOFFERTA and in the glossary table IDSEZOFFERTA, although both store
    // IDOfferRighe here.
    const std::pair<const char*, const char*> dependents[] = {
        {"OFFERTA_SEZIONI", "IDOfferRighe"}, {"SEZIONE_ACCESSORI", "IDOfferRighe"},
        {"EXTRA_PREZZI", "IDOFFERTA"},      {"[OFFERTE GLOSSARIO]", "IDSEZOFFERTA"},
        {"EXTRA_GIUNZIONI", "IDOFFERRIGHE"}, {"EXTRA_ISPEZIONI", "IDOFFERRIGHE"}};
    for (const auto& [table, column] : dependents)
        EXPECT_EQ(CountRows(Offers(), table, column, oldRow), 0) << table;
    COffer reopened;
    ASSERT_TRUE(m_store->LoadUnit(reopened, unit.Header().IDOffer, unit.Row().IDOfferRighe, false));
    ExpectSameUnit(unit, reopened);
}

// --- a save that fails half-way ---------------------------------------------------------------

struct FailingSaveCase
{
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must be unique within the suite.
    const char* name;
    bool newOffer;
    bool newUnit;
};

// Lets the test framework print a case in readable form instead of as raw bytes. The null check is
// there because streaming a null character pointer is undefined.
void PrintTo(const FailingSaveCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.newOffer << " " << c.newUnit; }

class FailingSaveTest : public OfferStoreFixture, public ::testing::WithParamInterface<FailingSaveCase>
{
};

// Stores a good unit, makes the last insert of a save fail, and saves again in the mode of the
// case. By then the other tables have already been written, so only a rollback of the whole save
// can give back the earlier contents.
TEST_P(FailingSaveTest, LeavesEveryTableAsItWasAndTellsTheUser)
{
    const FailingSaveCase& c = GetParam();
    COffer unit;
    FillUnit(unit, 0);
    ASSERT_TRUE(m_store->Save(unit));
    const int idOffer = unit.Header().IDOffer;
    const int idRow = unit.Row().IDOfferRighe;
    // The inspection rows are the last ones a save writes.
    Exec(Offers(), "CREATE TRIGGER refuse_inspections BEFORE INSERT ON EXTRA_ISPEZIONI "
                   "BEGIN SELECT RAISE(ABORT, 'injected failure'); END");
    // Taken after the trigger is created, so that the save is the only thing that can make a
    // difference between the two dumps.
    const QStringList before = Dump(Offers());

    FillUnit(unit, 0);
    // The customer is changed so that a header update that escaped the rollback would show in the
    // dump; refilling with the same sample alone might write identical values.
    unit.EditHeader([&](COfferteRowAccessor& header) { header.Cliente = QStringLiteral("Changed customer"); });
    unit.m_bNewOffer = c.newOffer;
    unit.m_bNewUnit = c.newUnit;
    m_sink.errors.clear();
    EXPECT_FALSE(m_store->Save(unit));
    EXPECT_EQ(Dump(Offers()), before);
    // Told in the interface language (the fixture's texts are the English ones).
    ASSERT_FALSE(m_sink.errors.isEmpty());
    EXPECT_EQ(m_sink.errors.last(), QStringLiteral("The unit could not be saved: the stored offer is unchanged."));
    // The unit in memory must be rolled back too. If it kept a key or a flag from the failed
    // attempt, it would point to rows that do not exist, and a second try would go wrong.
    EXPECT_EQ(unit.Header().IDOffer, idOffer);
    EXPECT_EQ(unit.Row().IDOfferRighe, idRow);
    EXPECT_EQ(unit.m_bNewOffer, c.newOffer);

    // The failure was the injected one: without it the same save goes through.
    Exec(Offers(), "DROP TRIGGER refuse_inspections");
    // The same object is used again without being refilled, which shows that a failed save leaves
    // both the unit and the store ready for another try.
    EXPECT_TRUE(m_store->Save(unit));
}

// The two flags after the name are newOffer and newUnit: a new offer with its unit, a new unit in
// the stored offer, and the replacement of the stored unit.
INSTANTIATE_TEST_SUITE_P(Modes, FailingSaveTest,
                         ::testing::Values(FailingSaveCase{"NewOffer", true, true}, FailingSaveCase{"NewUnit", false, true},
                                           FailingSaveCase{"Replace", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the units of an offer saved together -------------------------------------------------------

TEST_F(OfferStoreTest, AWholeOfferSavesInOneTransactionAndReopensUnitByUnit)
{
    // Three separate objects, unlike the tests that save one object several times. Each is still
    // marked as a new offer, so SaveOffer has to bring them together under a single key. The array
    // never moves its elements, so the pointers in `all` stay valid.
    std::array<COffer, 3> units;
    std::vector<COffer*> all;
    for (int variant = 0; variant < 3; ++variant) {
        FillUnit(units[size_t(variant)], variant);
        all.push_back(&units[size_t(variant)]);
    }
    ASSERT_TRUE(m_store->SaveOffer(all)) << m_sink.errors.join("; ").toStdString();
    // The key of the first unit is the reference; the loop requires the others to carry the same
    // one.
    const int idOffer = units[0].Header().IDOffer;
    for (int variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE("unit " + std::to_string(variant));
        const COffer& unit = units[size_t(variant)];
        EXPECT_FALSE(unit.m_bNewOffer);
        EXPECT_EQ(unit.Header().IDOffer, idOffer);
        EXPECT_EQ(unit.Row().POSMACCHINA, variant + 1);
        // The first unit must list three rows as well, although two of them were written after its
        // own. The lists therefore have to be filled once all the units are in.
        EXPECT_EQ(unit.m_unitRows.size(), 3u);
        COffer reopened;
        ASSERT_TRUE(m_store->LoadUnit(reopened, idOffer, unit.Row().IDOfferRighe, false));
        ExpectSameUnit(unit, reopened);
    }
    // Saved again together: the first replaces its row, the second becomes a further unit.
    units[1].m_bNewUnit = true;
    units[0].m_bNewUnit = units[2].m_bNewUnit = false;
    ASSERT_TRUE(m_store->SaveOffer(all)) << m_sink.errors.join("; ").toStdString();
    // Three rows are stored when the second save begins. Units 0 and 2 replace their own and keep
    // places 1 and 3; unit 1 is added after the last and gets 4. Its earlier row stays at place 2,
    // which makes four rows in all.
    EXPECT_EQ(units[0].Row().POSMACCHINA, 1);
    EXPECT_EQ(units[1].Row().POSMACCHINA, 4);
    EXPECT_EQ(units[2].Row().POSMACCHINA, 3);
    EXPECT_EQ(units[0].m_unitRows.size(), 4u);
    EXPECT_EQ(m_sink.errors, QStringList());
}

TEST_F(OfferStoreTest, AWholeOfferThatFailsAtItsLastUnitStoresNoneOfIt)
{
    std::array<COffer, 3> units;
    std::vector<COffer*> all;
    for (int variant = 0; variant < 3; ++variant) {
        FillUnit(units[size_t(variant)], variant);
        all.push_back(&units[size_t(variant)]);
    }
    // Only the third unit carries the text that the trigger refuses, so the first two are accepted
    // before the failure and have to be taken back.
    units[2].EditRow([](COfferteRigheRowAccessor& row) { row.Riferimento = QStringLiteral("refused"); });
    Exec(Offers(), "CREATE TRIGGER refuse_unit BEFORE INSERT ON OFFERTE_RIGHE WHEN NEW.Riferimento = 'refused' "
                   "BEGIN SELECT RAISE(ABORT, 'injected failure'); END");
    const QStringList before = Dump(Offers());
    EXPECT_FALSE(m_store->SaveOffer(all));
    EXPECT_EQ(Dump(Offers()), before);
    ASSERT_FALSE(m_sink.errors.isEmpty());
    // The units stored before the failing one must also look unsaved again: still marked as a new
    // offer, with -1 as the row key. Otherwise the save after the trigger is dropped would refer
    // to rows that were rolled back.
    for (const COffer& unit : units) {
        EXPECT_TRUE(unit.m_bNewOffer);
        EXPECT_EQ(unit.Row().IDOfferRighe, -1);
    }
    Exec(Offers(), "DROP TRIGGER refuse_unit");
    EXPECT_TRUE(m_store->SaveOffer(all));
}

// --- a load that fails -------------------------------------------------------------------------

struct FailingLoadCase
{
    const char* name;
    bool otherOffer;      // open an offer that does not exist
    bool otherRow;        // open a unit row that does not exist
    bool unknownSection;  // the stored unit holds a section kind the program cannot build
};

void PrintTo(const FailingLoadCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.otherOffer << " " << c.otherRow << " " << c.unknownSection; }

class FailingLoadTest : public OfferStoreFixture, public ::testing::WithParamInterface<FailingLoadCase>
{
};

// Opens the first of two stored units, then tries to open the second in a way that must fail. The
// unit already open has to remain complete, down to the same section objects.
TEST_P(FailingLoadTest, LeavesTheCurrentUnitAsItWas)
{
    const FailingLoadCase& c = GetParam();
    COffer unit;
    FillUnit(unit, 1);
    ASSERT_TRUE(m_store->Save(unit));
    const int idOffer = unit.Header().IDOffer;
    FillUnit(unit, 2);
    ASSERT_TRUE(m_store->Save(unit));
    const int idOther = unit.Row().IDOfferRighe;
    // The row is added to the second unit only, so the first one still loads below and can serve
    // as the current unit.
    if (c.unknownSection)
        Exec(Offers(), "INSERT INTO OFFERTA_SEZIONI (IDOfferRighe, IDSezione, Posizione) VALUES (?, 9999, 9)", {idOther});

    COffer current;
    ASSERT_TRUE(m_store->LoadUnit(current, idOffer, -1, false));
    // A second copy of the same stored unit, kept apart because `current` is the object that the
    // failing load might change.
    COffer reference;
    ASSERT_TRUE(m_store->LoadUnit(reference, idOffer, -1, false));
    // The addresses are kept as well as the values. A load that emptied the unit and rebuilt equal
    // sections would pass the field comparison but leave callers with dangling pointers.
    std::vector<const CBaseSect*> sections;
    for (int i = 0; i < current.GetSectionCount(); ++i)
        sections.push_back(current.GetSectionAt(i));

    m_sink.errors.clear();
    // The archive is fresh and holds a few rows, so a key raised by 100 does not exist. In the
    // missing offer case the unit row is real, which shows that the offer is checked too.
    EXPECT_FALSE(m_store->LoadUnit(current, c.otherOffer ? idOffer + 100 : idOffer,
                                   c.otherRow ? idOther + 100 : idOther, false));
    EXPECT_FALSE(m_sink.errors.isEmpty());
    ExpectSameUnit(reference, current);
    for (int i = 0; i < current.GetSectionCount(); ++i)
        EXPECT_EQ(current.GetSectionAt(i), sections[static_cast<size_t>(i)]);
    // The flag has to be lowered on the failing path as well; left raised, the unit would go on
    // looking as if a load were under way.
    EXPECT_FALSE(current.m_bLoading);
}

INSTANTIATE_TEST_SUITE_P(Causes, FailingLoadTest,
                         ::testing::Values(FailingLoadCase{"MissingOffer", true, false, false},
                                           FailingLoadCase{"MissingRow", false, true, false},
                                           FailingLoadCase{"UnknownSectionKind", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the sections' stored results ---------------------------------------------------------

// A unit reads its sections' stored results together when it opens: each section takes the
// first row of its own, as it did reading them alone, and a damaged one fails the load.
TEST_F(OfferStoreTest, EachSectionTakesTheFirstOfItsOwnStoredResults)
{
    COffer unit;
    FillUnit(unit, 2);
    ASSERT_TRUE(m_store->Save(unit));
    const int idOffer = unit.Header().IDOffer;
    const int idRow = unit.Row().IDOfferRighe;
    // The unit must have results to begin with: without them the statement below would copy
    // nothing and the test would prove nothing.
    ASSERT_GT(CountRows(Offers(), QStringLiteral("SEZIONE_RISULTATI"), QStringLiteral("IDOfferRighe"), idRow), 0);
    // Adds a damaged copy behind each result the unit has, with the same unit and section keys.
    // The load must succeed, since it takes the earlier row of each section.
    Exec(Offers(),
         "INSERT INTO SEZIONE_RISULTATI (IDOfferRighe, IDSezOfferta, RISULTATO, CATALOGO) "
         "SELECT IDOfferRighe, IDSezOfferta, 'damaged', NULL FROM SEZIONE_RISULTATI WHERE IDOfferRighe = ?",
         {idRow});
    COffer reopened;
    ASSERT_TRUE(m_store->LoadUnit(reopened, idOffer, idRow, false)) << m_sink.errors.join("; ").toStdString();
    ExpectSameUnit(unit, reopened);

    // With the good rows gone the damaged ones come first. The same data that was passed over a
    // moment ago must now make the load fail.
    Exec(Offers(), "DELETE FROM SEZIONE_RISULTATI WHERE RISULTATO <> 'damaged'");
    m_sink.errors.clear();
    COffer damaged;
    EXPECT_FALSE(m_store->LoadUnit(damaged, idOffer, idRow, false));
    // The message has to name the table, so that the user or a maintainer can tell which stored
    // data is damaged.
    EXPECT_TRUE(m_sink.errors.join(QLatin1Char(' ')).contains(QStringLiteral("SEZIONE_RISULTATI")))
        << m_sink.errors.join("; ").toStdString();
}

// --- the air treatment kept with the unit -----------------------------------------------------

namespace {

// A treatment as the treatment sheet leaves it: targets, two lines of chart points, outlets.
void GiveTreatment(COffer& unit)
{
    TreatmentTargets targets;
    targets.heatCoilTemp = 22.5;
    targets.heatCoil2Power = 12.25;
    targets.humidifierX = 6.5;
    targets.coolCoilTemp = 13.0;
    unit.SetTreatmentTargets(targets);
    // The four points cover each combination of the two flags. One label is empty and one holds a
    // character outside ASCII, and 12.3456789 shows whether digits are lost on the way to the
    // database and back.
    unit.SetTreatmentPoints({pnt{-5.0, 80.0, true, true, QStringLiteral("E")},
                             pnt{12.3456789, 41.0, true, false, QStringLiteral("M")},
                             pnt{32.0, 50.0, false, true, QString()},
                             pnt{14.2, 95.5, false, false, QStringLiteral("° U")}});
    unit.SetSeasonOutlet(TreatmentAir::Season::Winter, 22.5, 38.25);
    unit.SetSeasonOutlet(TreatmentAir::Season::Summer, 14.2, 95.5);
}

void ExpectSameTreatment(const COffer& saved, const COffer& loaded)
{
    EXPECT_EQ(loaded.GetTreatmentTargets(), saved.GetTreatmentTargets());
    ASSERT_EQ(loaded.GetTreatmentPoints().size(), saved.GetTreatmentPoints().size());
    for (size_t i = 0; i < saved.GetTreatmentPoints().size(); ++i) {
        const pnt& a = saved.GetTreatmentPoints()[i];
        const pnt& b = loaded.GetTreatmentPoints()[i];
        // Temperatures and humidities are compared exactly, not within a tolerance: a stored
        // number must come back as the same double.
        EXPECT_TRUE(a.temp == b.temp && a.rh == b.rh && a.winter == b.winter && a.penUp == b.penUp && a.label == b.label)
            << "point " << i;
    }
    for (const auto& [a, b] : {std::pair{saved.GetWinterOutlet(), loaded.GetWinterOutlet()},
                               std::pair{saved.GetSummerOutlet(), loaded.GetSummerOutlet()}}) {
        EXPECT_EQ(b.dTemp, a.dTemp);
        EXPECT_EQ(b.dHumidity, a.dHumidity);
    }
}

} // namespace

// A reopened unit has the treatment it was saved with, with no new treatment; a unit saved
// without one opens with none, whatever the unit opened before held; a load that fails leaves
// the current unit's treatment; a text that cannot be read opens the unit without it.
TEST_F(OfferStoreTest, TheLastAirTreatmentReopensAsItWas)
{
    COffer unit;
    FillUnit(unit, 0);
    GiveTreatment(unit);
    ASSERT_TRUE(m_store->Save(unit)) << m_sink.errors.join("; ").toStdString();
    const int idOffer = unit.Header().IDOffer;
    const int treatedRow = unit.Row().IDOfferRighe;
    // Loaded before anything else happens and not changed afterwards, so it can serve as the
    // reference for the steps below.
    COffer treated;
    ASSERT_TRUE(m_store->LoadUnit(treated, idOffer, treatedRow, false));
    ExpectSameTreatment(unit, treated);
    FillUnit(unit, 1);
    unit.ResetAirTreatment();
    ASSERT_TRUE(m_store->Save(unit)) << m_sink.errors.join("; ").toStdString();
    const int plainRow = unit.Row().IDOfferRighe;
    ASSERT_NE(plainRow, treatedRow);

    // One object goes through four loads in a row: the treated unit, a missing one, the plain one,
    // and the treated one with its text damaged. What an earlier load left behind would show in
    // the next check.
    COffer reopened;
    ASSERT_TRUE(m_store->LoadUnit(reopened, idOffer, treatedRow, false));
    ExpectSameTreatment(treated, reopened);

    EXPECT_FALSE(m_store->LoadUnit(reopened, idOffer, plainRow + 100, false));
    ExpectSameTreatment(treated, reopened);

    ASSERT_TRUE(m_store->LoadUnit(reopened, idOffer, plainRow, false));
    // The object held a treatment until this load, so finding the defaults shows that opening a
    // plain unit clears it and does not merely skip it.
    EXPECT_EQ(reopened.GetTreatmentTargets(), TreatmentTargets());
    EXPECT_TRUE(reopened.GetTreatmentPoints().empty());
    EXPECT_EQ(reopened.GetWinterOutlet().dTemp, 0.0);

    // Unlike a damaged section result, an unreadable treatment does not stop the unit from
    // opening; the unit just comes without one.
    Exec(Offers(), "UPDATE OFFERTE_RIGHE SET TRATTAMENTO = '{not a record' WHERE IDOfferRighe = ?", {treatedRow});
    ASSERT_TRUE(m_store->LoadUnit(reopened, idOffer, treatedRow, false));
    EXPECT_EQ(reopened.GetTreatmentTargets(), TreatmentTargets());
    EXPECT_TRUE(reopened.GetTreatmentPoints().empty());
}

// --- texts -------------------------------------------------------------------------------------

TEST_F(OfferStoreTest, TextsAreStoredExactlyAsTyped)
{
    // Mixes both kinds of quotes, a semicolon, a comment mark and letters outside ASCII. Built
    // into a statement as plain text it would break it, so it arrives unchanged only if the values
    // are bound or quoted correctly.
    const QString tricky = QStringLiteral("O'Brien \"Ltd\" — Città, 12\" pipe, ø 1\"G; DROP TABLE OFFERTE;--");
    COffer unit;
    FillUnit(unit, 0);
    unit.EditHeader([&](COfferteRowAccessor& header) { header.Cliente = tricky; });
    unit.EditHeader([&](COfferteRowAccessor& header) { header.Riferimento = tricky; });
    unit.EditHeader([&](COfferteRowAccessor& header) { header.PROGRS = QStringLiteral("26/'7\""); });
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Riferimento = tricky.left(80); });
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Validita = QStringLiteral("30 gg. \"data fattura\""); });
    // More than 20000 characters with a line break and a tab: the note must come back whole, while
    // a long line of the extra prices is cut to its column.
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Note = tricky + QStringLiteral("\nsecond line\tà è ì ò ù €") + QString(20000, QChar(u'é')); });
    unit.m_aExtraPrices = {{tricky, Currency(12, 7500)}};
    unit.m_aGlossaryRows.front().Descr = tricky;
    ASSERT_TRUE(m_store->Save(unit));
    ASSERT_TRUE(m_store->Save(unit));   // and again, replacing it

    DbQuery q;
    // Reads the columns without the store. In a round trip alone, a change made when saving and
    // undone when loading would go unnoticed.
    ASSERT_TRUE(Offers().OpenQuery(q, "SELECT Cliente, PROGRS FROM OFFERTE WHERE IDOffer = ?", {unit.Header().IDOffer}));
    EXPECT_EQ(q.GetString(1), tricky);
    EXPECT_EQ(q.GetString(2), QStringLiteral("26/'7\""));
    COffer reopened;
    ASSERT_TRUE(m_store->LoadUnit(reopened, unit.Header().IDOffer, unit.Row().IDOfferRighe, false));
    EXPECT_EQ(reopened.Header().Cliente, tricky);
    EXPECT_EQ(reopened.Row().Note, unit.Row().Note);
    EXPECT_EQ(reopened.Row().Validita, unit.Row().Validita);
    ASSERT_EQ(reopened.m_aExtraPrices.size(), 1u);
    EXPECT_EQ(reopened.m_aExtraPrices[0].Descr, tricky);
    EXPECT_EQ(reopened.m_aExtraPrices[0].Prezzo, Currency(12, 7500));
    EXPECT_EQ(reopened.m_aGlossaryRows.front().Descr, tricky);
    EXPECT_EQ(reopened.m_aGlossaryRows.front().Prezzo, Currency(1200, 7500));   // cents kept
}

// --- templates ---------------------------------------------------------------------------------

TEST_F(OfferStoreTest, TemplatesAreNumberedPerYearAndCarryNoTerms)
{
    COffer unit;
    QStringList numbers;
    for (int variant = 0; variant < 2; ++variant) {
        FillUnit(unit, variant);
        // Marks the unit as new again in each round, so that the second save makes a template of
        // its own, TMP2, instead of working on the first.
        unit.m_bNewOffer = true;
        ASSERT_TRUE(m_store->SaveAsTemplate(unit)) << m_sink.errors.join("; ").toStdString();
        numbers << unit.Header().PROGRS;
        EXPECT_EQ(unit.Header().PROGR, variant + 1);
        DbQuery q;
        ASSERT_TRUE(Templates().OpenQuery(q, "SELECT PROGR, ANNO, PROGRS FROM OFFERTE WHERE IDOffer = ?",
                                          {unit.Header().IDOffer}));
        EXPECT_EQ(q.GetInt(1), variant + 1);
        EXPECT_EQ(q.GetInt(2), QDate::currentDate().year());
        // FillUnit gave both fields a text, so a null here means that the save left the terms out
        // on purpose. Null is wanted, not an empty text.
        ASSERT_TRUE(Templates().OpenQuery(q, "SELECT Validita, Note FROM OFFERTE_RIGHE WHERE IDOfferRighe = ?",
                                          {unit.Row().IDOfferRighe}));
        EXPECT_TRUE(q.IsNull(1));
        EXPECT_TRUE(q.IsNull(2));
    }
    EXPECT_EQ(numbers, QStringList({"TMP1", "TMP2"}));
    EXPECT_EQ(CountRows(Offers(), "OFFERTE", "1", 1), 0);   // nothing went to the offers

    COffer opened;
    opened.m_bTemplateMode = true;
    // Set before the load, to show that a template brings no terms of its own and leaves those
    // already in the unit alone, while the sections and the header do come from it.
    opened.EditRow([&](COfferteRigheRowAccessor& row) { row.Validita = QStringLiteral("own terms"); });
    // The last argument is true here and false where offers are loaded: it sends the load to the
    // database of the templates.
    ASSERT_TRUE(m_store->LoadUnit(opened, unit.Header().IDOffer, -1, true));
    EXPECT_EQ(opened.GetSectionCount(), unit.GetSectionCount());
    EXPECT_EQ(opened.Row().Validita, QStringLiteral("own terms"));
    EXPECT_EQ(opened.Header().PROGRS, QStringLiteral("TMP2"));
}

TEST_F(OfferStoreTest, ALoadedUnitHasItsStructurePricesAndItsAirMixtures)
{
    COffer unit;
    FillUnit(unit, 0);
    ASSERT_TRUE(m_store->Save(unit)) << m_sink.errors.join("; ").toStdString();
    COffer reopened;
    ASSERT_TRUE(m_store->LoadUnit(reopened, unit.Header().IDOffer, unit.Row().IDOfferRighe, false));
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
    const StructurePrices& prices = reopened.GetStructurePrices();
    EXPECT_FALSE(prices.CodeP1.isEmpty());
    // The price comes from the sessions that the fixture opened on the same archive, so this also
    // fails if those are not available while the unit loads.
    EXPECT_FALSE(prices.StructureComponents[0].Prezzo.IsInvalidPrice()) << prices.CodeP2.toStdString();
    // Sample 0 has a recirculated flow of 500 times 0, that is none, so the mixture must equal the
    // outdoor air. The check after it rules out that both flows are simply zero.
    EXPECT_EQ(reopened.GetSummerMixture().dAirFlow, reopened.GetSummerOutdoor().dAirFlow)
        << "a unit without mixing takes the outdoor air";
    EXPECT_GT(reopened.GetSummerMixture().dAirFlow, 0.0);
}

TEST_F(OfferStoreTest, AUnitOfOneDatabaseIsNotReplacedInTheOther)
{
    COffer unit;
    FillUnit(unit, 0);
    ASSERT_TRUE(m_store->SaveAsTemplate(unit));
    const QStringList offers = Dump(Offers());
    const QStringList templates = Dump(Templates());
    // Asks for a replacement, but the unit's keys belong to the templates. A row in the offers
    // with the same number would be a different unit, so the save must refuse.
    unit.m_bNewUnit = false;
    EXPECT_FALSE(m_store->Save(unit));
    // Exactly one message: the template save before it must have reported nothing, and the refusal
    // must be told once.
    EXPECT_EQ(m_sink.errors.size(), 1);
    EXPECT_EQ(Dump(Offers()), offers);
    EXPECT_EQ(Dump(Templates()), templates);
    unit.m_bNewOffer = true;   // as a new offer it may go there
    EXPECT_TRUE(m_store->Save(unit));
}

// --- deleting ----------------------------------------------------------------------------------

TEST_F(OfferStoreTest, DeletingAUnitClosesTheGapAndTheLastUnitTakesTheOffer)
{
    COffer unit;
    std::vector<int> rows;
    for (int variant = 0; variant < 3; ++variant) {
        FillUnit(unit, variant);
        ASSERT_TRUE(m_store->Save(unit));
        rows.push_back(unit.Row().IDOfferRighe);
    }
    const int idOffer = unit.Header().IDOffer;
    // DeleteUnit acts on the unit held by the object, so the middle one has to be loaded first;
    // after the saves the object still holds the third.
    ASSERT_TRUE(m_store->LoadUnit(unit, idOffer, rows[1], false));
    ASSERT_TRUE(m_store->DeleteUnit(unit));
    ASSERT_EQ(unit.m_unitRows.size(), 2u);
    EXPECT_EQ(unit.m_unitRows[0].IDOFFERRIGHE, rows[0]);
    EXPECT_EQ(unit.m_unitRows[1].IDOFFERRIGHE, rows[2]);
    // The third unit moves from place 3 to place 2 but keeps its row key. Places stay numbered
    // from 1 without gaps.
    EXPECT_EQ(unit.m_unitRows[1].POSMACCHINA, 2);
    EXPECT_EQ(CountRows(Offers(), "OFFERTA_SEZIONI", "IDOfferRighe", rows[1]), 0);
    EXPECT_EQ(CountRows(Offers(), "[OFFERTE GLOSSARIO]", "IDSEZOFFERTA", rows[1]), 0);
    EXPECT_EQ(CountRows(Offers(), "EXTRA_PREZZI", "IDOFFERTA", rows[1]), 0);
    EXPECT_EQ(CountRows(Offers(), "EXTRA_GIUNZIONI", "IDOFFERRIGHE", rows[1]), 0);
    // The neighbour must keep its sections: the delete has to go by unit row and not by offer.
    EXPECT_GT(CountRows(Offers(), "OFFERTA_SEZIONI", "IDOfferRighe", rows[2]), 0);

    // Each pass loads a remaining unit and deletes it. The second pass removes the last one, and
    // the header in OFFERTE has to go with it, since an offer without units could not be opened.
    for (int id : {rows[0], rows[2]}) {
        ASSERT_TRUE(m_store->LoadUnit(unit, idOffer, id, false));
        ASSERT_TRUE(m_store->DeleteUnit(unit));
    }
    EXPECT_EQ(CountRows(Offers(), "OFFERTE", "IDOffer", idOffer), 0);
    EXPECT_TRUE(unit.m_unitRows.empty());
}

TEST_F(OfferStoreTest, AUnitWithoutSectionsSavesWithLongLinesCutToTheirColumns)
{
    COffer unit;
    FillUnit(unit, 0);
    unit.DeleteAllSections();
    unit.m_aExtraPrices = {{QString(300, QChar(u'x')), Currency(1, 0)}};
    QStringList steps;
    m_store->SetProgress([&](int percent, const QString& text) { steps << QStringLiteral("%1 %2").arg(percent).arg(text); });
    ASSERT_TRUE(m_store->Save(unit));
    // The last step reports 100 percent with an empty text, which leaves the space at the end of
    // the expected string.
    EXPECT_EQ(steps.last(), QStringLiteral("100 "));
    EXPECT_EQ(CountRows(Offers(), "OFFERTA_SEZIONI", "IDOfferRighe", unit.Row().IDOfferRighe), 0);
    COffer reopened;
    ASSERT_TRUE(m_store->LoadUnit(reopened, unit.Header().IDOffer, -1, false));
    EXPECT_EQ(reopened.GetSectionCount(), 0);
    ASSERT_EQ(reopened.m_aExtraPrices.size(), 1u);
    // 300 characters went in and 255 come back: a line too long for its column is cut, and the
    // save does not fail.
    EXPECT_EQ(reopened.m_aExtraPrices[0].Descr, QString(255, QChar(u'x')));

    COffer unsaved;
    // A unit that was never saved has nothing to delete. The refusal must leave the stored offer
    // alone, which the count of one confirms.
    EXPECT_FALSE(m_store->DeleteUnit(unsaved));
    EXPECT_EQ(CountRows(Offers(), "OFFERTE", "IDOffer", unit.Header().IDOffer), 1);
}

TEST_F(OfferStoreTest, EachSectionIsShownWhileItIsSaved)
{
    COffer unit;
    FillUnit(unit, 1);
    QStringList texts;
    m_store->SetProgress([&](int, const QString& text) {
        // Steps without a text, such as the final one, concern no section and are left out of the
        // comparison.
        if (!text.isEmpty())
            texts << text;
    });
    ASSERT_TRUE(m_store->Save(unit));
    QStringList names;
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        names << unit.GetSectionAt(i)->GetName();
    // Compares order and number together: each of the four sections of sample 1 is announced once,
    // in the order of the unit.
    EXPECT_EQ(texts, names);
}

namespace {

// An inspection the unit put in by itself cannot be dragged away from the section it serves,
// also after the unit is reopened; one the user added can.
TEST_F(OfferStoreTest, AnAutomaticInspectionStaysUnmovableWhenTheUnitIsReopened)
{
    COffer unit;
    FillUnit(unit, 0);
    unit.m_aInspectionPositions.clear();
    // Sample 0 has three sections. The automatic inspection goes in at index 1; the user's, added
    // at index 0, pushes it to index 2. The unit then has five sections, and index 2 is the only
    // one that cannot be moved.
    ASSERT_NE(unit.InsertAutomaticSection(kInspection, 1), nullptr);
    ASSERT_NE(unit.AddSection(kInspection, 0), nullptr);   // the user's, in front: the other moves to 3
    // Checked by index before saving, to make sure that the two inspections, equal in kind, really
    // differ in origin; otherwise the comparison after the load would have nothing to show.
    ASSERT_TRUE(unit.IsUserSection(0));
    ASSERT_FALSE(unit.IsUserSection(2));
    EXPECT_TRUE(unit.GetSectionAt(0)->IsMovable());
    EXPECT_FALSE(unit.GetSectionAt(2)->IsMovable());
    ASSERT_TRUE(m_store->Save(unit)) << m_sink.errors.join("; ").toStdString();

    COffer reopened;
    ASSERT_TRUE(m_store->LoadUnit(reopened, unit.Header().IDOffer, unit.Row().IDOfferRighe, false))
        << m_sink.errors.join("; ").toStdString();
    ASSERT_EQ(reopened.GetSectionCount(), unit.GetSectionCount());
    for (int i = 0; i < reopened.GetSectionCount(); ++i) {
        SCOPED_TRACE("section " + std::to_string(i));
        EXPECT_EQ(reopened.GetSectionAt(i)->GetKind(), unit.GetSectionAt(i)->GetKind());
        // Index 2 must still be fixed after the load, so the origin of a section has to be stored
        // with the unit: the kind alone cannot tell the two inspections apart.
        EXPECT_EQ(reopened.GetSectionAt(i)->IsMovable(), i != 2);
        // Being fixed in place does not prevent deletion: the automatic inspection can be removed
        // like the others.
        EXPECT_TRUE(reopened.GetSectionAt(i)->IsDeletable());
    }
}

} // namespace
