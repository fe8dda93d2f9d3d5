#pragma once
// One shared (remote) offer as the program reads it from and writes it into the cloud table of
// remote offers: its key parts, the figures the remote-project list shows, the name of the blob
// holding its zipped transfer file, and its sharing state (below 0 private to its owner, 0
// shared and free, above 0 taken by that user). Plain value.
#include <QDateTime>
#include <QString>

struct RemoteOfferInfo
{
    static constexpr int kNotShared = -1;
    static constexpr int kSharedFree = 0;

    QString rowkey;
    QString cliente;
    QString riferimento;
    QString revisione;
    QString blobname;
    int anno = 0;
    int progr = 0;
    int idofferta = 0;        // the offer's key in its owner's offers archive
    QString codagenzia;       // 4 characters
    int idutente = 0;         // the owner's user id
    QDateTime dataoffer;      // UTC in the cloud; invalid when the text could not be read
    QString dataoffertext;    // the date as read, "T" a blank and without "Z"
    double totale = 0.0;
    int nmacchine = 1;
    int ordine = 0;
    int shared = kNotShared;
    QString OffertaS;         // the offer's number text
    int statoLavoro = -1;
    QString oneriAggiuntivi;
};
