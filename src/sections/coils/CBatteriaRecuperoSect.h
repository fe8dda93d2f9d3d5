#pragma once
// Run-around recovery coil section (kind 29): one coil of a pair joined by a liquid loop, on the
// supply side or on the exhaust side of the unit. The pair is rated as one: the partner is the
// first other recovery coil of the unit in unit order; one pair rating fills both sections or
// neither. Holds the side, the loop inputs (liquid flow, minimum efficiency, tolerance) and the
// results of the last pair rating (efficiency on its side, outlet air, rows, cost).
// Owned by its unit; UI thread only.
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/RecoveryPairRating.h"

class IRecoveryCoilEngine;

class CBatteriaRecuperoSect : public CBatteriaSect
{
public:
    explicit CBatteriaRecuperoSect(ISectionUnit* unit);

    static constexpr int kSupplySide = 0;
    static constexpr int kExhaustSide = 1;
    static constexpr int kTextNoPartner = 29170;

    struct PairInputs
    {
        int side = kSupplySide;        // m_nTipoRecupero
        double loopFlow = 0.0;         // l/h (PORTATALIQVER); 0 = balanced by the rater
        double minEfficiency = 0.0;    // %
        int tolerance = 0;             // 0 to 2
        int summerCase = 0;            // 1: rate the summer case too (VERIFICA)
        double summerTemp = 0.0;       // °C, summer inlet of this coil
        double summerRh = 0.0;         // %
    };

    const PairInputs& Pair() const { return m_pair; }
    // Takes the coil's own inputs of `edited`, its pair inputs and its finned face; the
    // ratings of the pair are dropped when they change.
    void SetPairInputs(const CoilSectionRow& edited, const PairInputs& pair);
    bool IsPairRated() const { return m_bCalcolata; }
    double GetEfficiency() const { return m_dEfficiency; }   // fraction, this coil's side
    double GetSummerOutletTemp() const { return m_dTgOutSummer; }
    double GetSummerOutletRh() const { return m_dUmOutSummer; }
    // The first other recovery coil of the unit in unit order; null when there is none.
    CBatteriaRecuperoSect* FindPartner() const;
    // Rates the pair this coil belongs to and fills both coils; on any failure neither is
    // rated. The outcome carries the messages to show.
    RecoveryPairOutcome RatePair(IRecoveryCoilEngine& engine);

    // --- CBaseSect --------------------------------------------------------------------------
    // The coil's inputs are always stored; the second coil of a pair loaded rates the pair again.
    bool SaveToOffer(int idOfferRighe, int idSezOfferta, CDBCmdBase& db) override;
    bool LoadOwnRow(CDBCmdBase& db, int idSezOfferta, QString& error) override;
    // The supply coil of a rated pair warms (winter) or cools (summer case) the supply air by its
    // efficiency towards the exhaust inlet of the season, at an unchanged humidity ratio; the
    // exhaust coil's air is not the supply air and passes untreated.
    TreatmentStep TreatAir(const TreatmentAir& inlet, TreatmentAir::Season season) override;
    bool IsRecoveryCoil() const override { return true; }
    // %, the figure the Ecodesign rules ask for: the pair's efficiency with dry, balanced air
    // (the coil's own side when the rater gives none); 0 while the pair is not rated.
    double GetRecoveryEfficiency(int) const override;

private:
    RecoveryPairSide SideOf() const;
    void TakeResults(const RecoveryCoilSideResults& r, const RecoveryCoilSideResults* summer,
                     const RecoveryPairSide& rated);
    void DropPairRating();

    PairInputs m_pair;
    bool m_bCalcolata = false;
    double m_dEfficiency = 0.0;
    double m_dEfficiencyAlt = 0.0;   // fraction, dry balanced air
    double m_dTgOutSummer = 0.0;
    double m_dUmOutSummer = 0.0;
};
