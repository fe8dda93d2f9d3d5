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
    // The season the heater is sized in: summer for a post-heater sized in summer and for a
    // second post-heater, winter otherwise.
    TreatmentAir::Season DesignSeason() const;
    // Takes the air that reached the heater in its design season at the last air treatment as
    // its inlet and computes (SetInletAir); kTextNoTreatedAir when no treatment reached it yet.
    int TakeInletFromTreatment();

    // --- CBaseSect --------------------------------------------------------------------------
    bool IsValid() const override;
    bool HasResult() const override { return IsComputed(); }
    bool LoadCatalogData() override;
    double GetLength() const override;
    double GetPressureDrop() override;
    double GetWeight() override;
    bool SaveToOffer(int idOfferRighe, int idSezOfferta, CDBCmdBase& db) override;
    bool LoadOwnRow(CDBCmdBase& db, int idSezOfferta, QString& error) override;
    void BuildPriceItems() override;
    QString GetDescriptionValues(int code, const QString& templ) const override;
    TreatmentStep TreatAir(const TreatmentAir& inlet, TreatmentAir::Season season) override;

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
    bool RestoreKept(CDBCmdBase& db, int idSezOfferta, bool& restored, QString& error);

    ElectricHeaterRow m_heater;
    std::vector<ElectricHeaterType> m_types;
    double m_dDeltaT = 0.0;
    int m_nLastMachineId = -1;
    bool m_bComputed = false;
    std::optional<TreatmentAir> m_winterInlet;   // air reaching the heater at the last treatment
    std::optional<TreatmentAir> m_summerInlet;
};
