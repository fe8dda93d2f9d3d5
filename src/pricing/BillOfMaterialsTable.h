#pragma once
// The catalogue's work table [DISTINTA BASE], which holds the bill of materials of a unit for
// the reports and the order export. Rows are keyed by the unit row and by the program session
// that wrote them, so two users writing at the same time never mix or delete each other's rows.
// Works on the writable catalogue session. UI thread only.
#include "sections/core/elemdistbase.h"

#include <QString>
#include <vector>

class CDBCmdBase;

class BillOfMaterialsTable
{
public:
    // `session` tells apart the program runs sharing the catalogue (CurrentSession() by default).
    explicit BillOfMaterialsTable(CDBCmdBase& catalogue, QString session = CurrentSession());

    // A name of this program run, the same for the whole run and different for every run.
    static const QString& CurrentSession();

    // Replaces this session's rows of unit row `idOfferRighe` (offer `idOffer`) with `rows`, in
    // one transaction; texts are stored as they stand. False, with nothing changed, when any
    // statement fails (the database error is reported).
    bool Save(int idOffer, int idOfferRighe, const std::vector<elemdistbase>& rows);
    // This session's rows of unit row `idOfferRighe`, in the order written.
    std::vector<elemdistbase> Load(int idOfferRighe);

private:
    bool WriteRows(int idOffer, int idOfferRighe, const std::vector<elemdistbase>& rows);

    CDBCmdBase& m_catalogue;
    QString m_session;
};
