#include "support/WholeUnitFixture.h"

#include "data/CLanguage.h"
#include "offer/ChosenSize.h"
#include "sections/coils/AppCoilRatingEngine.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/core/SectionKind.h"
#include "sections/fans/CVentMandata.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "sections/misc/CCamereMiscela.h"
#include "sections/misc/CFiltri.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryDamperCodes.h"
#include "sizing/MachineSizeReader.h"
#include "support/CoilEngine.h"
#include "support/SelectedRecoveries.h"

#include <algorithm>

namespace {

constexpr double kSecondsPerHour = 3600.0;
constexpr double kSquareMmPerSquareMetre = 1.0e6;
constexpr double kUsefulStatic = 300.0;   // Pa the fans deliver to the ducts

} // namespace

bool WholeUnitFixture::Fail(const QString& error)
{
    if (m_error.isEmpty())
        m_error = error;
    return false;
}

template <typename T>
T* WholeUnitFixture::Add(int kind)
{
    CBaseSect* section = m_unit.AddSection(kind, -1);
    T* typed = dynamic_cast<T*>(section);
    if (!typed)
        Fail(QStringLiteral("the unit refused a section of kind %1").arg(kind));
    return typed;
}

template <typename T>
T& WholeUnitFixture::At(int index) const
{
    return *dynamic_cast<T*>(m_unit.GetSectionAt(index));
}

CFiltri& WholeUnitFixture::ReturnFilter() const { return At<CFiltri>(kReturnFilterAt); }
CVentMandata& WholeUnitFixture::ReturnFan() const { return At<CVentMandata>(kReturnFanAt); }
CRecuperatoreSect& WholeUnitFixture::Plate() const { return At<CRecuperatoreSect>(kPlateAt); }
CCamereMiscela& WholeUnitFixture::MixingBox() const { return At<CCamereMiscela>(kMixingBoxAt); }
CFiltri& WholeUnitFixture::BagFilter() const { return At<CFiltri>(kBagFilterAt); }
CBatteriaSect& WholeUnitFixture::HeatingCoil() const { return At<CBatteriaSect>(kHeatingCoilAt); }
CBatteriaSect& WholeUnitFixture::CoolingCoil() const { return At<CBatteriaSect>(kCoolingCoilAt); }
CUmidifVapore& WholeUnitFixture::Humidifier() const { return At<CUmidifVapore>(kHumidifierAt); }
CVentMandata& WholeUnitFixture::SupplyFan() const { return At<CVentMandata>(kSupplyFanAt); }

bool WholeUnitFixture::Size()
{
    std::vector<MachineSizeRow> sizes;
    QString error;
    if (!MachineSizeReader::Read(m_archive.Databases().m_dbMacchine, sizes, error))
        return Fail(error);
    const auto it = std::find_if(sizes.begin(), sizes.end(), [](const MachineSizeRow& s) { return s.idMacchina == kDemoSize; });
    if (it == sizes.end())
        return Fail(QStringLiteral("the demo archive has no size %1").arg(kDemoSize));
    SizeListEntry entry{*it, kSupplyFlow / (it->b1 * it->h1 / kSquareMmPerSquareMetre) / kSecondsPerHour};
    // As the sizing page leaves a unit with a return part: both parts of the chosen size.
    COfferteRigheRowAccessor row = m_unit.Row();
    UnitSizeData size = m_unit.SizeData();
    ChosenSize::Apply(entry, kSupplyFlow, kReturnFlow, row, size);
    m_unit.ApplyRowEdit(row, size);
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
    m_unit.FinishSizing();
    m_unit.EditHeader([&](COfferteRowAccessor& header) { header.Cliente = QStringLiteral("Demo customer"); });
    m_unit.SetWinterOutdoor({-5.0, 80.0, kSupplyFlow - kSummerRecirculated});
    m_unit.SetWinterRecirculated({20.0, 50.0, kSummerRecirculated});
    m_unit.SetSummerOutdoor({32.0, 50.0, kSupplyFlow - kSummerRecirculated});
    m_unit.SetSummerRecirculated({26.0, 50.0, kSummerRecirculated});
    return true;
}

bool WholeUnitFixture::RateCoil(CBatteriaSect& coil, double inletTemp, double inletRh, double outletTemp,
                                double liquidIn, double liquidOut)
{
    CoilSectionRow row = coil.Row();
    row.TIPOSELEZIONE = 0;
    row.TipoPotenza = 2;   // reach an air outlet temperature
    row.Tgin = inletTemp;
    row.Umgin = inletRh;
    row.Tlin = liquidIn;
    row.Tlout = liquidOut;
    coil.SetInputs(row, outletTemp);
    const CoilRatingOutcome outcome = coil.Rate(AppCoilRatingEngine::Instance());
    if (!outcome.IsAccepted())
        return Fail(QStringLiteral("coil at %1 not rated (text %2)")
                        .arg(coil.GetPosition())
                        .arg(outcome.messages.empty() ? 0 : outcome.messages.front().textId));
    return true;
}

