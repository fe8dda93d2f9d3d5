#include "app/views/FrameWiring.h"

#include "app/COvuDoc.h"
#include "sections/core/views/CSelSectionView.h"
#include "app/views/CAirTreatmentCommand.h"
#include "app/views/CCadDrawingCommand.h"
#include "app/views/CProductionSheetCommand.h"
#include "app/ProductionSheetSetup.h"
#include "app/views/CCostBreakdownCommand.h"
#include "app/views/CExchangeCommands.h"
#include "app/views/CRegressionCommands.h"
#include "app/views/CMainFrame.h"
#include "app/views/CRemoteProjectCommands.h"
#include "exchange/CCloudSetup.h"
#include "app/views/COfferCommands.h"
#include "app/views/CPrintCommands.h"
#include "app/views/CProductionCommands.h"
#include "app/views/CSizeSelectionCommands.h"
#include "ui/views/COvuView.h"
#include "app/views/CUnitRecalcCommands.h"
#include "app/views/CWorkspaceBar1.h"
#include "platform/MessageSink.h"
#include "production/ProductionSession.h"
#include "production/UnitProductionData.h"


namespace {

// Production mode opens on the unit's modules and panels, panelised afresh.
bool OpenProduction(COffer& unit)
{
    QString error;
    QString warning;
    if (!ProductionSession::Open(unit, error, warning)) {
        ShowError(error);
        return false;
    }
    if (!warning.isEmpty())
        ShowWarning(warning);
    return true;
}

} // namespace

namespace FrameWiring {

std::unique_ptr<COfferCommands> Wire(CMainFrame& frame, COvuDoc& doc, CDatabases& databases,
                                     const QString& pictureFolder, int rowHeight)
{
    frame.SetDocument(&doc);
    frame.SetUnitView(new COvuView(&doc, pictureFolder, rowHeight));
    auto offerCommands = std::make_unique<COfferCommands>(frame, doc, databases);
    // The unit owns its production data from the start, so that loads and saves carry them.
    UnitProductionData::Of(*doc.GetOffer());
    offerCommands->SetProductionStart([&doc] { return OpenProduction(*doc.GetOffer()); });
    new CUnitRecalcCommands(frame, doc);   // owned by the frame
    auto* print = new CPrintCommands(frame, doc, databases, pictureFolder, rowHeight);   // a child of the frame
    new CProductionCommands(frame, doc, *offerCommands);   // a child of the frame
    new CProductionSheetCommand(frame, doc, *print);       // a child of the frame
    new CCostBreakdownCommand(frame, doc, databases);   // a child of the frame
    frame.Palette()->SetPaletteView(new CSelSectionView(&doc, pictureFolder));
    new CAirTreatmentCommand(frame, doc);   // a child of the frame
    new CSizeSelectionCommands(frame, doc, databases);   // a child of the frame
    auto* exchange = new CExchangeCommands(frame, doc, databases);   // a child of the frame
    new CRemoteProjectCommands(frame, doc, databases, *offerCommands, *exchange,
                               CCloudSetup::App().Manager());   // a child of the frame
    new CRegressionCommands(frame, doc, databases, *offerCommands, *exchange, *print, pictureFolder,
                            rowHeight);   // a child of the frame
    // The dialog starts in the folder of the demo block libraries and drawing template.
    new CCadDrawingCommand(frame, ProductionSheetSetup::CadFolder());
    return offerCommands;
}

} // namespace FrameWiring
