// A steam humidifier's selection stands on the inputs it was made for: besides its part, the
// steam flow and the producer's brand, control (listed brand) or voltage (single brand), the
// compressed-air atomiser's water flow, the high-pressure system's options; for steam also the
// outlet humidity its lances' absorption length was worked out for (the committed winter pass
// hands the section other air). Changed through the section's own methods, one at a time, each
// turns the selection stale when
// the unit checks its sections: the section is not valid, its message names that input, and it
// has advanced its revision (the price no longer holds). Choosing again is a change as well: a
// producer picked from the list advances the section's revision. Size 12 at 10000 m³/h.
#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "sections/core/SectionKind.h"
#include "sections/humidifiers/CompressedAirForm.h"
#include "sections/humidifiers/CUmidifVapore.h"

#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "support/GivenPrice.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Steam = CUmidifVapore;

struct InputCase
{
    const char* name;
    std::function<bool(Steam&)> choose;   // a selection of its type that holds
    std::function<void(Steam&)> change;   // one input of it changed through its setter
    int input;                            // the name of the input the stale message gives
};

void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

// 60 kg/h of steam into 20 °C / 30 % air by a producer of `brand` (a 230 V single-brand model).
bool ChooseProducer(Steam& s, int brand)
{
    QString message;
    s.SetAccessoryValue(Steam::kTypeAccessory, Steam::kProducer);
    s.SetInletAir(20.0, 30.0);
    s.SetPageInputs({brand == Steam::kListBrand ? 60.0 : 9.0, brand, s.GetControl(), Steam::k230Volt});
    return s.Calculate(message);
}

bool ChooseMainsSteam(Steam& s)
{
    QString message;
    s.SetAccessoryValue(Steam::kTypeAccessory, Steam::kMainsSteam);
    s.SetInletAir(20.0, 30.0);
    s.SetPageInputs({60.0, s.GetBrand(), s.GetControl(), s.GetVoltage()});
    return s.Calculate(message);
}

// The compressed-air atomiser for a 1 g/kg rise of 25 °C / 30 % air, as its dialog commits it.
bool ChooseCompressedAir(Steam& s)
{
    QString message;
    s.SetAccessoryValue(Steam::kTypeAccessory, Steam::kCompressedAir);
    s.TakeAtomiserStates({25.0, 30.0, 1.0, s.GetWaterFlow(), s.GetSafetyReduction(), s.GetOutletTemp(), s.GetOutletRh()});
    CompressedAirForm form(s);
    form.FlowFromRise();
    if (!form.Commit(s, message))
        return false;
    s.SizeAtomisingHeads();
    return s.IsSelectionValid();
}

// The high-pressure atomiser for dry 30 °C air at 20 % and a 1 g/kg rise.
bool ChooseHighPressure(Steam& s)
{
    s.SetAccessoryValue(Steam::kTypeAccessory, Steam::kHighPressure);
    s.TakeAtomiserStates({30.0, 20.0, 1.0, s.GetWaterFlow(), s.GetSafetyReduction(), s.GetOutletTemp(), s.GetOutletRh()});
    return s.CalcOutletState(true) && s.SizeHumiFog();
}

void TakeSteamFlow(Steam& s, double flow) { s.SetPageInputs({flow, s.GetBrand(), s.GetControl(), s.GetVoltage()}); }

// The committed winter pass hands the humidifier 15 °C / 50 % air: steam at the same rise leaves
// it far more humid than the 20 °C / 30 % air the lances were placed for.
void TreatColderAir(Steam& s) { s.TakeTreatedAir({15.0, 50.0, 10000.0}, TreatmentAir::Season::Winter); }

Steam::AtomiserStates StatesOf(const Steam& s)
{
    return {s.GetInletTemp(), s.GetInletRh(), s.GetRise(), s.GetWaterFlow(), s.GetSafetyReduction(), s.GetOutletTemp(), s.GetOutletRh()};
}

