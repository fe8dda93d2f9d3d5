#pragma once
// One unit row of a template offer, as the template tree lists it.
#include <QString>

struct TemplateUnit
{
    qint64 m_nIdOfferRighe = -1;
    QString m_strRiferimento;
    int m_nPosRipresa = -1;   // first return-part section index; -1 without a return part
};
