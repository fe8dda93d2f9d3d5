#include "pricing/AccessoryCountCodes.h"

#include "sections/core/CBaseSect.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/FilterOptionTable.h"

#include <algorithm>

namespace {
constexpr int kValueGroupACount = 5033;
constexpr int kValueGroupBCount = 5035;
constexpr int kValueGroupASupply = 5036;
const QString kGroupASupply = QStringLiteral("230V AC");

bool IsFilter(int kind)
{
    return (kind >= kCarbonFilter && kind <= kRotaryFilter) || kind == kElectrostaticFilter;
}

const std::vector<AccessoryCountCodes::Setting>& FixedSettings(AccessoryCountCodes::Group group)
{
    static const std::vector<AccessoryCountCodes::Setting> a{{163, 422}, {161, 417}, {160, 414}};
    static const std::vector<AccessoryCountCodes::Setting> b{{46, 104}, {162, 419}, {119, 311}, {99, 269}, {97, 265}};
    return group == AccessoryCountCodes::Group::A ? a : b;
}
} // namespace

std::vector<AccessoryCountCodes::Setting> AccessoryCountCodes::SettingsOf(Group group, int kind)
{
    std::vector<Setting> settings;
    if (IsFilter(kind)) {
        const FilterOptionTable::Lamps own =
            group == Group::A ? FilterOptionTable::LampsOf(kind) : FilterOptionTable::LampPanelOf(kind);
        // A kind without the option has no setting to match: an accessory the section does not
        // carry reads -1 and must not count as one.
        if (own.accessory >= 0)
            settings.push_back({own.accessory, own.fitted});
    }
    const std::vector<Setting>& fixed = FixedSettings(group);
    settings.insert(settings.end(), fixed.begin(), fixed.end());
    return settings;
}

int AccessoryCountCodes::Count(Group group) const
{
    int count = 0;
    for (const CBaseSect* section : m_sections) {
        const std::vector<Setting> settings = SettingsOf(group, section->GetKind());
        count += static_cast<int>(std::count_if(settings.begin(), settings.end(), [section](const Setting& s) {
            return section->GetAccessoryValue(s.accessory) == s.value;
        }));
    }
    return count;
}

std::optional<QString> AccessoryCountCodes::Value(int code) const
{
    switch (code) {
    case kValueGroupACount: return QString::number(Count(Group::A));
    case kValueGroupBCount: return QString::number(Count(Group::B));
    case kValueGroupASupply: return Count(Group::A) > 0 ? kGroupASupply : QString();
    default: return std::nullopt;
    }
}
