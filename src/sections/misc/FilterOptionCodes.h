#pragma once
// The filter options that the data sheet names in one line each (description codes 11 to 14
// and 18): the light, the floor, the code-13 option, the drip tray and the code-18 option of
// each filter kind, as accessory ids and the value ids that print a text. An option the section
// does not carry (its accessory unset) prints nothing. Headless, stateless.
#include <functional>

class FilterOptionCodes
{
public:
    static constexpr int kNone = -1;   // no accessory or value: nothing ever matches it

    struct Options
    {
        int light = kNone, lightFitted = kNone;                       // code 11
        int floor = kNone, floorNone = kNone, floorWalkOn = kNone;    // code 12
        int option13 = kNone, option13Fitted = kNone;                 // code 13
        int tray = kNone, trayNone = kNone, traySloped = kNone, trayPlain = kNone, trayStainless = kNone,
            traySideDrain = kNone;                                    // code 14
        int option18 = kNone, option18Fitted = kNone;                 // code 18
    };
    // The options of filter `kind` (9 to 14, 31); none for other kinds.
    static const Options& Of(int kind);

    // The print-language text id that description `code` (11 to 14, 18) prints for the
    // accessory values `valueOf` answers (-1: not chosen); 0 when it prints nothing.
    static int TextId(int kind, int code, const std::function<int(int)>& valueOf);
};
