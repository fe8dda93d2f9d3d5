#pragma once
// Puts the program window together as the program runs it: on `frame`, for `doc`, the unit
// drawing as the central view, the section palette, the recalculation and air-treatment
// commands (children of the frame) and the offer commands over `databases`, which the caller
// keeps and drops before the frame. The section pictures come from `pictureFolder`; `rowHeight`
// is the drawing's row height at 96 dpi. The application and the window tests share it, so
// what is tested is what runs. UI thread only.
#include <QString>
#include <memory>

class CDatabases;
class CMainFrame;
class COfferCommands;
class COvuDoc;

namespace FrameWiring {

std::unique_ptr<COfferCommands> Wire(CMainFrame& frame, COvuDoc& doc, CDatabases& databases,
                                     const QString& pictureFolder, int rowHeight);

} // namespace FrameWiring
