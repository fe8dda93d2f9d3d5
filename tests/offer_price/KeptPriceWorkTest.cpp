// A price that keeps the work of the sections whose inputs stand gives, figure for figure, the
// price a fresh costing gives: each unit of the sample offer is opened and priced (every
// section's work kept), changed once through the model's own methods, and priced again; a
// second copy of the same unit, opened, priced and changed alike, is priced with every kept work
// forgotten. Every
// section line, structure line, cost row, cost total, labour figure, the weight, the total and
// the bill of materials must be the same. The changes: a section made longer (its neighbours'
// formulas read it), an accessory of a section chosen otherwise, the number of identical units
// (every section's bill of materials reads it), a section taken out (every later section moves).
#include "support/SampleOfferTest.h"

#include "offer/COffer.h"
#include "offer/UnitRecalculation.h"
#include "data/CDatabases.h"
#include "platform/CDBCmdBase.h"
#include "platform/SqliteHandle.h"
#include "pricing/UnitCosting.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/SectionKind.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <functional>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr double kLonger = 100.0;   // mm
constexpr double kNarrower = 100.0;   // mm

// The first section of the user's kinds that a user lengthens (a filter or a silencer); -1 none.
int LengthenedSection(const COffer& unit)
{
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        const int kind = unit.GetSectionAt(i)->GetKind();
        if (kind == kCarbonFilter || kind == kCellFilter || kind == kBagFilter || kind == kSilencer)
            return i;
    }
    return -1;
}

// Chooses another value of the first accessory of the unit's sections that offers one.
bool ChooseAnotherAccessory(COffer& unit)
{
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        CBaseSect& section = *unit.GetSectionAt(i);
        for (auto accessory = section.Accessories().cbegin(); accessory != section.Accessories().cend(); ++accessory) {
            const int chosen = section.GetAccessoryValue(accessory.key());
            for (const CValAccessorioInfo& value : section.AccessoryValues())
                if (value.IDAccessorio == accessory.key() && value.IDValAccessorio != chosen && value.tipo != 1) {
                    section.SetAccessoryValue(accessory.key(), value.IDValAccessorio);
                    section.OnAccessoryChanged(accessory.key(), value.IDValAccessorio);
                    return true;
                }
        }
    }
    return false;
}

struct Change
{
    const char* what;
    std::function<bool(COffer&)> apply;   // false: the unit offers nothing to change
};

const Change kChanges[] = {
    {"a section made longer",
     [](COffer& unit) {
         const int index = LengthenedSection(unit);
         if (index < 0)
             return false;
         CBaseSect& section = *unit.GetSectionAt(index);
         section.SetLength(section.GetStoredLength() + kLonger);
         return true;
     }},
    {"an accessory chosen otherwise", ChooseAnotherAccessory},
    {"two identical units",
     [](COffer& unit) {
         unit.EditRow([](COfferteRigheRowAccessor& row) { row.NMACCHINE = 2; });
         return true;
     }},
    {"a section taken out",
     [](COffer& unit) {
         const int index = LengthenedSection(unit);
         return index >= 0 && unit.RemoveSection(index);
     }},
};

QString Amount(const Currency& c) { return QString::number(c.TenThousandths()) + QLatin1Char('/') + QString::number(static_cast<int>(c.GetStatus())); }

