#pragma once
// The editing view of a multizone section: a first tab with its accessory grid and its number
// of outlets, then one water coil view for the hot-deck coil and one for the cold-deck coil.
// Hidden, it stores the first page and the visible coil page; shown, it reloads them; the
// document's hints reach the coil pages. Owned by the frame's section views; borrows the section
// and the rating engine. UI thread only.
#include "ui/CDocView.h"
#include "ui/views/CTabFormView.h"
#include "ui/views/IPaneView.h"

class CBaseView;
class CBatteriaBaseView;
class CMultizonaSect;
class ICoilRatingEngine;
class QSpinBox;

class CMultizonaTabView : public CTabFormView, public IPaneView, public CDocView
{
    Q_OBJECT
public:
    CMultizonaTabView(CMultizonaSect& section, CBaseView* grid, const ICoilRatingEngine& engine, int idValuta,
                      QWidget* parent = nullptr);

    CBatteriaBaseView* HotCoilView() const { return m_pHot; }
    CBatteriaBaseView* ColdCoilView() const { return m_pCold; }
    QSpinBox* OutletsEdit() const { return m_pOutlets; }

    QWidget* PaneWidget() override { return this; }
    qint64 OnPaneMessage(int message, qint64 wParam, qint64 lParam) override;
    void OnUpdate(CDocView* sender, int hint, CHintObj* hintObject) override;

private:
    void StoreOutlets();

    CMultizonaSect& m_section;
    CBaseView* m_pGrid;
    QSpinBox* m_pOutlets = nullptr;
    CBatteriaBaseView* m_pHot = nullptr;
    CBatteriaBaseView* m_pCold = nullptr;
};
