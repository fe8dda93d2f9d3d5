#pragma once
// One offer of the open-offer list, as the list query reads it.
#include <QDateTime>
#include <QString>

struct OfferListRow
{
    // EXPORT value of an offer handed over to a shared project: it may not be opened here.
    static constexpr int kExportShared = 2;

    qint64 m_nIdOffer = -1;
    int m_nAnno = 0;
    QString m_strProgrs;
    QString m_strCliente;
    QString m_strRiferimento;
    QDateTime m_dataOfferta;
    int m_nExport = -1;          // -1 when the column is null
    bool m_bLocked = false;

    bool IsRefused() const { return m_nExport == kExportShared; }
};
