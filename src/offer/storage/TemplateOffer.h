#pragma once
// One template offer of the templates database with its unit rows.
#include "offer/storage/TemplateUnit.h"

#include <QString>
#include <vector>

struct TemplateOffer
{
    qint64 m_nIdOffer = -1;
    QString m_strCliente;
    std::vector<TemplateUnit> m_units;   // ordered by reference
};
