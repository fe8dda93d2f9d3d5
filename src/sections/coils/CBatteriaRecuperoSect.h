#pragma once
// Run-around recovery coil section (kind 29): one coil of a pair joined by a liquid loop, on the
// supply side or on the exhaust side of the unit. The pair is rated as one: the partner is the
// first other recovery coil of the unit in unit order; one pair rating fills both sections or
// neither. A coil alone in its unit is rated against the other coil it describes itself (its
// partner members), which a pair rating keeps as a copy of the partner. Holds the side, the loop
// inputs (liquid flow, minimum efficiency, tolerance, summer case) and the results of the last
// pair rating (efficiency on its side, outlet air, rows, cost, the summer outlets of both sides).
// Owned by its unit; UI thread only.
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/RecoveryCoilLoadRules.h"
#include "sections/coils/RecoveryCoilResultJson.h"
#include "sections/coils/RecoveryPairInputs.h"
#include "sections/coils/RecoveryPairRating.h"
#include "sections/coils/RecoveryPartnerCoil.h"

class IRecoveryCoilEngine;

class CBatteriaRecuperoSect : public CBatteriaSect
{
public:
    explicit CBatteriaRecuperoSect(ISectionUnit* unit);

    static constexpr int kSupplySide = 0;
    static constexpr int kExhaustSide = 1;
    static constexpr int kTextNoPartner = 29170;
    static constexpr int kTextOutsideDesignLimits = 90153;
    // The second coil maker (3S) has no rating program; only ZOD rates.
    static constexpr int kTextMakerNotRated = 29370;
    // %: below it a unit under the Ecodesign rules warns about the pair's efficiency.
    static constexpr double kEcodesignWarningEfficiency = 67.0;

    using PairInputs = RecoveryPairInputs;

    const PairInputs& Pair() const { return m_pair; }
    // Puts the coil on `side` with that side's defaults: the winter inlet air of both coils from
    // the unit's outdoor air and the room, the summer inlets of both sides, 4 rows, P3012 with
    // 2.5 mm fins for both coils, no drop eliminator, a drain pan on the exhaust coil only.
    void ChooseSide(int side);
    // The other coil as this section describes it (a copy of the partner while there is one).
    const RecoveryPartnerCoil& PartnerCoil() const { return m_partner; }
    // Takes the other coil a section alone in its unit is rated against; a change drops the
    // rating.
    void SetPartnerCoil(const RecoveryPartnerCoil& partner);
    // Takes the coil's own inputs of `edited`, its pair inputs and its finned face; the
    // ratings of the pair are dropped when they change, and the loop inputs go to the partner.
    void SetPairInputs(const CoilSectionRow& edited, const PairInputs& pair);
    // Options that leave the pair's rating as it is: a coil supplied as provision only changes
    // the unit's price; the frost thermostat and the header sizes of a series-88 coil (this
    // coil's and the other's) are construction details.
    void SetProvisionOnly(bool provisionOnly);
    void SetThermostat(bool thermostat);
    void SetHeaderSizes(int own, int other);
    // Rates the pair within the casing: each coil's face is chosen by the rater to fit the free
    // frame of its part (the part's frame width and the unit's height, each less the double panel
    // and 20 mm) instead of the given face. The partner follows; the pair's rating is dropped.
    void SetOuterDimensions(bool on);
    bool UsesOuterDimensions() const { return m_row.FUORITUTTO != 0; }
    // mm, the free frame a coil fits with the outer dimensions (width, height); none outside a
    // unit or before the unit's height is computed (the pair is then rated on its given faces).
    std::optional<std::pair<double, double>> FreeFrame() const;
    bool IsPairRated() const { return m_bCalcolata; }
    double GetCoilAirFlow() const { return PartAirFlow(); }   // m³/h through this coil
    double GetEfficiency() const { return m_dEfficiency; }   // fraction, this coil's side
    double GetEfficiencyAlt() const { return m_dEfficiencyAlt; }   // fraction, dry balanced air
    double GetSitePressure() const;   // Pa, at the unit's altitude
    double GetSummerOutletTemp() const { return m_dTgOutSummer; }
    double GetSummerOutletRh() const { return m_dUmOutSummer; }
    // The summer case of the pair's last rating (supply coil first, as the rater gives it); empty
    // without one.
    const std::optional<RecoveryCoilResults>& GetSummerResults() const { return m_summerResults; }
    double GetSummerOtherOutletTemp() const { return m_dTgOutSummerOther; }   // the other side's
    double GetSummerOtherOutletRh() const { return m_dUmOutSummerOther; }
    // The first other recovery coil of the unit in unit order; null when there is none.
    CBatteriaRecuperoSect* FindPartner() const;
    // Rates the pair this coil belongs to and fills both coils; on any failure neither is
    // rated. Alone in its unit, the coil is rated against its partner members, whose outlet
    // figures take the other coil's results. The outcome carries the messages to show.
    // A coil of the maker 3S is refused with its message, since 3S has no rating program.
    RecoveryPairOutcome RatePair(IRecoveryCoilEngine& engine);
    // True when the unit follows the Ecodesign rules and the pair's efficiency is below 67 %.
    bool ShowsEcodesignWarning() const;

