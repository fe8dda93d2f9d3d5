// What a change of the unit does to the results computed from it: the unit's revision, the price
// that no longer holds, and a section's result whose inputs changed turning stale with the input
// named. Each change goes through the unit's or the section's own methods, as the program makes it.
#include "data/CCatalogue.h"
#include "data/CLanguage.h"
#include "data/StartupTables.h"
#include "offer/COffer.h"
#include "sections/core/SectionKind.h"
#include "sizing/MachineSizeReader.h"
#include "support/AppSessions.h"
#include "support/GivenPrice.h"
#include "support/RecordingSink.h"
#include "support/TestArchive.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <functional>

namespace {

// A section with a result of its own: rated on demand from the unit as it is, dropped when
// its inputs change.
class RatedSection : public CBaseSect
{
public:
    RatedSection(ISectionUnit* unit, int kind) : CBaseSect(unit, kind) { m_bCatalogLoaded = true; }
    void Rate()
    {
        m_bRated = true;
        RecordResultInputs();
    }
    bool HasResult() const override { return m_bRated; }
    bool IsRated() const { return m_bRated; }
    int Drops() const { return m_nDrops; }

protected:
    void DropStaleResult() override
    {
        m_bRated = false;
        ++m_nDrops;
    }

private:
    bool m_bRated = false;
    int m_nDrops = 0;
};

class RatedUnit : public COffer
{
protected:
    std::unique_ptr<CBaseSect> BuildSection(int kind) override { return std::make_unique<RatedSection>(this, kind); }
};

class UnitRevisionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        CDatabases& db = m_archive.Databases();
        QStringList problems;
        ASSERT_TRUE(CCatalogue::Instance().Load(db.m_dbMacchine, db.m_dbPrezzi, [](int) { return QString(); }, problems))
            << problems.join("; ").toStdString();
        ASSERT_TRUE(g_Language.Open(QStringLiteral("English"), db.m_dbLanguage));
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        std::vector<MachineSizeRow> sizes;
        QString error;
        ASSERT_TRUE(MachineSizeReader::Read(db.m_dbMacchine, sizes, error)) << error.toStdString();
        m_unit.m_bSizeChosen = true;
        m_unit.EditRow([](COfferteRigheRowAccessor& row) { row.Portata = 3000; });
        m_unit.ApplyMachineSize({sizes[2], 2.5});   // DEMO 03
        m_unit.FinishSizing();
        m_section = static_cast<RatedSection*>(m_unit.AddSection(kSilencer, -1));
        ASSERT_NE(m_section, nullptr);
        m_section->Rate();
    }
    void TearDown() override { ResetStartupTables(); }

    TestArchive m_archive;
    AppSessions m_appSessions{m_archive};
    RecordingSink m_sink;
    RatedUnit m_unit;
    RatedSection* m_section = nullptr;
};