bool WholeUnitFixture::SelectHumidifier()
{
    CUmidifVapore& steam = Humidifier();
    if (steam.SetAccessoryValue(CUmidifVapore::kTypeAccessory, CUmidifVapore::kProducer) != 0)
        return Fail(QStringLiteral("the steam section takes no producer"));
    steam.SetPageInputs({kSteamFlow, CUmidifVapore::kListBrand, steam.GetControl(), steam.GetVoltage()});
    // Winter: the air leaving the heating coil.
    steam.SetInletAir(HeatingCoil().Row().Tgout, HeatingCoil().Row().Umgout);
    QString message;
    if (!steam.Calculate(message))
        return Fail(QStringLiteral("steam humidifier not selected: ") + message);
    return true;
}

CVentMandata* WholeUnitFixture::AddFan()
{
    auto* fan = Add<CVentMandata>(kFan);
    if (!fan)
        return nullptr;
    if (fan->SetAccessoryValue(CVentMandata::kFanTypeAccessory, FanDutyPoint::kPlugFan) != 0) {
        Fail(QStringLiteral("the fan takes no plug fan"));
        return nullptr;
    }
    FanSectionSettings settings = fan->GetSettings();
    settings.maker = FanMaker::EbmPapst;   // the demo's EC plug fans
    settings.usefulStatic = kUsefulStatic;
    fan->SetSettings(settings);
    return fan;
}

bool WholeUnitFixture::SelectFan(CVentMandata& fan)
{
    QString message;
    const std::vector<FanSelectionRow> rows = fan.SelectFans(m_engines, message);
    if (rows.empty())
        return Fail(QStringLiteral("no fan for the fan at %1: %2").arg(fan.GetPosition()).arg(message));
    QStringList messages;
    if (!fan.ChooseFan(rows.front().fan, messages))
        return Fail(QStringLiteral("fan at %1 not chosen: %2").arg(fan.GetPosition()).arg(messages.join(QStringLiteral("; "))));
    return true;
}

bool WholeUnitFixture::Build(Layout layout)
{
    if (!m_archive.IsReady())
        return Fail(m_archive.Error());
    if (!m_sessions.IsOpen())
        return Fail(m_sessions.Error());
    if (!g_PrintLanguage.Open(QStringLiteral("Italiano"), m_archive.Databases().m_dbLanguage))
        return Fail(QStringLiteral("no Italian texts"));
    if (!CoilEngine::Load())
        return Fail(QStringLiteral("the coil data cannot be read"));
    const QString share = QStringLiteral(OVU_SOURCE_DIR "/share/");
    if (const QStringList problems = m_engines.Load(share, share + QStringLiteral("fans"), m_charts.path()); !problems.isEmpty())
        return Fail(problems.join(QStringLiteral("; ")));
    if (!Size())
        return false;

    if (!Add<CFiltri>(kCellFilter))
        return false;
    CVentMandata* returnFan = AddFan();
    if (!returnFan || !Add<CRecuperatoreSect>(kPlateRecovery) || !Add<CCamereMiscela>(kMixingBox2) ||
        !Add<CFiltri>(kBagFilter))
        return false;
    auto* heating = Add<CBatteriaSect>(kHeatingCoil);
    auto* cooling = Add<CBatteriaSect>(kCoolingCoil);
    if (!heating || !cooling || !Add<CUmidifVapore>(kSteamHumidifier))
        return false;
    CVentMandata* supplyFan = AddFan();
    if (!supplyFan)
        return false;
    if (m_unit.GetPosRipresa() != kPlateAt)
        return Fail(QStringLiteral("the level split is at %1, not at the plate").arg(m_unit.GetPosRipresa()));
    if (layout == Layout::Stacked)
        m_unit.SetStacked(true);

    m_unit.ValidateSections(false);   // new sections take the unit's design states and flows
    // The two-damper box mixes the room air in: the plate needs no recirculation damper of its own.
    CSerrandeSect& recirculation = Plate().GetDamper(CRecuperatoreSect::kRecirculationDamper);
    if (recirculation.SetAccessoryValue(RecoveryDamperCodes::kRecirculationAccessory, RecoveryDamperCodes::kNoRecirculation) != 0)
        return Fail(QStringLiteral("the plate's recirculation damper cannot be left out"));
    if (!SelectedRecoveries::Adopt(m_unit))
        return Fail(QStringLiteral("the plate found no exchanger"));
    m_unit.UpdateAirStates();
    const DesignAirState& winter = m_unit.GetWinterMixture();
    const DesignAirState& summer = m_unit.GetSummerMixture();
    if (!RateCoil(*heating, winter.dTemp, winter.dHumidity, 16.0, 80.0, 70.0) ||
        !RateCoil(*cooling, summer.dTemp, summer.dHumidity, 14.0, 7.0, 12.0) || !SelectHumidifier())
        return false;
    // The fans last, for the drops of the sections before them.
    if (!SelectFan(*returnFan) || !SelectFan(*supplyFan))
        return false;
    if (!m_unit.ValidateSections(true)) {
        QStringList invalid;
        for (int i = 0; i < m_unit.GetSectionCount(); ++i)
            if (!m_unit.GetSectionAt(i)->IsValid())
                invalid << QString::number(i);
        return Fail(QStringLiteral("sections not valid: ") + invalid.join(QStringLiteral(", ")));
    }
    return true;
}