// Every figure of the unit's price and bill of materials, one line each.
QStringList Figures(const COffer& unit)
{
    const UnitPrice& p = unit.GetUnitPrice();
    QStringList lines{QStringLiteral("error %1").arg(p.error), QStringLiteral("total %1").arg(Amount(p.total)),
                      QStringLiteral("cost %1 list %2 net %3").arg(Amount(p.cost), Amount(p.listPrice), Amount(p.netPrice)),
                      QStringLiteral("hours %1 casing %2 carpentry %3 labour %4")
                          .arg(p.labourHours, 0, 'g', 15)
                          .arg(p.casingHours, 0, 'g', 15)
                          .arg(p.carpentryHours, 0, 'g', 15)
                          .arg(Amount(p.labour)),
                      QStringLiteral("weight %1").arg(p.weight, 0, 'g', 15),
                      QStringLiteral("ecodesign %1 sfp %2 limit %3 eurovent %4")
                          .arg(p.ecodesignLevel)
                          .arg(p.sfpInt, 0, 'g', 15)
                          .arg(p.sfpIntLimit, 0, 'g', 15)
                          .arg(p.euroventClass)};
    for (const UnitPrice::Line& line : p.sections)
        lines << QStringLiteral("section %1 %2").arg(line.label, Amount(line.price));
    for (const UnitPrice::Line& line : p.structure)
        lines << QStringLiteral("structure %1 %2 %3").arg(line.label, Amount(line.price)).arg(line.quantity, 0, 'g', 15);
    for (const riepilogo& row : p.costRows)
        lines << QStringLiteral("cost row %1 %2").arg(row.IDDescr).arg(Amount(row.Importo));
    for (size_t c = 0; c < p.categoryCosts.size(); ++c)
        lines << QStringLiteral("category %1 %2").arg(c).arg(Amount(p.categoryCosts[c]));
    for (const elemdistbase& row : unit.GetBillOfMaterials())
        lines << QStringLiteral("bom %1 %2 %3 %4 %5")
                     .arg(row.CodArt)
                     .arg(row.PosSezione)
                     .arg(row.Qta, 0, 'g', 15)
                     .arg(Amount(row.Prezzo), row.Descr);
    return lines;
}

class KeptPriceWorkTest : public SampleOfferTest
{
protected:
    static void Price(COffer& unit)
    {
        unit.ValidateSections(true);
        UnitRecalculation(unit).RecalculateUnit();
        unit.UpdateAirStates();
        UnitCosting::PriceUnit(unit);
    }
};

} // namespace

TEST_F(KeptPriceWorkTest, AChangedUnitPricesAsAFreshCostingOfItsCopy)
{
    int compared = 0;
    for (int row = 1; row <= 4; ++row) {
        for (const Change& change : kChanges) {
            SCOPED_TRACE(QStringLiteral("unit %1, %2").arg(row).arg(QLatin1String(change.what)).toStdString());
            COffer kept;
            Open(kept, row);
            Price(kept);
            ASSERT_TRUE(kept.HasPrice()) << kept.GetUnitPrice().error.toStdString();
            if (!change.apply(kept))
                continue;
            Price(kept);
            COffer fresh;
            Open(fresh, row);
            Price(fresh);
            ASSERT_TRUE(change.apply(fresh));
            for (int i = 0; i < fresh.GetSectionCount(); ++i)
                fresh.GetSectionAt(i)->PriceWork().Forget();
            Price(fresh);
            EXPECT_EQ(Figures(kept).join(QLatin1Char('\n')).toStdString(), Figures(fresh).join(QLatin1Char('\n')).toStdString());
            ++compared;
        }
    }
    EXPECT_GE(compared, 12) << "the sample units offer too few of the changes";
}

// The price is the unit's, not its history's: a unit priced, changed and priced again gives,
// figure for figure, the price of the same unit freshly opened, changed and priced once; and a
// unit changed and changed back prices as it did before the change.
TEST_F(KeptPriceWorkTest, TheSameUnitReachedTwoWaysPricesAlike)
{
    int compared = 0;
    for (int row = 1; row <= 4; ++row) {
        for (const Change& change : kChanges) {
            SCOPED_TRACE(QStringLiteral("unit %1, %2").arg(row).arg(QLatin1String(change.what)).toStdString());
            COffer priced;
            Open(priced, row);
            Price(priced);
            ASSERT_TRUE(priced.HasPrice()) << priced.GetUnitPrice().error.toStdString();
            if (!change.apply(priced))
                continue;
            Price(priced);
            COffer once;
            Open(once, row);
            ASSERT_TRUE(change.apply(once));
            Price(once);
            EXPECT_EQ(Figures(priced).join(QLatin1Char('\n')).toStdString(), Figures(once).join(QLatin1Char('\n')).toStdString());
            ++compared;
        }
        SCOPED_TRACE(QStringLiteral("unit %1, a section made longer and back").arg(row).toStdString());
        COffer before;
        Open(before, row);
        Price(before);
        const QStringList first = Figures(before);
        const int index = LengthenedSection(before);
        if (index < 0)
            continue;
        CBaseSect& section = *before.GetSectionAt(index);
        const double length = section.GetStoredLength();
        section.SetLength(length + kLonger);
        Price(before);
        section.SetLength(length);
        Price(before);
        EXPECT_EQ(Figures(before).join(QLatin1Char('\n')).toStdString(), first.join(QLatin1Char('\n')).toStdString());
        ++compared;
    }
    EXPECT_GE(compared, 12) << "the sample units offer too few of the changes";
}

