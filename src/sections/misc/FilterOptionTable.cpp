#include "sections/misc/FilterOptionTable.h"

#include "sections/core/SectionKind.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kNoCell = -1;
constexpr int kPanelType = 1;
constexpr int kThickPanelType = 12;

// Synthetic G4 and metal G2 cells of 48 mm take the standard panel cells with strip and corner
// cells; the 98 mm and the fine metal cells have their own ids, the fine ones without strips.
const std::array<FilterOptionTable::Media, 10> kMedia{{
    {1, "Filtro sintetico G4 ISO Coarse 60% Spess. 98", 102020, 12, 13, 14, 15, kThickPanelType},
    {2, "Filtro sintetico G4 ISO Coarse 60% Spess. 48", 102020, 2, 3, 10, 11, kPanelType},
    {3, "Filtro metallico G2 ISO Coarse 30% Inox Spess. 48", 102030, 2, 3, 10, 11, kPanelType},
    {630, "Filtro metallico G2 ISO Coarse 30% Al Spess. 48", 102035, 2, 3, 10, 11, kPanelType},
    {745, "Filtro metallico M6 ePM10 80% Al Spess. 48", 102041, 22, 23, kNoCell, kNoCell, kPanelType},
    {746, "Filtro metallico M6 ePM10 80% Al Spess. 98", 102044, 24, 25, kNoCell, kNoCell, kThickPanelType},
    {747, "Filtro metallico F7 ePM1 50% Al Spess. 48", 102042, 22, 23, kNoCell, kNoCell, kPanelType},
    {748, "Filtro metallico F7 ePM1 50% Al Spess. 98", 102045, 24, 25, kNoCell, kNoCell, kThickPanelType},
    {749, "Filtro metallico F9 ePM1 85% Al Spess. 48", 102043, 22, 23, kNoCell, kNoCell, kPanelType},
    {750, "Filtro metallico F9 ePM1 85% Al Spess. 98", 102046, 24, 25, kNoCell, kNoCell, kThickPanelType},
}};
const FilterOptionTable::Media kOtherMedia{};

FilterOptionTable::BagOptions MakeBagOptions()
{
    FilterOptionTable::BagOptions o;
    o.typeAccessory = 2;
    o.shortTextId = 102080;
    o.prefilterAccessory = 3;
    o.noPrefilter = 7;
    o.g4Prefilters = {436, 632};
    o.type1Prefilters = {436, 751};
    o.frameAccessory = 5;
    o.bagAccessory = 6;
    o.bags = {{14, 95608, "Filtro a tasca F6 ePM2,5 50%", " F6"},
              {15, 95610, "Filtro a tasca F9 ePM1 85%", " F9"},
              {16, 95609, "Filtro a tasca F7 ePM1 60%", " F7"}};
    return o;
}

FilterOptionTable::BagOptions MakeCompactBagOptions()
{
    FilterOptionTable::BagOptions o;
    o.typeAccessory = 7;
    o.carbonValue = 626;
    o.carbonTitle = " filtro multidiedro a carbone ";
    o.carbonShortTextId = 102061;
    o.shortTextId = 102040;
    o.prefilterAccessory = 8;
    o.noPrefilter = 20;
    o.g4Prefilters = {434, 633};
    o.type1Prefilters = {434, 753};
    o.frameAccessory = 10;
    o.bagAccessory = 11;
    o.bags = {{26, 95605, "Filtro a tasca rigida F6 ePM10 70%"},
              {28, 95606, "Filtro a tasca rigida F7 ePM1 55%"},
              {29, 95607, "Filtro a tasca rigida F9 ePM1 80%"}};
    return o;
}

} // namespace

const FilterOptionTable::Media& FilterOptionTable::MediaOf(int value)
{
    const auto it = std::find_if(kMedia.begin(), kMedia.end(), [value](const Media& m) { return m.value == value; });
    return it == kMedia.end() ? kOtherMedia : *it;
}

const FilterOptionTable::BagOptions& FilterOptionTable::BagOptionsOf(int kind)
{
    static const BagOptions bags = MakeBagOptions();
    static const BagOptions compact = MakeCompactBagOptions();
    return kind == kCellBagFilter ? compact : bags;
}

FilterOptionTable::Choice FilterOptionTable::Find(const std::vector<Choice>& choices, int value)
{
    const auto it = std::find_if(choices.begin(), choices.end(), [value](const Choice& c) { return c.value == value; });
    return it == choices.end() ? Choice() : *it;
}

bool FilterOptionTable::Holds(const std::vector<int>& values, int value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

FilterOptionTable::Lamps FilterOptionTable::LampsOf(int kind)
{
    switch (kind) {
    case kCellFilter: return {248, 670};
    case kBagFilter: return {250, 674};
    case kCellBagFilter: return {252, 678};
    default: return {};
    }
}

FilterOptionTable::Lamps FilterOptionTable::LampPanelOf(int kind)
{
    switch (kind) {
    case kCellFilter: return {249, 672};
    case kBagFilter: return {251, 676};
    case kCellBagFilter: return {253, 680};
    default: return {};
    }
}
