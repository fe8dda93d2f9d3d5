#pragma once
// The coil sections whose tubes carry a saturated fluid: the condensing coil (steam or a
// refrigerant) and the direct-expansion coil. Beside the water coil's members they hold the
// saturation side (TwoPhaseSide) and keep their own offer table (TwoPhaseCoilRow), which is
// always written, so that a coil not yet rated is not lost, and whose missing row fails the
// load. A loaded coil takes the figures the table has no column for from its kept result, or,
// for a row saved before results were kept, by rating its stored construction again.
// Owned by its unit; UI thread only.
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/TwoPhaseCoilRow.h"

class CTwoPhaseCoilSect : public CBatteriaSect
{
public:
    CTwoPhaseCoilSect(ISectionUnit* unit, int kind, TwoPhaseCoilRow::Table table);

    // Takes the saturation-side inputs of `edited` (condensing pressure or temperature,
    // superheat, subcooling, imposed circuits); a rating that no longer matches them is dropped.
    void SetTwoPhaseInputs(const TwoPhaseSide& edited);

    bool SaveToOffer(int idOfferRighe, int idSezOfferta, CDBCmdBase& db) override;
    bool LoadOwnRow(CDBCmdBase& db, int idSezOfferta, const StoredSectionResults& results, QString& error) override;

private:
    // Rates the stored construction at its stored inlet: product data, coil depth and the
    // results without a column; false, those left as they were, when it does not stand.
    bool RestoreStoredRating();

    TwoPhaseCoilRow::Table m_table;
};
