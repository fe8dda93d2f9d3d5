// Every section kind built through the unit's factory on the demo archive: its class, name,
// picture width, offer table, layout and the accessories and defaults of its catalogue rows.
#include "SectionArchiveFixture.h"
#include "support/DemoUnitSize.h"

#include "support/ChosenFans.h"
#include "support/RatedCoils.h"
#include "support/SelectedRecoveries.h"

#include "data/CLanguage.h"
#include "data/StartupTables.h"

#include "sections/coils/CBatteriaCondSect.h"
#include "sections/coils/CBatteriaElettricaSect.h"
#include "sections/coils/CBatteriaEvapSect.h"
#include "sections/coils/CBatteriaRecuperoSect.h"
#include "sections/SectionFactory.h"
#include "sections/fans/CVentMandata.h"
#include "sections/humidifiers/CUmidifPacco.h"
#include "sections/humidifiers/CUmidifUgelli.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CCamereMiscela.h"
#include "sections/misc/CFiltriACella.h"
#include "sections/misc/CFiltriACellaTasca.h"
#include "sections/misc/CFiltriATasca.h"
#include "sections/misc/CFiltriAssoluti.h"
#include "sections/misc/CFiltriCarboneAttivo.h"
#include "sections/misc/CFiltriElettrostatici.h"
#include "sections/misc/CFiltriRotativi.h"
#include "sections/misc/CGiunzioneSect.h"
#include "sections/misc/CIspezione.h"
#include "sections/misc/CMultizonaSect.h"
#include "sections/misc/CPlenum.h"
#include "sections/misc/CSilenziatore.h"
#include "sections/misc/CTunnelSect.h"
#include "sections/recovery/CRecupRotativoSect.h"
#include "sections/recovery/CRecupStaticoSect.h"

#include <functional>

namespace {

// What one kind is expected to be. Each row runs through every parameterised test of
// SectionKindsTest, so a new kind is covered by adding its row to kKinds.
struct KindCase
{
    int kind;
    const char* className;
    // Holds the cast to the expected class as a callable, since a type itself cannot be stored in
    // a table row.
    std::function<bool(CBaseSect*)> isClass;
    int nameTextId;
    int pictureWidth;
    // Empty for a kind that has no offer table; the section must then answer an empty name.
    const char* offerTable;
    // Consulted only after the kinds with a layout expectation of their own, so it has no effect
    // for 20, which expects Silenziatore.ogl, or for 26, which expects no layout.
    bool grid;             // its data sheet is a grid layout "<kind>.ogl"
};

// The cast also succeeds for classes derived from T, so a row is only as sharp as the class it
// names: the electric heater would pass as a CBatteriaSect too.
template <class T>
std::function<bool(CBaseSect*)> Is()
{
    return [](CBaseSect* s) { return dynamic_cast<T*>(s) != nullptr; };
}

// Names the kind and class of a failing case; the callable in the row has no readable form of its
// own.
void PrintTo(const KindCase& c, std::ostream* os) { *os << "kind " << c.kind << " " << c.className; }

// Several kinds share a class and differ only in name, table or layout, such as 3 and 4, or 16 and
// 24. Codes the unit refuses, such as 27, 28 and 30, have no row here and are checked in a test of
// their own.
const KindCase kKinds[] = {
    {1, "CBatteriaEvapSect", Is<CBatteriaEvapSect>(), 10200, 60, "SEZIONE_BATTERIEEVAP", false},
    {2, "CBatteriaCondSect", Is<CBatteriaCondSect>(), 10210, 60, "SEZIONE_BATTERIECOND", false},
    {3, "CBatteriaSect", Is<CBatteriaSect>(), 10220, 60, "SEZIONE_BATTERIE", false},
    {4, "CBatteriaSect", Is<CBatteriaSect>(), 10230, 60, "SEZIONE_BATTERIE", false},
    {5, "CBatteriaElettricaSect", Is<CBatteriaElettricaSect>(), 10240, 60, "SEZIONE_BATTELETTRICA", false},
    {6, "CCamereMiscela", Is<CCamereMiscela>(), 10250, 20, "SEZIONE_CAMEREMISCELA", true},
    {7, "CCamereMiscela", Is<CCamereMiscela>(), 10260, 20, "SEZIONE_CAMEREMISCELA", true},
    {8, "CCamereMiscela", Is<CCamereMiscela>(), 10270, 20, "SEZIONE_CAMEREMISCELA", true},
    {9, "CFiltriCarboneAttivo", Is<CFiltriCarboneAttivo>(), 10280, 50, "", true},
    {10, "CFiltriACella", Is<CFiltriACella>(), 10290, 20, "", true},
    {11, "CFiltriATasca", Is<CFiltriATasca>(), 10310, 50, "", true},
    {12, "CFiltriACellaTasca", Is<CFiltriACellaTasca>(), 10300, 50, "", true},
    {13, "CFiltriAssoluti", Is<CFiltriAssoluti>(), 10320, 45, "", true},
    {14, "CFiltriRotativi", Is<CFiltriRotativi>(), 10330, 50, "", true},
    {15, "CMultizonaSect", Is<CMultizonaSect>(), 10340, 120, "SEZIONE_MULTIZONA", false},
    {16, "CPlenum", Is<CPlenum>(), 10350, 40, "", true},
    {17, "CUmidifVapore", Is<CUmidifVapore>(), 10360, 20, "SEZIONE_UMIDVAPORE", true},
    {18, "CUmidifPacco", Is<CUmidifPacco>(), 10370, 20, "SEZIONE_UMIDVAPORE", true},
    {19, "CUmidifUgelli", Is<CUmidifUgelli>(), 10380, 20, "SEZIONE_UMIDVAPORE", true},
    {20, "CSilenziatore", Is<CSilenziatore>(), 10390, 40, "", true},
    {21, "CVentMandata", Is<CVentMandata>(), 10400, 120, "SEZIONE_VENTILATORI", true},
    {22, "CRecupStaticoSect", Is<CRecupStaticoSect>(), 10410, 130, "SEZIONE_RECUP_STATICO", false},
    {23, "CRecupRotativoSect", Is<CRecupRotativoSect>(), 10415, 100, "SEZIONE_RECUP_ROTATIVO", false},
    {24, "CPlenum", Is<CPlenum>(), 10355, 40, "", true},
    {25, "CGiunzioneSect", Is<CGiunzioneSect>(), 10420, 20, "", true},
    {26, "CIspezione", Is<CIspezione>(), 10430, 40, "", true},
    {29, "CBatteriaRecuperoSect", Is<CBatteriaRecuperoSect>(), 10440, 60, "SEZIONE_BATTERIERECUPERO", false},
    {31, "CFiltriElettrostatici", Is<CFiltriElettrostatici>(), 10446, 50, "", true},
    {38, "CTunnelSect", Is<CTunnelSect>(), 10445, 60, "", true},
};

// A unit of demo size 10 carrying air in both parts: filters arrange their cells in its face and
// mixing boxes are valid only while their parts carry air.
class SectionKindsTest : public SectionArchiveFixture, public ::testing::WithParamInterface<KindCase>
{
protected:
    void SetUp() override
    {
        // Comes first because the size below is chosen from the fixture's databases.
        SectionArchiveFixture::SetUp();
        // The size has to be chosen before a test adds its section: in a unit without one the
        // catalogue data do not load and the section stays invalid.
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 8000));
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
        // Gives the second part its air, 6000 beside the 8000 passed with the size.
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.portatarip = 6000; });
    }
};

} // namespace

