#pragma once
// One job-order record: a snapshot of a unit taken when its production order is sent, with
// the unit's bill of materials (its ordered panels included) and the structure components
// that go into the order. The sending unit keeps one per unit sent in its job-order list
// (COffer::m_aJobOrders), which the order rows writer reads. A plain value: copies are deep.
#include "sections/core/elemdistbase.h"
#include "offer/infoCompStrut.h"
#include "platform/Currency.h"

#include <QDateTime>
#include <QString>
#include <vector>

struct ord
{
    std::vector<elemdistbase> Righe;        // bill-of-materials rows of the unit
    std::vector<infoCompStrut> Componenti;  // structure components of the unit
    int IDOfferRighe = 0;
    int Qta = 0;                            // units ordered: the unit's NMACCHINE
    QString Riferimento;
    int Serie = 0;
    QDateTime DataOfferta = QDateTime::currentDateTime();
    Currency Prezzo;
    QString Modello;                        // the unit's size designation
    QString NComm;                          // order number of the unit's row
    int IDTerzista = 0;                     // subcontractor ([TERZISTA]): the destination chosen

    bool operator==(const ord&) const = default;
};
