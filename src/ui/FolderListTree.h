#pragma once
// Builds the folder pane's tree from the unit's panel and module lists: a panels group with
// one entry per panel type and its places, when the unit has modules a modules group with
// one entry per module and the panels on each of its walls, and when the offer has units a
// units group with one entry per unit (item data its index). Stateless; texts from `text`.
#include "ui/FolderListInput.h"
#include "ui/FolderTreeEntry.h"

#include <functional>
#include <optional>

namespace FolderListTree {

constexpr int kPanelsGroup = 1111;
constexpr int kModulesGroup = 5555;
constexpr int kUnitsGroup = 7777;
constexpr int kTextPanels = 110110;
constexpr int kTextModule = 31040;
constexpr int kTextUpperOrReturn = 31070;
constexpr int kTextSupply = 31080;
constexpr int kTextUnits = 21505;

using TextSource = std::function<QString(int)>;

std::vector<FolderTreeEntry> Build(const FolderListInput& input, const TextSource& text);
// "Modulo 3", or "Modulo 3 (VT)" for the technical compartment (`index` from 0).
QString ModuleName(int index, bool technical, const TextSource& text);
// The length of a module as the panes show it: the sum of its length parts, mm.
double ModuleLength(const FolderModule& module);
// "800 x 600 mm " or, for a panel not yet confirmed, "800 x 600 mm *".
QString PanelSize(const FolderPanel& panel);
// The module whose context menu an entry opens: the entry's item data when its parent is the
// modules group; none for a group, a panel or anything below them.
std::optional<int> ModuleForMenu(std::optional<int> parentItemData, int itemData);
// The unit a double-click on an entry opens: its item data when its parent is the units group.
std::optional<int> UnitForActivation(std::optional<int> parentItemData, int itemData);

} // namespace FolderListTree
