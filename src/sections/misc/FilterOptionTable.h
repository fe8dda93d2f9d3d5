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
        int classTextId = 0;         // the media's class; 0: none
        int descriptionTextId = 0;   // description code 1; 0: an empty text
        int thickness = 48;          // mm, as description code 5005 prints it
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
        int preparedValue = -1;     // of the type: the section is built without cells; -1 none
        int carbonDescriptionTextId = 0;
        int bagDescriptionTextId = 0;    // description code 2 of the bag stage
        std::vector<int> thickPrefilters;   // 98 mm; the others 48 mm
        int frameAccessory = -1;
        std::vector<Choice> frames;       // the frame's text by its value
        int bagAccessory = -1;
        std::vector<Choice> bags;
    };
    // The prefilters' texts: class by G4 or M6, description code 1 by G4 or M6.
    static constexpr int kG4ClassTextId = 95601;
    static constexpr int kM6ClassTextId = 95602;
    static constexpr int kG4PrefilterTextId = 100000;
    static constexpr int kM6PrefilterTextId = 100001;
    // Description code 10: the frames' text, with their material and sizes.
    static constexpr int kFrameTextId = 100880;
    // The frames' text without a material, for a frame option that names none.
    static constexpr int kUnnamedFrameTextId = 226000;
    // "prepared only" in the descriptions of the kinds that can be built without cells.
    static constexpr int kPreparedOnlyTextId = 171400;
    static constexpr const char* kPreparedOnlyTitle = "Solo predisposizione";
    static constexpr int kPreparedOnlyShortTextId = 102070;   // of the bag filter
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
