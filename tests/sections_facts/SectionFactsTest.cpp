// What the unit asks of its sections, answered by each kind of a demo unit: its own door, access
// to its neighbour, the inspection it needs, its plenum type, a fan's split option and the parts
// of its length around a transport split; and the sheet-metal parts each kind loads from the
// demo catalogue, with one carpentry row worked out by hand.
#include "data/CCatalogue.h"
#include "data/CLanguage.h"
#include "data/StartupTables.h"
#include "offer/COffer.h"
#include "platform/NumberUtil.h"
#include "sections/core/CBaseSect.h"
#include "sections/fans/CVentMandata.h"
#include "support/TestArchive.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

class SectionFactsFixture : public ::testing::Test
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
        // Size 5 of the demo line: outer 740 x 510 mm.
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.IDMacchina = 5; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.BASE = 740.0; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.ALTEZZA = 510.0; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.base1 = 620; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.alt1 = 390; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Portata = 3000; });
        m_unit.UpdateFaceVelocities();
        m_unit.m_bSizeChosen = true;
    }
    void TearDown() override { ResetStartupTables(); }

    CBaseSect& Added(int kind)
    {
        CBaseSect* section = m_unit.AddSection(kind, -1);
        EXPECT_NE(section, nullptr) << "kind " << kind;
        return *section;
    }

    TestArchive m_archive;
    COffer m_unit;
};

struct KindCase
{
    int kind;
    bool closed;         // no door of its own
    bool givesAccess;    // its door reaches the neighbour
    int inspectionNeed;
    int plenumFlag;
    bool splitByLength;  // counts with its length on both sides of a transport split
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.kind << " " << c.closed << " " << c.givesAccess << " " << c.inspectionNeed; }

class KindAnswers : public SectionFactsFixture, public ::testing::WithParamInterface<KindCase>
{
};

constexpr int N = CBaseSect::kNoInspection;
constexpr int Front = CBaseSect::kInspectionInFront;
constexpr int Behind = CBaseSect::kInspectionBehind;

} // namespace

// The kinds with a door of their own are those that cannot take an inspection door: mixing
// boxes of two and three dampers, panel filters, plenums, silencers, fans, recuperators, fan
// plenums, inspections and germicidal tunnels; a one-damper box only for the damper types that
// leave its face open (below). Filters that are changed from the front or the back need an
// inspection there: the absolute and rotary filters in front, the carbon filter behind; the
// electrostatic cells of this small unit (size 5) are drawn out sideways (the demo default).
TEST_P(KindAnswers, FollowTheKind)
{
    const KindCase& c = GetParam();
    CBaseSect& s = Added(c.kind);
    s.InitInspectionNeed();
    EXPECT_EQ(s.IsClosed(), c.closed);
    EXPECT_EQ(s.GivesAccess(1), c.givesAccess);
    EXPECT_EQ(s.GetInspectionNeed(), c.inspectionNeed);
    s.UpdateInspectionNeed();
    EXPECT_EQ(s.GetInspectionNeed(), c.inspectionNeed);
    EXPECT_EQ(s.GetPlenumFlag(), c.plenumFlag);
    EXPECT_EQ(s.GetFanSplitOption(), 0);
    const double split = c.splitByLength ? s.GetLength() : 0.0;
    EXPECT_EQ(s.GetSplitLengthBefore(), split);
    EXPECT_EQ(s.GetSplitLengthAfter(), split);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, KindAnswers,
    ::testing::Values(KindCase{1, true, false, N, 0, false}, KindCase{2, true, false, N, 0, false},
                      KindCase{3, true, false, N, 0, false}, KindCase{4, true, false, N, 0, false},
                      KindCase{5, true, false, N, 0, false}, KindCase{6, true, false, N, 0, true},
                      KindCase{7, false, false, N, 0, true}, KindCase{8, false, false, N, 0, true},
                      KindCase{9, true, false, Behind, 0, false}, KindCase{10, false, false, N, 0, false},
                      KindCase{11, true, false, Front, 0, false}, KindCase{12, true, false, Front, 0, false},
                      KindCase{13, true, false, Front, 0, false}, KindCase{14, true, false, Front, 0, false},
                      KindCase{15, true, false, N, 0, false}, KindCase{16, false, true, N, 1, false},
                      KindCase{17, true, false, N, 0, false}, KindCase{18, true, false, N, 0, false},
                      KindCase{19, true, false, N, 0, false}, KindCase{20, false, false, N, 0, false},
                      KindCase{21, false, true, N, 0, false}, KindCase{22, false, false, N, 0, false},
                      KindCase{23, false, false, N, 0, false}, KindCase{24, false, true, N, 2, false},
                      KindCase{25, true, false, N, 0, false}, KindCase{26, false, true, N, 0, false},
                      KindCase{29, true, false, N, 0, false}, KindCase{31, true, false, N, 0, false},
                      KindCase{38, false, false, N, 0, false}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return "Kind" + std::to_string(info.param.kind); });

