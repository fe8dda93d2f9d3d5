#include "sections/misc/CFiltriTascaBase.h"

#include "data/CLanguage.h"

namespace {

constexpr int kThinPanelType = 1;
constexpr int kThickPanelType = 12;

} // namespace

CFiltriTascaBase::CFiltriTascaBase(ISectionUnit* unit, int kind, int inspectionNeed) : CFiltri(unit, kind, inspectionNeed) {}

void CFiltriTascaBase::OnAccessoryChanged(int accessory, int value)
{
    const FilterOptionTable::BagOptions& o = Options();
    if (accessory == o.typeAccessory)
        ApplyType(value);
    else if (accessory == o.prefilterAccessory)
        ApplyPrefilter(value);
    else if (accessory == o.frameAccessory)
        TakeFrameOption(value);
    else if (accessory == o.bagAccessory)
        TakeEfficiencyAndCurve(value);
    CFiltri::OnAccessoryChanged(accessory, value);
}

void CFiltriTascaBase::ApplyType(int value)
{
    const FilterOptionTable::BagOptions& o = Options();
    TakeEfficiencyAndCurve(GetAccessoryValue(o.bagAccessory));
    TakeFrameOption(GetAccessoryValue(o.frameAccessory));
    ApplyPrefilter(GetAccessoryValue(o.prefilterAccessory));
    if (value == o.carbonValue)
        TakeEfficiencyAndCurve(value);
}

void CFiltriTascaBase::ApplyPrefilter(int value)
{
    const FilterOptionTable::BagOptions& o = Options();
    if (value == -1)   // the section does not offer the choice: the kind's prefilter stays
        return;
    m_bPrefiltro = value != o.noPrefilter;
    m_nTipoPrefiltro = FilterOptionTable::Holds(o.type1Prefilters, value) ? kThinPanelType : kThickPanelType;
    if (const std::optional<double> efficiency = ValueNumber1(value))
        m_nEfficienzaPrefiltro = static_cast<int>(*efficiency);
    if (const std::optional<double> curve = ValueNumber2(value))
        m_nIdPerditePrefiltro = static_cast<int>(*curve);
}

void CFiltriTascaBase::GetShortDescription(QStringList& lines) const
{
    const FilterOptionTable::BagOptions& o = Options();
    const int type = GetAccessoryValue(o.typeAccessory);
    const int bag = GetAccessoryValue(o.bagAccessory);
    const int prefilter = GetAccessoryValue(o.prefilterAccessory);
    if (type == -1 && bag == -1 && prefilter == -1)   // a section without the options has no line
        return;
    if (type != -1 && type == o.carbonValue) {
        lines << g_PrintLanguage.GetText(o.carbonShortTextId);
        return;
    }
    QString line = g_PrintLanguage.GetText(o.shortTextId);
    const FilterOptionTable::Choice choice = FilterOptionTable::Find(o.bags, bag);
    if (*choice.shortClass != '\0')
        line += QString::fromUtf8(choice.shortClass);
    else if (choice.textId > 0)
        line += g_PrintLanguage.GetText(choice.textId);
    if (prefilter != -1 && prefilter != o.noPrefilter)
        line += g_PrintLanguage.GetText(FilterOptionTable::kPrefilterShortTextId) +
                (FilterOptionTable::Holds(o.g4Prefilters, prefilter) ? QStringLiteral(" G4") : QStringLiteral(" M6"));
    lines << line;
}

void CFiltriTascaBase::GetQuotationRows(SheetGrid& grid, int idValuta) const
{
    const FilterOptionTable::BagOptions& o = Options();
    const int type = GetAccessoryValue(o.typeAccessory);
    const char* title = type != -1 && type == o.carbonValue
                            ? o.carbonTitle
                            : FilterOptionTable::Find(o.bags, GetAccessoryValue(o.bagAccessory)).title;
    AddTitleRow(grid, QString::fromUtf8(title));
    CFiltri::GetQuotationRows(grid, idValuta);
}
