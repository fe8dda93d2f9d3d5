#pragma once
// One upload of an offer to the cloud, prepared on the UI thread and handed to whoever sends
// it: the cloud job (2 own offer after a save, 4 share the own offer, 5 give a taken copy back
// to its owner), the offer's key, the remote-offer record and a snapshot of the zipped transfer
// file that belongs to this upload alone. Plain value.
#include "exchange/RemoteOfferInfo.h"

#include <QString>

struct RemoteUploadTicket
{
    int job = 0;
    qint64 idOffer = -1;
    RemoteOfferInfo info;
    QString file;
};
