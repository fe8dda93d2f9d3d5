#pragma once
// The program window put together as the program does it (FrameWiring) over a fresh demo
// archive, with the English texts and the catalogue loaded, 1600 x 1000 pixels on the offscreen
// platform. The offer is started through the frame's New command, whose start sheet is filled
// as a user fills it: a customer on the header page, an air flow and a size on the size page.
// Sections are added with the palette's buttons and edited with the mouse in the unit drawing.
#include "support/RecordingSink.h"
#include "support/TestArchive.h"

#include "app/COvuDoc.h"
#include "app/views/CMainFrame.h"
#include "app/views/COfferCommands.h"

#include <QPoint>
#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class COvuView;
class CSelSectionView;

class MainWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // The drawing's row height at 96 dpi (the profile's Options, Alt).
    virtual int RowHeight() const;

    // New offer for `customer`, `airFlow` m³/h, the catalogue size `idMacchina`; a test failure
    // when the sheet would refuse it.
    void StartOffer(const QString& customer, int airFlow, int idMacchina);
    // Clicks the palette button of `kind`.
    void ClickPalette(int kind);
    // The centre of section `index` in the drawing, viewport coordinates.
    QPoint Centre(int index);
    void ClickSection(int index);
    void DragSection(int from, int to);

    std::vector<int> Kinds() const;
    QString BarText(int item) const;
    COffer& Unit() { return *m_doc->GetOffer(); }
    COvuView& View() { return *m_frame->UnitView(); }
    CSelSectionView& Palette();

    TestArchive m_archive;
    RecordingSink m_sink;
    std::unique_ptr<COvuDoc> m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<COfferCommands> m_commands;
};
