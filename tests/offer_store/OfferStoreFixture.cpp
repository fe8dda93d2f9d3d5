/*
 * Builds the three sample units that the store tests save, and compares a saved unit with the copy
 * loaded back. SetUp must succeed first, because it creates the store over the archive's sessions.
 * FillUnit then empties a unit and writes its row, air states, sections, lines and header;
 * ExpectSameUnit walks the same data on two units. The remaining helpers run SQL directly on a
 * database, past the store, so that tests can see what was really written.
 */
#include "OfferStoreFixture.h"

#include "offer/UnitRowRules.h"
#include "support/DatabaseRows.h"
#include "support/DemoUnitSize.h"

#include <QDate>
#include <algorithm>

namespace {

// The sections of each sample: kind and deck.
struct SampleSection
{
    int kind;
    bool onTop;
};

// Indexed by the `variant` of FillUnit, so that must be 0, 1 or 2. The order here is the order in
// which the sections are added; only variant 1 has sections on top.
const std::vector<SampleSection> kSections[3] = {
    {{10, false}, {3, false}, {21, false}},
    {{6, false}, {10, false}, {26, true}, {21, true}},
    {{21, false}, {16, false}, {9, false}, {10, false}, {4, false}},
};

// Chooses, for the accessory of `s` of the lowest key that has another value, its other value
// of the lowest key: the same choice in every run, whatever the order of the hashes.
void ChooseSomethingElse(CBaseSect& s)
{
    QList<int> accessories = s.Accessories().keys();
    std::sort(accessories.begin(), accessories.end());
    QList<int> values = s.AccessoryValues().keys();
    std::sort(values.begin(), values.end());
    for (int accessory : accessories) {
        for (int value : values) {
            const CValAccessorioInfo& v = s.AccessoryValues()[value];
            // The comparison is with the default, not with the value now chosen. An accessory
            // whose values are all defaults is passed over: if 4 has only its default and 7 has
            // another value, 7 is changed. At most one accessory changes, and a section without
            // alternatives stays as it is.
            if (v.IDAccessorio == accessory && v.IDValAccessorio != s.Accessories()[accessory].Default) {
                s.SetAccessoryValue(accessory, v.IDValAccessorio);
                return;
            }
        }
    }
}

// A sorted map, so that two sections compare equal by key and value whatever order their
// accessories are iterated in.
QMap<int, int> Choices(const CBaseSect& s)
{
    QMap<int, int> out;
    for (auto it = s.Accessories().cbegin(); it != s.Accessories().cend(); ++it)
        out.insert(it.key(), it->IDValAccessorio);
    return out;
}

// Names and values of the row's columns, in order.
template <class Record, class Fields>
void ExpectSameColumns(const Record& a, const Record& b, Fields fields)
{
    // Both records run through the same field list, so index i means the same column in the names
    // and in both value lists; the names are needed from one record only.
    RowBinding::NameCollector names;
    RowBinding::ValueCollector va;
    RowBinding::ValueCollector vb;
    fields(a, names);
    fields(a, va);
    fields(b, vb);
    ASSERT_EQ(va.values.size(), vb.values.size());
    for (qsizetype i = 0; i < names.names.size(); ++i)
        EXPECT_EQ(va.values[i], vb.values[i]) << "column " << names.names[i].toStdString();
}

} // namespace

void OfferStoreFixture::SetUp()
{
    // A fatal failure in SetUp keeps the test body from running, so no test meets a null m_store.
    ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
    CDatabases& db = m_archive.Databases();
    ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
    m_store = std::make_unique<COfferStore>(db);
}

