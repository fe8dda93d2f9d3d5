#pragma once
// The values of the unit-size page of the start sheet: supply and return air flow, maximum face
// velocity, the casing codes a new unit starts with, and the size chosen from the short list of
// catalogue sizes (kept by its catalogue key across rebuilds of the list). The page edits one of
// these; ApplyTo writes it into a unit row only when the sheet is confirmed. UI thread.
#include "offer/COfferteRigheRowAccessor.h"
#include "offer/UnitSizeData.h"
#include "sizing/CSizeList.h"
#include "sizing/InputProblem.h"
#include "offer/NewUnitDefaults.h"

#include <optional>
#include <vector>

class StartSizeForm
{
public:
    static constexpr int kTextNoSizeChosen = 21450;

    // Mode 2 (a further unit of the open offer) starts from the unit's flows and casing codes;
    // a new offer starts with no flow and the first item of each casing list.
    void Init(const COfferteRigheRowAccessor& unit, bool furtherUnit);
    void SetSizes(std::vector<MachineSizeRow> sizes) { m_sizes = std::move(sizes); }

    int airFlow = 0;          // m³/h
    int returnAirFlow = 0;    // m³/h, 0: no return part is sized
    double velMaxAir = NewUnitDefaults::kVelMaxAir;   // m/s
    short basamento = NewUnitDefaults::kBasamento;
    short isolante = NewUnitDefaults::kIsolante;
    short matInterno = NewUnitDefaults::kMatInterno;
    short matEsterno = NewUnitDefaults::kMatEsterno;
    short spessorePannelli = NewUnitDefaults::kSpessorePannelli;
    short serie = NewUnitDefaults::kSerie;

    // Rebuilds the list for the current flow and velocity ("Seleziona"); the chosen size stays
    // chosen while it is listed. A flow of 0 empties the list.
    void Select();
    // Chooses the listed size with this key; false when it is not listed.
    bool Choose(int idMacchina);
    const CSizeList& List() const { return m_list; }

    // Flows not negative and a maximum velocity above 0; then a size must be chosen (21450).
    std::optional<InputProblem> Check() const;
    // Writes the flows, casing codes and chosen size into `row` and `size`; call after Check.
    void ApplyTo(COfferteRigheRowAccessor& row, UnitSizeData& size) const;

private:
    void ApplySizeRules(int key);

    std::vector<MachineSizeRow> m_sizes;
    CSizeList m_list;
};
