#pragma once
// Rotary-wheel heat-recovery section, kind 23: a regenerator wheel selected by our wheel engine
// within the free size of the unit. It keeps the chosen wheel in full (its winter result with the
// summer figures), its row of SEZIONE_RECUP_ROTATIVO and the section's length, weight and price
// from it. Owned by its unit; UI thread only.
#include "makers/recovery/RotaryWheelEngine.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "sections/recovery/RecoverySolutionJson.h"

class CRecupRotativoSect : public CRecuperatoreSect
{
public:
    static constexpr int kRotorAccessory = 168;     // 451 condensation, 452 hygroscopic, 766 and 453 sorption
    static constexpr int kSpeedAccessory = 169;     // 455: variable-speed drive
    static constexpr int kVariableSpeedValue = 455;
    static constexpr int kBomKind = 109;
    static constexpr double kCasingAllowance = 300.0;   // mm of section beyond the wheel depth
    static constexpr double kFitAllowance = 100.0;      // mm: a wheel fits when D − 100 > count × casing

    explicit CRecupRotativoSect(ISectionUnit* unit);

    const WheelSolution& GetWinterResult() const { return m_winter; }
    int DIAMEFF = 0;       // 1: the diameter is imposed (DIAM)
    int DIAM = 0;          // mm
    int POSIZIONE = 0;     // engine index of the chosen wheel
    int TIPOROTORE = 0;
    int VER = 1;

    WheelRequest MakeRequest() const;
    // The largest wheel the casing takes: min(inner width, 2 × inner height), mm; 0 without a unit.
    double LargestWheel() const;
    static int RotorTypeOf(int accessoryValue);

    int UserEfficiencyType() const override;
    RecoveryChoice ChosenSummary() const override;
    // Its damper pictures over the exchanger (RecoveryPictureOverlays).
    PictureOverlays GetPictureOverlays(const PictureSizeOf& sizeOf) const override;
    // The wheel's diameter (DIAM, imposed with DIAMEFF).
    std::vector<RecoveryImposedSize> GetImposedSizes() const override;
    void SetImposedSizes(const std::vector<RecoveryImposedSize>& sizes) override;
    RecoverySummerFigures SummerFigures() const override;
    double GetEcodesignEfficiency() const override;
    double GetLength() const override;

protected:
    void RunEngine(RecoverySelection& selection) override;
    bool TakeSolution(int engineIndex) override;
    double DesignPressureDrop(bool supply) const override;
    double ReferencePressureDrop(bool supply) const override;
    double SummerPressureDrop(bool supply) const override;
    double TemperatureRatio(TreatmentAir::Season season) const override;
    double MoistureRatio(TreatmentAir::Season season) const override;
    bool SaveKindRow(int idOfferRighe, int idSezOfferta, CDBCmdBase& db) override;
    bool LoadKindRow(CDBCmdBase& db, int idSezOfferta, QString& error) override;
    QString SolutionText() const override { return RecoverySolutionJson::Write(m_winter); }
    bool ReadSolution(const QString& text) override { return RecoverySolutionJson::Read(text, m_winter); }
    int DescriptionTextId() const override;
    double ExchangerWeight() const override { return m_winter.Weight; }
    double ExchangerPrice() const override { return m_winter.Price; }
    QString BomCode() const override { return QStringLiteral("RECRO"); }
    int BomKind() const override { return kBomKind; }

private:
    RecoveryChoice ChoiceOf(const WheelSolution& s, int index) const;

    RotaryWheelEngine m_engine;
    WheelSolution m_winter;
};
