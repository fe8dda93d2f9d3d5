#pragma once
// The values of the sizing page of a unit: design air flows (m³/h, with their m³/s and l/s
// forms), maximum face velocity, site altitude, outdoor design climate, the casing options with
// the rules that couple them, and the size chosen from the short list (kept by catalogue key).
// The page edits one of these, copied from the unit when it opens; ApplyTo writes it into the
// unit row only on confirmation, so cancelling changes nothing. UI thread.
#include "offer/COfferteRigheRowAccessor.h"
#include "offer/UnitSizeData.h"
#include "sizing/CSizeList.h"
#include "sizing/CasingOptions.h"
#include "sizing/ClimateRow.h"
#include "sizing/InputProblem.h"
#include "sizing/SizingInput.h"
#include "offer/NewUnitDefaults.h"

#include <optional>
#include <vector>

class SizingForm
{
public:
    static constexpr int kTextNoSizeChosen = 167820;

    // The unit's values; a unit without a return part has no return flow of its own.
    void Init(const COfferteRigheRowAccessor& unit, const UnitSizeData& size, bool hasReturnPart);
    // Builds the list and marks the unit's size when it is listed (base frame 3 above key 20).
    void OpenOnUnitSize(int idMacchina);
    void SetSizes(std::vector<MachineSizeRow> sizes) { m_sizes = std::move(sizes); }

    // Flow forms: m³/s and l/s rounded to 2 decimals; typed m³/s or l/s give whole m³/h.
    static double ToCubicMetresPerSecond(int flow);
    static double ToLitresPerSecond(int flow);
    static int FromCubicMetresPerSecond(double value);
    static int FromLitresPerSecond(double value);
    // A typed supply flow: the return flow follows it, and the summer outdoor flow becomes the
    // supply flow less the recirculated one (or the whole supply flow without recirculation).
    void SetSupplyFlow(int flow);
    int SupplyFlow() const { return m_input.supplyFlow > 0 ? static_cast<int>(m_input.supplyFlow) : 0; }
    void SetReturnFlow(int flow) { m_input.returnFlow = flow; }
    int ReturnFlow() const { return static_cast<int>(m_input.returnFlow); }
    SizingInput& Input() { return m_input; }
    const SizingInput& Input() const { return m_input; }

    // Casing options, codes as the lists hold them.
    short serie = NewUnitDefaults::kSerie;
    short spessorePannelli = NewUnitDefaults::kSpessorePannelli;
    short isolante = NewUnitDefaults::kIsolante;
    short matInterno = NewUnitDefaults::kMatInterno;
    short matEsterno = NewUnitDefaults::kMatEsterno;
    short costruzione = NewUnitDefaults::kCostruzione;   // roof, 0 none
    short basamento = NewUnitDefaults::kBasamento;
    short matBasamento = 1;
    short latoIspezione = 1;
    short latoAttacchi = 0;
    // The unit holds a spray-nozzle humidifier: below size key 7 its connections cannot share the
    // inspection side, so ApplyTo moves them to the other side (see ConnectionSide).
    bool sprayHumidifier = false;
    static constexpr int kSprayOppositeBelowKey = 7;
    // The connection side to store for the chosen size.
    short ConnectionSide() const;
    int eurovent = 1;
    int offertaFiltriMedi = 1;
    int taglioTermico = 0;
    int escludiGuarnizione = 0;
    int spesPanEst = 0;             // outer sheet: 0 "0.6 mm", 1 "0.8 mm", 2 "1.0 mm"
    CasingOptions options;          // compartment, materials, application and the other flags

    void SetProfile(short code);            // profile 4 comes with the thermal break
    void SetPanelThickness(short code);     // size and flow limits, the profile follows; list rebuilt
    void SetRoof(short code);               // a roof needs base frame 3
    void SetBaseFrame(short code);
    void SetBaseFrameMaterial(short code);  // material 2 allows base frames 1 and 3 only
    void SetInnerMaterial(short code);
    void SetOuterMaterial(short code);
    void SetOuterSheet(int index);
    void SetThermalBreak(bool on);
    void SetEurovent(bool on) { eurovent = on && EuroventAllowed() ? 1 : 0; }
    // The Eurovent series needs 50 or 60 mm panels (60 mm only with the thermal break), no
    // material 2 and the 0.6 mm outer sheet; half-dirty filters and no gasket always follow.
    void UpdateConstructionOptions();
    bool EuroventAllowed() const;

    // Climate: the entry `row` of the place keyed `placeKey`, or switched off.
    void SetClimate(const ClimateRow& row, int placeKey);
    void SwitchClimateOff();
    bool ClimateOn() const { return m_input.tempDrySum != SizingInput::kClimateOff; }
    int place = 831;
    int country = 880;

    void Select();                 // rebuilds the size list
    bool Choose(int idMacchina);   // false when that size is not listed
    const CSizeList& List() const { return m_list; }
    int ChosenKey() const { return m_list.SelectedKey(); }

    // The range checks of the inputs, then a size must be chosen (167820).
    std::optional<InputProblem> Check() const;
    // Writes every value into `row` and `size`; call after Check accepted the form.
    void ApplyTo(COfferteRigheRowAccessor& row, UnitSizeData& size) const;

private:
    short PanelForChosenSize(short code) const;
    void ApplySizeRules(int key);

    SizingInput m_input;
    double m_portEstRicir = 0.0;   // summer recirculated flow of the unit, m³/h
    double m_portEstEsterna = 0.0;
    std::vector<MachineSizeRow> m_sizes;
    CSizeList m_list;
};