struct DamperTypeCase
{
    int value;           // of accessory 26, the damper type
    bool closed;
    double splitLength;  // of a box whose damper is 3000 mm high, mm
};

void PrintTo(const DamperTypeCase& c, std::ostream* os) { *os << c.value << " " << c.closed << " " << c.splitLength; }

class OneDamperBox : public SectionFactsFixture, public ::testing::WithParamInterface<DamperTypeCase>
{
};

// A long box whose damper type lets a transport split pass through it is carried in halves. A
// box with its damper on a wall is as long as its damper is high; with the damper on the front,
// alone in the unit, it has no length (the damper is the unit's end wall).
TEST_P(OneDamperBox, DamperTypeDecidesDoorAndSplit)
{
    const DamperTypeCase& c = GetParam();
    CBaseSect& box = Added(6);
    ASSERT_EQ(box.SetAccessoryValue(26, c.value), 0);
    box.GetPanelDivision().m_dFirstSize = 3000.0;
    EXPECT_EQ(box.IsClosed(), c.closed);
    EXPECT_EQ(box.GetSplitLengthBefore(), c.splitLength);
    EXPECT_EQ(box.GetSplitLengthAfter(), c.splitLength);
}

INSTANTIATE_TEST_SUITE_P(DamperTypes, OneDamperBox,
                         ::testing::Values(DamperTypeCase{63, true, 0.0}, DamperTypeCase{61, false, 3000.0},
                                           DamperTypeCase{62, false, 1500.0}, DamperTypeCase{473, false, 1500.0},
                                           DamperTypeCase{477, true, 3000.0}));

TEST_F(SectionFactsFixture, ShortSplitBoxCountsWhole)
{
    CBaseSect& box = Added(6);
    ASSERT_EQ(box.SetAccessoryValue(26, 62), 0);
    box.GetPanelDivision().m_dFirstSize = 2400.0;   // a side damper: the box is as long
    EXPECT_EQ(box.GetSplitLengthBefore(), 2400.0);
}

// The unit is split at a fan whose outlet leaves through the roof (motor position 149 or 619).
TEST_F(SectionFactsFixture, FanAnswersItsSplitByItsMotorPosition)
{
    auto& fan = dynamic_cast<CVentMandata&>(Added(21));
    for (const auto& [outlet, split] : {std::pair{148, 0}, std::pair{149, 1}, std::pair{150, 0}, std::pair{176, 0},
                                        std::pair{619, 1}}) {
        ASSERT_EQ(fan.SetAccessoryValue(CVentMandata::kOutletAccessory, outlet), 0);
        EXPECT_EQ(static_cast<CBaseSect&>(fan).GetFanSplitOption(), split) << outlet;
    }
}

// Every sheet-metal part of the demo catalogue counts at least one piece once its formulas are
// evaluated: the number of pieces is the fifteenth formula.
TEST_F(SectionFactsFixture, DemoSheetMetalPartsHaveTheirPieces)
{
    for (int kind : {1, 3, 6, 21}) {
        CBaseSect& s = Added(kind);
        ASSERT_FALSE(s.SheetMetalParts().empty()) << "kind " << kind;
        ASSERT_TRUE(s.EvaluatePriceFormula()) << "kind " << kind;
        for (const CQuotaLamiera& part : s.SheetMetalParts()) {
            EXPECT_GE(part.Valori4.at(14), 1.0) << "kind " << kind << " part " << part.Nome.toStdString();
            EXPECT_GT(part.Area, 0.0) << "kind " << kind << " part " << part.Nome.toStdString();
        }
    }
}

