#pragma once
// The offer tables that the offer transfer file carries for each unit of an offer, in the
// order they are written: export (remote projects) and import (offer archive) both walk it.
// Table names are stored without brackets ("OFFERTE GLOSSARIO" needs quoting in SQL); the
// unit-row column is compared with the unit row's key to select a unit's rows (the database
// compares column names without regard to case); the key position is the 1-based column of the
// table's own key that the file announces as its IDFIELD, 0 when none is announced.
#include <array>

struct TransferTable
{
    const char* table;
    const char* unitRowColumn;
    int keyPosition;
};

extern const std::array<TransferTable, 20> g_aTransferTables;
