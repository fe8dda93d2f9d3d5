/*
 * Answers what a damper of the recovery section weighs, whether it is really there, and which
 * texts describe it. Almost everything is worked out on demand from two sources: the chosen
 * accessories and the size record m_panelDivision, which must be filled before area, weight or
 * size text mean anything. The heating choice feeds both the material text and the record's damper
 * type, but the type is stored, so ApplyDamperType has to run again after the accessories change.
 */
#include "sections/recovery/CSerrandeSect.h"

#include "data/CLanguage.h"
#include "sections/core/PrintedWordTexts.h"
#include "platform/TextUtil.h"
#include "sections/core/IPartPrices.h"
#include "sections/recovery/RecoveryDamperCodes.h"

#include <array>

namespace {

namespace Codes = RecoveryDamperCodes;

constexpr int kCountAndSizeCode = 5017;
constexpr int kDamperRoleCode = 5018;
constexpr int kOpeningPercentCode = 5019;
constexpr int kControlCode = 5020;
constexpr int kMaterialCode = 5021;
constexpr int kTextManualControl = 11560;
constexpr int kTextActuatorReady = 11570;
constexpr int kTextHeatedMaterial = 168326;
constexpr int kTextFirstMaterialOption = 83275;   // + the unit's damper option, 0 to 2
constexpr int kLastMaterialOption = 2;
constexpr std::array<int, 5> kMaterialTexts{11630, 11640, 11641, 11642, 11643};
const QString kLayoutFile = QStringLiteral("serranda.ogl");

} // namespace

CSerrandeSect::CSerrandeSect(ISectionUnit* unit, int kind, int partNumber) : CBaseSect(unit, kind), m_nPartNumber(partNumber)
{
    ApplyKind(kind);
}

// Sizes are in mm, hence the division by 1.0e6: 1000 x 500 gives 0.5 m², and two such dampers
// weigh 2 * 0.5 * 16 = 16 kg.
double CSerrandeSect::DamperArea() const { return m_panelDivision.m_dFirstSize * m_panelDivision.m_dSecondSize / 1.0e6; }

double CSerrandeSect::DamperWeight() const { return m_panelDivision.m_nCount * DamperArea() * kKgPerM2; }

bool CSerrandeSect::IsFitted() const
{
    // Each kind is tested against its one excluding value, so an accessory that is not set still
    // counts as fitted.
    if (m_nKind == kRecirculationDamperKind)
        return !Has(Codes::kRecirculationAccessory, Codes::kNoRecirculation);
    return !Has(Codes::kFittedAccessory, Codes::kOpeningOnly);
}

bool CSerrandeSect::IsHeated() const
{
    // The heated value is looked for under every accessory, whatever its number.
    for (const CAccessorioInfo& info : Accessories())
        if (info.IDValAccessorio == Codes::kHeatedValue)
            return true;
    return false;
}

void CSerrandeSect::ApplyDamperType()
{
    m_panelDivision.m_nDamperType = IsHeated() ? kHeatedDamperType : kPlainDamperType;
}

QString CSerrandeSect::GetLayoutFile() const
{
    // IsFitted is also true when nothing is set, so this extra test keeps an unconfigured damper
    // from getting a layout.
    const bool chosen = GetAccessoryValue(Codes::kFittedAccessory) >= 0 ||
                        GetAccessoryValue(Codes::kRecirculationAccessory) >= 0;
    return chosen && IsFitted() ? kLayoutFile : QString();
}

QString CSerrandeSect::MaterialText() const
{
    QString text = MaterialBaseText();
    const int option = m_pUnitValues ? static_cast<int>(m_pUnitValues->GetUnitFormulaValue(QStringLiteral("EXTRAMATSERRANDE"), m_nPosition).value_or(0.0))
                                     : 0;
    // Option 2 gives text 83277; an option out of range leaves "(V1)" standing in the text.
    if (option >= 0 && option <= kLastMaterialOption)
        ReplaceFirst(text, QStringLiteral("(V1)"), g_PrintLanguage.GetText(kTextFirstMaterialOption + option));
    return text;
}

QString CSerrandeSect::MaterialBaseText() const
{
    if (IsHeated())
        return g_PrintLanguage.GetText(kTextHeatedMaterial);
    // The price calculation hands out the unit's material; outside it (a print, a data sheet) the
    // unit's own choice, the first material when it holds none.
    const IPartPrices* prices = m_pUnit ? m_pUnit->GetPartPrices() : nullptr;
    int code = prices ? prices->GetDamperMaterial() : 0;
    if (!prices && m_pUnitValues)
        code = static_cast<int>(m_pUnitValues->GetUnitFormulaValue(QStringLiteral("MATSERR"), m_nPosition).value_or(1.0));
    // Only the unit's own choice falls back to material 1. A bad code from the price calculation,
    // 0 included, ends in an empty text below.
    if (!prices && (code < 1 || code > static_cast<int>(kMaterialTexts.size())))
        code = 1;
    if (code < 1 || code > static_cast<int>(kMaterialTexts.size()))
        return QString();
    // Codes count from 1, so code 3 reads index 2, text 11641.
    return g_PrintLanguage.GetText(kMaterialTexts[static_cast<size_t>(code - 1)]);
}

QString CSerrandeSect::GetDescriptionValues(int marker, const QString& templ) const
{
    // The role follows from the recirculation accessory being set, even to "none", and not from
    // m_nKind as in IsFitted.
    const bool recirculation = GetAccessoryValue(Codes::kRecirculationAccessory) >= 0;
    switch (CodeNumber(marker, templ)) {
    case kCountAndSizeCode:
        return QStringLiteral("N°%1 %2").arg(m_panelDivision.m_nCount).arg(m_panelDivision.m_strText);
    case kDamperRoleCode:
        return g_PrintLanguage.GetText(recirculation ? PrintedWordTexts::kTextRecirculation : PrintedWordTexts::kTextFreshAir);
    case kOpeningPercentCode:
        return QStringLiteral("100");
    case kControlCode: {
        const bool manual = recirculation ? Has(Codes::kRecirculationControlAccessory, Codes::kRecirculationManual)
                                          : Has(Codes::kControlAccessory, Codes::kManualControl);
        return g_PrintLanguage.GetText(manual ? kTextManualControl : kTextActuatorReady);
    }
    case kMaterialCode:
        return MaterialText();
    default:
        return QStringLiteral(" ");
    }
}
