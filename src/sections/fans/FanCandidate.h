#pragma once
// One fan a maker offers for a duty point, as the selection lists it and as the fan section keeps
// the chosen one: its identity (maker, article code, designation, series), its results at the duty
// point (per fan), its own motor when it is a direct-driven plug fan, its installation sizes and
// the catalogue price a maker answers. Plain value; candidates are rated and compared as copies, only the chosen one is
// copied into the section.
#include "makers/fans/FanSound.h"
#include "sections/fans/FanSupply.h"

#include <QString>

// The makers a fan is selected at, as the section stores them (MARCAVENT). Code 1 belonged to a
// maker no longer offered; databases of 2.0.1.6 and before stored the second and third makers as 1
// and 2 (their upgrade moves them).
enum class FanMaker { Gebhardt = 0, ZiehlAbegg = 2, EbmPapst = 3 };

struct FanCandidate
{
    FanMaker maker = FanMaker::Gebhardt;
    QString article;                  // maker's article / product code ("" for a designation-only maker)
    QString designation;              // maker's designation or type text
    QString series;                   // series or family text
    QString variant;                  // the maker's design variant of a housed fan (AUSFUEHRUNG: "E2", "R", "K2"...)
    bool beltDriven = false;          // housed fan driven by a belt from a catalogue motor
    int diameter = 0;                 // impeller, mm
    double speed = 0.0;               // rpm at the duty point
    double maxSpeed = 0.0;            // rpm; 0 when the maker gives none
    double flow = 0.0;                // m³/h through one fan
    double staticPressure = 0.0;      // Pa
    double dynamicPressure = 0.0;     // Pa
    double totalPressure = 0.0;       // Pa
    double shaftPower = 0.0;          // kW per fan
    double makerInputPower = 0.0;     // kW per fan as the maker rates it with its own motor; 0 unknown
    double staticEfficiency = 0.0;    // %, air (static) power / shaft power
    double tipSpeed = 0.0;            // m/s
    double lwaInlet = 0.0, lwaOutlet = 0.0;             // dB(A)
    FanSound::Bands octavesInlet{}, octavesOutlet{};    // dB, 63 ... 8000 Hz
    double motorPower = 0.0;          // kW of a plug fan's own motor; 0 for a belt-driven fan
    double motorEfficiency = 0.0;     // % of a plug fan's own motor (with its electronics)
    // Factor on the input power the maker adds for the unit's size class (the first maker's
    // mains-motor plug fans in size class 1); 1 for none.
    double inputAllowance = 1.0;
    double kFactor = 0.0;             // inlet nozzle factor, q [m³/h] = K √Δp [Pa]; 0 none
    double nozzlePressure = 0.0;      // Pa across the inlet nozzle at the duty point; 0 unknown
    FanSupply supply;                 // supply and motor data as the maker answers them
    int width = 0, height = 0, length = 0;   // installation sizes, mm
    int outletWidth = 0, outletHeight = 0;   // outlet mouth (LBocca, ABocca), mm; 0 unknown
    double weight = 0.0;              // kg of one fan
    int housingA = 0, housingB = 0;   // housing dimensions of a housed fan (FanHousingSizes), mm; 0 unknown
    int shaftDiameter = 0;            // fan shaft, mm; 0 unknown
    double makerPrice = 0.0;          // catalogue price the second maker answers; 0 for the others
    // The plug-fan catalogue's figures of a plug fan: its drawing block's variant (0 none) and
    // its catalogue value.
    int blockVariant = 0;
    double catalogueValue = 0.0;
    // ErP tier of Regulation (EU) 327/2011 the fan meets at its optimum point: 2015, 2013 or 0
    // (neither), as the maker classes it or as its curve gives; -1 while nobody has judged it.
    int erpYear = kErpNotJudged;
    int wallRows = 0, wallColumns = 0;   // the fan wall the fan stands in, as fitted to its part; 0 for a single fan

    static constexpr int kErpNotJudged = -1;
    // The tier a maker's ErP class text names: 2013 when it names 2013 (also beside 2015), 2015
    // when it names 2015, else 0.
    static int ErpYearOf(const QString& makerClass);

    // Pa across the inlet nozzle of a fan with a K factor at `flow` m³/h: (q / K)²; 0 without one.
    static double NozzlePressure(double flow, double kFactor);

    // Total efficiency at the duty point, %: Q · pt / P.
    double TotalEfficiency() const;
    // The part of the maker's designation a user recognises the fan by.
    QString Title() const;
};
