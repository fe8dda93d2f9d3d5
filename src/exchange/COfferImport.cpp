#include "exchange/COfferImport.h"

#include "exchange/TransferFormat.h"
#include "exchange/TransferValueCodec.h"
#include "exchange/TransferValuesLine.h"
#include "offer/storage/OfferNumber.h"
#include "platform/CDBCmdBase.h"
#include "platform/TextUtil.h"
#include "platform/WorkFeedback.h"

#include <QSet>

namespace {

constexpr int kPercent = 100;
// From this entry of the transfer list on, IDSEZOFFERTA holds a section row (before it, in the
// glossary lines, it holds the unit row).
constexpr int kFirstSectionTable = 7;
const QLatin1String kUnitTable("OFFERTE_RIGHE");
const QLatin1String kSectionTable("OFFERTA_SEZIONI");
const QLatin1String kFanTable("SEZIONE_VENTILATORI");
constexpr int kOwnOffer = -1;   // LOCKED of an offer that belongs to the user of this archive
constexpr int kOwnAgency = 1;   // IDAGENZIA of the installation's own agency in AGENZIE

QString Invalid(int line, const QString& what)
{
    return QStringLiteral("Not a valid file: line %1: %2").arg(line).arg(what);
}

bool Is(const QString& name, QLatin1String other) { return name.compare(other, Qt::CaseInsensitive) == 0; }

// Files of version 015 name the second and third fan makers 1 and 2, where the older
// installations and this program name them 2 and 3.
void MendFanMaker(const TransferTableSchema& table, const TransferColumn& column, int version, QVariant& value)
{
    const bool written015 = version >= TransferFormat::kExactVersion && version < TransferFormat::kFanMakerCodesVersion;
    if (!written015 || !Is(table.table, kFanTable) || !Is(column.name, QLatin1String("MARCAVENT")) || value.isNull())
        return;
    const int code = value.toInt();
    if (code == 1 || code == 2)
        value = code + 1;
}

} // namespace

void COfferImport::Row::Set(const TransferTableSchema& table, const QString& column, const QVariant& value)
{
    const int index = table.IndexOf(column);
    if (index < 0)
        return;
    values[index] = value;
    present[index] = true;
}

QVariant COfferImport::Row::Get(const TransferTableSchema& table, const QString& column) const
{
    const int index = table.IndexOf(column);
    return index < 0 || !present[index] ? QVariant() : values[index];
}

COfferImport::Result COfferImport::Import(const TransferDocument& document, const OfferImportRequest& request,
                                          WorkFeedback* feedback, QString& error)
{
    m_newOffer = -1;
    if (!m_schema.Load(m_session, error))
        return Result::Failed;
    if (!m_session.BeginTransaction()) {
        error = m_session.LastError();
        return Result::Failed;
    }
    const Result result = Run(document, request, feedback, error);
    if (result == Result::Imported && m_session.CommitTransaction())
        return result;
    if (result == Result::Imported)
        error = m_session.LastError();
    if (m_session.InTransaction())
        m_session.AbortTransaction();
    m_newOffer = -1;
    return result == Result::Imported ? Result::Failed : result;
}

COfferImport::Result COfferImport::Run(const TransferDocument& document, const OfferImportRequest& request,
                                       WorkFeedback* feedback, QString& error)
{
    if (feedback)
        feedback->SetMessageText(QStringLiteral("Importing OFFERTE..."), QString());
    if (!ImportOffer(document, request, error))
        return Result::Failed;
    const int units = static_cast<int>(document.units.size());
    for (int u = 0; u < units; ++u) {
        if (feedback) {
            feedback->SetMessageText(QString(request.unitCaption).replace(QLatin1String("%1"), QString::number(u + 1)),
                                     QString());
            feedback->SetPercentComplete((u + 1) * kPercent / units, 0);
            if (!feedback->KeepGoing())
                return Result::Cancelled;
        }
        if (!ImportUnit(document.units[u], document.version, error))
            return Result::Failed;
    }
    return Result::Imported;
}

