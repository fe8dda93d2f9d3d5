#pragma once
// The section kinds: the program-wide code of a section (IDSEZIONE of the catalogue table
// SEZIONI, IDSezione of OFFERTA_SEZIONI), with what the framework fixes per kind.
#include <QString>

enum SectionKind : int {
    kEvaporatingCoil = 1,
    kCondensingCoil = 2,
    kCoolingCoil = 3,
    kHeatingCoil = 4,
    kElectricCoil = 5,
    kMixingBox1 = 6,
    kMixingBox2 = 7,
    kMixingBox3 = 8,
    kCarbonFilter = 9,
    kCellFilter = 10,
    kBagFilter = 11,
    kCellBagFilter = 12,
    kAbsoluteFilter = 13,
    kRotaryFilter = 14,
    kMultizone = 15,
    kPlenum = 16,
    kSteamHumidifier = 17,
    kPackHumidifier = 18,
    kSprayHumidifier = 19,
    kSilencer = 20,
    kFan = 21,
    kPlateRecovery = 22,
    kRotaryRecovery = 23,
    kFanPlenum = 24,
    kJunction = 25,
    kInspection = 26,
    kRecoveryCoil = 29,
    kElectrostaticFilter = 31,
    kUvTunnel = 38,
};

struct SectionKindInfo
{
    int kind = 0;
    int nameTextId = -1;     // interface text of the kind's name
    int pictureWidth = 0;    // % of the drawing height
    QString offerTable;      // offers-database table of the kind's own data; empty: none
};

// The kind's row, or nullptr for a code that is no section kind the program builds.
const SectionKindInfo* FindSectionKind(int kind);
