#pragma once
// The selection page of a heat-recovery section (plate or wheel): the two streams and the limits
// of the selection, "Calculate" (a preview: the section's engine asked for the fields, the section
// keeping its inputs and its exchanger), the solution grid with the automatic choice marked, and
// "Apply" (the marked solution becomes the section's exchanger, with the inputs it was calculated
// for). The summer check (its states, and the chosen exchanger's summer figures) and the
// dimensions the kind lets the user impose (the plate's length and side, the wheel's diameter)
// sit beside the inputs; a plate shows its by-pass width and, on an Ecodesign unit, whether its
// by-pass is made with dampers (an Ecodesign unit left without any by-pass is warned). Each
// opening of the page gives an Ecodesign unit the Ecodesign smallest efficiency. Turning the summer check on or off is
// stored at once and the fans are told, since the larger of the two drops then counts. A refusal or an engine failure is shown in the page's message line; the section
// keeps its former exchanger. Widgets carry object names for tests. UI thread only.
#include "sections/recovery/RecoveryInputs.h"
#include "sections/recovery/RecoverySolutionGridModel.h"

#include <QWidget>
#include <vector>

class IOvuDocument;
class CRecuperatoreSect;
class CRecupStaticoSect;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;

class CRecoverySelectionPage : public QWidget
{
    Q_OBJECT
public:
    CRecoverySelectionPage(IOvuDocument* doc, CRecuperatoreSect& section, QWidget* parent = nullptr);

    // Shows the section's inputs and its chosen exchanger.
    void Reload();
    // Takes the fields into the section and asks its engine; false when nothing was answered.
    bool OnCalculate();
    // Makes the marked grid row the section's exchanger; false when none is marked.
    bool OnApply();
    // "?": the unit's design states and part flows into the fields, then OnCalculate (a preview).
    bool OnTakeConditions();
    // An accessory chosen in the section's grid: leaving an Ecodesign plate without any by-pass
    // (no by-pass beside the pack, none made with dampers) is warned of; a plate's damper set
    // (240) sets its dampers, which the dampers tab then shows; the wheel's by-pass damper tells
    // the supply fans.
    void OnAccessoryChosen(int accessory, int value);

    QTableView* Grid() const { return m_pGrid; }
    const RecoverySolutionGridModel& Model() const { return m_model; }

signals:
    // The dampers' choices changed from this page.
    void DampersChanged();

private:
    struct ImposedRow
    {
        QCheckBox* fixed = nullptr;
        QSpinBox* size = nullptr;
    };

    QDoubleSpinBox* AddField(QFormLayout* form, int textId, const char* name, double lo, double hi, int decimals);
    void AddSummerCheck(QFormLayout* form);
    void AddImposedSizes(QFormLayout* form);
    void AddChoices(QFormLayout* form);
    // The solution grid's column widths from the profile, and each width the user sets kept there.
    void KeepColumnWidths();
    void FitColumns();
    // The smallest-efficiency field is edited only while the user's efficiency decides.
    void EnableMinEfficiency();
    RecoveryInputs InputsOfFields() const;
    // The streams' and the summer check's fields from `inputs`.
    void ShowFields(const RecoveryInputs& inputs);
    std::vector<RecoveryImposedSize> ImposedSizesOfFields() const;
    void OnSummerCheckToggled(bool on);
    void AddBypassDampers(QFormLayout* form);
    // Shown for a plate of an Ecodesign unit; another unit's plate has no damper by-pass. The box
    // is edited while the exchanger carries a stream beside the supply and has no by-pass.
    void ShowBypassDampers();
    void OnBypassDampersToggled(bool on);
    bool LacksEveryBypass() const;
    void ShowChosen();
    void ShowSummerFigures();

    IOvuDocument* m_pDoc;
    CRecuperatoreSect& m_section;
    RecoverySolutionGridModel m_model;
    QDoubleSpinBox* m_pOutdoorFlow = nullptr;
    QDoubleSpinBox* m_pExhaustFlow = nullptr;
    QDoubleSpinBox* m_pOutdoorTemp = nullptr;
    QDoubleSpinBox* m_pExhaustTemp = nullptr;
    QDoubleSpinBox* m_pOutdoorHumidity = nullptr;
    QDoubleSpinBox* m_pExhaustHumidity = nullptr;
    QDoubleSpinBox* m_pMaxDrop = nullptr;
    QDoubleSpinBox* m_pMinEfficiency = nullptr;
    QComboBox* m_pMaker = nullptr;
    QComboBox* m_pEfficiencyType = nullptr;
    QCheckBox* m_pSummerCheck = nullptr;
    QDoubleSpinBox* m_pSummerOutdoorTemp = nullptr;
    QDoubleSpinBox* m_pSummerOutdoorHumidity = nullptr;
    QDoubleSpinBox* m_pSummerRoomTemp = nullptr;
    QDoubleSpinBox* m_pSummerRoomHumidity = nullptr;
    QLabel* m_pSummerResult = nullptr;
    std::vector<ImposedRow> m_imposed;
    QLabel* m_pBypass = nullptr;
    CRecupStaticoSect* m_pPlate = nullptr;   // the section when it is a plate
    QCheckBox* m_pBypassDampers = nullptr;
    QPushButton* m_pCalculate = nullptr;
    QPushButton* m_pApply = nullptr;
    QTableView* m_pGrid = nullptr;
    QLabel* m_pMessage = nullptr;
    QLabel* m_pChosen = nullptr;
    bool m_bFittingColumns = false;   // the page sizes the columns itself: not the user's widths
};