TEST_P(SectionKindsTest, FactoryBuildsTheKindsClassWithItsIdentity)
{
    const KindCase& c = GetParam();
    CBaseSect* s = m_unit.AddSection(c.kind, -1);
    // Fatal on purpose, because the checks below dereference the section.
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(c.isClass(s)) << c.className;
    EXPECT_EQ(s->GetKind(), c.kind);
    // Compared as the interface the section works with, since a base subobject need not share the
    // address of the whole unit.
    EXPECT_EQ(s->GetUnit(), static_cast<ISectionUnit*>(&m_unit));
    EXPECT_EQ(s->GetNameTextId(), c.nameTextId);
    EXPECT_EQ(s->GetName(), g_Language.GetText(c.nameTextId));
    // Without this, a text id missing from the language table could give two empty names that
    // compare equal above.
    EXPECT_FALSE(s->GetName().isEmpty());
    EXPECT_EQ(s->GetPictureWidth(), c.pictureWidth);
    EXPECT_EQ(s->GetOfferTable(), QString::fromLatin1(c.offerTable));
    // Water coils print their reduced sheet while the unit's "Visualizza Geometria" is off.
    EXPECT_EQ(s->GetLayoutFile(), c.kind == 3 || c.kind == 4 ? QStringLiteral("BatteriaStampaRidotta.ogl")
                                  : c.kind == 1 ? QStringLiteral("BatteriaRaffreddamentoEspDiretta.ogl")
                                  : c.kind == 2 ? QStringLiteral("BattRiscCondensaz.ogl")
                                  : c.kind == 5 ? QStringLiteral("BattElet.ogl")
                                  : c.kind == 15 ? QStringLiteral("multizona.ogl")
                                  : c.kind == 20 ? QStringLiteral("Silenziatore.ogl")
                                  : c.kind == 26 ? QString()
                                  : c.grid      ? QStringLiteral("%1.ogl").arg(c.kind)
                                                : QString());
    EXPECT_EQ(s->GetCadFileName(), QStringLiteral("%1.tcw").arg(c.kind));
    // Kind 8 answers itself. The pair of checks also rules out a third outcome for the other
    // kinds, a pointer to some different section.
    EXPECT_EQ(s->AsThreeDamperBox() == s, c.kind == 8);
    EXPECT_EQ(s->AsThreeDamperBox() == nullptr, c.kind != 8);
}