namespace {

// A change of a row that every costing reads, made by another program or through the
// program's own session, and how the next price shows it.
struct RowChange
{
    const char* what;
    const char* database;   // the archive's file
    const char* sql;
    bool ownSession;        // through the program's own catalogue or price session
    std::function<bool(const UnitPrice& before, const UnitPrice& after)> shows;
};

const RowChange kRowChanges[] = {
    {"the price multiplier, by another program", "prezzi", "UPDATE MOLTIPLICATORI_PREZZO SET MOLTIPLICATORE = MOLTIPLICATORE * 2",
     false, [](const UnitPrice& before, const UnitPrice& after) { return after.multiplier == 2.0 * before.multiplier; }},
    {"the panels' component rows, by another program", "prezzi",
     "UPDATE [COMPONENTI STRUTTURA] SET PREZZO = PREZZO * 2 WHERE TIPOCOMP = 5", false,
     [](const UnitPrice& before, const UnitPrice& after) {
         return after.categoryCosts[UnitPrice::kMaterialsCategory] > before.categoryCosts[UnitPrice::kMaterialsCategory];
     }},
    {"the casing's assembly times, through the program's own session", "macchine",
     "UPDATE [DATISEZIONI] SET TEMPOMONTAGGIO = TEMPOMONTAGGIO + 10 WHERE IDSEZIONE = 100", true,
     [](const UnitPrice& before, const UnitPrice& after) {
         return after.casingDetail.structureMinutes > before.casingDetail.structureMinutes;
     }},
};

} // namespace

// The rows the costing keeps from one price to the next stand only while their databases do:
// a row changed since is read again at the next price.
TEST_F(KeptPriceWorkTest, ARowChangedSinceTheLastPriceIsReadAgain)
{
    for (const RowChange& change : kRowChanges) {
        SCOPED_TRACE(change.what);
        COffer unit;
        Open(unit, 1);
        Price(unit);
        ASSERT_TRUE(unit.HasPrice()) << unit.GetUnitPrice().error.toStdString();
        const UnitPrice before = unit.GetUnitPrice();
        Price(unit);   // priced again on the kept rows
        if (change.ownSession) {
            CDBCmdBase& session = QLatin1String(change.database) == QLatin1String("prezzi") ? m_archive.Databases().m_dbPrezzi
                                                                                           : m_archive.Databases().m_dbMacchine;
            ASSERT_TRUE(session.ExecuteSQL(QString::fromLatin1(change.sql)));
        } else {
            {
                QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("another program"));
                other.setDatabaseName(m_archive.File(QString::fromLatin1(change.database)));
                ASSERT_TRUE(other.open());
                QSqlQuery q(other);
                ASSERT_TRUE(q.exec(QString::fromLatin1(change.sql))) << q.lastError().text().toStdString();
                other.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("another program"));
        }
        Price(unit);   // nothing of the unit changed: the databases' state alone prices it anew
        ASSERT_TRUE(unit.HasPrice()) << unit.GetUnitPrice().error.toStdString();
        EXPECT_TRUE(change.shows(before, unit.GetUnitPrice()));
    }
}

