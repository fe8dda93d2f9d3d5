// Every public setter of a section kind that changes a stored field is a change of the section
// and of its unit: the section's revision and the unit's advance (and the unit's price no longer
// holds); setting the value the section already holds changes nothing. One case per setter, each
// on a section of its kind in a demo unit of size 5 at 3000 m³/h.
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include "offer/COffer.h"
#include "sections/coils/CBatteriaElettricaSect.h"
#include "sections/coils/CBatteriaRecuperoSect.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CTwoPhaseCoilSect.h"
#include "sections/core/SectionKind.h"
#include "sections/fans/CVentMandata.h"
#include "sections/humidifiers/CUmidifPacco.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "sections/misc/CCamereMiscela.h"
#include "sections/misc/CMultizonaSect.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/CRecuperatoreSect.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One row of the setter table: a setter's name, the section kind it is tried on, and the calls
// that make up the trial. The test runs `prepare`, then `same`, then `change` on one section, so
// `same` has to hold the values that `prepare`, or the bare AddSection, left behind.
struct SetterCase
{
    // Also becomes the test's name, so it has to be unique in the table and hold nothing but
    // letters, digits, underscores and "::".
    const char* setter;
    int kind;
    // Most rows derive the new value from the one held (plus 2 degrees, a flag negated), so the
    // call stays a change whatever a new section starts with.
    std::function<void(CBaseSect&)> change;   // sets a value other than the section's
    std::function<void(CBaseSect&)> same;     // sets the value the section holds
    // Left empty by most rows; SetUp tests it before the call, since calling an empty
    // std::function throws.
    std::function<void(CBaseSect&)> prepare = {};   // brings the section to a state the setter keeps
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SetterCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const SetterCase& c, std::ostream* os) { *os << c.setter; }

// The cast is to a reference, so a section of another kind throws std::bad_cast instead of giving
// a null to check. The rows also use it to reach a base class: the recovery and electric coils are
// read through CBatteriaSect's Row() and written through their own class.
template <class Kind>
Kind& As(CBaseSect& section)
{
    return dynamic_cast<Kind&>(section);
}

// Works on a copy of the row and moves one field, so a revision that advances can be put down to
// the inlet temperature alone. It serves both SetInputs and SetPairInputs.
CoilSectionRow WarmerInlet(const CBatteriaSect& coil)
{
    CoilSectionRow row = coil.Row();
    row.Tgin += 2.0;
    return row;
}

// Raises both flows by the same 500, so a box at 3000 and 3000 would be given 3500 and 3500; the
// rows for SetAirFlow and SetSizingFlow move one flow at a time.
MixingBoxAir LargerFlows(const CCamereMiscela& box)
{
    MixingBoxAir air = box.Air();
    air.airFlow += 500.0;
    air.sizingFlow += 500.0;
    return air;
}

// Moves TGINVER, not the Tgin that WarmerInlet moves: the check inputs have their own inlet field
// in the same row, and this is the one handed to SetCheckInputs.
CoilSectionRow WarmerCheckInlet(const CBatteriaSect& coil)
{
    CoilSectionRow row = coil.Row();
    row.TGINVER += 2.0;
    return row;
}

