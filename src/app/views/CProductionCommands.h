#pragma once
// Production mode of the frame without a drawing back-end: the folder pane lists the unit's
// production data and the units of the offer (a double-click on a unit opens it), and is
// filled again on WM_OVU_TREE_REFRESH and whenever the document takes another unit while it is
// shown. A child of the frame, which owns it; a view of the document while it lives.
// UI thread only.
#include "ui/CDocView.h"

#include <QObject>

class CMainFrame;
class COfferCommands;
class COvuDoc;

class CProductionCommands : public QObject, public CDocView
{
    Q_OBJECT
public:
    CProductionCommands(CMainFrame& frame, COvuDoc& doc, COfferCommands& offerCommands);
    ~CProductionCommands() override;

    void OnUpdate(CDocView* sender, int hint, CHintObj* hintObject) override;

    // WM_OVU_TREE_REFRESH: the folder pane follows the unit.
    void RefreshPanes();

private:
    CMainFrame& m_frame;
    COvuDoc& m_doc;
};
