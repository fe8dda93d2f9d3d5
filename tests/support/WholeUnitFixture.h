#pragma once
// A whole unit on a fresh demo archive, built as an engineer builds it with the program: the
// size chosen for a supply and a return flow, the design climate, then the sections added in
// unit order, each selected or rated by the program's own engines (the plate exchanger by its
// automatic choice, the coils by the coil rater, the steam humidifier by its producer
// selection, both fans by the maker's selection, first candidate chosen).
//
// Layout (0-based index, part):
//   0 panel filter      return part (the extract air before the exchanger)
//   1 return fan        return part
//   2 plate recovery    the level split: exhaust stream on the return side, outdoor air on the supply side
//   3 two-damper box    supply part: the outdoor air after the exchanger meets the recirculated air
//   4 bag filter        supply part
//   5 heating coil      supply part
//   6 cooling coil      supply part, with its drop eliminator
//   7 steam humidifier  supply part
//   8 supply fan        supply part
// The in-line variant keeps every section on the lower deck; the stacked variant puts the return
// part on top of the supply part. For tests of figures that cross section boundaries (drops, air
// states, flows, recovery, Ecodesign, Eurovent).
#include "makers/CMakerEngines.h"
#include "offer/COffer.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/RecordingSink.h"

#include <QTemporaryDir>

class CBatteriaSect;
class CCamereMiscela;
class CFiltri;
class CRecuperatoreSect;
class CUmidifVapore;
class CVentMandata;

class WholeUnitFixture
{
public:
    enum class Layout { InLine, Stacked };

    static constexpr int kDemoSize = 12;            // DEMO 12: inner face 1230 x 770 mm
    static constexpr int kSupplyFlow = 7000;        // m³/h
    static constexpr int kReturnFlow = 6000;        // m³/h
    static constexpr int kSummerRecirculated = 2000;   // m³/h of the supply flow
    static constexpr double kSteamFlow = 35.0;      // kg/h of the humidifier

    // Section indices of the layout above.
    enum Index : int {
        kReturnFilterAt = 0,
        kReturnFanAt = 1,
        kPlateAt = 2,
        kMixingBoxAt = 3,
        kBagFilterAt = 4,
        kHeatingCoilAt = 5,
        kCoolingCoilAt = 6,
        kHumidifierAt = 7,
        kSupplyFanAt = 8,
    };

    WholeUnitFixture() = default;
    WholeUnitFixture(const WholeUnitFixture&) = delete;
    WholeUnitFixture& operator=(const WholeUnitFixture&) = delete;

    // Builds the unit; false with the reason in Error() when a step fails (the unit then holds
    // the sections made so far).
    bool Build(Layout layout = Layout::InLine);
    const QString& Error() const { return m_error; }

    COffer& Unit() { return m_unit; }
    CatalogueArchive& Archive() { return m_archive; }
    CMakerEngines& FanEngines() { return m_engines; }
    RecordingSink& Sink() { return m_sink; }

    CFiltri& ReturnFilter() const;
    CVentMandata& ReturnFan() const;
    CRecuperatoreSect& Plate() const;
    CCamereMiscela& MixingBox() const;
    CFiltri& BagFilter() const;
    CBatteriaSect& HeatingCoil() const;
    CBatteriaSect& CoolingCoil() const;
    CUmidifVapore& Humidifier() const;
    CVentMandata& SupplyFan() const;

    // Selects the fan again for the unit's present drops and chooses the first candidate; false
    // with Error() when no fan fits.
    bool SelectFan(CVentMandata& fan);

private:
    template <typename T>
    T* Add(int kind);
    bool Size();
    bool AddRecovery();
    bool RateCoil(CBatteriaSect& coil, double inletTemp, double inletRh, double outletTemp, double liquidIn,
                  double liquidOut);
    bool SelectHumidifier();
    CVentMandata* AddFan();
    bool Fail(const QString& error);
    template <typename T>
    T& At(int index) const;

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    RecordingSink m_sink;
    QTemporaryDir m_charts;
    CMakerEngines m_engines;
    COffer m_unit;
    QString m_error;
};