void OfferStoreFixture::FillUnit(COffer& unit, int variant)
{
    // The same unit object is filled several times in some tests, so the sections of the previous
    // sample go first.
    unit.DeleteAllSections();
    ASSERT_TRUE(DemoUnitSize::Choose(unit, m_archive.Databases().m_dbMacchine, variant + 1, 3000 + 1000 * variant));
    COfferteRigheRowAccessor r = unit.Row();
    r.AltezzaMacchina = 600.5 + variant;
    // Only variant 1 gives these fields real values. The others write -1 or 0 explicitly, so a
    // unit refilled from variant 1 to variant 2 keeps nothing of the earlier sample.
    r.posRipresa = variant == 1 ? 2 : -1;
    r.idahurip = variant == 1 ? 2 : -1;
    r.portatarip = variant == 1 ? 2500 : 0;
    r.alt1RIP = variant == 1 ? 290 : 0;
    r.base1RIP = variant == 1 ? 470 : 0;
    r.verticale = variant == 1 ? 1 : 0;
    r.Serie = static_cast<short>(1 + variant);
    r.SpessorePannelli = static_cast<short>(1 + variant);
    r.vanotecnico = variant == 2 ? 12 : 0;
    r.sconto = 5.5 * variant;
    r.sconto1 = 2.25;
    r.sconto2 = 0.0;
    r.NMACCHINE = static_cast<short>(1 + variant);
    r.Basamento = static_cast<short>(variant);
    r.Altitudine = 250.0 * variant;
    r.TEMPDRYSUM = 31.5;
    r.COUNTRY = 880;
    r.PLACE = 831 + variant;
    r.TAGLIOTERMICO = variant == 2 ? 1 : 0;
    r.Validita = QStringLiteral("30 days");
    r.Consegna = QStringLiteral("6 weeks");
    r.Pagamento = QStringLiteral("60 days end of month");
    r.Garanzia = QStringLiteral("24 months");
    r.Trasporto = QStringLiteral("Ex works");
    r.Riferimento = QStringLiteral("AHU %1 - floor %2").arg(variant + 1).arg(variant * 2);
    r.Note = QStringLiteral("Note of unit %1").arg(variant + 1);
    r.NComm = QStringLiteral("C-%1").arg(100 + variant);
    unit.ApplyRowEdit(r);
    unit.ResetAirTreatment();
    unit.SetWinterOutdoor({-8.0 - variant, 85.0, double(r.Portata)});
    unit.SetSummerRecirculated({25.0, 55.0 + variant, 500.0 * variant});
    // The saved row is later compared column by column with a loaded one, so it passes through the
    // load rules before it is saved.
    unit.EditRow([](COfferteRigheRowAccessor& row) { UnitRowRules::ApplyLoadRules(row); });

    for (const SampleSection& s : kSections[variant]) {
        CBaseSect* section = unit.AddSection(s.kind, -1);
        ASSERT_NE(section, nullptr) << "kind " << s.kind;
        section->SetOnTop(s.onTop);
        ChooseSomethingElse(*section);
    }
    unit.m_aExtraPrices = {{QStringLiteral("Transport to site"), Currency(150, 5000)},
                           {QStringLiteral("Crane, unit %1").arg(variant), Currency(80, 0)}};
    przgloss line;
    line.Descr = QStringLiteral("Control panel");
    line.Prezzo = Currency(1200, 7500);
    line.Sconto = 10;
    line.Numero = static_cast<short>(variant + 1);
    line.Glossario = QStringLiteral("{\\rtf1 Control panel with \"main switch\"}");
    unit.m_aGlossaryRows = {line};
    unit.m_aJunctionPositions = {-1, 2};
    // Variant 0 alone has an inspection position. FailingSaveTest depends on it: its trigger
    // refuses inserts into EXTRA_ISPEZIONI, and a unit without such a row would save without an
    // error.
    unit.m_aInspectionPositions = variant == 0 ? std::vector<short>{-2} : std::vector<short>{};

    COfferteRowAccessor h = unit.Header();
    h.DataOfferta = QDateTime(QDate(2026, 3, 14), QTime(0, 0));
    h.Cliente = QStringLiteral("Demo customer");
    h.Riferimento = QStringLiteral("Hospital wing B");
    h.Attenzione = QStringLiteral("Eng. Rossi");
    h.LOCALITA = QStringLiteral("Verona");
    h.PROGRS = QStringLiteral("26/0042");
    h.AComm = 2026;
    h.CComm = 5;
    h.Export = 0;
    h.Locked = 0;
    unit.ApplyHeaderEdit(h);
}

void OfferStoreFixture::ExpectSameUnit(const COffer& saved, const COffer& loaded)
{
    // The lambda is needed because Fields is called with two collector types, names and values,
    // and a function with several forms cannot itself be passed as an argument.
    ExpectSameColumns(saved.Header(), loaded.Header(), [](const auto& rec, auto&& v) { COfferteRowAccessor::Fields(rec, v); });
    EXPECT_EQ(saved.Header().IDOffer, loaded.Header().IDOffer);
    ExpectSameColumns(saved.Row(), loaded.Row(), [](const auto& rec, auto&& v) { COfferteRigheRowAccessor::RowFields(rec, v); });
    ExpectSameColumns(saved.Row(), loaded.Row(), [](const auto& rec, auto&& v) { COfferteRigheRowAccessor::TermsFields(rec, v); });
    EXPECT_EQ(saved.Row().IDOfferRighe, loaded.Row().IDOfferRighe);
    EXPECT_EQ(saved.m_aExtraPrices, loaded.m_aExtraPrices);
    EXPECT_EQ(saved.m_aGlossaryRows, loaded.m_aGlossaryRows);
    EXPECT_EQ(saved.m_aJunctionPositions, loaded.m_aJunctionPositions);
    EXPECT_EQ(saved.m_aInspectionPositions, loaded.m_aInspectionPositions);
    EXPECT_DOUBLE_EQ(saved.GetVelgasRip(), loaded.GetVelgasRip());
    ASSERT_EQ(saved.GetSectionCount(), loaded.GetSectionCount());
    for (int i = 0; i < saved.GetSectionCount(); ++i) {
        const CBaseSect* a = saved.GetSectionAt(i);
        const CBaseSect* b = loaded.GetSectionAt(i);
        EXPECT_EQ(a->GetKind(), b->GetKind()) << "section " << i;
        EXPECT_EQ(a->IsOnTop(), b->IsOnTop()) << "section " << i;
        // Positions count from 1 while the index counts from 0: the section at index 0 must report
        // 1.
        EXPECT_EQ(b->GetPosition(), i + 1);
        // Each loaded section must point back to the unit it was loaded into, not to a temporary
        // one used on the way.
        EXPECT_EQ(b->GetUnit(), static_cast<const ISectionUnit*>(&loaded));
        EXPECT_EQ(Choices(*a), Choices(*b)) << "section " << i;
    }
}

QStringList OfferStoreFixture::Dump(CDBCmdBase& db) { return DatabaseRows::All(db); }

int OfferStoreFixture::CountRows(CDBCmdBase& db, const QString& table, const QString& column, int id)
{
    DbQuery q;
    // Table and column names cannot be bound as parameters, so they enter the text as they are,
    // with brackets where a name holds a space. Only the id is bound. Column "1" with id 1 gives
    // WHERE 1 = 1 and counts the whole table.
    EXPECT_TRUE(db.OpenQuery(q, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, column), {id}));
    // No count can be -1, so a missing result row never passes for an empty table.
    return q.IsEOF() ? -1 : q.GetInt(1);
}

void OfferStoreFixture::Exec(CDBCmdBase& db, const QString& sql, const QVariantList& values)
{
    ASSERT_TRUE(db.ExecuteSQL(sql, values)) << sql.toStdString() << ": " << db.LastError().toStdString();
}