// The price of an unchanged unit is checked without the databases' locks: while another
// program holds the price database's write lock (its commit under way), the price stands as it
// was; once that program has committed, the unit is priced on the committed rows.
TEST_F(KeptPriceWorkTest, AStandingPriceIsCheckedWithoutTheDatabasesLocks)
{
    COffer unit;
    Open(unit, 1);
    Price(unit);
    ASSERT_TRUE(unit.HasPrice()) << unit.GetUnitPrice().error.toStdString();
    const std::string before = Figures(unit).join(QLatin1Char('\n')).toStdString();
    const double multiplier = unit.GetUnitPrice().multiplier;
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("another program"));
        other.setDatabaseName(m_archive.File(QStringLiteral("prezzi")));
        ASSERT_TRUE(other.open());
        QSqlQuery q(other);
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE MOLTIPLICATORI_PREZZO SET MOLTIPLICATORE = MOLTIPLICATORE * 2")));
        EXPECT_TRUE(UnitCosting::PriceUnit(unit)) << unit.GetUnitPrice().error.toStdString();
        EXPECT_EQ(Figures(unit).join(QLatin1Char('\n')).toStdString(), before);
        ASSERT_TRUE(q.exec(QStringLiteral("COMMIT"))) << q.lastError().text().toStdString();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("another program"));
    ASSERT_TRUE(UnitCosting::PriceUnit(unit)) << unit.GetUnitPrice().error.toStdString();
    EXPECT_EQ(unit.GetUnitPrice().multiplier, 2.0 * multiplier);
}

namespace {

// Commits `sql` through another program's connection as the first statement of the watched
// sessions begins that is not a snapshot's BEGIN or COMMIT: a commit that comes in after the
// costing found the databases unchanged and before its first read of its own takes the lock.
class CommitBeforeFirstRead
{
public:
    CommitBeforeFirstRead(const QString& file, QString sql, std::vector<CDBCmdBase*> watched)
        : m_sql(std::move(sql)), m_watched(std::move(watched))
    {
        m_other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        m_other.setDatabaseName(file);
        m_opened = m_other.open();
        for (CDBCmdBase* session : m_watched)
            sqlite3_trace_v2(SqliteHandle::Of(session->Database()), SQLITE_TRACE_STMT, &CommitBeforeFirstRead::OnStatement, this);
    }
    ~CommitBeforeFirstRead()
    {
        for (CDBCmdBase* session : m_watched)
            sqlite3_trace_v2(SqliteHandle::Of(session->Database()), 0, nullptr, nullptr);
        m_other.close();
        m_other = QSqlDatabase();
        QSqlDatabase::removeDatabase(kConnection);
    }
    bool Opened() const { return m_opened; }
    // The statement that the commit came before; empty while none came.
    const QString& Before() const { return m_before; }
    const QString& Error() const { return m_error; }

private:
    static int OnStatement(unsigned, void* self, void* statement, void*)
    {
        auto& commit = *static_cast<CommitBeforeFirstRead*>(self);
        const char* text = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
        const QString sql = QString::fromUtf8(text ? text : "");
        if (!commit.m_before.isEmpty() || sql.startsWith(QLatin1String("BEGIN")) || sql.startsWith(QLatin1String("COMMIT")))
            return 0;
        commit.m_before = sql;
        QSqlQuery q(commit.m_other);
        if (!q.exec(commit.m_sql))
            commit.m_error = q.lastError().text();
        return 0;
    }

    static inline const QString kConnection = QStringLiteral("another program");
    QString m_sql;
    std::vector<CDBCmdBase*> m_watched;
    QSqlDatabase m_other;
    bool m_opened = false;
    QString m_before;
    QString m_error;
};

} // namespace

