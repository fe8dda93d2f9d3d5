#include "sections/misc/CFiltriTascaBase.h"

#include "data/CLanguage.h"
#include "sections/misc/FilterComposition.h"

namespace {

constexpr int kThinPanelType = 1;
constexpr int kThickPanelType = 12;
constexpr int kPrefilterCode = 1;
constexpr int kBagCode = 2;
constexpr int kFrameCode = 10;
constexpr int kBagClassCode = 5004;
constexpr int kBagCellsCode = 5006;
constexpr int kPrefilterClassCode = 6004;
constexpr int kPrefilterThicknessCode = 6005;
constexpr int kPrefilterCellsCode = 6006;
const QString kNumber = QStringLiteral("N\u00B0 ");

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
    m_bSenzaFiltri = value != -1 && value == o.preparedValue;
    FindTableRow(m_nKind, false);
    if (m_bSenzaFiltri)
        return;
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
    if (m_bSenzaFiltri) {
        lines << g_PrintLanguage.GetText(FilterOptionTable::kPreparedOnlyShortTextId);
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
    const char* title = m_bSenzaFiltri ? FilterOptionTable::kPreparedOnlyTitle
                        : type != -1 && type == o.carbonValue
                            ? o.carbonTitle
                            : FilterOptionTable::Find(o.bags, GetAccessoryValue(o.bagAccessory)).title;
    AddTitleRow(grid, QString::fromUtf8(title));
    CFiltri::GetQuotationRows(grid, idValuta);
}

void CFiltriTascaBase::FindTableRow(int key, bool add)
{
    if (m_bSenzaFiltri) {
        m_adAttenuation.fill(0.0);
        return;
    }
    CFiltri::FindTableRow(key, add);
}

bool CFiltriTascaBase::HasChosenPrefilter() const
{
    const int value = GetAccessoryValue(Options().prefilterAccessory);
    return value != -1 && value != Options().noPrefilter;
}

bool CFiltriTascaBase::IsCarbon() const
{
    const int type = GetAccessoryValue(Options().typeAccessory);
    return type != -1 && type == Options().carbonValue;
}

QString CFiltriTascaBase::GetClassText(bool prefilter) const
{
    const FilterOptionTable::BagOptions& o = Options();
    if (prefilter) {
        if (!HasChosenPrefilter())
            return QString();
        const bool g4 = FilterOptionTable::Holds(o.g4Prefilters, GetAccessoryValue(o.prefilterAccessory));
        return PrintText(g4 ? FilterOptionTable::kG4ClassTextId : FilterOptionTable::kM6ClassTextId);
    }
    return PrintText(FilterOptionTable::Find(o.bags, GetAccessoryValue(o.bagAccessory)).textId);
}

QString CFiltriTascaBase::PrefilterThickness() const
{
    const bool thick = FilterOptionTable::Holds(Options().thickPrefilters, GetAccessoryValue(Options().prefilterAccessory));
    return thick ? QStringLiteral("98") : QStringLiteral("48");
}

// The prefilter cells in front of the main rows, counted as the rows they front.
QString CFiltriTascaBase::PrefilterStage() const
{
    const std::array<RigaFiltro, kRowCount>& rows = Rows();
    return FilterComposition::Compose({{rows[0].count, rows[2].sizeText}, {rows[1].count, rows[3].sizeText}});
}

QString CFiltriTascaBase::BagStage() const { return FilterComposition::Cells(Rows(), {0, 1}); }

QString CFiltriTascaBase::FrameStage() const
{
    const FilterOptionTable::Choice frame = FilterOptionTable::Find(Options().frames, GetAccessoryValue(Options().frameAccessory));
    return FrameText(PrintText(frame.textId), FilterComposition::Frames(Rows()));
}

QString CFiltriTascaBase::GetDescriptionValues(int marker, const QString& templ) const
{
    const FilterOptionTable::BagOptions& o = Options();
    const QString prepared = PrintText(FilterOptionTable::kPreparedOnlyTextId);
    switch (DescriptionCode(marker, templ)) {
    case kPrefilterCode: {
        if (!HasChosenPrefilter())
            return Blank();
        const bool g4 = FilterOptionTable::Holds(o.g4Prefilters, GetAccessoryValue(o.prefilterAccessory));
        return FillText(g4 ? FilterOptionTable::kG4PrefilterTextId : FilterOptionTable::kM6PrefilterTextId,
                        GetClassText(true), PrefilterStage(), PrefilterThickness());
    }
    case kBagCode:
        if (m_bSenzaFiltri)
            return prepared;
        return IsCarbon() ? FillText(o.carbonDescriptionTextId, QString(), BagStage())
                          : FillText(o.bagDescriptionTextId, GetClassText(false), BagStage());
    case kBagClassCode:
        return m_bSenzaFiltri ? prepared : IsCarbon() ? QString() : GetClassText(false);
    case kBagCellsCode:
        return m_bSenzaFiltri ? prepared : kNumber + BagStage();
    case kPrefilterClassCode:
        return HasChosenPrefilter() ? GetClassText(true) : Blank();
    case kPrefilterThicknessCode:
        return PrefilterThickness();
    case kPrefilterCellsCode:
        return kNumber + PrefilterStage();
    case kFrameCode:
        return FrameStage();
    default:
        return CFiltri::GetDescriptionValues(marker, templ);
    }
}

double CFiltriTascaBase::GetLength() const
{
    return OwnLength([this] { return BagKindLength(); });
}
