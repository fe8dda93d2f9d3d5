#pragma once
// Base of the humidifier sections (kinds 17, 18, 19): the air states before and after the
// humidifier with the figures that size it (humidity rise, safety reduction, saturation
// efficiency), the germicidal lamps of the section and of its water basin, the droplet
// separator's pressure drop, the treatment step of the unit's air-treatment pass, and the
// section's row of SEZIONE_UMIDVAPORE, which every humidifier writes (also an unfinished one,
// so that it reopens as it was). Owned by its unit; UI thread only.
#include "sections/core/CBaseSectGrid.h"
#include "makers/humidifiers/AdiabaticOutlet.h"
#include "sections/core/GermicidalLamp.h"

#include <QString>
#include <QVariantList>
#include <optional>
#include <vector>

class CUmidificatore : public CBaseSectGrid
{
public:
    CUmidificatore(ISectionUnit* unit, int kind);

    // The air before and after the humidifier and the figures that size it (°C, %, g/kg, % and
    // 0..1), as the kinds compute them.
    double GetInletTemp() const { return tempin; }
    double GetInletRh() const { return umrel; }
    double GetOutletTemp() const { return outletTemp; }
    double GetOutletRh() const { return outletRelHum; }
    double GetRise() const { return deltax; }
    double GetSafetyReduction() const { return fattsic; }
    double GetSaturationEfficiency() const { return sovrCurve; }
    // The droplet separator's description and pressure drop (Pa) of the last price, the second
    // component's drop (Pa) of the last pressure-drop calculation.
    const QString& GetSeparatorText() const { return separatorText; }
    double GetSeparatorPressureDrop() const { return separatorPressureDrop; }
    double GetExtraPressureDrop() const { return extraPressureDrop; }
    // The catalogue's germicidal lamps of the section and of its water basin at the unit's size.
    const GermicidalLamp& GetSectionLamps() const { return sectionLamps; }
    const GermicidalLamp& GetBasinLamps() const { return basinLamps; }
    // The kind's accessory and the value of it that put lamps in the section.
    int GetLampAccessory() const { return lampAccessory; }
    int GetLampValue() const { return lampValue; }

    static constexpr double kRowPressure = 1.013;   // bar of the humidifiers' air states