bool COfferImport::ImportOffer(const TransferDocument& document, const OfferImportRequest& request, QString& error)
{
    const TransferTableSchema& table = m_schema.Offer();
    std::vector<int> map;
    Row offer;
    const TransferRow& row = document.offer.rows.front();
    if (!MapColumns(table, document.offer, map, error) || !ReadRow(table, map, row, nullptr, document.version, offer, error))
        return false;
    m_oldOffer = row.key;
    const QVariant sourceProgrs = offer.Get(table, QStringLiteral("PROGRS"));
    if (document.version >= TransferFormat::kFirstOriginVersion) {
        offer.Set(table, QStringLiteral("RemoteOper"),
                  QStringLiteral("%1-%2").arg(document.user, request.installationVersion));
        offer.Set(table, QStringLiteral("RemoteProgr"), offer.Get(table, QStringLiteral("PROGR")).toLongLong());
        offer.Set(table, QStringLiteral("RemoteAnno"), offer.Get(table, QStringLiteral("ANNO")).toLongLong());
        offer.Set(table, QStringLiteral("NomeFile"), NotNullText(request.filePath));
        offer.Set(table, QStringLiteral("REMOTEPROGRS"), NotNullText(sourceProgrs.toString()));
    } else {
        offer.Set(table, QStringLiteral("REMOTEPROGRS"), NotNullText(QString()));
    }
    // The sending archive's sharing state does not travel with the offer: an imported offer is
    // the importing user's own (locked -1), not a copy taken from another user's project.
    offer.Set(table, QStringLiteral("export"), 0);
    offer.Set(table, QStringLiteral("locked"), kOwnOffer);
    offer.Set(table, QStringLiteral("BLOBNAME"), NotNullText(QString()));
    offer.Set(table, QStringLiteral("REVISIONE"), 0);
    offer.Set(table, QStringLiteral("IDAGENZIA"), request.idAgency);
    offer.Set(table, QStringLiteral("Oper"), NotNullText(request.userName));
    if (!NumberNewOffer(request, offer, error))
        return false;
    m_newOffer = Insert(table, offer, error);
    return m_newOffer > 0;
}

bool COfferImport::OwnAgency(CDBCmdBase& catalogue, int& agency, QString& error)
{
    DbQuery q;
    if (!catalogue.OpenQuery(q, QStringLiteral("SELECT IDAGENZIA FROM AGENZIE WHERE IDAGENZIA = ?"), {kOwnAgency})) {
        error = catalogue.LastError();
        return false;
    }
    agency = q.IsEOF() ? 0 : q.GetInt(1);
    return true;
}

bool COfferImport::NumberNewOffer(const OfferImportRequest& request, Row& offer, QString& error)
{
    const TransferTableSchema& table = m_schema.Offer();
    switch (OfferNumber::Check(m_session, request.year, request.numberText, error)) {
    case OfferNumber::Verdict::Free:
        break;
    case OfferNumber::Verdict::Error:
        return false;
    default:
        error = QStringLiteral("The number \"%1\" cannot number a new offer of %2: it is empty, too long or in use")
                    .arg(request.numberText)
                    .arg(request.year);
        return false;
    }
    const int proposed = OfferNumber::Propose(m_session, request.year, error);
    if (proposed < 0)
        return false;
    offer.Set(table, QStringLiteral("ANNO"), request.year);
    offer.Set(table, QStringLiteral("PROGR"), OfferNumber::ProgrFor(request.numberText.trimmed(), proposed));
    offer.Set(table, QStringLiteral("PROGRS"), request.numberText.trimmed());
    return true;
}

bool COfferImport::ImportUnit(const TransferUnit& unit, int version, QString& error)
{
    m_newUnit = -1;
    m_sections.clear();
    for (size_t b = 0; b < unit.blocks.size(); ++b) {
        const TransferBlock& block = unit.blocks[b];
        const TransferTableSchema* table = m_schema.Find(block.table);
        if (!table || m_schema.ListPosition(*table) == 0) {
            error = Invalid(block.line, QStringLiteral("the table %1 is not carried by a transfer file").arg(block.table));
            return false;
        }
        const bool unitBlock = table->table == kUnitTable;
        if (unitBlock != (b == 0) || (unitBlock && block.rows.size() != 1)) {
            error = Invalid(block.line, QStringLiteral("a unit must start with its one row of %1").arg(kUnitTable));
            return false;
        }
        if (!ImportBlock(*table, block, unit, version, error))
            return false;
    }
    if (m_newUnit < 0) {
        error = Invalid(0, QStringLiteral("the unit %1 has no row of %2").arg(unit.key).arg(kUnitTable));
        return false;
    }
    return true;
}

bool COfferImport::ImportBlock(const TransferTableSchema& table, const TransferBlock& block, const TransferUnit& unit,
                               int version, QString& error)
{
    std::vector<int> map;
    if (!MapColumns(table, block, map, error))
        return false;
    const bool unitTable = table.table == kUnitTable;
    const bool sectionTable = table.table == kSectionTable;
    for (const TransferRow& row : block.rows) {
        Row out;
        if (!ReadRow(table, map, row, &unit, version, out, error))
            return false;
        const qint64 key = Insert(table, out, error);
        if (key < 0)
            return false;
        if (unitTable)
            m_newUnit = key;
        if (sectionTable)
            m_sections.insert(row.key, key);
    }
    return true;
}

