#pragma once
// The one selection model of the heat-recovery sections: the solutions an engine answered for the
// section's inputs (RecoveryChoice rows), the engine's status and the message to show when it
// failed. The grid shows the listed rows; the automatic choice takes, among the listed rows only,
// the cheapest, and of equal prices the one of higher Ecodesign efficiency. It carries the inputs
// and imposed dimensions it was calculated for, so that applying one of its rows gives the section
// exactly those; until then the section keeps its own. A plain value.
#include "sections/recovery/RecoveryChoice.h"
#include "sections/recovery/RecoveryImposedSize.h"
#include "sections/recovery/RecoveryInputs.h"

#include <QString>
#include <vector>

class RecoverySelection
{
public:
    static constexpr double kEcodesignMinimum = 73.0;   // %, EU 1253/2014 from 2018

    std::vector<RecoveryChoice> rows;
    int status = 0;          // the engine's status; 0 or a count of solutions when it answered
    int messageTextId = 0;   // a refusal of the inputs or the engine's failure; 0 none
    QString message;         // the full text to show; empty when the engine answered
    QString notice;          // a remark on an answer (solutions left out of the list); empty none
    RecoveryInputs inputs;                     // what the engine was asked
    std::vector<RecoveryImposedSize> imposed;  // the dimensions imposed on it, in the kind's order
    int run = 0;             // the section's engine run that answered (its rows index that run)

    bool Failed() const { return messageTextId != 0 || !message.isEmpty(); }
    // Indices into `rows` of the listed rows, in engine order.
    std::vector<int> ListedRows() const;
    // Index into `rows` of the automatic choice; -1 when no row is listed.
    int AutomaticChoice() const;
    // The Ecodesign warning of a figure: below 73 % once rounded to one decimal (72.96 passes,
    // 72.94 does not).
    static bool IsBelowEcodesign(double efficiency);
};
