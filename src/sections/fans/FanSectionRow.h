#pragma once
// The fan section's row of SEZIONE_VENTILATORI: its settings always, and the chosen fan with its
// identity and its results at the duty point, so that a reopened offer shows the same fan without
// asking a maker. The settings columns hold what their names say: tipo the motor type,
// orientamento whether the fan is turned round, NWALL the fans side by side, TIPOVENT 1 for fans
// with stand-by fans and NUMSTANDBY their number (1 otherwise). The table's duty-point columns,
// once written by an earlier release and then left unused, hold the chosen fan again; where no
// column of that meaning exists a neighbouring one carries the value (see the column list in the
// source; dittamotore the inverter, isolator and base-frame options). A section without a chosen
// fan writes its settings and leaves the fan columns empty. Stateless.
#include "sections/fans/FanCandidate.h"
#include "sections/fans/FanSectionSettings.h"

#include <optional>

class CDBCmdBase;

struct FanSectionRow
{
    FanSectionSettings settings;
    int motorType = -1;                       // the belt drive's motor type (FanMotor); -1 none
    bool reversed = false;                    // the fan is turned round
    std::optional<FanCandidate> fan;          // the chosen fan
    int selectedRow = -1;                     // its 1-based row in the list it was chosen from; -1 unknown
    double motorPower = 0.0;                  // kW of the catalogue motor of a belt drive; 0 none
    int motorPoles = 0;
    double dutyFlow = 0.0;                    // m³/h and Pa of the duty point the fan was chosen for
    double dutyPressure = 0.0;

    static constexpr int kPalava = 1001;      // constant of the row's Palava column
    static constexpr int kMaxArticle = 15;    // characters of the text columns
    static constexpr int kMaxDesignation = 20;
    static constexpr int kMaxSeries = 18;

    // False with `error` when a text is too long for its column or the insert fails.
    bool Write(CDBCmdBase& db, int idOfferRighe, int idSezOfferta, QString& error) const;
    // False with `error` when the row cannot be read or holds a maker the program does not know;
    // true with the defaults when the section has no row (an offer written before fans were stored).
    bool Read(CDBCmdBase& db, int idSezOfferta, QString& error);
};