const InputCase kCases[] = {
    {"ListedProducerSteamFlow", [](Steam& s) { return ChooseProducer(s, Steam::kListBrand); },
     [](Steam& s) { TakeSteamFlow(s, 50.0); }, Steam::kTextSteamFlowInput},
    {"ListedProducerControl", [](Steam& s) { return ChooseProducer(s, Steam::kListBrand); },
     [](Steam& s) { s.SetPageInputs({s.GetSteamFlow(), s.GetBrand(), s.GetControl() == 1 ? 2 : 1, s.GetVoltage()}); },
     Steam::kTextControlInput},
    {"ListedProducerBrand", [](Steam& s) { return ChooseProducer(s, Steam::kListBrand); },
     [](Steam& s) { s.SetPageInputs({s.GetSteamFlow(), Steam::kSingleBrand, s.GetControl(), s.GetVoltage()}); },
     Steam::kTextBrandInput},
    {"SingleBrandProducerVoltage", [](Steam& s) { return ChooseProducer(s, Steam::kSingleBrand); },
     [](Steam& s) { s.SetPageInputs({s.GetSteamFlow(), s.GetBrand(), s.GetControl(), Steam::k400Volt}); },
     Steam::kTextVoltageInput},
    {"MainsSteamFlow", ChooseMainsSteam, [](Steam& s) { TakeSteamFlow(s, 40.0); }, Steam::kTextSteamFlowInput},
    {"MainsSteamOutletHumidity", ChooseMainsSteam, TreatColderAir, Steam::kTextOutletHumidityInput},
    {"ListedProducerOutletHumidity", [](Steam& s) { return ChooseProducer(s, Steam::kListBrand); }, TreatColderAir,
     Steam::kTextOutletHumidityInput},
    {"SingleBrandProducerOutletHumidity", [](Steam& s) { return ChooseProducer(s, Steam::kSingleBrand); }, TreatColderAir,
     Steam::kTextOutletHumidityInput},
    {"CompressedAirWaterFlow", ChooseCompressedAir,
     [](Steam& s) {
         Steam::AtomiserStates states = StatesOf(s);
         states.portata += 12.0;
         s.TakeAtomiserStates(states);
     },
     Steam::kTextWaterFlowInput},
    {"HighPressureOptions", ChooseHighPressure,
     [](Steam& s) {
         Steam::HighPressureOptions options = s.GetHighPressureOptions();
         options.ncircuiti -= 1;
         s.TakeHighPressureOptions(options);
     },
     Steam::kTextHighPressureInput},
};

// A steam humidifier in a unit of size 12 at 10000 m³/h, the texts in English.
class SteamUnitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        ASSERT_TRUE(g_Language.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 12, 10000));
        m_steam = dynamic_cast<Steam*>(m_unit.AddSection(kSteamHumidifier, -1));
        ASSERT_NE(m_steam, nullptr);
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    COffer m_unit;
    Steam* m_steam = nullptr;
};

class SteamSelectionInputsTest : public SteamUnitTest, public ::testing::WithParamInterface<InputCase> {};

} // namespace

TEST_P(SteamSelectionInputsTest, AChangedInputTurnsTheSelectionStaleNamingTheInput)
{
    ASSERT_TRUE(GetParam().choose(*m_steam)) << m_steam->GetMessageText().toStdString();
    ASSERT_TRUE(m_unit.CheckSectionResults());
    ASSERT_TRUE(m_steam->IsValid()) << m_steam->GetMessageText().toStdString();
    const quint64 revision = m_steam->GetRevision();

    GetParam().change(*m_steam);
    m_unit.CheckSectionResults();
    EXPECT_GT(m_steam->GetRevision(), revision);
    EXPECT_FALSE(m_steam->IsValid());
    ASSERT_TRUE(m_steam->GetStaleInput().has_value());
    EXPECT_EQ(m_steam->GetStaleInput()->nameTextId, GetParam().input);
    const QString name = g_Language.GetText(GetParam().input);
    ASSERT_FALSE(name.isEmpty());
    EXPECT_TRUE(m_steam->StaleResultText().contains(name)) << m_steam->StaleResultText().toStdString();
    m_steam->CheckSection(false);
    EXPECT_EQ(m_steam->GetMessageText(), m_steam->StaleResultText());
    EXPECT_EQ(m_steam->ReloadMessage(), 0);
    EXPECT_EQ(m_steam->GetMessageText(), m_steam->StaleResultText()) << "the reloaded page names the input too";

    ASSERT_TRUE(GetParam().choose(*m_steam)) << "chosen again for the new input";
    EXPECT_TRUE(m_unit.CheckSectionResults());
    EXPECT_TRUE(m_steam->IsValid());
}

INSTANTIATE_TEST_SUITE_P(Inputs, SteamSelectionInputsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<InputCase>& info) { return std::string(info.param.name); });

