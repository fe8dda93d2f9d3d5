#pragma once
// The editing view of a water coil with a check point (a cooling coil, or a post-heating coil
// with no post-heating coil before it): the water coil view on the first tab and the check page
// on the second. Hidden, it goes back to the first tab, which stores its controls; shown, it
// relabels the check tab by the unit's post-heating choice and reloads the active tab; hints
// reach the coil view and, after a rating, the check page. Owned by the frame's section views;
// borrows the section and the engine. UI thread only.
#include "ui/CDocView.h"
#include "ui/views/CTabFormView.h"
#include "ui/views/IPaneView.h"

class CBatteriaBaseView;
class CBatteriaSect;
class CBatteriaVerificaPage;
class ICoilRatingEngine;

class CBatteriaTabView : public CTabFormView, public IPaneView, public CDocView
{
    Q_OBJECT
public:
    static constexpr int kTextCheckTab = 10238;
    static constexpr int kTextWinterCheckTab = 10237;

    CBatteriaTabView(CBatteriaSect& section, const ICoilRatingEngine& engine, int idValuta, QWidget* parent = nullptr);

    CBatteriaBaseView* CoilView() const { return m_pCoil; }
    CBatteriaVerificaPage* CheckPage() const { return m_pCheck; }

    QWidget* PaneWidget() override { return this; }
    qint64 OnPaneMessage(int message, qint64 wParam, qint64 lParam) override;
    void OnUpdate(CDocView* sender, int hint, CHintObj* hintObject) override;

private:
    void LabelCheckTab();

    CBatteriaSect& m_section;
    CBatteriaBaseView* m_pCoil = nullptr;
    CBatteriaVerificaPage* m_pCheck = nullptr;
};
