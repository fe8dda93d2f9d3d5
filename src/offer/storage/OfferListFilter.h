#pragma once
// What the open-offer page asks of the offers list: whose offers, which year, and the user's
// optional narrowing by offer number and customer. A plain value type.
#include <QString>

struct OfferListFilter
{
    QString m_strUser;          // Options UserName: only this operator's offers are listed
    int m_nYear = 0;            // ANNO; 0 (the year field left empty) = every year
    int m_nIdAgency = 1;        // IDAGENZIA: offers of this agency only
    QString m_strNumber;        // PROGRS, exact; empty = every number of the year
    QString m_strCustomer;      // CLIENTE begins with this text (any case); empty = every customer
    bool m_bTemplateMode = false;   // the templates database: every template, no narrowing
};
