// The division answers a costing keeps (HasPanelDivision, asked again and again by the
// neighbours while the costing reads the unit) follow each input they read: asked inside the
// costing's scope, changed once, asked again, the answer is the one the changed unit gives. A
// demo unit of size 5 at 3000 m³/h: a one-damper mixing box, a cell filter, a bag filter, an
// inspection and a fan. Demo division rows: the cell filter closes its door at its end (row 7,
// position -2: an end divider where the next section is valid and no junction); the inspection
// has a horizontal reinforcement at its start where its part is higher than 1600 mm (row 4,
// position 0, condition @ALT@>1600, where the section before it brings no end divider: the bag
// filter's only row lies at its middle).
#include "support/DemoSectionsUnitTest.h"

#include "data/CCatalogue.h"
#include "offer/COffer.h"
#include "platform/CDBCmdBase.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/PanelDivisionMemo.h"
#include "sections/core/SectionKind.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

constexpr int kStartDivider = 1;   // HasPanelDivision types
constexpr int kEndDivider = 2;
constexpr double kHighPart = 1700.0;   // mm, above the inspection row's 1600

class DivisionAnswerMemoTest : public DemoSectionsUnitTest
{
protected:
    void SetUp() override { Build({kMixingBox1, kCellFilter, kBagFilter, kInspection, kFan}); }

    // Another program changes division row `id` of the catalogue; the program reads it again.
    void ChangeDivisionRow(int id, const QString& assignment)
    {
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("another program"));
            other.setDatabaseName(m_archive.File(QStringLiteral("macchine")));
            ASSERT_TRUE(other.open());
            QSqlQuery q(other);
            ASSERT_TRUE(q.exec(QStringLiteral("UPDATE [INFO DIVISIONI PANNELLI] SET %1 WHERE IDDIVISIONE = %2")
                                   .arg(assignment)
                                   .arg(id)));
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("another program"));
        QStringList problems;
        CDatabases& db = m_archive.Databases();
        ASSERT_TRUE(CCatalogue::Instance().ReloadIfChanged(db.m_dbMacchine, db.m_dbPrezzi, problems))
            << problems.join(QStringLiteral("; ")).toStdString();
    }
};

} // namespace

TEST_F(DivisionAnswerMemoTest, ANeighbourMadeInvalidTakesTheEndDividerAway)
{
    const PanelDivisionMemo::Scope scope;
    CBaseSect& filter = Section(kCellFilter);
    ASSERT_EQ(filter.HasPanelDivision(kEndDivider), 1);
    Section(kBagFilter).SetSelected(false);   // the unit's revision advances, not the filter's
    EXPECT_EQ(filter.HasPanelDivision(kEndDivider), 0);
}

TEST_F(DivisionAnswerMemoTest, TheFixedLayoutsPartSizeIsTheSizeTheRowsRead)
{
    const PanelDivisionMemo::Scope scope;
    CBaseSect& inspection = Section(kInspection);
    const COffer::PartSizes sizes = m_unit.GetPartSizes();
    ASSERT_LT(sizes.height, 1600.0);
    ASSERT_EQ(inspection.HasPanelDivision(kStartDivider), 0);
    COffer::PartSizes high = sizes;
    high.height = kHighPart;
    m_unit.SetMeasuringPartSizes(high);   // as a fixed module measures its sections: no revision
    EXPECT_EQ(inspection.HasPanelDivision(kStartDivider), 1);
    m_unit.SetMeasuringPartSizes(sizes);
    EXPECT_EQ(inspection.HasPanelDivision(kStartDivider), 0);
}

TEST_F(DivisionAnswerMemoTest, ADivisionRowChangedInTheCatalogueIsReadAtOnce)
{
    const PanelDivisionMemo::Scope scope;
    CBaseSect& filter = Section(kCellFilter);
    ASSERT_EQ(filter.HasPanelDivision(kEndDivider), 1);
    const quint64 revision = m_unit.GetRevision();
    ASSERT_NO_FATAL_FAILURE(ChangeDivisionRow(7, QStringLiteral("POSIZIONE = '-1'")));   // now at its start
    ASSERT_EQ(m_unit.GetRevision(), revision) << "the unit itself did not change";
    EXPECT_EQ(filter.HasPanelDivision(kEndDivider), 0);
}

// A row whose formula reads the panelisation's values (NTOTPANNELLI, which the panelisation
// writes as it goes) gives an answer that is never kept.
TEST_F(DivisionAnswerMemoTest, AnAnswerThatReadsThePanelisationsValuesIsWorkedOutEachTime)
{
    ASSERT_NO_FATAL_FAILURE(ChangeDivisionRow(7, QStringLiteral("CONDIZIONE = '@NTOTPANNELLI@>0'")));
    QString error;
    ASSERT_TRUE(UnitPanelisation(m_unit).RecalcStructure(true, error)) << error.toStdString();
    UnitProductionData& data = UnitProductionData::Of(m_unit);
    data.panelList.clear();
    const PanelDivisionMemo::Scope scope;
    CBaseSect& filter = Section(kCellFilter);
    ASSERT_EQ(filter.HasPanelDivision(kEndDivider), 0);
    PannelliDim panel;
    panel.count = 4;
    data.panelList.push_back(panel);   // written through the panelisation's own reference
    EXPECT_EQ(filter.HasPanelDivision(kEndDivider), 1);
}

