#pragma once
// The fixed prefix that the order-number dialogs put in their code field. Pure; any thread.
#include <QString>

class OrderCode
{
public:
    // Always "NN", whatever offer and unit it is asked for.
    static QString Make(int idOffer, int idOfferRighe);
};