struct ChangeCase
{
    const char* name;
    std::function<void(COffer&)> change;
    int staleInput;        // text id of the input named; 0: the result stands
    bool priceKept;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class UnitChangeTest : public UnitRevisionTest, public ::testing::WithParamInterface<ChangeCase>
{
};

constexpr int kUnitSize = 196000;
constexpr int kFreeFaceWidth = 196003;
constexpr int kAirFlow = 196005;

TEST_P(UnitChangeTest, TurnsStaleExactlyWhatDependsOnIt)
{
    const ChangeCase& c = GetParam();
    GivePrice(m_unit);
    const quint64 before = m_unit.GetRevision();
    c.change(m_unit);
    EXPECT_GT(m_unit.GetRevision(), before) << "every change advances the revision";
    EXPECT_EQ(m_unit.HasPrice(), c.priceKept);
    if (c.staleInput == 0) {
        EXPECT_TRUE(m_section->IsValid());
        EXPECT_TRUE(m_section->IsRated());
        EXPECT_TRUE(m_section->StaleResultText().isEmpty());
        return;
    }
    EXPECT_FALSE(m_section->IsValid());
    ASSERT_TRUE(m_section->GetStaleInput().has_value());
    EXPECT_EQ(m_section->GetStaleInput()->nameTextId, c.staleInput);
    EXPECT_TRUE(m_section->StaleResultText().startsWith(g_Language.GetText(c.staleInput) + QLatin1Char(':')))
        << m_section->StaleResultText().toStdString();
    EXPECT_FALSE(m_section->IsRated()) << "the kind dropped its result";
    EXPECT_EQ(m_section->Drops(), 1);
    m_unit.ValidateSections(true);
    EXPECT_EQ(m_section->Drops(), 1) << "a stale result is dropped once";
    m_section->Rate();
    EXPECT_TRUE(m_section->IsValid()) << "rated again, it stands on the new inputs";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UnitChangeTest,
    ::testing::Values(
        ChangeCase{"SupplyFlow", [](COffer& u) { u.EditRow([](auto& r) { r.Portata = 3600; }); }, kAirFlow, false},
        ChangeCase{"FreeFace", [](COffer& u) { u.EditRow([](auto& r) { r.base1 = static_cast<short>(r.base1 - 50); }); },
                   kFreeFaceWidth, false},
        ChangeCase{"UnitSize", [](COffer& u) { u.SetMachine(4); }, kUnitSize, false},
        // The supply section does not depend on the return flow, nor on the texts of the offer.
        ChangeCase{"ReturnFlow", [](COffer& u) { u.EditRow([](auto& r) { r.portatarip = 5000; }); }, 0, false},
        ChangeCase{"Reference", [](COffer& u) { u.EditRow([](auto& r) { r.Riferimento = QStringLiteral("AHU 7"); }); }, 0,
                   true},
        ChangeCase{"Discount", [](COffer& u) { u.EditRow([](auto& r) { r.sconto = 5.0; }); }, 0, false},
        ChangeCase{"AnotherSection", [](COffer& u) { u.AddSection(kSilencer, -1); }, 0, false},
        // The price of the design reads the pricing panelisation, not the production layout.
        ChangeCase{"ProductionLayout", [](COffer& u) { u.NoteProductionLayoutChange(); }, 0, true}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST_F(UnitRevisionTest, WhatChangesNothingKeepsTheRevisionAndThePrice)
{
    GivePrice(m_unit);
    const quint64 before = m_unit.GetRevision();
    EXPECT_TRUE(m_unit.ApplyRowEdit(m_unit.Row()).isEmpty());
    m_unit.SetStoredKeys(m_unit.Header(), 12, 1, 1000.0);
    m_section->SetAccessoryValue(kSilencer, -5);   // no such accessory: refused, nothing changes
    m_unit.ValidateSections(true);
    EXPECT_EQ(m_unit.GetRevision(), before);
    EXPECT_TRUE(m_unit.HasPrice());
}

// A price computed in production mode was computed from the production session's modules: an
// edit of them leaves it stale. The full recalculation's layout (which sections the unit holds)
// stands either way: no production edit adds, removes or moves a section.
TEST_F(UnitRevisionTest, AProductionEditDropsOnlyAPriceComputedFromTheProductionModules)
{
    m_unit.RecordLayout();
    m_unit.SetProductionMode(true);
    GivePrice(m_unit);
    const quint64 before = m_unit.GetRevision();
    m_unit.NoteProductionLayoutChange();
    EXPECT_GT(m_unit.GetRevision(), before);
    EXPECT_FALSE(m_unit.HasPrice());
    EXPECT_TRUE(m_unit.LayoutHolds());
    EXPECT_TRUE(m_section->IsValid());
}

// A preview changes the unit and is put back (a print preview's price, a dialog cancelled): the
// unit takes its revision back, and the next change takes a revision the preview never had, so
// that a result recorded at the preview's revision (as a drawing records the revision it drew)
// stands neither for the unit put back nor for the unit changed after it.
TEST_F(UnitRevisionTest, AResultRecordedDuringACancelledPreviewIsStaleAfterTheNextChange)
{
    const quint64 before = m_unit.GetRevision();
    COffer::PreviewState kept = m_unit.KeepForPreview();
    m_unit.EditRow([](auto& r) { r.sconto = 5.0; });
    GivePrice(m_unit);
    const quint64 recordedInPreview = m_unit.GetRevision();
    const quint64 ownInPreview = m_unit.GetOwnRevision();
    m_unit.RestoreAfterPreview(std::move(kept));
    EXPECT_EQ(m_unit.GetRevision(), before);
    EXPECT_FALSE(m_unit.HasPrice());

    m_unit.EditRow([](auto& r) { r.sconto = 5.0; });   // the preview's change, now made for good
    EXPECT_NE(m_unit.GetRevision(), recordedInPreview) << "the preview's result is stale";
    EXPECT_NE(m_unit.GetOwnRevision(), ownInPreview);
    EXPECT_NE(m_unit.GetRevision(), before);
}

// A section's revision is one no other section had: a result recorded for a removed section's
// revision never stands for the section added after it, wherever that one is kept.
TEST_F(UnitRevisionTest, ASectionAddedAfterARemovedOneTakesARevisionOfItsOwn)
{
    const quint64 removed = m_section->GetRevision();
    ASSERT_TRUE(m_unit.RemoveSection(0));
    CBaseSect* added = m_unit.AddSection(kSilencer, -1);
    ASSERT_NE(added, nullptr);
    EXPECT_NE(added->GetRevision(), removed);
}

TEST_F(UnitRevisionTest, AnEditNamesTheColumnsItChangedANullValueIncluded)
{
    COfferteRigheRowAccessor edited = m_unit.Row();
    edited.Portata = 3100;
    edited.AUTOGIUNZIONE = 0;   // null before: a zero is a change
    edited.IDOfferRighe = 99;   // the key belongs to the storage
    EXPECT_EQ(m_unit.ApplyRowEdit(edited), (QStringList{QStringLiteral("Portata"), QStringLiteral("AUTOGIUNZIONE")}));
    EXPECT_EQ(m_unit.Row().IDOfferRighe, -1);
    // 3100 m³/h through the free face of DEMO 03 (510 x 320 mm): 3100 / 3600 / 0.1632 m/s.
    EXPECT_NEAR(m_unit.GetVelgas(), 3100.0 / 3600.0 / 0.1632, 1e-9);
}

// Another program raises the labour price (the price-list item MDP) by 8 euros.
void RaiseLabourPriceElsewhere(const QString& pricesFile)
{
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("another program"));
        other.setDatabaseName(pricesFile);
        ASSERT_TRUE(other.open());
        QSqlQuery q(other);
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE PREZZI SET PREZZO = PREZZO + 8 WHERE CODINTERNO = 'MDP'")));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("another program"));
}

TEST_F(UnitRevisionTest, APriceRowChangedByAnotherProgramIsReadAtTheNextPriceAndTheOldPriceIsStale)
{
    GivePrice(m_unit);
    const Currency labour = CCatalogue::Instance().LabourPrice();
    ASSERT_NO_FATAL_FAILURE(RaiseLabourPriceElsewhere(m_archive.File(QStringLiteral("prezzi"))));
    EXPECT_TRUE(m_unit.HasPrice()) << "nothing is read again before the next price";
    QStringList problems;
    CDatabases& db = m_archive.Databases();
    ASSERT_TRUE(CCatalogue::Instance().ReloadIfChanged(db.m_dbMacchine, db.m_dbPrezzi, problems)) << problems.join("; ").toStdString();
    EXPECT_EQ(CCatalogue::Instance().LabourPrice(), labour + Currency(8, 0));
    EXPECT_FALSE(m_unit.HasPrice());
    EXPECT_TRUE(m_unit.IsPriceStale());
    const quint64 revision = CCatalogue::Instance().Revision();
    ASSERT_TRUE(CCatalogue::Instance().ReloadIfChanged(db.m_dbMacchine, db.m_dbPrezzi, problems));
    EXPECT_EQ(CCatalogue::Instance().Revision(), revision) << "an unchanged catalogue is not read again";
}

// A catalogue put back from a copy holds the copy's rows; read again afterwards it holds rows
// no price was computed from, and its number says so: the price of the rows read before the
// catalogue was put back does not stand for them.
TEST_F(UnitRevisionTest, ACataloguePutBackFromACopyAndReadAgainTakesANumberOfItsOwn)
{
    CCatalogue& catalogue = CCatalogue::Instance();
    CDatabases& db = m_archive.Databases();
    const QString prices = m_archive.File(QStringLiteral("prezzi"));
    QStringList problems;
    const Currency labour = catalogue.LabourPrice();
    CCatalogue kept;
    kept.CopyFrom(catalogue);
    EXPECT_EQ(kept.Revision(), catalogue.Revision()) << "a copy holds its source's rows";

    ASSERT_NO_FATAL_FAILURE(RaiseLabourPriceElsewhere(prices));
    ASSERT_TRUE(catalogue.ReloadIfChanged(db.m_dbMacchine, db.m_dbPrezzi, problems)) << problems.join("; ").toStdString();
    ASSERT_EQ(catalogue.LabourPrice(), labour + Currency(8, 0));
    GivePrice(m_unit);   // priced at the labour price raised once

    catalogue.CopyFrom(kept);
    EXPECT_EQ(catalogue.LabourPrice(), labour);
    EXPECT_FALSE(m_unit.HasPrice()) << "the rows put back are not those priced";
    ASSERT_TRUE(catalogue.ReloadIfChanged(db.m_dbMacchine, db.m_dbPrezzi, problems));   // its sessions' versions now
    ASSERT_NO_FATAL_FAILURE(RaiseLabourPriceElsewhere(prices));
    ASSERT_TRUE(catalogue.ReloadIfChanged(db.m_dbMacchine, db.m_dbPrezzi, problems)) << problems.join("; ").toStdString();
    ASSERT_EQ(catalogue.LabourPrice(), labour + Currency(16, 0));
    EXPECT_FALSE(m_unit.HasPrice()) << "priced at 8 euros more, not at 16";
    EXPECT_TRUE(m_unit.IsPriceStale());
}

} // namespace