TEST_P(SectionKindsTest, HoldsTheCatalogueAccessoriesAtTheirDefaults)
{
    const KindCase& c = GetParam();
    CBaseSect* s = m_unit.AddSection(c.kind, -1);
    ASSERT_NE(s, nullptr);

    // Read straight from the database, so the expectation does not pass through the section's own
    // loading.
    const QList<int> accessories = CatalogueInts(
        "SELECT IDAccessorio FROM ACCESSORI_PER_SEZIONE WHERE IDSezione = ? ORDER BY IDAccessorio", {c.kind});
    // Sorted to match the ORDER BY of the query, so the comparison does not depend on the order in
    // which the container hands out its keys.
    QList<int> held = s->Accessories().keys();
    std::sort(held.begin(), held.end());
    EXPECT_EQ(held, accessories);
    // The tunnel answers one accessory whatever its catalogue row says.
    EXPECT_EQ(s->GetAccessoryCount(), c.kind == 38 ? 1 : accessories.size());

    for (int accessory : accessories) {
        const QList<int> defaults = CatalogueInts(
            "SELECT IDValAccessorio FROM ACCESSORI WHERE IDAccessorio = ? AND [Default] <> 0", {accessory});
        // An accessory with no value marked as default starts at -2, which is therefore a
        // legitimate state and not an error.
        const int expected = defaults.isEmpty() ? -2 : defaults.first();
        EXPECT_EQ(s->GetAccessoryValue(accessory), expected) << "accessory " << accessory;
        // The current choice and the remembered default are separate; both must start at the same
        // value for the section to count as being at its default.
        EXPECT_EQ(s->Accessories()[accessory].Default, expected) << "accessory " << accessory;
        EXPECT_TRUE(s->IsDefaultAccessoryValue(accessory));
        // Every value of the accessory is wanted here, not only the default, because the section
        // must know each one that can be chosen.
        const QList<int> values = CatalogueInts("SELECT IDValAccessorio FROM ACCESSORI WHERE IDAccessorio = ?", {accessory});
        for (int value : values)
            EXPECT_TRUE(s->AccessoryValues().contains(value)) << "value " << value;
    }
}

TEST_P(SectionKindsTest, LoadsItsCatalogueDataAndIsValid)
{
    const KindCase& c = GetParam();
    CBaseSect* s = m_unit.AddSection(c.kind, -1);
    ASSERT_NE(s, nullptr);
    const QList<int> length = CatalogueInts("SELECT LEN FROM SEZIONI WHERE IDSEZIONE = ?", {c.kind});
    // Guards the first() below, and a kind with two SEZIONI rows would leave the expected length
    // ambiguous.
    ASSERT_EQ(length.size(), 1);
    RatedCoils::Adopt(m_unit);   // a water coil counts as valid once rated
    // the tunnel (TunnelTest), the multizone (MultizoneTest), the silencer (SilencerTest), the
    // plenums (PlenumTest), the panel filter (PanelFilterLengthTest) and the mixing boxes
    // (MixingBoxLengthTest) and the evaporative pack (HumidifierUnitTest) follow length rules of
    // their own
    if (c.kind != kUvTunnel && c.kind != kMultizone && c.kind != kSilencer && c.kind != kPlenum && c.kind != kFanPlenum &&
        c.kind != kCellFilter && c.kind != kMixingBox1 && c.kind != kMixingBox2 && c.kind != kMixingBox3 &&
        c.kind != kPackHumidifier) {
        EXPECT_DOUBLE_EQ(s->GetLength(), length.first());
    }
    // Must stay after the length check, because adopting a recovery replaces the catalogue length
    // that was just compared.
    SelectedRecoveries::Adopt(m_unit);   // a recovery section once calculated (its length is then the exchanger's)
    EXPECT_TRUE(ChosenFans::Adopt(m_unit));   // a fan section once its fan is chosen
    EXPECT_TRUE(s->IsValid());
    // Only the number of rows is compared here; their contents and order are covered by the labour
    // tests.
    const QList<int> labourRows = CatalogueInts("SELECT IDTEMPO FROM [TEMPI MANODOPERA] WHERE IDSEZIONE = ?", {c.kind});
    EXPECT_EQ(s->LabourTimes().size(), static_cast<size_t>(labourRows.size()));
    // Placed after the validity and labour checks, so these kinds skip nothing but the
    // attenuation.
    if ((c.kind >= kMixingBox1 && c.kind <= kMixingBox3) || c.kind == kSilencer)
        return;   // a mixing box takes its attenuation by its dampers and grilles (MixingBoxRulesTest), a
                  // silencer by its baffle length (SilencerTest)
    const QList<int> firstBand = CatalogueInts("SELECT CAST(B63 * 10 AS INTEGER) FROM ATTENUAZIONI_SEZ WHERE IDATT = ?", {c.kind});
    ASSERT_EQ(firstBand.size(), 1);
    // The helper reads whole numbers, so the query and this line both work in tenths of a decibel:
    // 2.2 dB is compared as 22. Only the first of the eight bands is checked.
    EXPECT_DOUBLE_EQ(s->GetAttenuation()[0] * 10.0, firstBand.first());
}