// Picking another producer from the list the calculation offered is a new selection: the section's
// revision and the unit's advance, so that a price kept for the first producer no longer holds.
TEST(SteamProducerPickTest, AnotherProducerIsAChangeOfTheSection)
{
    CatalogueArchive archive;
    ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
    AppSessions sessions(archive);
    ASSERT_TRUE(sessions.IsOpen()) << sessions.Error().toStdString();
    COffer unit;
    ASSERT_TRUE(DemoUnitSize::Choose(unit, archive.Databases().m_dbMacchine, 12, 10000));
    auto* steam = dynamic_cast<Steam*>(unit.AddSection(kSteamHumidifier, -1));
    ASSERT_NE(steam, nullptr);
    ASSERT_TRUE(ChooseProducer(*steam, Steam::kListBrand));
    ASSERT_GE(steam->GetProducers().size(), 2u);
    const quint64 section = steam->GetRevision();
    const quint64 own = unit.GetRevision();
    QString message;
    ASSERT_TRUE(steam->TakeProducer(1, message)) << message.toStdString();
    EXPECT_EQ(steam->GetProducerCode(), steam->GetProducers()[1].codice);
    EXPECT_GT(steam->GetRevision(), section);
    EXPECT_GT(unit.GetRevision(), own);
}

// A calculation or a producer pick that finds nothing drops the selection the section held: that is
// a change of the section (its revision and the unit's advance, a price kept from before is gone),
// the section is not valid and its message says why, also after the unit checks it again. The same
// failure once more moves nothing.
namespace {

struct FailureCase
{
    const char* name;
    std::function<void(Steam&)> prepare;              // what the user does before the command
    std::function<bool(Steam&, QString&)> command;    // the page's command that fails
    int reason;                                       // the text the reason starts with
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

const FailureCase kFailures[] = {
    // 200 kg/h into 12,000 kg/h of air is 16.7 g/kg, above the producer's 6 g/kg.
    {"CalculateWithTooMuchSteam", [](Steam& s) { TakeSteamFlow(s, 200.0); },
     [](Steam& s, QString& message) { return s.Calculate(message); }, Steam::kTextRiseTooHigh},
    {"PickOfAProducerNotListed", [](Steam&) {},
     [](Steam& s, QString& message) { return s.TakeProducer(static_cast<int>(s.GetProducers().size()), message); },
     Steam::kTextNoProducer},
};

class SteamSelectionFailureTest : public SteamUnitTest, public ::testing::WithParamInterface<FailureCase> {};

} // namespace

TEST_P(SteamSelectionFailureTest, AFailedCommandDropsTheSelectionAndThePriceAndSaysWhy)
{
    ASSERT_TRUE(ChooseProducer(*m_steam, Steam::kListBrand));
    ASSERT_TRUE(m_unit.CheckSectionResults());
    GetParam().prepare(*m_steam);
    GivePrice(m_unit);   // a price the unit kept, as the costing left it
    const quint64 section = m_steam->GetRevision();
    const quint64 unit = m_unit.GetRevision();

    QString message;
    EXPECT_FALSE(GetParam().command(*m_steam, message));
    const QString reason = g_Language.GetText(GetParam().reason);
    ASSERT_FALSE(reason.isEmpty());
    EXPECT_TRUE(message.startsWith(reason)) << message.toStdString();
    EXPECT_GT(m_steam->GetRevision(), section);
    EXPECT_GT(m_unit.GetRevision(), unit);
    EXPECT_FALSE(m_unit.HasPrice());
    EXPECT_FALSE(m_steam->IsSelectionValid());
    EXPECT_FALSE(m_steam->IsValid());
    m_unit.CheckSectionResults();
    m_steam->CheckSection(false);
    EXPECT_EQ(m_steam->GetMessageText(), message) << "the reason stays the section's message";

    const quint64 again = m_steam->GetRevision();
    const quint64 unitAgain = m_unit.GetRevision();
    QString second;
    EXPECT_FALSE(GetParam().command(*m_steam, second));
    EXPECT_EQ(second, message);
    EXPECT_EQ(m_steam->GetRevision(), again) << "the same failure again changes nothing";
    EXPECT_EQ(m_unit.GetRevision(), unitAgain);
}

INSTANTIATE_TEST_SUITE_P(Commands, SteamSelectionFailureTest, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// An atomiser whose sizing fails drops the selection it held as a change of the section, and the
// section says why, also after the unit checks it again: the compressed-air heads (no water, more
// water than the largest system, no head in the catalogue as tall as the part, a head without
// flow, a catalogue whose heads cannot be read) and the high-pressure system (a result code of
// the sizing, no air states to size on).
namespace {

struct SizingFailureCase
{
    const char* name;
    std::function<bool(Steam&)> choose;            // a sizing of its type that holds
    std::function<void(Steam&)> prepare;           // what breaks the sizing
    std::function<void(Steam&)> size;              // the sizing command
    std::function<QString(const Steam&)> reason;   // what the section's message starts with
};

void PrintTo(const SizingFailureCase& c, std::ostream* os) { *os << c.name; }

void TakeWater(Steam& s, double water)
{
    Steam::AtomiserStates states = StatesOf(s);
    states.portata = water;
    s.TakeAtomiserStates(states);
}

bool ChangeHeads(const char* sql) { return CDatabases::App().m_dbMacchine.ExecuteSQL(QString::fromLatin1(sql)); }

QString Text(int id) { return g_Language.GetText(id); }
// The text up to its first argument.
QString Lead(int id) { return Text(id).section(QStringLiteral("%1"), 0, 0); }

const auto kSizeHeads = [](Steam& s) { s.SizeAtomisingHeads(); };
const auto kSizeHighPressure = [](Steam& s) { s.SizeHumiFog(); };

const SizingFailureCase kSizingFailures[] = {
    {"HeadsWithoutWater", ChooseCompressedAir, [](Steam& s) { TakeWater(s, 0.0); }, kSizeHeads,
     [](const Steam&) { return Text(Steam::kTextNoAtomiserWater); }},
    {"HeadsBeyondTheLargestSystem", ChooseCompressedAir, [](Steam& s) { TakeWater(s, 620.0); }, kSizeHeads,
     [](const Steam&) { return Text(Steam::kTextAtomiserWaterBeyond).arg("620.0", "500"); }},
    {"NoHeadAsTallAsThePart", ChooseCompressedAir,
     [](Steam&) { ASSERT_TRUE(ChangeHeads("DELETE FROM [TESTE ATOMIZZATRICI]")); }, kSizeHeads,
     [](const Steam&) { return Lead(Steam::kTextNoHeadForHeight); }},
    {"AHeadWithoutFlow", ChooseCompressedAir,
     [](Steam&) { ASSERT_TRUE(ChangeHeads("UPDATE [TESTE ATOMIZZATRICI] SET PORTATA = 0")); }, kSizeHeads,
     [](const Steam& s) { return Text(Steam::kTextHeadWithoutFlow).arg(s.GetHeadName()); }},
    {"HeadsUnreadable", ChooseCompressedAir,
     [](Steam&) { ASSERT_TRUE(ChangeHeads("DROP TABLE [TESTE ATOMIZZATRICI]")); }, kSizeHeads,
     [](const Steam&) { return Lead(Steam::kTextHeadsUnreadable); }},
    {"HighPressureCircuitsOutsideTheRange", ChooseHighPressure,
     [](Steam& s) {
         Steam::HighPressureOptions options = s.GetHighPressureOptions();
         options.ncircuiti = 5;
         s.TakeHighPressureOptions(options);
     },
     kSizeHighPressure, [](const Steam&) { return Text(30280); }},
    {"HighPressureWithoutAirStates", ChooseHighPressure,
     [](Steam& s) { s.TakeAtomiserStates({0.0, 0.0, 0.0, 0.0, s.GetSafetyReduction(), 0.0, 0.0}); }, kSizeHighPressure,
     [](const Steam&) { return Text(Steam::kTextHighPressureNoAir); }},
};

class AtomiserSizingFailureTest : public SteamUnitTest, public ::testing::WithParamInterface<SizingFailureCase> {};

} // namespace

TEST_P(AtomiserSizingFailureTest, AFailedSizingDropsTheSelectionAndSaysWhy)
{
    const SizingFailureCase& c = GetParam();
    ASSERT_TRUE(c.choose(*m_steam));
    ASSERT_TRUE(m_steam->SelectionProblem().isEmpty());
    c.prepare(*m_steam);
    if (HasFatalFailure())
        return;
    const quint64 section = m_steam->GetRevision();

    c.size(*m_steam);
    const QString reason = c.reason(*m_steam);
    ASSERT_FALSE(reason.isEmpty());
    EXPECT_FALSE(m_steam->IsSelectionValid());
    EXPECT_FALSE(m_steam->IsValid());
    EXPECT_TRUE(m_steam->SelectionProblem().startsWith(reason)) << m_steam->SelectionProblem().toStdString();
    EXPECT_GT(m_steam->GetRevision(), section);
    m_unit.CheckSectionResults();
    m_steam->CheckSection(false);
    EXPECT_EQ(m_steam->GetMessageText(), m_steam->SelectionProblem()) << "the reason stays the section's message";

    const quint64 again = m_steam->GetRevision();
    c.size(*m_steam);
    EXPECT_EQ(m_steam->GetRevision(), again) << "the same failure again changes nothing";
}

INSTANTIATE_TEST_SUITE_P(Sizings, AtomiserSizingFailureTest, ::testing::ValuesIn(kSizingFailures),
                         [](const ::testing::TestParamInfo<SizingFailureCase>& info) { return std::string(info.param.name); });
