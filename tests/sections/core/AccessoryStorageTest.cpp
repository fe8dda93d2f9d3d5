// The chosen accessories of a section: changing them, the redraw request, and their rows in the
// offers database (only choices that differ from the default), saved and read back.
#include "SectionArchiveFixture.h"

#include "data/CCatalogue.h"
#include "data/StartupTables.h"

#include "sections/core/ISectionFrame.h"
#include "support/RecordingSink.h"

#include <QMap>

namespace {

// Adds catalogue sections to a unit, changes their accessory choices and follows those choices
// through a save and a load. SaveToOffer writes a section's rows under its own row id, and
// LoadFromOffer takes them from one list for the whole unit. The sections share a cursor into that
// list, so they have to load in the order of their rows. Redraws are counted by a frame that
// registers itself for all sections while it lives.
class RecordingFrame : public ISectionFrame
{
public:
    RecordingFrame() { CBaseSect::SetFrame(this); }
    // The frame pointer is static and outlives the test, so it is cleared here; otherwise later
    // sections would call a destroyed frame.
    ~RecordingFrame() override { CBaseSect::SetFrame(nullptr); }
    void RedrawUnit() override { ++redraws; }
    int redraws = 0;
};

class AccessoryStorageTest : public SectionArchiveFixture
{
protected:
    // Accessory -> (chosen value, default value).
    static QMap<int, std::pair<int, int>> Choices(const CBaseSect& s)
    {
        // A map of plain pairs compares with ==, so one check covers all choices and defaults of a
        // section.
        QMap<int, std::pair<int, int>> out;
        for (auto it = s.Accessories().cbegin(); it != s.Accessories().cend(); ++it)
            out.insert(it.key(), {it->IDValAccessorio, it->Default});
        return out;
    }
    CDBCmdBase& Offers() { return m_archive.Databases().m_dbOfferte; }
    qint64 CountRows(qint64 idSezOfferta)
    {
        DbQuery q;
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // Without a result row the count is -1, which no real count can equal.
        EXPECT_TRUE(Offers().OpenQuery(q, "SELECT COUNT(*) FROM SEZIONE_ACCESSORI WHERE IDSezOfferta = ?", {idSezOfferta}));
        return q.IsEOF() ? -1 : q.GetInt64(1);
    }
    std::vector<CSectionAccessoryRecord> ReadUnit(qint64 idRow)
    {
        std::vector<CSectionAccessoryRecord> rows;
        EXPECT_TRUE(CSectionAccessoryRecord::ReadUnit(Offers(), static_cast<int>(idRow), rows));
        return rows;
    }
};

} // namespace

TEST_F(AccessoryStorageTest, SetOnlyChangesAccessoriesTheSectionHolds)
{
    CBaseSect* fan = m_unit.AddSection(21, -1);
    EXPECT_EQ(fan->GetAccessoryValue(12), -1);
    // An accessory the section does not hold is refused with -1 and gets no entry; a change that
    // succeeds returns 0.
    EXPECT_EQ(fan->SetAccessoryValue(12, 5), -1);
    EXPECT_FALSE(fan->Accessories().contains(12));
    EXPECT_FALSE(fan->IsDefaultAccessoryValue(12));

    EXPECT_EQ(fan->SetAccessoryValue(51, 146), 0);
    EXPECT_EQ(fan->GetAccessoryValue(51), 146);
    EXPECT_FALSE(fan->IsDefaultAccessoryValue(51));
    // Only the chosen value moves. The default stays 650, and comparing 146 with it is what makes
    // the choice a non-default one.
    EXPECT_EQ(fan->Accessories()[51].Default, 650);
}

TEST_F(AccessoryStorageTest, ChangeAsksForARedrawExceptWhileTheUnitLoads)
{
    RecordingFrame frame;
    CBaseSect* fan = m_unit.AddSection(21, -1);
    fan->OnAccessoryChanged(51, 146);
    EXPECT_EQ(frame.redraws, 1);
    m_unit.m_bLoading = true;
    // The value differs from the 146 set before, so the missing redraw comes from the loading flag
    // and not from an unchanged choice.
    fan->OnAccessoryChanged(51, 147);
    EXPECT_EQ(frame.redraws, 1);
}

TEST_F(AccessoryStorageTest, NonDefaultChoicesRoundTripThroughTheOffersDatabase)
{
    CBaseSect* fan = m_unit.AddSection(21, -1);
    CBaseSect* filter = m_unit.AddSection(10, -1);
    fan->SetAccessoryValue(51, 146);
    fan->SetAccessoryValue(902, 9022);
    // Taken before saving, as the reference for the reloaded section.
    const QMap<int, std::pair<int, int>> chosen = Choices(*fan);

    const qint64 idRow = AddOfferUnit();
    const qint64 idFan = AddSectionRow(idRow, 21, 1);
    const qint64 idFilter = AddSectionRow(idRow, 10, 2);
    ASSERT_TRUE(Offers().BeginTransaction());
    ASSERT_TRUE(fan->SaveToOffer(static_cast<int>(idRow), static_cast<int>(idFan), Offers()));
    ASSERT_TRUE(filter->SaveToOffer(static_cast<int>(idRow), static_cast<int>(idFilter), Offers()));
    ASSERT_TRUE(Offers().CommitTransaction());
    EXPECT_EQ(CountRows(idFan), 2);
    EXPECT_EQ(CountRows(idFilter), 0);    // every choice at its default: nothing written
    EXPECT_EQ(fan->GetIdSezOfferta(), idFan);
    EXPECT_EQ(filter->GetIdSezOfferta(), idFilter);

    COffer reloaded;
    // AddSection refuses a section until a size is chosen, so the flag is needed before the
    // sections are added.
    reloaded.m_bSizeChosen = true;
    reloaded.m_bLoading = true;
    CBaseSect* fan2 = reloaded.AddSection(21, -1);
    CBaseSect* filter2 = reloaded.AddSection(10, -1);
    const std::vector<CSectionAccessoryRecord> rows = ReadUnit(idRow);
    size_t cursor = 0;
    EXPECT_TRUE(fan2->LoadFromOffer(rows, cursor, static_cast<int>(idFan)));
    // The fan has consumed its two rows. The filter starts at the end of the list, finds nothing,
    // and still loads successfully with its defaults.
    EXPECT_EQ(cursor, 2u);
    EXPECT_TRUE(filter2->LoadFromOffer(rows, cursor, static_cast<int>(idFilter)));
    EXPECT_EQ(Choices(*fan2), chosen);
    // Price code and time are not among the choices compared above; they come with the catalogue
    // value 9022 and show that it was looked up on loading.
    EXPECT_EQ(fan2->Accessories()[902].CODPREZZO, QStringLiteral("ACC06"));
    EXPECT_DOUBLE_EQ(fan2->Accessories()[902].TEMPO, 10.0);
    EXPECT_TRUE(filter2->IsDefaultAccessoryValue(filter2->Accessories().keys().first()));
}

