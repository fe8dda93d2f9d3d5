#pragma once
// What the auto-test dialogs ask of the main window: to open a unit of the test offers archive
// in place of the open unit, and to add the open offer to the test offers archive. Implemented
// by the frame's regression commands; tests implement it to record the requests.
#include <QString>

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
};