// The order of the rows has no effect, as each case gets a fixture with its own archive, unit and
// section. A new setter needs a `same` that repeats the held state exactly and a `change` that is
// sure to differ from it.
const SetterCase kCases[] = {
    {"CBaseSect::SetLength", kCellFilter, [](CBaseSect& s) { s.SetLength(s.GetStoredLength() + 100.0); },
     [](CBaseSect& s) { s.SetLength(s.GetStoredLength()); }},
    {"CBaseSect::SetOnTop", kCellFilter, [](CBaseSect& s) { s.SetOnTop(!s.IsOnTop()); },
     [](CBaseSect& s) { s.SetOnTop(s.IsOnTop()); }},
    {"CBaseSect::SetSelected", kSilencer, [](CBaseSect& s) { s.SetSelected(false); }, [](CBaseSect& s) { s.SetSelected(true); }},
    {"CBaseSect::SetAccessoryValue", kCellFilter,
     [](CBaseSect& s) {
         // Looks for the first listed value that differs from the one its accessory holds now. If
         // there is none, the explicit failure after the loop gives the cause, where otherwise the
         // test would just report a revision that did not move.
         for (const CValAccessorioInfo& value : s.AccessoryValues())
             if (value.IDValAccessorio != s.GetAccessoryValue(value.IDAccessorio)) {
                 // The return straight after this keeps the case to a single write and leaves the
                 // loop before the list is read again.
                 s.SetAccessoryValue(value.IDAccessorio, value.IDValAccessorio);
                 return;
             }
         ADD_FAILURE() << "no other accessory value";
     },
     [](CBaseSect& s) {
         // Takes the first accessory by key and writes its own value back. The section must have
         // at least one accessory, because the key of an empty map's begin iterator may not be
         // read.
         const int accessory = s.Accessories().cbegin().key();
         s.SetAccessoryValue(accessory, s.GetAccessoryValue(accessory));
     }},
    {"CBatteriaSect::SetInputs", kHeatingCoil,
     [](CBaseSect& s) { As<CBatteriaSect>(s).SetInputs(WarmerInlet(As<CBatteriaSect>(s)), As<CBatteriaSect>(s).GetRequiredValue()); },
     [](CBaseSect& s) { As<CBatteriaSect>(s).SetInputs(As<CBatteriaSect>(s).Row(), As<CBatteriaSect>(s).GetRequiredValue()); }},
    {"CBatteriaSect::SetCheckInputs", kCoolingCoil,
     [](CBaseSect& s) {
         // The check liquid form is passed back as held, so the row is the one argument that
         // differs.
         As<CBatteriaSect>(s).SetCheckInputs(WarmerCheckInlet(As<CBatteriaSect>(s)), As<CBatteriaSect>(s).GetCheckLiquidForm());
     },
     [](CBaseSect& s) { As<CBatteriaSect>(s).SetCheckInputs(As<CBatteriaSect>(s).Row(), As<CBatteriaSect>(s).GetCheckLiquidForm()); }},
    {"CTwoPhaseCoilSect::SetTwoPhaseInputs", kEvaporatingCoil,
     [](CBaseSect& s) {
         // A copy is edited and handed over, so the section still holds the old value when the
         // setter compares the two.
         TwoPhaseSide side = As<CTwoPhaseCoilSect>(s).TwoPhase();
         side.Surrisc += 1.0;
         As<CTwoPhaseCoilSect>(s).SetTwoPhaseInputs(side);
     },
     [](CBaseSect& s) { As<CTwoPhaseCoilSect>(s).SetTwoPhaseInputs(As<CTwoPhaseCoilSect>(s).TwoPhase()); }},
    {"CBatteriaElettricaSect::SetInletAir", kElectricCoil,
     [](CBaseSect& s) { As<CBatteriaElettricaSect>(s).SetInletAir(As<CBatteriaSect>(s).Row().Tgin + 2.0, As<CBatteriaSect>(s).Row().Umgin); },
     [](CBaseSect& s) { As<CBatteriaElettricaSect>(s).SetInletAir(As<CBatteriaSect>(s).Row().Tgin, As<CBatteriaSect>(s).Row().Umgin); },
     // computed once: the same inlet air on a computed heater changes nothing
     [](CBaseSect& s) { As<CBatteriaElettricaSect>(s).SetInletAir(As<CBatteriaSect>(s).Row().Tgin, As<CBatteriaSect>(s).Row().Umgin); }},
    {"CBatteriaRecuperoSect::SetThermostat", kRecoveryCoil,
     [](CBaseSect& s) { As<CBatteriaRecuperoSect>(s).SetThermostat(As<CBatteriaSect>(s).Row().TERMOSTATO == 0); },
     [](CBaseSect& s) { As<CBatteriaRecuperoSect>(s).SetThermostat(As<CBatteriaSect>(s).Row().TERMOSTATO != 0); }},
    {"CBatteriaRecuperoSect::SetHeaderSizes", kRecoveryCoil,
     [](CBaseSect& s) {
         // One of the two header sizes moves up a step and the other is passed back, which shows
         // that a difference in the first alone counts as a change.
         const CBatteriaRecuperoSect::PairInputs& pair = As<CBatteriaRecuperoSect>(s).Pair();
         As<CBatteriaRecuperoSect>(s).SetHeaderSizes(pair.headerSizeSupply + 1, pair.headerSizeExhaust);
     },
     [](CBaseSect& s) {
         const CBatteriaRecuperoSect::PairInputs& pair = As<CBatteriaRecuperoSect>(s).Pair();
         As<CBatteriaRecuperoSect>(s).SetHeaderSizes(pair.headerSizeSupply, pair.headerSizeExhaust);
     }},
    {"CBatteriaRecuperoSect::SetPairInputs", kRecoveryCoil,
     [](CBaseSect& s) {
         // The pair's inputs go back untouched; the warmer inlet in the row is what makes this a
         // change.
         auto& coil = As<CBatteriaRecuperoSect>(s);
         coil.SetPairInputs(WarmerInlet(coil), coil.Pair());
     },
     [](CBaseSect& s) {
         auto& coil = As<CBatteriaRecuperoSect>(s);
         coil.SetPairInputs(coil.Row(), coil.Pair());
     }},
    {"CBatteriaRecuperoSect::SetOuterDimensions", kRecoveryCoil,
     [](CBaseSect& s) { As<CBatteriaRecuperoSect>(s).SetOuterDimensions(As<CBatteriaSect>(s).Row().FUORITUTTO == 0); },
     [](CBaseSect& s) { As<CBatteriaRecuperoSect>(s).SetOuterDimensions(As<CBatteriaSect>(s).Row().FUORITUTTO != 0); }},
    {"CBatteriaRecuperoSect::SetProvisionOnly", kRecoveryCoil,
     [](CBaseSect& s) { As<CBatteriaRecuperoSect>(s).SetProvisionOnly(As<CBatteriaSect>(s).Row().PREDISP == 0); },
     [](CBaseSect& s) { As<CBatteriaRecuperoSect>(s).SetProvisionOnly(As<CBatteriaSect>(s).Row().PREDISP != 0); }},
    {"CMultizonaSect::SetOutletCount", kMultizone,
     [](CBaseSect& s) { As<CMultizonaSect>(s).SetOutletCount(As<CMultizonaSect>(s).GetOutletCount() + 1); },
     [](CBaseSect& s) { As<CMultizonaSect>(s).SetOutletCount(As<CMultizonaSect>(s).GetOutletCount()); }},
    {"CVentMandata::SetSettings", kFan,
     [](CBaseSect& s) {
         // Starting from the held settings keeps the other fan settings equal, so the extra 50 of
         // useful static pressure is the sole difference.
         FanSectionSettings settings = As<CVentMandata>(s).GetSettings();
         settings.usefulStatic += 50.0;
         As<CVentMandata>(s).SetSettings(settings);
     },
     [](CBaseSect& s) { As<CVentMandata>(s).SetSettings(As<CVentMandata>(s).GetSettings()); }},
    {"CCamereMiscela::SetAir", kMixingBox1, [](CBaseSect& s) { As<CCamereMiscela>(s).SetAir(LargerFlows(As<CCamereMiscela>(s))); },
     [](CBaseSect& s) { As<CCamereMiscela>(s).SetAir(As<CCamereMiscela>(s).Air()); }},
    {"CCamereMiscela::SetAirFlow", kMixingBox1,
     [](CBaseSect& s) { As<CCamereMiscela>(s).SetAirFlow(As<CCamereMiscela>(s).Air().airFlow + 500.0); },
     [](CBaseSect& s) { As<CCamereMiscela>(s).SetAirFlow(As<CCamereMiscela>(s).Air().airFlow); }},
    {"CCamereMiscela::SetSizingFlow", kMixingBox3,
     [](CBaseSect& s) { As<CCamereMiscela>(s).SetSizingFlow(As<CCamereMiscela>(s).Air().sizingFlow + 500.0); },
     [](CBaseSect& s) { As<CCamereMiscela>(s).SetSizingFlow(As<CCamereMiscela>(s).Air().sizingFlow); }},
    {"CUmidificatore::SetInletAir", kPackHumidifier,
     [](CBaseSect& s) { As<CUmidificatore>(s).SetInletAir(As<CUmidificatore>(s).GetInletTemp() + 2.0, As<CUmidificatore>(s).GetInletRh()); },
     [](CBaseSect& s) { As<CUmidificatore>(s).SetInletAir(As<CUmidificatore>(s).GetInletTemp(), As<CUmidificatore>(s).GetInletRh()); }},
    // The page's "Calcola": the rise fixed by `deltax` gives 30 °C / 20 % air another outlet
    // than the pack's saturation efficiency.
    {"CUmidificatore::CalcOutletState", kPackHumidifier, [](CBaseSect& s) { As<CUmidificatore>(s).CalcOutletState(true); },
     [](CBaseSect& s) { As<CUmidificatore>(s).CalcOutletState(false); },
     [](CBaseSect& s) {
         // Fixes the inlet air and then computes the outlet from it. The second call matters: it
         // stores the outlet that `same` will compute again, so that repeat finds nothing to
         // alter, while a first computation would itself have been a change.
         As<CUmidificatore>(s).SetInletAir(30.0, 20.0);
         As<CUmidificatore>(s).CalcOutletState(false);
     }},
    // The committed winter pass.
    {"CUmidificatore::TakeTreatedAir", kPackHumidifier,
     [](CBaseSect& s) { As<CUmidificatore>(s).TakeTreatedAir({28.0, 20.0, 3000.0}, TreatmentAir::Season::Winter); },
     [](CBaseSect& s) { As<CUmidificatore>(s).TakeTreatedAir({30.0, 20.0, 3000.0}, TreatmentAir::Season::Winter); },
     [](CBaseSect& s) { As<CUmidificatore>(s).TakeTreatedAir({30.0, 20.0, 3000.0}, TreatmentAir::Season::Winter); }},
    // A producer picked from the list: the one chosen again changes nothing, another one is a
    // change. 18 kg/h into 3600 kg/h of air (5 g/kg) by the listed brand.
    {"CUmidifVapore::TakeProducer", kSteamHumidifier,
     [](CBaseSect& s) {
         QString message;
         auto& steam = As<CUmidifVapore>(s);
         // At least two producers are needed for there to be another one to pick. An ASSERT inside
         // a lambda leaves just the lambda, so the test body carries on and reports its revision
         // checks as well.
         ASSERT_GE(steam.GetProducers().size(), 2u);
         // Picks any index but the held one: 0 gives 1, while 1 or 2 gives 0.
         EXPECT_TRUE(steam.TakeProducer(steam.GetProducerChoice() == 0 ? 1 : 0, message)) << message.toStdString();
     },
     [](CBaseSect& s) {
         QString message;
         auto& steam = As<CUmidifVapore>(s);
         // The choice is read from the section, so this repeats whichever producer the calculation
         // in `prepare` settled on.
         EXPECT_TRUE(steam.TakeProducer(steam.GetProducerChoice(), message)) << message.toStdString();
     },
     [](CBaseSect& s) {
         QString message;
         auto& steam = As<CUmidifVapore>(s);
         // The type, the inlet air and the page inputs are set before Calculate, which works from
         // them. The calculation has to succeed for a producer to be held at all. If the ASSERT on
         // it fails, GoogleTest skips the test body, because the fatal failure happens during
         // SetUp.
         steam.SetAccessoryValue(CUmidifVapore::kTypeAccessory, CUmidifVapore::kProducer);
         steam.SetInletAir(20.0, 30.0);
         steam.SetPageInputs({18.0, CUmidifVapore::kListBrand, steam.GetControl(), steam.GetVoltage()});
         ASSERT_TRUE(steam.Calculate(message)) << message.toStdString();
     }},
    {"CUmidifVapore::SetPageInputs", kSteamHumidifier,
     [](CBaseSect& s) {
         // `steam` refers to the very section being changed. The braced list is fully evaluated
         // before the setter is entered, so its values are those from before the change.
         const auto& steam = As<CUmidifVapore>(s);
         As<CUmidifVapore>(s).SetPageInputs({steam.GetSteamFlow() + 10.0, steam.GetBrand(), steam.GetControl(), steam.GetVoltage()});
     },
     [](CBaseSect& s) {
         const auto& steam = As<CUmidifVapore>(s);
         As<CUmidifVapore>(s).SetPageInputs({steam.GetSteamFlow(), steam.GetBrand(), steam.GetControl(), steam.GetVoltage()});
     }},
    {"CUmidifVapore::TakeAtomiserStates", kSteamHumidifier,
     [](CBaseSect& s) {
         // Seven values go in together and six of them are the held ones; the water flow, raised
         // by 12, is the one that differs.
         const auto& a = As<CUmidifVapore>(s);
         As<CUmidifVapore>(s).TakeAtomiserStates({a.GetInletTemp(), a.GetInletRh(), a.GetRise(), a.GetWaterFlow() + 12.0,
                                                  a.GetSafetyReduction(), a.GetOutletTemp(), a.GetOutletRh()});
     },
     [](CBaseSect& s) {
         const auto& a = As<CUmidifVapore>(s);
         As<CUmidifVapore>(s).TakeAtomiserStates({a.GetInletTemp(), a.GetInletRh(), a.GetRise(), a.GetWaterFlow(),
                                                  a.GetSafetyReduction(), a.GetOutletTemp(), a.GetOutletRh()});
     }},
    {"CUmidifVapore::TakeHighPressureOptions", kSteamHumidifier,
     [](CBaseSect& s) {
         // Edits a copy of the options, so the circuit count differs by one from the stored one
         // while the other options match.
         CUmidifVapore::HighPressureOptions options = As<CUmidifVapore>(s).GetHighPressureOptions();
         options.ncircuiti -= 1;
         As<CUmidifVapore>(s).TakeHighPressureOptions(options);
     },
     [](CBaseSect& s) { As<CUmidifVapore>(s).TakeHighPressureOptions(As<CUmidifVapore>(s).GetHighPressureOptions()); }},
    {"CRecuperatoreSect::SetInputs", kPlateRecovery,
     [](CBaseSect& s) {
         // A copy again: the outdoor temperature drops by 5 and the other recovery inputs stay as
         // held, so `same` and `change` differ in that one field.
         RecoveryInputs inputs = As<CRecuperatoreSect>(s).GetInputs();
         inputs.TEMPESTERNA -= 5.0;
         As<CRecuperatoreSect>(s).SetInputs(inputs);
     },
     [](CBaseSect& s) { As<CRecuperatoreSect>(s).SetInputs(As<CRecuperatoreSect>(s).GetInputs()); }},
    {"CRecupStaticoSect::SetDamperBypass", kPlateRecovery,
     [](CBaseSect& s) { As<CRecupStaticoSect>(s).SetDamperBypass(!As<CRecupStaticoSect>(s).HasDamperBypass()); },
     [](CBaseSect& s) { As<CRecupStaticoSect>(s).SetDamperBypass(As<CRecupStaticoSect>(s).HasDamperBypass()); }},
};