    // --- CBaseSect --------------------------------------------------------------------------
    // The coil's inputs are always stored, and the pair's rating with a rated coil; a coil
    // loaded without a kept rating (saved before they were kept), or whose kept rating used coil
    // catalogue rows that have changed since (GetChangedCatalogue), has the pair rated again by
    // the second coil of the pair.
    bool SaveToOffer(int idOfferRighe, int idSezOfferta, CDBCmdBase& db) override;
    bool LoadOwnRow(CDBCmdBase& db, int idSezOfferta, const StoredSectionResults& results, QString& error) override;
    // The supply coil of a rated pair warms (winter) or cools (summer case) the supply air by its
    // efficiency towards the exhaust inlet of the season, at an unchanged humidity ratio; the
    // exhaust coil's air is not the supply air and passes untreated.
    TreatmentStep TreatAir(const TreatmentAir& inlet, TreatmentAir::Season season) override;
    bool IsRecoveryCoil() const override { return true; }
    // The coil's air-side drop (GetPressureDrop) on its own side, -1 on the other.
    double GetRecoveryCoilPressureDrop(int side) override { return side == m_pair.side ? GetPressureDrop() : -1.0; }
    // "Batteria di recupero su mandata" or "... su espulsione", then the coil's rows.
    void GetQuotationRows(SheetGrid& grid, int idValuta) const override;
    void GetShortDescription(QStringList& lines) const override;
    // The recovery coil's own placeholder codes, then the water coil's.
    QString GetDescriptionValues(int marker, const QString& templ) const override;
    // Valid once the pair is rated with a coil that has a cost.
    bool IsValid() const override;
    // The pair's rating stands on this coil's inputs and on the partner's inlet air.
    void CollectResultInputs(ResultInputs& inputs) const override;
    bool HasResult() const override { return m_bCalcolata; }
    // %, the figure the Ecodesign rules ask for: the pair's efficiency with dry, balanced air
    // (the coil's own side when the rater gives none); 0 while the pair is not rated.
    double GetRecoveryEfficiency(int) const override;

private:
    RecoveryPairSide SideOf() const;
    // The other coil from the partner members, for a rating alone.
    RecoveryPairSide PartnerSideOf() const;
    RecoveryPairRequest MakeRequest(const RecoveryPairSide& supply, const RecoveryPairSide& exhaust) const;
    void TakeResults(const RecoveryCoilSideResults& r, const RecoveryCoilSideResults* summer,
                     const RecoveryPairSide& rated);
    void TakeSummerOther(const RecoveryCoilSideResults* other);
    // Keeps the other coil's construction, air and summer inlets as this coil's copy of it.
    void CopyPartner(const CBatteriaRecuperoSect& partner);
    // The loop is one for the pair: its inputs (liquid, flow, circuits, minimum efficiency,
    // tolerance, summer case) become the partner's too.
    void ShareLoop(CBatteriaRecuperoSect& partner) const;
    // 0 when the coils may be rated, else the text refusing them: both coils of a pair on one
    // side, an inlet temperature outside the unit's design limits.
    int RefusedInput(const CBatteriaRecuperoSect* partner) const;
    RecoveryPairOutcome RateAlone(IRecoveryCoilEngine& engine);
    // Tubes of codes 2 and 3 need their frame: the coil's own frame and, alone, the other coil's.
    void ApplyFrameRule();
    RecoveryCoilLoadRules::Context LoadContext() const;
    // Drops the pair rating (rows 0, no summer results): a change of this coil; nothing when
    // not rated.
    void DropPairRating();
    RecoveryCoilKeptResult Kept() const;
    // The coil catalogue rows of this coil's construction and, alone, of the other coil.
    QJsonObject CatalogueFigures() const override;
    // The kept rating of section row `idSezOfferta`; `restored` false when there is none or its
    // catalogue rows have changed.
    bool RestoreKept(CDBCmdBase& db, int idSezOfferta, const StoredSectionResults& results, bool& restored,
                     QString& error);

    PairInputs m_pair;
    RecoveryPartnerCoil m_partner;
    bool m_bCalcolata = false;
    double m_dEfficiency = 0.0;
    double m_dEfficiencyAlt = 0.0;   // fraction, dry balanced air
    double m_dTgOutSummer = 0.0;
    double m_dUmOutSummer = 0.0;
    std::optional<RecoveryCoilResults> m_summerResults;
    double m_dTgOutSummerOther = 0.0;
    double m_dUmOutSummerOther = 0.0;
};
