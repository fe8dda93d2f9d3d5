#pragma once
// The value codes of the printed offer that count the unit's electrical accessories over its
// sections: the UV lamps and their like (group A, fed at 230 V AC) and the lamps' control panels
// and lights (group B). A filter section counts its kind's lamp and lamp-panel options; every
// section counts the fixed settings of each group. Each matching setting of a section counts once.
// Borrows the sections and only reads them. Headless.
#include <QString>

#include <optional>
#include <vector>

class CBaseSect;

class AccessoryCountCodes
{
public:
    struct Setting
    {
        int accessory = -1;
        int value = -1;
    };
    enum class Group { A, B };

    explicit AccessoryCountCodes(std::vector<const CBaseSect*> sections) : m_sections(std::move(sections)) {}

    // The text of value code `code` (5033, 5035, 5036); nullopt for any other code.
    std::optional<QString> Value(int code) const;
    // How many settings of `group` the sections carry.
    int Count(Group group) const;
    // The settings of `group` that a section of `kind` is looked at for.
    static std::vector<Setting> SettingsOf(Group group, int kind);

private:
    std::vector<const CBaseSect*> m_sections;
};
