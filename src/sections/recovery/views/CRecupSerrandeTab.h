#pragma once
// The dampers page of a heat-recovery section's view: the accessory grids of its outdoor-air,
// recirculation and exhaust dampers side by side, each under its caption. A choice is stored into
// the damper at once; then the damper rules run (heating, the rotary recirculation rule, a new
// plate selection, the fans told of a changed air path) and the frame is asked to recalculate.
// A rotary section shows only its recirculation damper. Filling the grids keeps the choices the
// dampers hold. Owned by the section's view; UI thread only.
#include "sections/recovery/CRecuperatoreSect.h"
#include "ui/CDocView.h"

#include <QWidget>
#include <array>

class IOvuDocument;
class CSectionGrid;
class QLabel;

class CRecupSerrandeTab : public QWidget, public CDocView
{
    Q_OBJECT
public:
    static constexpr int kGridWidth = 250;

    CRecupSerrandeTab(IOvuDocument* doc, CRecuperatoreSect& section, QWidget* parent = nullptr);

    CSectionGrid* Grid(CRecuperatoreSect::Damper which) const { return m_grids[which]; }
    QLabel* Caption(CRecuperatoreSect::Damper which) const { return m_captions[which]; }
    // The grids show the dampers' values again.
    void Reload();
    // Reload and store hints: a refresh reloads and lets the next store pass.
    void OnUpdate(CDocView* sender, int hint, CHintObj* hintObject) override;

signals:
    // Fitting or removing a plate section's recirculation damper: select the exchanger again.
    void PlateReselectionRequested();

private:
    void OnChosen(CRecuperatoreSect::Damper which, int row);

    IOvuDocument* m_pDoc;
    CRecuperatoreSect& m_section;
    std::array<CSectionGrid*, CRecuperatoreSect::kDamperCount> m_grids{};
    std::array<QLabel*, CRecuperatoreSect::kDamperCount> m_captions{};
    bool m_bSkipNextStore = false;
};
