#pragma once
// Offers and unit rows written straight into an offers (or templates) session of a test archive,
// for the tests of the lists that read them. Header-only: shared by the offer and offer-view tests.
#include "platform/CDBCmdBase.h"

#include <QDate>
#include <QString>
#include <QVariant>

struct SavedOffer
{
    int anno = QDate::currentDate().year();
    int progr = 1;
    QString progrs = QStringLiteral("1");
    QString oper = QStringLiteral("Rossi");
    QString cliente = QStringLiteral("Demo customer");
    int idAgenzia = 1;
    QVariant exportState = QVariant();   // null unless set
    int locked = 0;
    QString riferimento = QStringLiteral("Demo offer");
};

struct SavedUnit
{
    QString riferimento = QStringLiteral("AHU 1");
    QString sigla = QStringLiteral("T10");
    int portata = 5000;
    QString ncomm = QString();
    int posRipresa = -1;
    int posMacchina = 1;
};

inline qint64 SaveOffer(CDBCmdBase& session, const SavedOffer& o)
{
    return session.InsertAndGetMaxId(
        QStringLiteral("INSERT INTO OFFERTE (DataOfferta, ANNO, PROGR, PROGRS, Oper, Cliente, IDAGENZIA, "
                       "export, locked, Riferimento) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {QDateTime(QDate(o.anno, 3, 14), QTime()), o.anno, o.progr, o.progrs, o.oper, o.cliente, o.idAgenzia,
         o.exportState, o.locked, o.riferimento},
        QStringLiteral("IDOffer"));
}

inline qint64 SaveUnit(CDBCmdBase& session, qint64 idOffer, const SavedUnit& u)
{
    return session.InsertAndGetMaxId(
        QStringLiteral("INSERT INTO OFFERTE_RIGHE (IDOffer, Riferimento, Sigla, Portata, NComm, posRipresa, "
                       "POSMACCHINA) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {idOffer, u.riferimento, u.sigla, u.portata, u.ncomm, u.posRipresa, u.posMacchina},
        QStringLiteral("IDOfferRighe"));
}