// Builds a demo unit with one section of the case's kind. GoogleTest makes a new fixture object
// per case, so no revision or stored value carries over from one setter to the next.
class SectionSetterRevisionTest : public ::testing::TestWithParam<SetterCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        // The size and flow come before the section, which is therefore added to a unit that
        // already has its dimensions.
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 5, 3000));
        // The null check has to precede `prepare` and the test body, as both dereference the
        // pointer.
        m_section = m_unit.AddSection(GetParam().kind, -1);
        ASSERT_NE(m_section, nullptr) << GetParam().kind;
        // Runs before the test reads its starting revisions, so the changes made here are not
        // counted as the setter's.
        if (GetParam().prepare)
            GetParam().prepare(*m_section);
    }

    // The declaration order matters: the sessions are built from the archive, and destruction runs
    // backwards, so the unit goes first, then the sessions, then the archive.
    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    COffer m_unit;
    // Points at the section that AddSection put in m_unit; it is not deleted here and must not be
    // used once the unit has dropped that section.
    CBaseSect* m_section = nullptr;
};

} // namespace

TEST_P(SectionSetterRevisionTest, AChangeAdvancesTheSectionAndTheUnitTheSameValueNothing)
{
    // Both counters are read once and serve both halves of the test, which works because the first
    // half demands that they have not moved.
    const quint64 section = m_section->GetRevision();
    const quint64 unit = m_unit.GetRevision();
    // `same` has to come before `change`. Several rows repeat a fixed value, for instance
    // SetSelected(true) or the 30 °C winter air; after `change` has set false or 28 °C, those
    // calls would be real changes.
    GetParam().same(*m_section);
    EXPECT_EQ(m_section->GetRevision(), section) << "the same value is no change";
    EXPECT_EQ(m_unit.GetRevision(), unit) << "the same value is no change";
    GetParam().change(*m_section);
    // Asks for a greater revision, not for exactly one more, so a setter that advances the counter
    // several times in a call still passes.
    EXPECT_GT(m_section->GetRevision(), section);
    EXPECT_GT(m_unit.GetRevision(), unit);
}

