#include "ui/FolderListTree.h"

#include "platform/NumberUtil.h"

namespace FolderListTree {

namespace {

int PanelImage(int kind) { return kind == 1 ? 20 : kind == 2 ? 21 : 19; }

FolderTreeEntry PanelEntry(const FolderPanel& panel, int index)
{
    FolderTreeEntry entry{QStringLiteral("N°%1 %2").arg(panel.quantity).arg(PanelSize(panel)), PanelImage(panel.kind),
                          index, {}};
    for (const FolderPanelPlace& place : panel.places)
        entry.children.push_back({QStringLiteral("%1 N°%2").arg(place.code).arg(place.count), 0, 0, {}});
    return entry;
}

FolderTreeEntry ModuleEntry(const FolderListInput& input, int m, const TextSource& text)
{
    const FolderModule& module = input.modules[size_t(m)];
    const bool technical = input.technicalCompartment && m + 1 == int(input.modules.size());
    const double length = ModuleLength(module);
    const QString label = text(module.upperOrReturn ? kTextUpperOrReturn : kTextSupply);
    FolderTreeEntry entry{ModuleName(m, technical, text) + QLatin1Char(' ') +
                              QStringLiteral("%1 L=%2 mm X=%3 Y=%4")
                                  .arg(label, FormatMinDecimals(1, length))
                                  .arg(module.x, 0, 'f', 0)
                                  .arg(module.y, 0, 'f', 0),
                          1, m, {}};
    for (int w = 0; w < 6; ++w) {
        if (!module.walls[size_t(w)])
            continue;
        const QChar letter(QLatin1Char(char('A' + w)));
        const QString code = QString::number(m + 1) + letter;
        for (const FolderPanel& panel : input.panels)
            for (const FolderPanelPlace& place : panel.places)
                if (place.code == code)
                    entry.children.push_back(
                        {QStringLiteral("%1 N°%2 %3").arg(letter).arg(place.count).arg(PanelSize(panel)), 0, 0, {}});
    }
    return entry;
}

} // namespace

QString ModuleName(int index, bool technical, const TextSource& text)
{
    const QString name = QStringLiteral("%1 %2").arg(text(kTextModule)).arg(index + 1);
    return technical ? name + QStringLiteral(" (VT)") : name;
}

double ModuleLength(const FolderModule& module) { return module.lengths[0] + module.lengths[1] + module.lengths[2]; }

QString PanelSize(const FolderPanel& panel)
{
    return QStringLiteral("%1 x %2 mm %3")
        .arg(FormatMinDecimals(2, panel.length), FormatMinDecimals(2, panel.height),
             panel.confirmed ? QString() : QStringLiteral("*"));
}

std::vector<FolderTreeEntry> Build(const FolderListInput& input, const TextSource& text)
{
    std::vector<FolderTreeEntry> roots;
    FolderTreeEntry panels{text(kTextPanels), 0, kPanelsGroup, {}};
    for (size_t t = 0; t < input.panels.size(); ++t)
        panels.children.push_back(PanelEntry(input.panels[t], int(t)));
    roots.push_back(std::move(panels));
    if (!input.modules.empty()) {
        FolderTreeEntry modules{text(kTextModule), 1, kModulesGroup, {}};
        for (int m = 0; m < int(input.modules.size()); ++m)
            modules.children.push_back(ModuleEntry(input, m, text));
        roots.push_back(std::move(modules));
    }
    if (!input.units.empty()) {
        FolderTreeEntry units{text(kTextUnits), 0, kUnitsGroup, {}};
        for (int u = 0; u < int(input.units.size()); ++u)
            units.children.push_back({input.units[size_t(u)], 0, u, {}});
        roots.push_back(std::move(units));
    }
    return roots;
}

std::optional<int> ModuleForMenu(std::optional<int> parentItemData, int itemData)
{
    if (parentItemData == kModulesGroup)
        return itemData;
    return std::nullopt;
}

std::optional<int> UnitForActivation(std::optional<int> parentItemData, int itemData)
{
    if (parentItemData == kUnitsGroup)
        return itemData;
    return std::nullopt;
}

} // namespace FolderListTree