// A commit that comes in after the costing found the databases unchanged without their lock,
// and before the costing's first read of its own, is priced: the costing is worked out again on
// the committed rows, instead of mixing rows kept from before the commit with rows read after it.
TEST_F(KeptPriceWorkTest, ACommitBeforeTheCostingsFirstReadIsPriced)
{
    COffer first;
    Open(first, 1);
    Price(first);
    ASSERT_TRUE(first.HasPrice()) << first.GetUnitPrice().error.toStdString();
    const double multiplier = first.GetUnitPrice().multiplier;
    // Another unit, whose costing reads rows the first one did not.
    COffer unit;
    Open(unit, 2);
    unit.ValidateSections(true);
    UnitRecalculation(unit).RecalculateUnit();
    unit.UpdateAirStates();
    CDatabases& sessions = CDatabases::App();
    {
        CommitBeforeFirstRead commit(m_archive.File(QStringLiteral("prezzi")),
                                     QStringLiteral("UPDATE MOLTIPLICATORI_PREZZO SET MOLTIPLICATORE = MOLTIPLICATORE * 2"),
                                     {&sessions.m_dbMacchine, &sessions.m_dbPrezzi, &sessions.m_dbMacchineReadOnly,
                                      &sessions.m_dbPrezziReadOnly});
        ASSERT_TRUE(commit.Opened());
        EXPECT_TRUE(UnitCosting::PriceUnit(unit)) << unit.GetUnitPrice().error.toStdString();
        ASSERT_FALSE(commit.Before().isEmpty()) << "the costing read nothing of its own";
        ASSERT_TRUE(commit.Error().isEmpty()) << commit.Error().toStdString();
        EXPECT_FALSE(commit.Before().startsWith(QLatin1String("PRAGMA data_version")))
            << "the commit came before the change check, not after it";
    }
    ASSERT_TRUE(unit.HasPrice()) << unit.GetUnitPrice().error.toStdString();
    EXPECT_EQ(unit.GetUnitPrice().multiplier, 2.0 * multiplier);
    ASSERT_TRUE(UnitCosting::PriceUnit(first));
    EXPECT_EQ(first.GetUnitPrice().multiplier, 2.0 * multiplier);
}

namespace {

// The full recalculation and the price, one after the other, as the price command runs them.
void RecalculateAndPrice(COffer& unit)
{
    UnitRecalculation(unit).RecalculateUnit();
    UnitCosting::PriceUnit(unit);
}

// What the sections' checks leave on each section: its validity, lengths, fan end and the
// sizes of its dampers (or a filter's cells), one line per section.
QStringList CheckedState(const COffer& unit)
{
    QStringList lines;
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        const CBaseSect& s = *unit.GetSectionAt(i);
        const CBaseSect::TestDetails details = s.GetTestDetails();
        QString line = QStringLiteral("%1 %2 valid %3 length %4 panel %5 fan end %6 %7")
                           .arg(s.GetPosition())
                           .arg(s.GetKind())
                           .arg(s.IsValid())
                           .arg(s.GetLength(), 0, 'g', 15)
                           .arg(s.GetPanelLength(), 0, 'g', 15)
                           .arg(s.IsFanEnd())
                           .arg(details.texts.join(QLatin1Char('|')));
        for (const double value : details.values)
            line += QLatin1Char(' ') + QString::number(value, 'g', 15);
        lines << line;
    }
    return lines;
}

// A change made between the recalculation and the costing.
struct ChangeBetween
{
    const char* what;
    std::function<bool(COffer&)> apply;   // false: the unit offers nothing to change
};

const ChangeBetween kChangesBetween[] = {
    {"a section made longer", kChanges[0].apply},
    {"an accessory chosen otherwise", kChanges[1].apply},
    {"a section taken out", kChanges[3].apply},
    {"the unit's flow", [](COffer& unit) {
         unit.EditRow([](COfferteRigheRowAccessor& row) { row.Portata = row.Portata * 6 / 5; });
         return true;
     }},
    {"the supply part made narrower", [](COffer& unit) {
         unit.EditRow([](COfferteRigheRowAccessor& row) { row.BASE -= kNarrower; });
         return true;
     }},
    {"the design air states worked out again", [](COffer& unit) { return unit.UpdateAirStates(); }},
    // Checked and measured at a longer production length, then back to the design lengths: what
    // the production mode measured does not stand for the design.
    {"checked in production mode and left", [](COffer& unit) {
         const int lengthened = LengthenedSection(unit);
         if (lengthened < 0)
             return false;
         CBaseSect& section = *unit.GetSectionAt(lengthened);
         unit.SetProductionMode(true);
         section.SetProductionLayout(section.GetLength() + kLonger, 0.0, 0.0, 0.0);
         unit.ValidateSections(false);
         unit.CalcLength();
         unit.SetProductionMode(false);
         return true;
     }},
};

} // namespace

