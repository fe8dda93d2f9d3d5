#include "exchange/CRemoteUpload.h"

#include "data/ParamMaps.h"
#include "exchange/CCloudManager.h"
#include "exchange/CRemoteOfferTable.h"
#include "exchange/RemoteOfferKey.h"
#include "offer/COffer.h"
#include "platform/CDBCmdBase.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QUuid>

namespace {
constexpr double kRemoteProjectsOn = 1.0;
} // namespace

bool CRemoteUpload::WantsUploadAfterSave(const COffer& unit) const
{
    // A unit a regression test computes is never shared.
    if (unit.m_bAutoTest || GetParamNumber(QStringLiteral("REMOTEPROJECT")) != kRemoteProjectsOn)
        return false;
    const COfferteRowAccessor& h = unit.Header();
    if (h.IDOffer < 0 || (h.RemoteOper && !h.RemoteOper->isEmpty()))
        return false;
    return h.Locked.value_or(-1) < 0 && h.Export.value_or(kExported) != kSharedBack;
}

bool CRemoteUpload::SetExport(qint64 idOffer, int state, QString& error)
{
    if (m_offers.ExecuteSQL(QStringLiteral("UPDATE OFFERTE SET EXPORT = ? WHERE IDOFFER = ?"), {state, idOffer}))
        return true;
    error = m_offers.LastError();
    return false;
}

void CRemoteUpload::FillTotals(RemoteUploadTicket& ticket)
{
    DbQuery q;
    if (m_offers.OpenQuery(q, QStringLiteral("SELECT SUM(PREZZOPREC*NMACCHINE), SUM(NMACCHINE) FROM OFFERTE_RIGHE "
                                             "WHERE IDOFFER = ?"),
                           {ticket.idOffer}) &&
        !q.IsEOF()) {
        ticket.info.totale = q.GetDouble(1);
        ticket.info.nmacchine = q.GetInt(2);
    }
    if (m_offers.OpenQuery(q, QStringLiteral("SELECT REVISIONE FROM OFFERTE WHERE IDOFFER = ?"), {ticket.idOffer}) &&
        !q.IsEOF())
        ticket.info.revisione = q.GetString(1);
}

bool CRemoteUpload::FillGiveBack(RemoteUploadTicket& ticket, QString& error)
{
    DbQuery q;
    if (!m_offers.OpenQuery(q, QStringLiteral("SELECT BLOBNAME, REMOTEPROGRS FROM OFFERTE WHERE IDOFFER = ?"),
                            {ticket.idOffer}) ||
        q.IsEOF()) {
        error = QStringLiteral("The offer %1 is not in the offers archive").arg(ticket.idOffer);
        return false;
    }
    RemoteOfferInfo owner;
    if (!RemoteOfferKey::Parse(q.GetString(1), owner)) {
        error = QStringLiteral("The offer is not a copy of a shared project (no owner's key)");
        return false;
    }
    ticket.info.codagenzia = owner.codagenzia;
    ticket.info.idutente = owner.idutente;
    ticket.info.anno = owner.anno;
    ticket.info.progr = owner.progr;
    ticket.info.idofferta = owner.idofferta;
    if (!q.GetString(2).isEmpty())
        ticket.info.OffertaS = q.GetString(2);
    return true;
}

bool CRemoteUpload::Prepare(int job, const COffer& unit, const QString& exportedZip, const QString& agency, int user,
                            RemoteUploadTicket& ticket, QString& error)
{
    const COfferteRowAccessor& h = unit.Header();
    error.clear();
    if (h.Export.value_or(kExported) == kSharedBack && h.Locked.value_or(-1) == -1 && job != kGiveBack)
        return false;
    ticket = RemoteUploadTicket{};
    ticket.job = job;
    ticket.idOffer = h.IDOffer;
    if (!SetExport(h.IDOffer, kExported, error))
        return false;
    RemoteOfferInfo& info = ticket.info;
    info.anno = h.ANNO;
    info.progr = h.PROGR;
    info.OffertaS = h.PROGRS;
    info.idutente = user;
    info.codagenzia = agency;
    info.idofferta = h.IDOffer;
    info.cliente = h.Cliente;
    info.riferimento = h.Riferimento;
    info.dataoffer = h.DataOfferta;
    info.shared = job == kOwnUpload ? RemoteOfferInfo::kNotShared : RemoteOfferInfo::kSharedFree;
    if (job == kGiveBack && !FillGiveBack(ticket, error))
        return false;
    FillTotals(ticket);
    if (!QFileInfo(exportedZip).isFile()) {
        error = QStringLiteral("The exported offer %1 is missing").arg(exportedZip);
        return false;
    }
    const QFileInfo zip(exportedZip);
    ticket.file = zip.dir().filePath(zip.completeBaseName() + QLatin1Char('-') +
                                     QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".upload"));
    if (!QFile::rename(exportedZip, ticket.file)) {
        error = QStringLiteral("The exported offer %1 cannot be set aside for its upload").arg(exportedZip);
        return false;
    }
    return true;
}

bool CRemoteUpload::Send(CCloudManager& cloud, const RemoteUploadTicket& ticket, QString& error, bool& unreachable,
                         const std::atomic<bool>* cancel)
{
    CRemoteOfferTable table(cloud);
    const bool sent = table.Save(ticket.info, ticket.file, cancel);
    unreachable = !sent && table.LastError().transport;
    if (unreachable)
        cloud.MarkNotReady();
    error = table.LastErrorText();
    QFile::remove(ticket.file);
    return sent;
}

int CRemoteUpload::Finish(const RemoteUploadTicket& ticket, bool sent, QString& error)
{
    if (!sent)
        return kExportFailed;
    const int state = ticket.job == kShareOwn ? kSharedBack : kUploaded;
    return SetExport(ticket.idOffer, state, error) ? state : kExportFailed;
}
