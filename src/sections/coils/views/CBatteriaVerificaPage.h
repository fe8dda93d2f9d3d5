#pragma once
// The check page of a water coil (second tab of its tab view): the air inlet state, the liquid
// inlet temperature and the liquid outlet temperature or flow of the check point, the "Calcola"
// command that rates the coil as built there, "?" that first takes the inputs from the unit's
// air treatment, the "Stampa verifica" option and the results of the last check. Entered with a
// check given, it starts from the design liquid flow and checks again; with none given, it shows
// the check rated from the unit's own inputs without storing it (viewing is no change), until the
// user rates it, takes the treatment's inputs, prints it or changes a value. Left, it stores its
// controls; a reload of the views shows the check and runs again only a check printed with the
// coil. The check itself is the section's. Borrows the section and the engine, which outlive it.
// UI thread only.
#include "ui/views/CTabFormView.h"

#include "sections/coils/CBatteriaSect.h"

#include <QWidget>
#include <optional>

class CSelEdit;
class ICoilRatingEngine;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

class CBatteriaVerificaPage : public QWidget, public CTabFormView::Page
{
    Q_OBJECT
public:
    CBatteriaVerificaPage(CBatteriaSect& section, const ICoilRatingEngine& engine, QWidget* parent = nullptr);

    // Takes the controls into the section's check inputs; a check only shown, its controls as
    // the unit gave them, stays unstored.
    void StoreControls();
    // Shows the section's check inputs and results.
    void ShowSection();
    // "Calcola": stores, checks, shows; nothing for a coil that is not valid.
    void OnCalcola();
    // "?": takes the inputs from the unit's air treatment, then checks.
    void OnDesignPoints();

    void OnTabLeaving() override { StoreControls(); }
    void OnTabEntered() override;
    // The coil was rated again on its page: the check takes the design flow, is prepared from
    // the coil as it now stands, and a check that is printed with the coil is run again.
    void OnCoilRated();
    // The views reloaded: a check printed with the coil is prepared and run again (a change of
    // the section only where a value moves); any other check is only shown.
    void OnViewsReloaded();

private:
    void BuildControls();
    QDoubleSpinBox* AddNumber(const char* name, double minimum, double maximum);
    QLabel* AddResult(const char* name);
    void ShowResults();
    void Prepare();
    // The check rated from the unit's own inputs, shown without being stored.
    void ShowPreview();
    void TakeControls();
    bool ControlsShowPreview() const;
    void OnPrintToggled();
    const CoilSectionRow& ShownRow() const;

    CBatteriaSect& m_section;
    const ICoilRatingEngine& m_engine;
    std::optional<CBatteriaSect::CheckPreview> m_preview;   // a check shown, not stored

    QLabel* m_pDesignation = nullptr;
    QDoubleSpinBox* m_pInletTemp = nullptr;
    QDoubleSpinBox* m_pInletHumidity = nullptr;
    QDoubleSpinBox* m_pLiquidIn = nullptr;
    CSelEdit* m_pLiquidForm = nullptr;
    CSelEdit* m_pTargetKind = nullptr;          // hidden: TIPOPOTENZAVER
    QDoubleSpinBox* m_pTargetValue = nullptr;    // hidden: TEMPUSCITAFREDDAVER
    QDoubleSpinBox* m_pLiquidValue = nullptr;
    QCheckBox* m_pPrint = nullptr;
    QPushButton* m_pRate = nullptr;
    QPushButton* m_pDesignPoints = nullptr;
    QLabel* m_pCapacityKcal = nullptr;
    QLabel* m_pCapacityKw = nullptr;
    QLabel* m_pOutletTemp = nullptr;
    QLabel* m_pOutletHumidity = nullptr;
    QLabel* m_pLiquidInShown = nullptr;
    QLabel* m_pLiquidOut = nullptr;
    QLabel* m_pLiquidFlow = nullptr;
    QLabel* m_pLiquidVelocity = nullptr;
    QLabel* m_pVelocityWarning = nullptr;
};