    bool LoadCatalogData() override;
    // The inlet air typed on the section's page (°C, %); a change of either notes a change of
    // the section.
    void SetInletAir(double temp, double relHumidity);
    // The figures of the adiabatic calculation, to be changed on a copy (the dialogs).
    struct AdiabaticFigures
    {
        double tempin = 0.0;
        double umrel = 0.0;
        double deltax = 0.0;
        double fattsic = 0.0;
        double sovrCurve = 0.0;
    };
    AdiabaticFigures Figures() const { return {tempin, umrel, deltax, fattsic, sovrCurve}; }
    // The adiabatic outlet of `figures` at the unit's upper temperature limit.
    AdiabaticOutlet OutletFor(const AdiabaticFigures& figures, bool fixedIncrease) const;
    // The page's calculation of the adiabatic outlet state (the rise fixed by `deltax`, or by
    // `sovrCurve` to saturation); false, with the outlet as the calculation leaves it, when no
    // outlet state exists. An outlet that moves is a change of the section.
    bool CalcOutletState(bool fixedIncrease);
    // Whether the inlet and outlet temperatures lie within the unit's design limits.
    bool WithinTemperatureLimits() const;
    // The winter pass humidifies: the kind's outlet of the air that reaches it; the section's
    // states stay as they were.
    TreatmentStep TreatAir(const TreatmentAir& inlet, TreatmentAir::Season season) override;
    // The committed winter treatment: the inlet is taken and the kind's outlet computed (an
    // outlet that cannot be computed keeps the last accepted states); the air that reached the
    // section is kept for the "?" command. States that move are a change of the section.
    TreatmentStep TakeTreatedAir(const TreatmentAir& inlet, TreatmentAir::Season season) override;
    // The "?" command: takes the air that reached the humidifier at the last winter air
    // treatment as its inlet state and computes the kind's outlet from it; 0, or the text id of
    // what went wrong (kTextNoTreatedAir, the section unchanged, or the kind's outlet failure,
    // the inlet then kept). States that move are a change of the section.
    int TakeInletAndCompute();
    // The checks of a reloaded view: the section's message (0 for none) after lamps on a size
    // above 12 (the section then invalid, kTextLampsRefused) and the kind's own checks; without
    // a message of the kind, the kind's standing message (StandingMessage).
    int ReloadMessage();
    // What a reloaded view shows: the section's message once ReloadMessage has checked it (the
    // kind's check, or its standing message when the check has none).
    const QString& ReloadMessageText();
    // The message of a choice of `value` for `accessory` in the view's grid, once its coupled
    // choices are made: lamps on a size above 12 (kTextLampsRefused, which ends the list), then
    // the kind's own, each text appended. It becomes the section's message text, empty for none.
    QString AccessoryChangeMessage(int accessory, int value);
    bool SaveToOffer(int idOfferRighe, int idSezOfferta, CDBCmdBase& db) override;
    bool LoadOwnRow(CDBCmdBase& db, int idSezOfferta, const StoredSectionResults& results, QString& error) override;
    std::optional<double> GetFormulaVariable(const QString& name) const override;
    // Germicidal lamps are offered up to size 12 only: a section with lamps chosen on a larger
    // size is not valid, and choosing them says so (text 168013).
    bool LampsAllowed() const;
    bool IsValid() const override { return CBaseSectGrid::IsValid() && LampsAllowed(); }
    // Pressure drop of the droplet separator by the kind's table (0 without a separator).
    double SeparatorDrop();
    double GetHeight() const override { return 100.0; }
    // A humidifier followed in the unit (on whatever deck) by a heating coil asks for a junction
    // between them once the splitting has run past its seventh pass over the module limit;
    // otherwise the framework's rule.
    bool CheckNextSectionLimit(double moduleLength, int pass, int maxModuleLength) const override;
    // The droplet separator's own page ("separatore.ogl") when the section has one.
    QStringList GetExtraDataSheetLayouts() const override;
    // A choice of `accessory` changes what the fans of the section's part must overcome (the
    // separator's material and folds; the kinds add their own).
    virtual bool ChangesAirPath(int accessory) const;
    // Its drop separator, when it has one, at the outlet end, and the outline of its drain pan.
    void AddProductionEntities(IPanelModule& module) override;
    // mm from the section's start to its droplet separator in the production drawing: the
    // length less the separator's depth, 10 mm on.
    virtual double GetSeparatorPosition() const;
    // Positions in the price items of the last price calculation: the droplet separator's and
    // the drip tray's (-1 without one), and the separator's pressure drop then, Pa.
    int SeparatorItem() const { return m_nSeparatorItem; }
    int TrayItem() const { return m_nTrayItem; }
    double SeparatorDropPriced() const { return m_dSeparatorDrop; }
    // The drip tray's quotation text ("Bacinella ... mq %.2f") for `area` m² by the unit's tray
    // material.
    QString TrayText(double area) const;

    static constexpr int kTextLampsRefused = 168013;
    static constexpr int kTextNoTreatedAir = 30357;
    static constexpr int kTextNoAdiabaticOutlet = 30145;
    static constexpr int kTextNotSized = 30358;
    static constexpr int kTextNoOutletForInlet = 260001;   // a treatment pass the humidifier cannot take

    // The unit's formula value `name` at the section (materials, limits), `fallback` without one.
    double UnitValue(const char* name, double fallback) const;
    // The data-sheet values all humidifiers answer: the separator's description (5029, 5049), the
    // section's height (5031), the inlet and outlet air states (5060-5063: °C and %, once the
    // outlet is calculated) and the separator's and second component's pressure drops (6025,
    // 6026, printed when above 0); other codes go to the base.
    QString GetDescriptionValues(int marker, const QString& templ) const override;

protected:
    // The lamps that fit the kind: the catalogue's lamp type and the kind's accessory and value
    // that choose them.
    void FitLamps(int type, int accessory, int value);
    // The adiabatic outlet state as CalcOutletState computes it, without telling the unit: a step
    // of a larger one that notes its own change (Noting), or of a preview that puts it back.
    bool ComputeOutletState(bool fixedIncrease);
    // Runs `step` and notes a change of the section when it moved a stored value (the stored row
    // and the air states as they are held); a step that writes what the section holds changes
    // nothing.
    template <class Step>
    auto Noting(Step&& step)
    {
        const QVariantList before = StoredImage();
        auto result = step();
        if (StoredImage() != before)
            NoteChange();
        return result;
    }
    // The kind's outlet for the inlet the "?" command just took: 0, or the text id of its failure.
    virtual int OutletOfTakenInlet();