// Creates one test per row of kCases, so a failure names the setter at fault and the other rows
// still run.
INSTANTIATE_TEST_SUITE_P(KindSetters, SectionSetterRevisionTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SetterCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so "CBaseSect::SetLength" becomes
                             // "CBaseSect_SetLength". Two rows with the same setter name would
                             // clash here.
                             QString name = QString::fromLatin1(info.param.setter);
                             name.replace(QLatin1String("::"), QLatin1String("_"));
                             return name.toStdString();
                         });

// The dampers of a two- or three-damper box are not sections of the unit, yet a change of one is
// a change of the unit that holds their box: its price no longer holds.
TEST(InnerPartRevisionTest, AChangeOfABoxsDamperPartAdvancesTheUnit)
{
    CatalogueArchive archive;
    ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
    AppSessions sessions(archive);
    ASSERT_TRUE(sessions.IsOpen()) << sessions.Error().toStdString();
    COffer unit;
    ASSERT_TRUE(DemoUnitSize::Choose(unit, archive.Databases().m_dbMacchine, 5, 3000));
    // The cast gives null both when no section was added and when it is of another class, so the
    // one check below covers both.
    auto* box = dynamic_cast<CCamereMiscela*>(unit.AddSection(kMixingBox3, -1));
    ASSERT_NE(box, nullptr);
    // The three-damper kind is used because both inner parts, return and exhaust, can then be
    // tried on one box.
    for (CCamereMiscela* part : {box->GetReturnDamper(), box->GetExhaustDamper()}) {
        ASSERT_NE(part, nullptr);
        quint64 revision = unit.GetRevision();
        part->SetAirFlow(part->Air().airFlow + 250.0);
        EXPECT_GT(unit.GetRevision(), revision) << "flow of part " << part->GetPartNumber();
        // The starting point is read again after the flow change. With the earlier one, the
        // advance made by SetAirFlow would hide an accessory setter that leaves the unit's
        // revision alone.
        revision = unit.GetRevision();
        const int accessory = part->Accessories().cbegin().key();
        // Keeps to one accessory and sets its first value other than the held one. If there were
        // no such value nothing would be set, and the revision check after the loop would fail.
        for (const CValAccessorioInfo& value : part->AccessoryValues()) {
            if (value.IDAccessorio == accessory && value.IDValAccessorio != part->GetAccessoryValue(accessory)) {
                part->SetAccessoryValue(accessory, value.IDValAccessorio);
                break;
            }
        }
        EXPECT_GT(unit.GetRevision(), revision) << "accessory " << accessory << " of part " << part->GetPartNumber();
    }
}