bool COfferImport::MapColumns(const TransferTableSchema& table, const TransferBlock& block, std::vector<int>& map,
                              QString& error) const
{
    if (!block.idField.isEmpty() && block.idField.compare(table.KeyName(), Qt::CaseInsensitive) != 0) {
        error = Invalid(block.line, QStringLiteral("%1 is not the key of %2").arg(block.idField, table.table));
        return false;
    }
    map.clear();
    QSet<int> seen;
    for (const QString& name : block.columns) {
        const int index = table.IndexOf(name);
        if (index < 0 || index == table.keyColumn || table.columns[index].kind == TransferKind::LongText ||
            seen.contains(index)) {
            error = Invalid(block.line, QStringLiteral("the table %1 has no column %2 that a file may set").arg(table.table, name));
            return false;
        }
        seen.insert(index);
        if (table.columns[index].kind != TransferKind::Bytes)
            map.push_back(index);
    }
    return true;
}

bool COfferImport::ReadRow(const TransferTableSchema& table, const std::vector<int>& map, const TransferRow& row,
                           const TransferUnit* unit, int version, Row& out, QString& error) const
{
    std::vector<TransferToken> tokens;
    QString problem;
    if (!TransferValuesLine::Split(row.values, version, tokens, problem)) {
        error = Invalid(row.line, problem);
        return false;
    }
    if (tokens.size() != map.size()) {
        error = Invalid(row.line, QStringLiteral("%1 values for %2 columns").arg(tokens.size()).arg(map.size()));
        return false;
    }
    out.values.assign(table.columns.size(), QVariant());
    out.present.assign(table.columns.size(), false);
    for (size_t i = 0; i < map.size(); ++i) {
        const TransferColumn& column = table.columns[map[i]];
        QVariant value;
        if (!TransferValueCodec::Decode(tokens[i], column, version, value, problem)) {
            error = Invalid(row.line, problem);
            return false;
        }
        MendFanMaker(table, column, version, value);
        if (unit && column.IsInteger() && TransferValueCodec::IsReferenceColumn(column.name) && !value.isNull() &&
            !MapReference(table, column, *unit, value, problem)) {
            error = Invalid(row.line, problem);
            return false;
        }
        out.values[map[i]] = value;
        out.present[map[i]] = true;
    }
    if (!AddMemos(table, row, out, problem)) {
        error = Invalid(row.line, problem);
        return false;
    }
    return true;
}

bool COfferImport::MapReference(const TransferTableSchema& table, const TransferColumn& column,
                                const TransferUnit& unit, QVariant& value, QString& error) const
{
    const qint64 old = -value.toLongLong();
    // An inner part's row names its owner's row, which the file lists before it.
    const bool ownerRef = table.table == kSectionTable && Is(column.name, QLatin1String("IDSEZOWNER"));
    const bool sectionRef = ownerRef || (Is(column.name, QLatin1String("IDSEZOFFERTA")) &&
                                         m_schema.ListPosition(table) >= kFirstSectionTable);
    if (sectionRef) {
        const auto found = m_sections.constFind(old);
        if (found == m_sections.cend()) {
            error = QStringLiteral("%1 %2 matches no section of the unit").arg(column.name).arg(-old);
            return false;
        }
        value = found.value();
        return true;
    }
    const bool offerRef = table.table == kUnitTable && Is(column.name, QLatin1String("IDOFFER"));
    const qint64 expected = offerRef ? m_oldOffer : unit.key;
    const qint64 replacement = offerRef ? m_newOffer : m_newUnit;
    if (old != expected || replacement < 0) {
        error = QStringLiteral("%1 %2 matches no %3 of the file").arg(column.name).arg(-old).arg(offerRef ? "offer" : "unit");
        return false;
    }
    value = replacement;
    return true;
}

bool COfferImport::AddMemos(const TransferTableSchema& table, const TransferRow& row, Row& out, QString& error) const
{
    for (const auto& [name, text] : row.memos) {
        const int index = table.IndexOf(name);
        if (index < 0 || table.columns[index].kind != TransferKind::LongText) {
            error = QStringLiteral("the table %1 has no long text %2").arg(table.table, name);
            return false;
        }
        out.values[index] = text;
        out.present[index] = true;
    }
    return true;
}

qint64 COfferImport::Insert(const TransferTableSchema& table, const Row& row, QString& error)
{
    QStringList names;
    QStringList marks;
    QVariantList values;
    for (size_t i = 0; i < table.columns.size(); ++i) {
        if (!row.present[i])
            continue;
        names << table.columns[i].name;
        marks << QStringLiteral("?");
        values << row.values[i];
    }
    const QString sql =
        QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)").arg(table.table, names.join(u','), marks.join(u','));
    if (table.keyColumn < 0) {
        if (m_session.ExecuteSQL(sql, values))
            return 0;
    } else {
        const qint64 key = m_session.InsertAndGetMaxId(sql, values, table.KeyName());
        if (key > 0)
            return key;
    }
    error = QStringLiteral("A row of %1 cannot be stored: %2").arg(table.table, m_session.LastError());
    return -1;
}
