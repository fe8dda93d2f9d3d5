#pragma once
// The options of the panel, bag and panel-and-bag filters as data: the media of a panel filter,
// the bag class, the prefilter and the frame of the bag kinds, and the UV lamps all three may
// carry. Each value says which cells it selects, which texts print it and which title its
// quotation takes; the kinds read these tables when an accessory changes. Headless.
#include <QString>

#include <vector>

class FilterOptionTable
{
public:
    static constexpr int kLastLampSize = 12;          // larger machine sizes take no UV lamps
    static constexpr int kLampsRefusedTextId = 168013;  // "lamps offered up to size 12 only"

    // A panel filter's media (accessory 1): the cells it selects (indexes into the machine's cell
    // ids; -1 none), their INFOFILTRI type and the media's texts.
    struct Media
    {
        int value = -1;
        const char* title = "";   // quotation title row; empty: none
        int shortTextId = 0;      // 0: an empty line
        int main = 12, second = 13, strip = 14, corner = 15, type = 12;
    };
    static constexpr int kMediaAccessory = 1;
    static constexpr int kPanelFrameAccessory = 5;
    // The media of `value`; the "other" row for a value the table does not list.
    static const Media& MediaOf(int value);

    // A bag class: its class text, its quotation title row and the class its short description
    // names (empty: the class text stands there).
    struct Choice
    {
        int value = -1;
        int textId = 0;
        const char* title = "";
        const char* shortClass = "";
    };
    // The options of a bag kind (11 bags, 12 compact bags behind panels).
    struct BagOptions
    {
        int typeAccessory = -1;
        int carbonValue = -1;       // multi-dihedral carbon cells in place of the bags; -1 none
        const char* carbonTitle = "";
        int carbonShortTextId = 0;
        int shortTextId = 0;        // the bag stage's short description
        int prefilterAccessory = -1;
        int noPrefilter = -1;
        std::vector<int> g4Prefilters;      // the others are M6
        std::vector<int> type1Prefilters;   // INFOFILTRI TIPO 1; the others 12
        int frameAccessory = -1;
        int bagAccessory = -1;
        std::vector<Choice> bags;
    };
    static const BagOptions& BagOptionsOf(int kind);
    static constexpr int kPrefilterShortTextId = 102050;
    // The bag class of `value` in `choices`; a default Choice when it is not listed.
    static Choice Find(const std::vector<Choice>& choices, int value);
    static bool Holds(const std::vector<int>& values, int value);

    // The UV-lamp accessory of a filter kind and its "lamps fitted" value; -1, -1 for a kind
    // without lamps.
    struct Lamps
    {
        int accessory = -1;
        int fitted = -1;
    };
    static Lamps LampsOf(int kind);
    // The lamps' control-panel accessory of a filter kind and its "panel fitted" value; -1, -1
    // for a kind without lamps.
    static Lamps LampPanelOf(int kind);
};