// A run-around pair shares its loop and its coils' outer dimensions: a setter of one coil that
// writes its partner's stored fields is a change of the partner too (its revision advances).
TEST(RecoveryPairRevisionTest, ASetterThatWritesThePartnerAdvancesThePartner)
{
    CatalogueArchive archive;
    ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
    AppSessions sessions(archive);
    ASSERT_TRUE(sessions.IsOpen()) << sessions.Error().toStdString();
    COffer unit;
    ASSERT_TRUE(DemoUnitSize::Choose(unit, archive.Databases().m_dbMacchine, 5, 3000));
    // Two coils of the same kind are added to one unit, and the check on FindPartner confirms that
    // they found each other before anything is concluded about shared fields.
    auto* supply = dynamic_cast<CBatteriaRecuperoSect*>(unit.AddSection(kRecoveryCoil, -1));
    auto* exhaust = dynamic_cast<CBatteriaRecuperoSect*>(unit.AddSection(kRecoveryCoil, -1));
    ASSERT_NE(supply, nullptr);
    ASSERT_NE(exhaust, nullptr);
    ASSERT_EQ(supply->FindPartner(), exhaust);

    quint64 partner = exhaust->GetRevision();
    // Passes the opposite of the stored flag: 0 asks for true, any other value for false. The call
    // is thus a change from either starting state.
    supply->SetOuterDimensions(supply->Row().FUORITUTTO == 0);
    EXPECT_EQ(exhaust->Row().FUORITUTTO, supply->Row().FUORITUTTO);
    EXPECT_GT(exhaust->GetRevision(), partner) << "the partner's outer dimensions";

    // A new starting point for each step, so the advance from the outer dimensions cannot pass for
    // one caused by the glycol share.
    partner = exhaust->GetRevision();
    // The row is copied after the previous setter has run, so it carries the new outer dimensions
    // and does not undo them when it is handed back.
    CoilSectionRow row = supply->Row();
    row.PercGlicole += 10.0;
    supply->SetPairInputs(row, supply->Pair());
    EXPECT_DOUBLE_EQ(exhaust->Row().PercGlicole, row.PercGlicole);
    EXPECT_GT(exhaust->GetRevision(), partner) << "the partner's share of the loop";

    partner = exhaust->GetRevision();
    // Reads the row again, glycol change included. The inlet temperature is then the sole
    // difference from what the coil stores, and a revision that moved on the partner could not be
    // blamed on a leftover field.
    row = supply->Row();
    row.Tgin += 2.0;   // the supply coil's own inlet: nothing of the partner's moves
    supply->SetPairInputs(row, supply->Pair());
    // The counterpart of the two checks above: the partner must advance when its own stored fields
    // are written, and must stay still when they are not.
    EXPECT_EQ(exhaust->GetRevision(), partner);
}

