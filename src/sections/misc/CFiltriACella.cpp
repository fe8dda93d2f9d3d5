#include "sections/misc/CFiltriACella.h"

#include "data/CLanguage.h"
#include "data/StartupTables.h"
#include "sections/core/ISectionUnit.h"
#include "sections/core/IPanelModule.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SeriesConstants.h"
#include "sections/misc/FilterComposition.h"
#include "sections/misc/FilterOptionTable.h"
#include "sections/misc/FilterServiceSide.h"

#include <limits>

namespace {
constexpr int kAnyMachine = std::numeric_limits<int>::max();   // the panel filter's door has no size limit
constexpr int kPlateUnitDeck = -1;   // GetLevelValue(1): a plate-recovery unit with only simple sections on top
constexpr int kMediaCode = 1;
constexpr int kFamilyCode = 3;
constexpr int kClassCode = 5004;
constexpr int kThicknessCode = 5005;
constexpr int kCellsCode = 5006;
constexpr int kSyntheticFamilyTextId = 100017;   // media 1 and 2
constexpr int kMetalG2FamilyTextId = 100015;     // media 3 and 630
constexpr int kFineMetalFamilyTextId = 100019;   // the fine metal media, or none
constexpr int kStainlessG2 = 3;
constexpr int kAluminiumG2 = 630;
} // namespace

// G4 synthetic panel cells 48 mm, with strip and corner cells where the machine names them.
CFiltriACella::CFiltriACella(ISectionUnit* unit) : CFiltri(unit, kCellFilter)
{
    ApplyKind(kCellFilter);
    SetCells(2, 3, 10, 11, 1, 7);
}

void CFiltriACella::UpdateInspectionNeed()
{
    m_nInspectionNeed = FilterServiceSide::PanelFilterNeed(*this);
}

bool CFiltriACella::HasInspectionAccess(int) const
{
    return GetInspectionNeed() == kNoInspection || HasOwnDoor(kAnyMachine);
}

void CFiltriACella::CalcPanelDivisions(IPanelModule& module)
{
    const int split = module.GetVariantCode();
    if (split > 0 && IsAtModuleSplit()) {
        module.SetCompletionFlag(false);
        return;
    }
    const double length = GetLength();
    CBaseSect::CalcPanelDivisions(module);
    const IUnitGeometry* unit = GetUnitGeometry();
    if (!unit || split != 0 || !IsOnTop() || GetLevelValue(1) != kPlateUnitDeck)
        return;
    if (length <= SeriesConstants::Clearance(unit->GetSerie()))
        return;
    module.SetModuleLength(unit->GetPartValue(PartValue::kAltezza, PartValue::kSupplyPart));
}

void CFiltriACella::OnAccessoryChanged(int accessory, int value)
{
    if (accessory == FilterOptionTable::kMediaAccessory) {
        const FilterOptionTable::Media& media = FilterOptionTable::MediaOf(value);
        SetCells(media.main, media.second, media.strip, media.corner, media.type, m_nEfficienza);
        TakeEfficiencyAndCurve(value);
    } else if (accessory == FilterOptionTable::kPanelFrameAccessory) {
        TakeFrameOption(value);
    }
    CFiltri::OnAccessoryChanged(accessory, value);
}

void CFiltriACella::GetShortDescription(QStringList& lines) const
{
    const int value = GetAccessoryValue(FilterOptionTable::kMediaAccessory);
    if (value == -1)   // a panel filter without the media option
        return;
    const int textId = FilterOptionTable::MediaOf(value).shortTextId;
    lines << (textId > 0 ? g_PrintLanguage.GetText(textId) : QString());
}

void CFiltriACella::GetQuotationRows(SheetGrid& grid, int idValuta) const
{
    const FilterOptionTable::Media& media = FilterOptionTable::MediaOf(GetAccessoryValue(FilterOptionTable::kMediaAccessory));
    AddTitleRow(grid, QString::fromUtf8(media.title));
    CFiltri::GetQuotationRows(grid, idValuta);
}

double CFiltriACella::GetLength() const
{
    return OwnLength([this] { return ComputedLength(); });
}

double CFiltriACella::ComputedLength() const
{
    const double corner = SeriesConstants::CornerSize(m_pUnitGeometry->GetSerie());
    double length = 0.0;
    if (HasInspectionAccess(1)) {
        const CBaseSect* previous = m_pUnitGeometry->FindPrevSectionOfGroup(GetPosition(), 1);
        const bool shortRun = (previous && previous->GetKind() == kMixingBox1) || IsLevelStart() || IsLevelEnd();
        const infoCfgSezione* row = g_aInfoCfgSezione.Find(m_nKind);
        length = corner + (shortRun ? kShortRunLength : (row ? row->LEN : 0.0));
    }
    return length + LampLength();
}

QString CFiltriACella::GetClassText(bool prefilter) const
{
    if (prefilter)
        return QString();
    return PrintText(FilterOptionTable::MediaOf(GetAccessoryValue(FilterOptionTable::kMediaAccessory)).classTextId);
}

QString CFiltriACella::GetDescriptionValues(int marker, const QString& templ) const
{
    const int value = GetAccessoryValue(FilterOptionTable::kMediaAccessory);
    const FilterOptionTable::Media& media = FilterOptionTable::MediaOf(value);
    const QString thickness = QString::number(media.thickness);
    const auto cells = [this] { return FilterComposition::Cells(Rows(), {0, 1, 2, 3, 4, 5}); };
    switch (DescriptionCode(marker, templ)) {
    case kMediaCode:
        return media.descriptionTextId > 0 ? FillText(media.descriptionTextId, GetClassText(false), cells(), thickness)
                                           : QString();
    case kFamilyCode: {
        const bool synthetic = value == 1 || value == 2;
        const bool metalG2 = value == kStainlessG2 || value == kAluminiumG2;
        return PrintText(synthetic ? kSyntheticFamilyTextId : metalG2 ? kMetalG2FamilyTextId : kFineMetalFamilyTextId);
    }
    case kClassCode: {
        const QString text = GetClassText(false);
        return text.isEmpty() ? PrintText(FilterOptionTable::kG4ClassTextId) : text;
    }
    case kThicknessCode:
        return thickness;
    case kCellsCode:
        return QStringLiteral("N\u00B0 ") + cells();
    default:
        return CFiltri::GetDescriptionValues(marker, templ);
    }
}
