#pragma once
// The figures of one recomputed unit (one size and air flow of a unit row of the test offers) as
// the results database stores them: the whole-unit row, one row per section and per panel
// development, and the detail values each section gives of itself. A plain value, made on the
// thread that computed the unit and written on the thread that holds the results database.
#include "sections/core/CBaseSect.h"

#include <QString>
#include <QStringList>
#include <vector>

struct TestSectionResult
{
    int kind = 0;             // IDSEZ
    int progr = 0;            // position in the unit, from 0
    int module = -1;          // index of the module holding it, -1 when the unit has none
    int position = 0;         // 1-based position (IDNUM of the details)
    bool valid = false;       // an invalid section stores -1 in every figure
    double price = 0.0;
    double hours = 0.0;
    double weight = 0.0;
    double pressureDrop = 0.0;   // Pa
    double length = 0.0;         // mm
    double sheetArea = 0.0;      // m² of the sheet-metal parts
    CBaseSect::TestDetails details;
};

struct TestPanelResult
{
    int module = 0;
    int face = 0;             // wall index of the module, 0 to 5
    double x = 0.0;           // mm
    double y = 0.0;
    int door = 0;
    int empty = 0;
    int matInt = 0;
    int matExt = 0;
    double sheetInt = 0.0;    // mm
    double sheetExt = 0.0;
    double thickness = 0.0;   // panel-thickness code
};

struct TestUnitResult
{
    int idOffer = -1;
    int idRow = -1;
    int idMacchina = -1;
    int airFlow = 0;          // m³/h of the supply part as tested
    QString sigla;            // customer, reference and size code
    double price = 0.0;       // -1 for a unit whose price is invalid
    int modules = 0;          // NSEZIONI: the modules of the unit
    bool valid = false;       // every section valid
    double weight = 0.0;      // kg
    int panelThickness = 0;   // TIPOPANNELLO
    double length = 0.0;      // mm
    int panels = 0;
    double panelArea = 0.0;   // m²
    int energyClass = -1;     // CLASSEE
    int height = 0;           // mm
    int width = 0;            // mm
    double hours = 0.0;       // labour hours
    double labourCost = 0.0;  // the hours at the labour price
    // Why the unit has no price: each section that is not valid with its reason, or, with every
    // section valid, the price's own reason; empty for a priced unit. Told in the run's log.
    QStringList unpriced;
    std::vector<TestSectionResult> sections;
    std::vector<TestPanelResult> panelRows;
};