TEST_P(SectionKindsTest, BuiltOutsideAUnitWithAChosenSizeItStaysInvalid)
{
    const KindCase& c = GetParam();
    // A bare unit for which no size was chosen, unlike m_unit, which SetUp has sized.
    COffer unsized;
    // Built by the factory directly, because the unit's AddSection hands back no section when the
    // catalogue data do not load, and this test needs to look at such a section.
    const auto s = CreateSection(c.kind, &unsized);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->LoadCatalogData());
    EXPECT_FALSE(s->IsValid());
    EXPECT_EQ(s->GetLength(), -1.0);
    // The accessories are held all the same, at their defaults.
    EXPECT_EQ(s->Accessories().size(), m_unit.AddSection(c.kind, -1)->Accessories().size());
}

// Instances are numbered by row and not by kind: index 0 is kind 1, index 26 is kind 29 and index
// 28 is kind 38.
INSTANTIATE_TEST_SUITE_P(AllKinds, SectionKindsTest, ::testing::ValuesIn(kKinds));

TEST_F(SectionArchiveFixture, AKindWithoutItsSezioniRowIsNotLoadedAndTheUnitRefusesIt)
{
    // Empties only the table held in memory. The unit and kind 21 are otherwise as in tests where
    // the section loads, so the lack of this row alone causes the refusal.
    g_aInfoCfgSezione.Clear();
    const auto s = CreateSection(21, &m_unit);
    EXPECT_FALSE(s->LoadCatalogData());
    EXPECT_FALSE(s->IsValid());
    EXPECT_EQ(s->GetLength(), -1.0);
    // Without catalogue data the price is a plain zero amount.
    EXPECT_EQ(s->CalcPrice(), Currency());
    EXPECT_EQ(m_unit.AddSection(21, -1), nullptr);
    // The refused section must not linger in the unit, where it would be counted and shift the
    // positions of later ones.
    EXPECT_EQ(m_unit.GetSectionCount(), 0);
}

TEST_F(SectionArchiveFixture, CodesThatAreNoSectionOfTheirOwnAreRefused)
{
    // Includes 0 and -1, which lie below the first kind, and codes within and just beyond the
    // range in use. 38 is left out because the tunnel is a real kind.
    for (int kind : {0, 27, 28, 30, 32, 37, 39, -1})
        EXPECT_EQ(m_unit.AddSection(kind, -1), nullptr) << kind;
    // Checked once after the loop, so it fails if any one of the refused codes left a section
    // behind.
    EXPECT_EQ(m_unit.GetSectionCount(), 0);
}

TEST_F(SectionArchiveFixture, DefaultValueCarriesItsPriceDataIntoTheChoice)
{
    // Accessory 241 of the inspection section: default value 9241, price code ACC02, 30 minutes.
    CBaseSect* s = m_unit.AddSection(26, -1);
    ASSERT_NE(s, nullptr);
    // Nothing has been chosen yet, so the price code and minutes seen here came in with the
    // default value alone.
    const CAccessorioInfo& door = s->Accessories()[241];
    EXPECT_EQ(door.IDValAccessorio, 9241);
    EXPECT_EQ(door.CODPREZZO, QStringLiteral("ACC02"));
    EXPECT_DOUBLE_EQ(door.TEMPO, 30.0);
    EXPECT_EQ(s->ValueTexts().value(655), 850655);
}

// The base rule, on a plenum (kind 16), which keeps it; the fan measures its own.
TEST(SectionWithoutUnit, HasNoExtraHeight)
{
    // A section may be built with no unit at all, and asking for its height must then work and
    // answer 0.
    const auto alone = CreateSection(16, nullptr);
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->GetExtraHeight(), 0);
    COffer unit;
    const auto inUnit = CreateSection(16, &unit);
    // The unit alone makes the difference: it has no size chosen and the section is not loaded,
    // yet the height is 100.
    EXPECT_EQ(inUnit->GetExtraHeight(), 100);
}
