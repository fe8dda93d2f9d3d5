#pragma once
// Update hints the document passes to its views (UpdateAllViews), and the hint objects that
// travel with some of them. A view ignores a hint it does not know. Hints from 1056 on belong
// to single section or production views.

enum OvuHint : int
{
    HINT_SECTION_ADDED = 1,
    HINT_REDRAW_UNIT = 2,
    HINT_STORE_VIEWS = 3,
    HINT_RELOAD_VIEWS = 4,
    HINT_REFRESH_CONTROLS = 5,
    HINT_OPTIONS_CHANGED = 6,
    HINT_SECTION_REMOVED = 7,
    HINT_PRICE_DETAIL = 9,
    HINT_BEFORE_ADD_SECTION = 10,
    HINT_SIZE_TREATMENT = 14,
    HINT_RELOAD_ACCESSORY_VALUES = 15,
    HINT_NEIGHBOURS_CHANGED = HINT_RELOAD_ACCESSORY_VALUES,   // a neighbour changed: accessory rows refresh
    HINT_INSPECTION_ADDED = 37,
    HINT_OFFER_REPLACED = 40,   // the document holds another unit: views drop what they showed
    HINT_FAN_CHANGED = 1044,
    HINT_PRICE_CALCULATED = 1045,
    HINT_TREATMENT_RESET = 1061,
    HINT_TREATMENT_WINTER = 1062,
    HINT_TREATMENT_SUMMER = 1063,
    HINT_TREATMENT_START = 1064,
    HINT_TEST_SIZE_SET = 1075,
    HINT_RECOVERY_PAIR = 1229,   // a run-around coil changed: the views of its pair show both again
};

// The object sent with a hint: one value, 1 after construction. HINT_RELOAD_VIEWS travels with
// one whose value is 1; the production panel packs display flags into it.
class CHintObj
{
public:
    virtual ~CHintObj() = default;
    int m_nValue = 1;
};

// Sent with HINT_FAN_CHANGED: the fan view of that part of the unit reloads.
class CVentHint : public CHintObj
{
public:
    bool m_bReturnPart = false;   // the fan of the return part changed (else the supply part's)
    bool m_bReserved1 = false;
    bool m_bReserved2 = false;
};