// The heat recoveries' stored choice (the pack's or wheel's engine index, its sizes, the streams
// it was chosen for) changes only through the choice of an exchanger: that is a change of the
// section and of its unit, and the choice records the inputs it stands on, so that a later change
// of the unit's part flow turns it stale. On DEMO 10 at 5000 m³/h, the return part at 4000 m³/h.
TEST(RecoveryChoiceRevisionTest, ChoosingAnExchangerIsAChangeOfTheSectionThatAFlowChangeMakesStale)
{
    CatalogueArchive archive;
    ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
    AppSessions sessions(archive);
    ASSERT_TRUE(sessions.IsOpen()) << sessions.Error().toStdString();
    for (const int kind : {kPlateRecovery, kRotaryRecovery}) {
        // Each kind gets its own unit, so the flow raised at the end of the plate pass does not
        // reach the rotary one.
        COffer unit;
        // The return part's flow and sizes are in the row before the recovery is added and
        // calculated, so the selection has two different streams to work on, 5000 and 4000.
        unit.EditRow([](COfferteRigheRowAccessor& row) {
            row.portatarip = 4000;
            row.BASERIP = 1200;
            row.ALTEZZARIP = 1300;
        });
        ASSERT_TRUE(DemoUnitSize::Choose(unit, archive.Databases().m_dbMacchine, 10, 5000));
        auto* recovery = dynamic_cast<CRecuperatoreSect*>(unit.AddSection(kind, -1));
        ASSERT_NE(recovery, nullptr) << kind;
        const RecoverySelection selection = recovery->Calculate();
        // The index of the proposed row in the selection. A negative one means that nothing could
        // be proposed, and the selection's message is then printed as the reason.
        const int row = selection.AutomaticChoice();
        ASSERT_GE(row, 0) << kind << " " << selection.message.toStdString();

        // Read after Calculate, so the advance checked below belongs to ApplySolution, the step
        // that stores the choice, and not to the search for candidates.
        const quint64 section = recovery->GetRevision();
        const quint64 revision = unit.GetRevision();
        ASSERT_TRUE(recovery->ApplySolution(selection, row)) << kind;
        EXPECT_GT(recovery->GetRevision(), section) << kind;
        EXPECT_GT(unit.GetRevision(), revision) << kind;
        EXPECT_TRUE(recovery->IsValid()) << kind;

        // Moves the flow from 5000 to 5500 without touching the recovery. The checks follow with
        // no recalculation in between, so the section has to notice by itself that its inputs no
        // longer match.
        unit.EditRow([](COfferteRigheRowAccessor& r) { r.Portata += 500; });
        EXPECT_FALSE(recovery->IsCalculated()) << kind << ": the choice stands on the part flows";
        EXPECT_FALSE(recovery->IsValid()) << kind;
    }
}