// Outside a scope nothing is kept; a scope's answers are not those of the one before it (here
// the rows are replaced without a catalogue revision, as only a test does).
TEST_F(DivisionAnswerMemoTest, AnswersLiveOnlyInTheirScope)
{
    CBaseSect& filter = Section(kCellFilter);
    LookupRecordset<PanelDivisionRow>& rows = CCatalogue::Instance().InfoDivisioni();
    const std::vector<PanelDivisionRow> kept = rows.Rows();
    {
        const PanelDivisionMemo::Scope scope;
        ASSERT_EQ(filter.HasPanelDivision(kEndDivider), 1);
    }
    rows.Assign({});
    {
        const PanelDivisionMemo::Scope scope;
        EXPECT_EQ(filter.HasPanelDivision(kEndDivider), 0);
    }
    rows.Assign(kept);
}

// --- answers kept from one pass to the next ---------------------------------------------------

namespace {

// One change of the unit between two passes that ask every section's division answers: the
// answers that read what changed are worked out again, the others are given as kept, and every
// answer equals the one worked out afresh on the changed unit.
class KeptDivisionAnswerTest;

struct ChangeCase
{
    const char* name;
    void (*change)(KeptDivisionAnswerTest&);
    int workedOut;   // of the eight kept answers (the mixing box answers by its own rule)
};

std::vector<int> AllAnswers(const COffer& unit)
{
    std::vector<int> answers;
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        for (int type : {kStartDivider, kEndDivider})
            answers.push_back(unit.GetSectionAt(i)->HasPanelDivision(type));
    return answers;
}

class KeptDivisionAnswerTest : public DivisionAnswerMemoTest, public ::testing::WithParamInterface<ChangeCase>
{
protected:
    void SetUp() override
    {
        DivisionAnswerMemoTest::SetUp();
        // The inspection's reinforcement at its start where it carries a light.
        ASSERT_NO_FATAL_FAILURE(ChangeDivisionRow(4, QStringLiteral("CONDIZIONE = '@ACC%1@>%2'").arg(kLight).arg(kNoLight)));
        Section(kInspection).SetAccessoryValue(kLight, kWithLight);
    }

public:
    using DivisionAnswerMemoTest::ChangeDivisionRow;
    using DivisionAnswerMemoTest::Section;
    using DivisionAnswerMemoTest::m_unit;
    static constexpr int kLight = 46;   // the inspection's light: none, or a lamp
    static constexpr int kNoLight = 103;
    static constexpr int kWithLight = 104;
};

TEST_P(KeptDivisionAnswerTest, OnlyTheAnswersThatReadTheChangeAreWorkedOutAgain)
{
    m_unit.CalcLength();   // the sections measured as before a pass: the lengths they work out stand
    {
        const PanelDivisionMemo::Scope pass;
        AllAnswers(m_unit);
    }
    const std::vector<int> before = AllAnswers(m_unit);   // outside a pass: worked out afresh
    GetParam().change(*this);
    const std::vector<int> fresh = AllAnswers(m_unit);
    ASSERT_NE(fresh, before) << "the change must change an answer";
    const PanelDivisionMemo::Scope pass;
    const quint64 start = PanelDivisionMemo::WorkedOutCount();
    EXPECT_EQ(AllAnswers(m_unit), fresh);
    EXPECT_EQ(PanelDivisionMemo::WorkedOutCount() - start, static_cast<quint64>(GetParam().workedOut));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptDivisionAnswerTest,
    ::testing::Values(
        // the inspection's light taken away: its reinforcement goes
        ChangeCase{"TheSectionItself", [](KeptDivisionAnswerTest& t) { t.Section(kInspection).SetAccessoryValue(KeptDivisionAnswerTest::kLight, KeptDivisionAnswerTest::kNoLight); }, 5},
        // the bag filter no longer valid: the cell filter's end divider goes
        ChangeCase{"ItsNeighbour", [](KeptDivisionAnswerTest& t) { t.Section(kBagFilter).SetSelected(false); }, 8},
        // the fan two places after the bag filter no longer valid: the inspection's end divider
        // goes; the filters' answers stand
        ChangeCase{"ASectionTwoPlacesAway", [](KeptDivisionAnswerTest& t) { t.Section(kFan).SetSelected(false); }, 3},
        // a higher part: the fan chosen for the old one no longer holds, the inspection's end
        // divider goes
        ChangeCase{"TheUnitSize", [](KeptDivisionAnswerTest& t) { t.m_unit.EditRow([](COfferteRigheRowAccessor& row) { row.ALTEZZA = kHighPart; }); }, 4},
        // the bag filter on the upper deck: the inspection follows the cell filter, which brings
        // its end divider
        ChangeCase{"ADeckChange", [](KeptDivisionAnswerTest& t) { t.Section(kBagFilter).SetOnTop(true); }, 8},
        // the cell filter's door profile moved to its start in the catalogue
        ChangeCase{"TheCatalogue", [](KeptDivisionAnswerTest& t) { t.ChangeDivisionRow(7, QStringLiteral("POSIZIONE = '-1'")); }, 8}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

} // namespace