// The costing that follows the recalculation of a changed unit takes the recalculation's check of
// the sections and the length it worked out after it: the unit did not change in between. Its
// price is, figure for figure, that of a costing that checks and measures the unit again.
TEST_F(KeptPriceWorkTest, ACostingAfterTheRecalculationTakesItsCheckAndPricesAlike)
{
    int compared = 0;
    int held = 0;
    for (int row = 1; row <= 4; ++row) {
        for (const Change& change : kChanges) {
            SCOPED_TRACE(QStringLiteral("unit %1, %2").arg(row).arg(QLatin1String(change.what)).toStdString());
            COffer taken;
            Open(taken, row);
            Price(taken);
            if (!change.apply(taken))
                continue;
            UnitRecalculation(taken).RecalculateUnit();
            // A rule that put a section in or took one out after the check leaves none standing.
            held += taken.ValidationHolds() ? 1 : 0;
            UnitCosting::PriceUnit(taken);
            COffer checked;
            Open(checked, row);
            Price(checked);
            ASSERT_TRUE(change.apply(checked));
            UnitRecalculation(checked).RecalculateUnit();
            checked.ForgetSectionChecks();
            UnitCosting::PriceUnit(checked);
            EXPECT_EQ(Figures(taken).join(QLatin1Char('\n')).toStdString(), Figures(checked).join(QLatin1Char('\n')).toStdString());
            EXPECT_EQ(CheckedState(taken).join(QLatin1Char('\n')).toStdString(), CheckedState(checked).join(QLatin1Char('\n')).toStdString());
            EXPECT_EQ(taken.GetLength(), checked.GetLength());
            ++compared;
        }
    }
    EXPECT_GE(compared, 12) << "the sample units offer too few of the changes";
    EXPECT_GE(held, compared - 1) << "the costing took the recalculation's check too seldom";
}

// A change made after the recalculation, through the unit's and the sections' methods or by the
// unit working out again what its sections read: the costing checks and measures the unit
// again, and prices it as a unit checked and measured after the change. Some of the changes
// give the sections' checks something to do (a damper sized anew): a costing that took the
// recalculation's check would price the unit as it was before.
TEST_F(KeptPriceWorkTest, AChangeAfterTheRecalculationIsCheckedAgainByTheCosting)
{
    int compared = 0;
    int checksThatChangedTheUnit = 0;
    for (int row = 1; row <= 4; ++row) {
        for (const ChangeBetween& change : kChangesBetween) {
            SCOPED_TRACE(QStringLiteral("unit %1, %2").arg(row).arg(QLatin1String(change.what)).toStdString());
            COffer between;
            Open(between, row);
            RecalculateAndPrice(between);
            ASSERT_TRUE(between.HasPrice()) << between.GetUnitPrice().error.toStdString();
            between.EditRow([](COfferteRigheRowAccessor& r) { r.sconto = 1.0; });   // priced anew, no layout change
            UnitRecalculation(between).RecalculateUnit();
            ASSERT_TRUE(between.ValidationHolds());
            if (!change.apply(between))
                continue;
            EXPECT_FALSE(between.ValidationHolds());
            EXPECT_FALSE(between.LengthHolds());
            UnitCosting::PriceUnit(between);
            COffer checked;
            Open(checked, row);
            RecalculateAndPrice(checked);
            checked.EditRow([](COfferteRigheRowAccessor& r) { r.sconto = 1.0; });
            UnitRecalculation(checked).RecalculateUnit();
            ASSERT_TRUE(change.apply(checked));
            const QStringList unchecked = CheckedState(checked);
            checked.ValidateSections(false);
            checked.CalcLength();
            checksThatChangedTheUnit += CheckedState(checked) != unchecked ? 1 : 0;
            UnitCosting::PriceUnit(checked);
            EXPECT_EQ(Figures(between).join(QLatin1Char('\n')).toStdString(), Figures(checked).join(QLatin1Char('\n')).toStdString());
            EXPECT_EQ(CheckedState(between).join(QLatin1Char('\n')).toStdString(), CheckedState(checked).join(QLatin1Char('\n')).toStdString());
            ++compared;
        }
    }
    EXPECT_GE(compared, 16) << "the sample units offer too few of the changes";
    EXPECT_GE(checksThatChangedTheUnit, 1) << "no change gave the checks anything to do";
}
