#pragma once
// One unit of an offer as the unit lists show it.
#include <QString>

struct OfferUnitRow
{
    qint64 m_nIdOfferRighe = -1;
    QString m_strRiferimento;
    QString m_strSigla;
    int m_nPortata = 0;      // supply air flow, m³/h
    QString m_strNComm;
};
