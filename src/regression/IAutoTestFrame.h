#pragma once
// What the auto-test dialogs ask of the main window: to open a unit of the test offers archive
// in place of the open unit, to add the open offer to the test offers archive, to run the two
// modes that work on the open offer (its documents; its unit at its own or at every size), to
// write the documents of a unit a regression run recomputed, and to switch the computer off
// at the end of a run. Implemented by the frame's regression commands.
#include "regression/RegressionOptions.h"
#include "regression/RegressionRun.h"

#include <QString>

class COffer;

class IAutoTestFrame
{
public:
    virtual ~IAutoTestFrame() = default;
    // Opens unit row `idRow` of offer `idOffer` of the test archive `testArchiveFile` in the
    // main window, as a new unit not linked to the test archive; false (the user told) when
    // the archive or the unit cannot be opened: the main window then keeps its unit.
    virtual bool LoadTestUnit(const QString& testArchiveFile, int idOffer, int idRow) = 0;
    // Exports the open offer and imports it into the test archive; false (told) on failure.
    virtual bool AddOpenOffer(const QString& testArchiveFile) = 0;
    // Whether the main window holds a saved unit (IDOffer and IDOfferRighe set).
    virtual bool HasSavedUnit() const = 0;
    // "Stampa doc per offerta corrente": every unit of the open offer recalculated and priced,
    // its internal cost detail and production sheet written into the offer's test folder, then
    // the whole offer printed there (the print choices asked as for any print). False (told)
    // when it stopped before the whole offer was printed.
    virtual bool PrintCurrentOffer() = 0;
    // "Usa macchina corrente": the open unit recomputed at its own size, or with
    // `options.allSizes` at every size of the catalogue (the air flow from its face velocity),
    // each valid size's documents as `options` asks into the offer's test folder; nothing is
    // stored in the results. False (told) when the user cancelled or nothing could be computed.
    virtual bool RunCurrentUnit(const RegressionOptions& options, const RegressionRun::Progress& progress) = 0;
    // The documents `options` asks of `unit`, recomputed by a regression run, into its test folder.
    virtual void WriteTestDocuments(COffer& unit, const RegressionOptions& options) = 0;
    // Asks the desktop to switch the computer off (the user was asked first).
    virtual void PowerOff() = 0;
};
