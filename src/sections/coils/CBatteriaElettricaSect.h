#pragma once
// Electric heater section (kind 5): a catalogue heater chosen by power and stages for the unit
// size heats the air at constant humidity ratio; no coil rating is involved. Holds the chosen
// heater and inlet air (ElectricHeaterRow, stored in SEZIONE_BATTELETTRICA), the temperature
// rise and outlet state of the last computation, and the heater face (catalogue face less the
// 50 mm frame on each side and 60 mm in the height). It counts as valid only when computed after
// its last change; its row is always stored, so an unfinished heater is not lost, and what it
// computed is kept with it (SEZIONE_RISULTATI), so a reopened heater is the one saved (a row
// saved without it, or whose catalogue heater has changed since, is computed again). Owned by
// its unit; UI thread only.
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/ElectricHeaterRow.h"
#include "sections/coils/ElectricHeaterType.h"

#include <optional>
#include <vector>

class CBatteriaElettricaSect : public CBatteriaSect
{
public:
    explicit CBatteriaElettricaSect(ISectionUnit* unit);

    static constexpr double kLength = 330.0;         // mm
    static constexpr short kDepth = 170;             // mm, heater depth
    static constexpr double kPressureDrop = 50.0;    // Pa
    static constexpr int kFrameWidthAllowance = 100; // mm, two 50 mm frame sides
    static constexpr int kFrameHeightAllowance = 60; // mm
    static constexpr int kTextOutsideLimits = 90153;
    static constexpr int kTextNoAirFlow = 47620;
    static constexpr int kTextHeaterNotOffered = 29060;
    static constexpr int kTextNoTreatedAir = 29070;

    const ElectricHeaterRow& Heater() const { return m_heater; }
    bool IsComputed() const { return m_bComputed; }
    double GetDeltaT() const { return m_dDeltaT; }
    // The heaters of the unit size, in order of power (loaded with the catalogue data).
    const std::vector<ElectricHeaterType>& AvailableHeaters() const { return m_types; }

    // Takes heater `position` of AvailableHeaters and computes; a position outside the list
    // (a heater the catalogue does not offer for the size) is refused with
    // kTextHeaterNotOffered and nothing changes. 0 or the text id of the refusal.
    int SelectHeater(int position);
    // Takes the inlet air (°C, % RH) and computes; refused (kTextOutsideLimits) outside the
    // unit's design temperature limits, the section unchanged. 0 or the text id of the refusal.
    int SetInletAir(double temp, double humidity);
    // Computes the outlet state of the chosen heater at the part's air flow; refused as
    // SetInletAir, or with kTextNoAirFlow without air flow (the heater is then not computed).
    int Compute();
    // The season the heater is computed in under `settings`: a post-heater in the season its
    // switch sizes it in (CALCOLOPOST, CALCOLOPOST2 for one behind another post-heater), a
    // preheater in winter.
    std::optional<TreatmentAir::Season> DesignSeason(const TreatmentSettings& settings) const override;
    // Summer for a winter-sized post-heater of some power whose summer check `settings` ask for.
    std::optional<TreatmentAir::Season> CheckedSeason(const TreatmentSettings& settings) const override;
    // The "?" command: the air the unit hands the heater in its design season as its inlet,
    // computed (SetInletAir); a winter-sized post-heater also takes its summer inlet as its check
    // inlet. kTextNoTreatedAir when the treatment is not defined or hands it no air.
    int TakeInletFromTreatment();
    // The inlet the air treatment hands the heater (°C, % RH), taken as SetInletAir takes it; the
    // winter flag follows `winter`. 0 or the text id of the refusal.
    int TakeTreatmentInlet(const TreatmentAir& inlet, bool winter);
    // The heater can be computed: a heater of the unit size's catalogue chosen.
    bool CanCompute() const { return m_bCatalogLoaded && m_heater.potenza > 0.0; }
    // What the heater, computed (`computed`) or not, does to `inlet` in `season` under `settings`:
    // in its design season it heats the air by its power, in its checked season as its summer
    // check gives; otherwise the air passes. Changes nothing.
    TreatmentStep AirWith(const TreatmentAir& inlet, TreatmentAir::Season season, const TreatmentSettings& settings,
                          bool computed) const;
    // The outlet of the summer check of a winter-sized heater for `inlet` (°C, % RH in whole
    // percent), the humidity ratio unchanged; none without air flow.
    std::optional<TreatmentAir> SummerCheckOutlet(const TreatmentAir& inlet) const;

    // --- CBaseSect --------------------------------------------------------------------------
    bool IsValid() const override;
    bool HasResult() const override { return IsComputed(); }
    bool LoadCatalogData() override;
    double GetLength() const override;
    double GetPressureDrop() override;
    double GetWeight() override;
    bool SaveToOffer(int idOfferRighe, int idSezOfferta, CDBCmdBase& db) override;
    bool LoadOwnRow(CDBCmdBase& db, int idSezOfferta, const StoredSectionResults& results, QString& error) override;
    void BuildPriceItems() override;
    QString GetDescriptionValues(int code, const QString& templ) const override;
    // AirWith the heater as it stands under the unit's treatment.
    TreatmentStep TreatAir(const TreatmentAir& inlet, TreatmentAir::Season season) override;
    // As TreatAir; the summer check keeps its inlet and outlet (TGINVER ... UMGOUTVER).
    TreatmentStep TakeTreatedAir(const TreatmentAir& inlet, TreatmentAir::Season season) override;

protected:
    // The air flow or the unit size changed: the heater is computed again at once.
    void DropStaleResult() override;
    // The catalogue row of the chosen heater (TIPI_BATTERIE_ELETTRICHE: power and stages) as the
    // unit size offers it now; none when the size no longer offers it.
    QJsonObject CatalogueFigures() const override;

private:
    int CheckInletTemperature(double temp) const;
    // The position of the chosen heater in AvailableHeaters; none when the size does not offer it.
    std::optional<size_t> CatalogueIndex() const;
    // The chosen heater as the catalogue gives it now (power, stages, list position); false,
    // the heater left as stored, when the unit size no longer offers it.
    bool TakeCatalogueHeater();
    void ShowOutlet(double deltaT, double temp, double humidity);
    // The kept computation of section row `idSezOfferta`; `restored` false when there is none.
    bool RestoreKept(CDBCmdBase& db, int idSezOfferta, const StoredSectionResults& results, bool& restored,
                     QString& error);

    ElectricHeaterRow m_heater;
    std::vector<ElectricHeaterType> m_types;
    double m_dDeltaT = 0.0;
    int m_nLastMachineId = -1;
    bool m_bComputed = false;
};
