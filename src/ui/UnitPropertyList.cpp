#include "ui/UnitPropertyList.h"

#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "offer/EcodesignCheck.h"
#include "platform/NumberUtil.h"
#include "pricing/UnitEcodesign.h"
#include "ui/CUnitPropertiesModel.h"
#include "ui/FolderListSource.h"
#include "ui/FolderListTree.h"

namespace {

constexpr int kTextModules = 31030;
constexpr int kTextUnitType = 911082;
constexpr int kTextVentilationUnit = 911101;
constexpr int kTextUnidirectional = 911102;
constexpr int kTextBidirectional = 911103;
constexpr int kTextFanPower = 93151;
constexpr int kTextSupply = 93180;
constexpr int kTextReturn = 93190;
constexpr int kTextFanEfficiency = 911093;
constexpr int kTextFilterDrop = 14630;

QString Text(int id) { return g_Language.GetText(id); }

QString Fixed(double value, const char* unit) { return QString::asprintf("%.2f ", value) + QString::fromUtf8(unit); }

// The modules group: one item per module in use, named as the folder pane names it.
CUnitPropertiesModel::Group ModulesGroup(const FolderListInput& input)
{
    CUnitPropertiesModel::Group group{Text(kTextModules), {}};
    const int count = static_cast<int>(input.modules.size());
    for (int m = 0; m < count; ++m) {
        const FolderModule& module = input.modules[size_t(m)];
        const bool technical = input.technicalCompartment && m + 1 == count;
        group.items.push_back({FolderListTree::ModuleName(m, technical, Text),
                               QStringLiteral("%1 %2 mm").arg(Text(module.upperOrReturn ? FolderListTree::kTextUpperOrReturn
                                                                                       : FolderListTree::kTextSupply),
                                                              FormatMinDecimals(1, FolderListTree::ModuleLength(module))),
                               m});
    }
    return group;
}

// The Ecodesign group of a sized unit with the option; its items are numbered from 0.
CUnitPropertiesModel::Group EcodesignGroup(COffer& unit)
{
    CUnitPropertiesModel::Group group{QStringLiteral("Ecodesign"), {}};
    const auto add = [&group](const QString& name, const QString& value) {
        group.items.push_back({name, value, static_cast<int>(group.items.size())});
    };
    const UnitEcodesign source(unit);
    EcodesignCheck check;
    const bool bidirectional = check.IsBidirectional(unit.GetGeometry());
    check.CheckSfpIntLimit(unit.GetGeometry(), source);
    add(Text(kTextUnitType), Text(kTextVentilationUnit) + QLatin1Char(';') +
                                 Text(bidirectional ? kTextBidirectional : kTextUnidirectional));
    if (bidirectional && check.RecoveryEfficiency > 0.0)
        add(QStringLiteral("Eff. ERP"), Fixed(check.RecoveryEfficiency, "%"));
    add(QStringLiteral("Max SFPInt 2018"), Fixed(check.SfpIntLimit, "W/(m³/s)"));
    const bool returnSide = unit.GetPosRipresa() != -1 || unit.GetGeometry().HasUpperDeck();
    const double fine = source.GetFineFilterDp();
    const double medium = returnSide ? source.GetMediumFilterDp() : 0.0;
    const double sfp = source.CalcSfpInt(fine, medium);
    add(QStringLiteral("SFPInt"), sfp > 0.0 ? Fixed(sfp, "W/(m³/s)") : QStringLiteral("- W/(m³/s)"));
    const UnitEcodesign::Figures& f = source.LastFigures();
    const QString powerName = Text(kTextFanPower) + QStringLiteral(" - ");
    const QString efficiencyName = Text(kTextFanEfficiency) + QStringLiteral(" - ");
    if (f.supplyPower > 0.0)
        add(powerName + Text(kTextSupply), Fixed(f.supplyPower, "kW"));
    if (returnSide && f.exhaustPower > 0.0)
        add(powerName + Text(kTextReturn), Fixed(f.exhaustPower, "kW"));
    if (f.supplyEfficiency > 0.0)
        add(efficiencyName + Text(kTextSupply), Fixed(f.supplyEfficiency * 100.0, "%"));
    if (returnSide && f.exhaustEfficiency > 0.0)
        add(efficiencyName + Text(kTextReturn), Fixed(f.exhaustEfficiency * 100.0, "%"));
    add(Text(kTextFilterDrop) + QStringLiteral(" F7"), Fixed(fine, "Pa"));
    if (returnSide)
        add(Text(kTextFilterDrop) + QStringLiteral(" M5"), Fixed(medium, "Pa"));
    return group;
}

} // namespace

void UnitPropertyList::Fill(COffer& unit, CUnitPropertiesModel& model)
{
    const UnitPrice& price = unit.GetUnitPrice();
    const bool priced = unit.HasPrice() && price.IsValid();
    model.SetUnitValues(unit.Header().Cliente, priced ? FormatCurrency(price.total) + QStringLiteral(" €") : QString());
    std::vector<CUnitPropertiesModel::Group> groups;
    if (const FolderListInput production = FolderListSource::FromUnit(unit); !production.modules.empty())
        groups.push_back(ModulesGroup(production));
    if (unit.Row().ECO.value_or(0) != 0 && unit.Row().IDMacchina >= 1)
        groups.push_back(EcodesignGroup(unit));
    model.SetGroups(std::move(groups));
}