TEST_F(AccessoryStorageTest, RowsOfAnotherSectionAreLeftForIt)
{
    CBaseSect* fan = m_unit.AddSection(21, -1);
    const std::vector<CSectionAccessoryRecord> rows{{51, 146, 40}, {52, 149, 40}};
    size_t cursor = 0;
    // The rows belong to section row 40 and 39 is loading. That is no failure: the cursor stays on
    // the first row for its owner, and the fan keeps its default 650.
    EXPECT_TRUE(fan->LoadFromOffer(rows, cursor, 39));
    EXPECT_EQ(cursor, 0u);
    EXPECT_EQ(fan->GetAccessoryValue(51), 650);
}

TEST_F(AccessoryStorageTest, ValueUnknownToTheCatalogueLoadsWithoutPriceData)
{
    CBaseSect* fan = m_unit.AddSection(21, -1);
    // Value 77777 is missing from the catalogue, and accessory 4242 is one the section does not
    // hold.
    const std::vector<CSectionAccessoryRecord> rows{{902, 77777, 5}, {4242, 1, 5}};
    size_t cursor = 0;
    fan->LoadFromOffer(rows, cursor, 5);
    const CAccessorioInfo& info = fan->Accessories()[902];
    EXPECT_EQ(info.IDValAccessorio, 77777);
    EXPECT_TRUE(info.CODPREZZO.isEmpty());
    EXPECT_EQ(info.TEMPO, 0.0);
    EXPECT_EQ(info.Default, 9021);                       // the record's other fields stay
    EXPECT_EQ(fan->Accessories()[4242].Default, -2);     // a new record: no default
}

TEST_F(AccessoryStorageTest, FailedInsertReportsAndKeepsTheOldRowId)
{
    RecordingSink sink;
    CBaseSect* fan = m_unit.AddSection(21, -1);
    // Without a non-default choice there would be no row to insert, and the save below could not
    // fail.
    fan->SetAccessoryValue(51, 146);
    const qint64 idRow = AddOfferUnit();
    const qint64 idFan = AddSectionRow(idRow, 21, 1);
    ASSERT_TRUE(fan->SaveToOffer(static_cast<int>(idRow), static_cast<int>(idFan), Offers()));
    ASSERT_TRUE(Offers().ExecuteSQL("DROP TABLE SEZIONE_ACCESSORI"));
    // A different row id is passed, so that an id adopted in spite of the failure would show in
    // the next check.
    EXPECT_FALSE(fan->SaveToOffer(static_cast<int>(idRow), static_cast<int>(idFan) + 1, Offers()));
    EXPECT_EQ(fan->GetIdSezOfferta(), idFan);
    EXPECT_FALSE(sink.errors.isEmpty());
}

TEST_F(AccessoryStorageTest, LongCatalogueTextsAreCutToTheirFields)
{
    AccessoryRow row;
    row.IDSezione = 21;
    row.IDAccessorio = 950;
    row.IDValAccessorio = 9501;
    row.Default = 1;
    row.Abilita = QString(80, '1');
    row.CODPREZZO = "=" + QString(300, '2');
    row.FILE = QString(150, 'f');
    // Assigned before AddSection, because the new section takes its accessory values from the
    // catalogue when it is added.
    CCatalogue::Instance().Accessori().Assign({row});
    CBaseSect* fan = m_unit.AddSection(21, -1);
    const CValAccessorioInfo& value = fan->AccessoryValues()[9501];
    // The texts of 80, 301 (the equals sign and 300 digits) and 150 characters are cut to 49, 255
    // and 99.
    EXPECT_EQ(value.Abilita.size(), 49);
    EXPECT_EQ(value.CODPREZZO.size(), 255);
    EXPECT_EQ(value.FILE.size(), 99);
    EXPECT_EQ(fan->Accessories()[950].CODPREZZO, value.CODPREZZO);
}

TEST_F(AccessoryStorageTest, KindWithoutCatalogueRowHasNoAccessoryCount)
{
    CBaseSect* fan = m_unit.AddSection(21, -1);
    // Cleared after the section was added, so the count is looked up at the call. The result -1
    // stays distinct from a section with zero accessories.
    g_aInfoCfgSezione.Clear();
    EXPECT_EQ(fan->GetAccessoryCount(), -1);
}