    // The air states (°C and %) and the figures the kinds compute them by.
    double tempin = 0.0;
    double umrel = 0.0;
    double outletTemp = 0.0;
    double outletRelHum = 0.0;
    double deltax = 5.0;          // g/kg, required humidity rise
    double fattsic = 0.0;         // %, safety reduction of the rise
    double sovrCurve = 0.0;       // saturation efficiency 0..1
    double extraPressureDrop = 0.0;       // Pa

    // Whether the humidifier is sized, so that it treats the air of the unit's pass.
    virtual bool IsSized() const { return true; }
    // The kind's checks of a reloaded view, after the lamps passed: the message, 0 for none.
    virtual int KindReloadMessage() { return 0; }
    // The section's message without one of the kind's checks: a result turned stale names the
    // input that changed (StaleResultText).
    virtual QString StandingMessage() const { return StaleResultText(); }
    // The kind's messages of a choice in the grid (AccessoryChangeMessage), as text ids.
    virtual std::vector<int> KindAccessoryMessages(int /*accessory*/, int /*value*/) const { return {}; }
    // The kind's outlet for the inlet just taken; false with `message` when it cannot humidify.
    // The base: the saturation share of the kind's efficiency (evaporative pack, spray nozzles),
    // refused with kTextNoOutletForInlet.
    virtual bool ComputeTreatmentOutlet(QString& message);
    // The values of the SEZIONE_UMIDVAPORE columns after IDOffer and IDSezOfferta, in table order.
    virtual QVariantList RowValues() const;
    // The places of the SEZIONE_UMIDVAPORE columns in the stored row that ReadRow reads, in table order.
    enum RowColumn {
        kRowIdOffer, kRowIdSezOfferta, kRowIdProduttore, kRowPortataVapore, kRowPosComboProduttori, kRowTipoControllo,
        kRowTipoUmidif, kRowUmrel, kRowTempin, kRowDeltax, kRowFattsic, kRowNcircuiti, kRowPortataind, kRowMatpompa,
        kRowSmorzpompa, kRowSovrCurve, kRowTipoSonda, kRowTipokit, kRowPortata, kRowMarca, kRowVoltaggio, kRowSelezione
    };
    virtual void ReadRow(const class DbRow& row);
    // The unit's drip-tray area under the section, m² (0 without a tray).
    double TrayArea();
    double LampWeight(int accessory, int value, const GermicidalLamp& lamps) const;
    // The droplet separator, when the section has one, `separatorAt` mm from the section's start,
    // and the drain pan, `panLength` mm long (0: as long as the section draws; none: the section
    // stands over the pan of the coil before it).
    void AddSeparatorAndPan(IPanelModule& module, double separatorAt, std::optional<double> panLength = 0.0) const;
    // Price items of the separator and the tray appended to `items`; the separator by the unit's
    // separator price, its bill-of-materials row linked.
    void AddSeparatorAndTrayItems();

private:
    // The treatment of `inlet`: the inlet taken, the kind's outlet computed into the section.
    TreatmentStep Humidify(const TreatmentAir& inlet, TreatmentAir::Season season);
    // What the section stores (RowValues) with its air states at full precision.
    QVariantList StoredImage() const;
    void LoadLamps();
    QString AirStateValue(int code) const;
    QString separatorText;
    double separatorPressureDrop = 0.0;   // Pa
    GermicidalLamp sectionLamps;
    GermicidalLamp basinLamps;
    int germicidalTipo = GermicidalLamp::kHumidifierLamps;
    int lampAccessory = 0;        // the kind's accessory and value that fit the section's lamps
    int lampValue = 0;
    std::optional<TreatmentAir> m_winterInlet;   // air reaching the section at the last treatment
    int m_nSeparatorItem = -1;
    int m_nTrayItem = -1;
    double m_dSeparatorDrop = 0.0;
};