TEST_F(SectionFactsFixture, SectionsOfOtherKindsLoadNoSheetMetal)
{
    EXPECT_TRUE(Added(10).SheetMetalParts().empty());
}

// The damper frame of the one-damper box: 2 pieces of BASE x ALT = 740 x 510 mm, zinc-coated
// (material 1), 1.5 mm, 10 % scrap, a component row of its own.
TEST_F(SectionFactsFixture, MixingBoxDamperFrameIsPricedAsWorkedOutByHand)
{
    CBaseSect& box = Added(6);
    ASSERT_EQ(box.SheetMetalParts().size(), 1u);
    const auto area = box.EvaluatePriceFormula();
    ASSERT_TRUE(area);
    // 740 x 510 mm x 2 pieces = 0.7548 m²
    EXPECT_NEAR(*area, 0.7548, 1e-9);
    // 0.7548 m² x 1.5 mm x 7.85 kg/dm³ (steel) = 8.88777 kg
    EXPECT_NEAR(box.GetWeight(), 8.88777, 1e-6);

    SectionUnitValues unit;
    unit.defaultMaterial = 1;
    // sheet at 2.00 per m² and mm of thickness
    unit.sheetMetalCost = [](double m2, int, double thickness) { return DoubleToCurrency(2.0 * m2 * thickness); };
    unit.sheetCode = [](double thickness, int material) { return QStringLiteral("S%1-%2").arg(material).arg(thickness); };
    box.SetUnitValues(unit);
    box.BomRows().clear();
    const Currency total = box.BuildCarpentrySheets(-1);
    // 2.00 x 0.7548 m² x 1.10 x 1.5 mm = 2.49084, kept to whole cents: 2.49
    EXPECT_EQ(total, Currency(2, 4900));
    ASSERT_EQ(box.BomRows().size(), 1u);
    const elemdistbase& row = box.BomRows()[0];
    EXPECT_EQ(row.Descr, QStringLiteral("LAMZN15"));
    EXPECT_DOUBLE_EQ(row.Qta, 2.0);
    EXPECT_EQ(row.Prezzo, Currency(1, 2400));   // per piece: 2.49 / 2 = 1.245, to whole cents
}

// The parts of the section's kind for the unit's size, of the kind for any size and of any kind
// for the unit's size, in catalogue order; the formulas keep their places, the fifteenth being
// the number of pieces.
TEST_F(SectionFactsFixture, SheetMetalPartsAreThoseOfTheKindAndSize)
{
    CBaseSect& box = Added(6);
    auto row = [](int id, int kind, int machine) {
        SheetPartRow r;
        r.IDLAMIERATO = id;
        r.IDSEZIONE = kind;
        r.IDMACCHINA = machine;
        r.NOME = QStringLiteral("P%1").arg(id);
        r.FORMULA[14] = QStringLiteral("3");
        return r;
    };
    CCatalogue::Instance().Lamierati().Assign(
        {row(1, 6, 5), row(2, 6, 7), row(3, 6, 99), row(4, 99, 5), row(5, 99, 99), row(6, 10, 5)});
    box.LoadSheetMetalParts();
    std::vector<QString> names;
    for (const CQuotaLamiera& part : box.SheetMetalParts())
        names.push_back(part.Nome);
    EXPECT_EQ(names, (std::vector<QString>{"P1", "P3", "P4"}));
    const CQuotaLamiera& first = box.SheetMetalParts().front();
    ASSERT_EQ(first.Formule.size(), 21);
    EXPECT_EQ(first.Formule[14], QStringLiteral("3"));
    EXPECT_TRUE(first.Formule[2].isEmpty());
    EXPECT_EQ(first.UM, QStringLiteral("N."));   // none in the row
}
