// A fan's sum of its part's pressure drops, which every check of its duty point reads: a costing
// pass sums it once, and the unit's next pass takes that sum again only while what it read
// stands: the unit's stored state, what the sections read of the unit beyond it (the section
// list of the automatic layout pass) and the catalogue's drop curves. Each of them changed alone
// between two passes gives the next pass the fresh sum, the one the fan works out outside a pass.
#include "SectionRowTest.h"

#include "data/CCatalogue.h"
#include "sections/core/MeasureCache.h"
#include "sections/core/SectionKind.h"
#include "sections/fans/CVentMandata.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <functional>
#include <ostream>

namespace {

// Which of what the sum reads the change moves (the others stay as they were).
enum class Moves { StoredState, WorkedState, Catalogue };

struct DropChange
{
    const char* name;
    Moves moves;
    // Changes the unit built as {panel filter, bag filter, fan}.
    std::function<void(COffer& unit, CatalogueArchive& archive)> change;
};

void PrintTo(const DropChange& c, std::ostream* os) { *os << c.name; }

class FanPartDropStateTest : public SectionRowTest, public ::testing::WithParamInterface<DropChange>
{
};

// Another program doubles every curve of [PERDITE DI CARICO]; the catalogue is read again.
void DoubleTheDropCurves(COffer&, CatalogueArchive& archive)
{
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("another program"));
        other.setDatabaseName(archive.File(QStringLiteral("macchine")));
        ASSERT_TRUE(other.open());
        QSqlQuery q(other);
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE [PERDITE DI CARICO] SET DP15 = 2 * DP15, DP19 = 2 * DP19, "
                                          "DP23 = 2 * DP23, DP27 = 2 * DP27, DP31 = 2 * DP31, DP35 = 2 * DP35")));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("another program"));
    QStringList problems;
    CDatabases& db = archive.Databases();
    ASSERT_TRUE(CCatalogue::Instance().ReloadIfChanged(db.m_dbMacchine, db.m_dbPrezzi, problems))
        << problems.join(QStringLiteral("; ")).toStdString();
}

} // namespace

TEST_P(FanPartDropStateTest, TheNextPassSumsAfreshWhatTheChangeMoved)
{
    const DropChange& c = GetParam();
    auto* fan = dynamic_cast<CVentMandata*>(Build({kCellFilter, kBagFilter, kFan}, 2, 1));
    ASSERT_NE(fan, nullptr);
    double before = 0.0;
    {
        const MeasureCache::Scope pass;
        before = fan->GetInternalPressureDrop();
    }
    ASSERT_GT(before, 0.0);
    const std::optional<ISectionUnit::StateRevision> state = m_unit.GetStateRevision();
    const quint64 catalogue = CCatalogue::Instance().Revision();
    ASSERT_TRUE(state.has_value());

    ASSERT_NO_FATAL_FAILURE(c.change(m_unit, m_archive));
    // The change moves only what the case says, so that a sum kept past that one input fails.
    EXPECT_EQ(m_unit.GetStateRevision()->stored != state->stored, c.moves == Moves::StoredState);
    EXPECT_EQ(m_unit.GetStateRevision()->worked != state->worked, c.moves == Moves::WorkedState);
    EXPECT_EQ(CCatalogue::Instance().Revision() != catalogue, c.moves == Moves::Catalogue);

    QString freshProblem;
    const double fresh = fan->GetInternalPressureDrop(&freshProblem);   // outside a pass: summed now
    EXPECT_NE(fresh, before) << "the change moves the fan's drop";
    const MeasureCache::Scope pass;
    QString problem;
    EXPECT_EQ(fan->GetInternalPressureDrop(&problem), fresh);
    EXPECT_EQ(problem, freshProblem);
    EXPECT_EQ(fan->GetDutyPoint().internalDrop, std::max(0.0, fresh));
}

INSTANTIATE_TEST_SUITE_P(
    EachInput, FanPartDropStateTest,
    ::testing::Values(
        // The bag filter taken off the selection: its drop is unknown, and so is the fan's sum.
        DropChange{"ASectionChangedThroughItsMethod", Moves::StoredState,
                   [](COffer& unit, CatalogueArchive&) { unit.GetSectionAt(1)->SetSelected(false); }},
        // The automatic layout pass takes the bag filter out, which is no change of the unit by
        // itself: the fan sums the panel filter alone.
        DropChange{"ASectionTakenOutByTheLayoutPass", Moves::WorkedState,
                   [](COffer& unit, CatalogueArchive&) {
                       unit.SetAutomaticLayoutPass(true);
                       ASSERT_TRUE(unit.RemoveSection(1));
                       unit.SetAutomaticLayoutPass(false);
                   }},
        DropChange{"TheDropCurvesReadAgain", Moves::Catalogue, DoubleTheDropCurves}),
    [](const auto& info) { return std::string(info.param.name); });
