// A fixed set of units saved, loaded and saved again, and priced after a full recalculation,
// against a golden dump of what the program stored and priced when it was made: every stored
// value with its SQL type exactly as the database holds it, and every price to the
// ten-thousandth. Changes that make saving, loading or pricing faster must leave this dump
// unchanged. With OVU_WRITE_GOLDEN set the test writes the dump instead of comparing it.
#include "OfferStoreFixture.h"

#include "offer/UnitRecalculation.h"
#include "pricing/UnitCosting.h"
#include "pricing/UnitPartPrices.h"
#include "sections/core/CBaseSect.h"
#include "support/DemoUnitSize.h"

#include <QDate>
#include <QFile>
#include <QTextStream>

namespace {

const QString kGoldenFile = QStringLiteral(OVU_SOURCE_DIR "/tests/offer_store/golden/round_trip.txt");
// The twelve sections of the speed benchmarks' unit.
const std::vector<int> kTwelveSections{10, 6, 3, 4, 21, 16, 9, 10, 26, 3, 21, 10};
// Columns whose stored value is the day the test runs.
const QStringList kTodayColumns{QStringLiteral("OFFERTE.ANNO")};

class RoundTripGoldenTest : public OfferStoreFixture
{
protected:
    // Every row of every table of the offers database, each value as SQL quotes it with its
    // type, tables in name order and rows in rowid order.
    QStringList StoredRows()
    {
        QStringList tables;
        DbQuery q;
        EXPECT_TRUE(Offers().OpenQuery(q, "SELECT name FROM sqlite_master WHERE type = 'table' "
                                          "AND name NOT LIKE 'sqlite_%' ORDER BY name"));
        for (; !q.IsEOF(); q.MoveNext())
            tables << q.GetString(1);
        QStringList out;
        for (const QString& table : tables)
            out << TableRows(table);
        return out;
    }

    QStringList TableRows(const QString& table)
    {
        QStringList cells;
        DbQuery columns;
        EXPECT_TRUE(Offers().OpenQuery(columns, QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table)));
        for (; !columns.IsEOF(); columns.MoveNext()) {
            const QString column = columns.GetString(1);
            cells << (kTodayColumns.contains(table + "." + column)
                          ? QStringLiteral("'<today>'")
                          : QStringLiteral("typeof([%1]) || ':' || quote([%1])").arg(column));
        }
        QStringList out;
        DbQuery rows;
        EXPECT_TRUE(Offers().OpenQuery(
            rows, QStringLiteral("SELECT %1 FROM [%2] ORDER BY rowid").arg(cells.join(" || '|' || "), table)));
        for (; !rows.IsEOF(); rows.MoveNext())
            out << table + ": " + rows.GetString(1);
        return out;
    }

    void FillTwelveSections(COffer& unit)
    {
        unit.DeleteAllSections();
        ASSERT_TRUE(DemoUnitSize::Choose(unit, m_archive.Databases().m_dbMacchine, 2, 4000));
        for (int kind : kTwelveSections)
            ASSERT_NE(unit.AddSection(kind, -1), nullptr) << kind;
        unit.m_aExtraPrices = {{QStringLiteral("Transport"), Currency(150, 0)}};
        unit.EditHeader([&](COfferteRowAccessor& header) { header.DataOfferta = QDateTime(QDate(2026, 3, 14), QTime(0, 0)); });
    }

    static QString Amount(const Currency& c)
    {
        return c.IsInvalidPrice() ? QStringLiteral("invalid") : QString::number(c.TenThousandths());
    }

    static QStringList PriceLines(COffer& unit)
    {
        const UnitPrice& price = unit.GetUnitPrice();
        QStringList out;
        out << QStringLiteral("price of unit %1: total %2, weight %3, error '%4'")
                   .arg(unit.Row().POSMACCHINA)
                   .arg(Amount(price.total))
                   .arg(QString::number(price.weight, 'g', 17), price.error);
        for (const UnitPrice::Line& line : price.sections)
            out << QStringLiteral("  section %1: %2").arg(line.label, Amount(line.price));
        for (const UnitPrice::Line& line : price.structure)
            out << QStringLiteral("  structure %1: %2").arg(line.label, Amount(line.price));
        const UnitPartPrices partPrices(unit);   // the grids the costing hands out
        unit.SetPartPrices(&partPrices);
        for (int i = 0; i < unit.GetSectionCount(); ++i)
            out << QStringLiteral("  section %1 kind %2 on its own: %3")
                       .arg(i + 1)
                       .arg(unit.GetSectionAt(i)->GetKind())
                       .arg(Amount(unit.GetSectionAt(i)->CalcPrice()));
        unit.SetPartPrices(nullptr);
        return out;
    }

    // The whole dump: the three sample units and the twelve-section unit saved as one offer,
    // each loaded and saved again in its place, then each loaded again and priced.
    QStringList Produce()
    {
        QStringList out;
        COffer unit;
        std::vector<int> rows;
        for (int variant = 0; variant < 4; ++variant) {
            if (variant < 3)
                FillUnit(unit, variant);
            else
                FillTwelveSections(unit);
            EXPECT_TRUE(m_store->Save(unit)) << m_sink.errors.join("; ").toStdString();
            rows.push_back(unit.Row().IDOfferRighe);
        }
        const int idOffer = unit.Header().IDOffer;
        out << "# stored after the first save" << StoredRows();
        for (int& idRow : rows) {
            COffer reopened;
            EXPECT_TRUE(m_store->LoadUnit(reopened, idOffer, idRow, false)) << m_sink.errors.join("; ").toStdString();
            reopened.m_bNewUnit = false;
            EXPECT_TRUE(m_store->Save(reopened)) << m_sink.errors.join("; ").toStdString();
            idRow = reopened.Row().IDOfferRighe;
        }
        out << "# stored after each unit was loaded and saved again in its place" << StoredRows();
        out << "# prices after a full recalculation";
        for (int idRow : rows) {
            COffer priced;
            EXPECT_TRUE(m_store->LoadUnit(priced, idOffer, idRow, false)) << m_sink.errors.join("; ").toStdString();
            UnitRecalculation(priced).RecalculateUnit();
            UnitCosting::PriceUnit(priced);
            out << PriceLines(priced);
        }
        return out;
    }
};

} // namespace

TEST_F(RoundTripGoldenTest, StoredRowsAndPricesMatchTheGoldenDump)
{
    const QStringList produced = Produce();
    EXPECT_EQ(m_sink.errors, QStringList());
    QFile file(kGoldenFile);
    if (qEnvironmentVariableIsSet("OVU_WRITE_GOLDEN")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << kGoldenFile.toStdString();
        QTextStream(&file) << produced.join('\n') << '\n';
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << kGoldenFile.toStdString();
    const QStringList golden = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(produced.size(), golden.size());
    for (qsizetype i = 0; i < golden.size(); ++i)
        EXPECT_EQ(produced[i].toStdString(), golden[i].toStdString()) << "line " << i + 1;
}