// The "?" takes the air of the last committed winter pass: nothing changes while the humidifier
// holds that air, a typed inlet taken back is a change; a preview of the pass writes nothing.
TEST(HumidifierInletRevisionTest, TheInletButtonIsAChangeOnlyWhenItMovesTheAirAndAPreviewNever)
{
    CatalogueArchive archive;
    ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
    AppSessions sessions(archive);
    ASSERT_TRUE(sessions.IsOpen()) << sessions.Error().toStdString();
    COffer unit;
    ASSERT_TRUE(DemoUnitSize::Choose(unit, archive.Databases().m_dbMacchine, 5, 3000));
    auto* pack = dynamic_cast<CUmidifPacco*>(unit.AddSection(kPackHumidifier, -1));
    ASSERT_NE(pack, nullptr);
    // Commits a winter pass at 30 °C and 20 %. This is the air that the button must bring back
    // later, and the outlet kept below is the one it must arrive at again.
    ASSERT_TRUE(pack->TakeTreatedAir({30.0, 20.0, 3000.0}, TreatmentAir::Season::Winter).treated);
    const double outlet = pack->GetOutletTemp();

    quint64 revision = pack->GetRevision();
    // The pack still holds the committed air, so taking it again returns 0, the success value, and
    // must leave the revision where it was.
    EXPECT_EQ(pack->TakeInletAndCompute(), 0);
    EXPECT_EQ(pack->GetRevision(), revision);

    // Replaces the committed air with a typed one, 25 °C and 40 %, and computes its outlet. The
    // starting revisions are read after both calls, so what advances next is the button's doing.
    pack->SetInletAir(25.0, 40.0);
    ASSERT_TRUE(pack->CalcOutletState(false));
    revision = pack->GetRevision();
    quint64 own = unit.GetRevision();
    EXPECT_EQ(pack->TakeInletAndCompute(), 0);
    EXPECT_GT(pack->GetRevision(), revision);
    EXPECT_GT(unit.GetRevision(), own);
    // The inlet is 30 again, not the typed 25, and the outlet equals the first one: the air was
    // restored and the outlet recomputed from it.
    EXPECT_DOUBLE_EQ(pack->GetInletTemp(), 30.0);
    EXPECT_DOUBLE_EQ(pack->GetOutletTemp(), outlet);

    revision = pack->GetRevision();
    own = unit.GetRevision();
    // The preview is given air unlike the held one, 10 °C and 60 %, so anything it wrote would
    // show up in the checks below, either in a revision or in the inlet and outlet temperatures.
    EXPECT_TRUE(pack->TreatAir({10.0, 60.0, 3000.0}, TreatmentAir::Season::Winter).treated);
    EXPECT_EQ(pack->GetRevision(), revision);
    EXPECT_EQ(unit.GetRevision(), own);
    EXPECT_DOUBLE_EQ(pack->GetInletTemp(), 30.0);
    EXPECT_DOUBLE_EQ(pack->GetOutletTemp(), outlet);
}
