#include "offer/StructurePrices.h"

#include "data/CCatalogue.h"
#include "data/CDatabases.h"
#include "data/CPrezzi.h"
#include "data/KeptCatalogueRow.h"
#include "platform/MessageSink.h"
#include "platform/KeptSessionReads.h"
#include "platform/NumberUtil.h"
#include "sections/core/CarpentrySheetBuilder.h"
#include "sections/core/SeriesConstants.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <vector>
#include <charconv>

namespace {

constexpr short kPanelType = 5;
constexpr int kBaseFrameEntries = 4;
const QString kComponentsByCode = QStringLiteral("SELECT * FROM [COMPONENTI STRUTTURA] WHERE CODICE = ?");
const QString kAnodizingPrice = QStringLiteral("SELECT PREZZO FROM PREZZI WHERE CODINTERNO = ?");
const QString kAnodizingCode = QStringLiteral("ANODIZZAZIONE");
const QString kMachineValues =
    QStringLiteral("SELECT PANNELLO1, PANNELLO2, VENTMAX, VELSERR, PANNELLO3SERR, DIMTAGLIOSERR, rinforzobas180, "
                   "RINFORZOBAS280, VENTMAXPF, VENTMAXPFEC, VENTMAXRISERVA, VENTMAXRISERVAPF, VENTMAXRISERVAPFE "
                   "FROM MACCHINE WHERE IDMACCHINA = ?");

bool IsSet(const std::optional<short>& value) { return value.value_or(0) != 0; }

using ComponentReader = void (*)(const DbQuery&, infoCompStrut&);

std::vector<infoCompStrut> ReadComponents(CDatabases& databases, const QString& sql, const QVariantList& values,
                                          ComponentReader read)
{
    std::vector<infoCompStrut> rows;
    CPrezzi prezzi(databases);
    if (!prezzi.Open(sql, CPrezzi::Prices, values))
        return rows;
    for (; !prezzi.IsEOF(); prezzi.MoveNext())
        read(prezzi.Query(), rows.emplace_back());
    return rows;
}

// The rows `sql` selects with `values` on the price session, in its order, each read by `read`
// into a blank component; empty when the query failed (reported by the session) or selected
// nothing. Every unit loads and prices the same few rows: they are kept on this thread while
// the price list and the catalogue stay as they were read (KeptSessionReads).
std::vector<infoCompStrut> SelectComponents(CDatabases& databases, const QString& sql, const QVariantList& values,
                                            ComponentReader read)
{
    const QString key = KeptSessionReads<std::vector<infoCompStrut>>::Key(
        sql + QChar(0x1f) + QString::number(reinterpret_cast<quintptr>(read)), values);
    const auto rows = KeptSessionReads<std::vector<infoCompStrut>>::Get(
        databases.m_dbPrezziReadOnly, CCatalogue::Instance().Revision(), key,
        [&]() -> std::optional<std::vector<infoCompStrut>> {
            std::vector<infoCompStrut> found = ReadComponents(databases, sql, values, read);
            return found.empty() ? std::nullopt : std::optional(std::move(found));
        });
    return rows.value_or(std::vector<infoCompStrut>{});
}

} // namespace

StructurePrices::StructurePrices(CDatabases& databases) : m_databases(databases) {}

void StructurePrices::ResetSheetSizes()
{
    TraySheetLength = 2300;
    TraySheetWidth = 1500;
    CarpentrySheetLength = 800;
}

QString StructurePrices::GetPanelThicknessText(int code)
{
    switch (code) {
    case 1: return QStringLiteral("35");
    case 2: return QStringLiteral("50");
    case 3: return QStringLiteral("25");
    case 4: return QStringLiteral("60");
    default: return QStringLiteral("-1");
    }
}

void StructurePrices::GetProfileComponentCodes(const COfferteRigheRowAccessor& row, int profileWidth,
                                               int thicknessCode)
{
    const QString t = GetPanelThicknessText(thicknessCode == -1 ? row.SpessorePannelli : thicknessCode);
    CodeA = "A-" + t;
    CodeP2 = "P2-" + t;
    CodeP1 = "P1-" + t;
    CodeG = "G-" + t;
    CodeP3 = "P3-" + t;
    CodeA3 = "A3-" + t;
    CodeGasket = profileWidth == 60 || IsSet(row.ESCLUDIGUARNIZIONE) ? QStringLiteral("GUARN60")
                                                                    : QStringLiteral("GUARN");
    if (IsSet(row.arrotondato)) {
        CodeP1 += "-R";
        CodeA += "-R";
        CodeA3 += "-R";
    }
    if (row.TAGLIOTERMICO.value_or(1) == 0 && row.Serie == 4) {
        CodeP1 += "-F";
        CodeP2 += "-F";
    }
}

QString StructurePrices::PanelCode(const COfferteRigheRowAccessor& row)
{
    QString code =
        PanelCode(row.MatEsterno, row.MatInterno, row.SpessorePannelli, row.Isolante, row.SPESPANEST.value_or(0));
    if (row.TAGLIOTERMICO.value_or(1) == 0 && row.SpessorePannelli == 4)
        code += 'F';
    return code;
}

QString StructurePrices::PanelCode(int outer, int inner, int thickness, int insulation, int letterIndex)
{
    // Written into one buffer: the panelisation asks the code of every panel it lists.
    constexpr size_t kIntChars = 12;   // sign and the ten digits of an int, and its dash
    std::array<char, 4 * kIntChars> text{};
    char* end = text.data();
    for (int value : {outer, inner, thickness, insulation}) {
        end = std::to_chars(end, text.data() + text.size(), value).ptr;
        *end++ = '-';
    }
    const QLatin1String numbers(text.data(), end - text.data());
    QString code;
    code.reserve(numbers.size() + 1);   // one allocation for the numbers and the letter
    code.append(numbers).append(QChar(QLatin1Char('A').unicode() + letterIndex));
    return code;
}

void StructurePrices::ReadComponentRow(const DbQuery& query, infoCompStrut& c)
{
    c.TipoComp = static_cast<short>(query.GetInt(2));
    c.Codice = query.GetString(3);
    c.Num3 = query.GetInt(4);
    c.Num4 = query.GetInt(5);
    c.Num5 = query.GetInt(6);
    c.Valore1 = query.GetDouble(7);
    c.Tempi.Tempo1 = query.GetDouble(8);
    c.Tempi.Tempo2 = query.GetDouble(9);
    c.Tempi.Tempo3 = query.GetDouble(10);
    c.Tempi.Tempo4 = query.GetDouble(11);
    c.Valore2 = query.GetDouble(12);
    c.Valore3 = query.GetDouble(13);
    c.Num6 = static_cast<short>(query.GetInt(14));
    c.Prezzo = query.GetCurrency(15);
    c.Descr = query.GetString(16);
    c.Prezzo2 = query.GetCurrency(17);
}

void StructurePrices::StoreEntry(int entry, const infoCompStrut& component)
{
    StructureComponents[static_cast<size_t>(entry)] = component;
    StructureTimes[static_cast<size_t>(entry)] = component.Tempi;
}

void StructurePrices::BuildBaseFrameCodes(const COfferteRigheRowAccessor& row)
{
    const bool aluminium = row.matbasamento.value_or(1) == 2;
    CodeBaseProfile = QStringLiteral("PB100");
    CodeBaseCorner = aluminium ? QStringLiteral("ANGBASPB100") : QStringLiteral("ANGBAS");
    if (aluminium)
        CodeBaseBracket = QStringLiteral("SQUAD_BAS");
    else
        CodeBaseBracket = row.Basamento.value_or(0) == 2 ? QStringLiteral("SQBAS80") : QStringLiteral("SQBAS120");
}

bool StructurePrices::Load(const COfferteRigheRowAccessor& row)
{
    CodeP2.clear();
    CodeP1.clear();
    CodeA.clear();
    CodeP3.clear();
    CodeA3.clear();
    CodeGasket = QStringLiteral("GUARN");
    GetProfileComponentCodes(row, SeriesConstants::PanelProfileWidth(row.Serie), row.SpessorePannelli);
    BuildBaseFrameCodes(row);
    if (!LoadComponents(row))
        return false;
    bool complete = !StructureComponents[0].Prezzo.IsInvalidPrice();
    for (int k : {1, 2, 3, kPanelEntry, 5, 6, 7, 8, kProfileP3Entry, kCornerA3Entry})
        complete = complete && !StructureComponents[static_cast<size_t>(k)].Prezzo.IsInvalidPrice();
    if (IsSet(row.ANODIZZAZIONE))
        AddAnodizing();
    if (!LoadMachineValues(row))
        return false;
    double mass = 0.0;
    complete = !GetTraySheetPrice(mass, 0.0).IsInvalidPrice() && complete;
    if (BaseFrameComponents.empty() && !LoadBaseFrame())
        return false;
    return LoadPacking() && complete;
}

bool StructurePrices::LoadComponents(const COfferteRigheRowAccessor& row)
{
    const QString panel = PanelCode(row);
    // Entry of each code, in the order the costing reads them.
    const std::array<std::pair<QString, int>, 11> wanted{{{CodeP2, 0},
                                                          {CodeP1, 1},
                                                          {CodeA, 2},
                                                          {CodeG, 3},
                                                          {panel, kPanelEntry},
                                                          {CodeBaseProfile, 5},
                                                          {CodeBaseCorner, 6},
                                                          {CodeBaseBracket, 7},
                                                          {CodeGasket, 8},
                                                          {CodeP3, kProfileP3Entry},
                                                          {CodeA3, kCornerA3Entry}}};
    QString placeholders;
    QVariantList codes;
    for (const auto& [code, entry] : wanted) {
        placeholders += placeholders.isEmpty() ? "?" : ",?";
        codes << code;
    }
    const std::vector<infoCompStrut> rows = SelectComponents(
        m_databases, "SELECT * FROM [COMPONENTI STRUTTURA] WHERE CODICE IN (" + placeholders + ") ORDER BY TIPOCOMP",
        codes, &ReadComponentRow);
    if (rows.empty()) {
        ShowError(QStringLiteral("Prezzi elementi struttura non caricati"));
        return false;
    }
    QHash<QString, infoCompStrut> byCode;
    for (const infoCompStrut& c : rows)
        byCode.insert(c.Codice.toCaseFolded(), c);
    QStringList missing;
    for (const auto& [code, entry] : wanted) {
        auto found = byCode.constFind(code.toCaseFolded());
        if (entry == kPanelEntry && found != byCode.constEnd() && found->TipoComp != kPanelType) {
            ShowWarning(QStringLiteral("Warning! Panels Price NOT FOUND!"));
            found = byCode.constEnd();
        }
        if (found == byCode.constEnd()) {
            infoCompStrut unpriced;
            unpriced.Codice = code;
            unpriced.Prezzo = Currency::Invalid();
            StoreEntry(entry, unpriced);
            missing << code;
            continue;
        }
        StoreEntry(entry, *found);
        if (found->TipoComp == kPanelType) {
            PanelSizeLimit2 = found->Valore3;
            PanelSizeLimit1 = found->Valore2;
        }
    }
    if (!missing.isEmpty())
        ShowError(QStringLiteral("Prezzi elementi struttura mancanti per i codici: %1").arg(missing.join(", ")));
    return true;
}

void StructurePrices::AddAnodizing()
{
    // Kept on this thread as the component rows are; a price list without the row adds nothing.
    const Currency price = KeptCatalogueRow::First<Currency>(m_databases, CPrezzi::Prices, kAnodizingPrice,
                                                             {kAnodizingCode},
                                                             [](const DbQuery& q) { return q.GetCurrency(1); })
                               .value_or(Currency());
    for (int entry : {0, 1, kProfileP3Entry}) {
        infoCompStrut& c = StructureComponents[static_cast<size_t>(entry)];
        if (c.Prezzo.IsInvalidPrice())
            continue;
        c.Prezzo += price;
        c.Descr += QStringLiteral("AN");
    }
}

std::optional<QVariantList> StructurePrices::ReadMachineRow(int machineId, bool& failed) const
{
    CPrezzi query(m_databases);
    const bool hasRow = query.Open(kMachineValues, CPrezzi::Catalogue, {machineId});
    failed = !query.Query().IsOpen();
    if (!hasRow)
        return std::nullopt;
    QVariantList values;
    for (int column = 1; column <= query.ColumnCount(); ++column)
        values << query.Query().Value(column);
    return values;
}

bool StructurePrices::LoadMachineValues(const COfferteRigheRowAccessor& row)
{
    // The row of a size is kept on this thread while the catalogue stays as it was read.
    bool failed = false;
    const std::optional<QVariantList> values = KeptSessionReads<QVariantList>::Get(
        m_databases.m_dbMacchineReadOnly, CCatalogue::Instance().Revision(),
        KeptSessionReads<QVariantList>::Key(kMachineValues, {row.IDMacchina}),
        [&] { return ReadMachineRow(row.IDMacchina, failed); });
    if (failed)
        return false;
    if (!values)
        return true;
    const QVariantList& v = *values;
    PANNELLO1 = v.value(0).toDouble();
    PANNELLO2 = v.value(1).toDouble();
    VENTMAX = v.value(2).toInt();
    VELSERR = v.value(3).toDouble();
    PANNELLO3SERR = v.value(4).toDouble();
    DIMTAGLIOSERR = v.value(5).toDouble();
    rinforzobas180 = v.value(6).toDouble();
    RINFORZOBAS280 = v.value(7).toDouble();
    VENTMAXPF = v.value(8).toInt();
    VENTMAXPFEC = v.value(9).toInt();
    VENTMAXRISERVA = v.value(10).toInt();
    VENTMAXRISERVAPF = v.value(11).toInt();
    VENTMAXRISERVAPFE = v.value(12).toInt();
    if (row.SpessorePannelli == 1) {
        if (PANNELLO3SERR == 345.0) {
            PANNELLO3SERR = 335.0;
            DIMTAGLIOSERR += 5.0;
        }
        if (row.IDMacchina == 12)
            DIMTAGLIOSERR -= 5.0;
    }
    return true;
}

bool StructurePrices::LoadBaseFrame()
{
    const std::vector<infoCompStrut> rows = SelectComponents(
        m_databases, QStringLiteral("SELECT * FROM [COMPONENTI STRUTTURA] WHERE TIPOCOMP = 12 ORDER BY CODICE"), {},
        &ReadComponentRow);
    if (rows.empty()) {
        ShowError(QStringLiteral("Prezzi basamento non calcolati"));
        return false;
    }
    BaseFrameComponents.assign(kBaseFrameEntries, infoCompStrut());
    const int read = std::min(kBaseFrameEntries, static_cast<int>(rows.size()));
    std::copy_n(rows.begin(), read, BaseFrameComponents.begin());
    if (read == kBaseFrameEntries)
        return true;
    for (int i = read; i < kBaseFrameEntries; ++i)
        BaseFrameComponents[static_cast<size_t>(i)].Prezzo = Currency::Invalid();
    ShowError(QStringLiteral("Prezzi basamento incompleti: %1 componenti su %2").arg(read).arg(kBaseFrameEntries));
    return true;
}

bool StructurePrices::LoadPacking()
{
    const std::vector<infoCompStrut> rows = SelectComponents(
        m_databases, QStringLiteral("SELECT * FROM [COMPONENTI STRUTTURA] WHERE TIPOCOMP = 13"), {}, &ReadComponentRow);
    if (rows.empty()) {
        ShowError(QStringLiteral("Errore calcolo prezzi imballo"));
        return false;
    }
    PackingPrice = rows.front().Prezzo;
    return true;
}

bool StructurePrices::LoadPanelPrices(const COfferteRigheRowAccessor& row, int index)
{
    CPrezzi prezzi(m_databases);
    if (index < 0 || index >= kEntries ||
        !prezzi.Open(kComponentsByCode + QStringLiteral(" ORDER BY TIPOCOMP"), CPrezzi::Prices, {PanelCode(row)})) {
        ShowError(QStringLiteral("Prezzi PANNELLI struttura non caricati"));
        return false;
    }
    infoCompStrut copy = StructureComponents[static_cast<size_t>(index)];
    ReadComponentRow(prezzi.Query(), copy);
    StoreEntry(index, copy);
    PanelSizeLimit2 = copy.Valore3;
    PanelSizeLimit1 = copy.Valore2;
    return true;
}

Currency StructurePrices::GetTraySheetPrice(double& mass, double area)
{
    const std::vector<infoCompStrut> rows =
        SelectComponents(m_databases, kComponentsByCode, {QStringLiteral("LAMZNBAC")}, &ReadComponentRow);
    if (rows.empty()) {
        ShowError(QStringLiteral("Prezzo lamiera bacinella LAMZNBAC non trovato"));
        mass = 0.0;
        return Currency::Invalid();
    }
    const infoCompStrut& sheet = rows.front();
    TempiStrut times;
    times.Tempo1 = sheet.Tempi.Tempo1;
    times.Tempo3 = sheet.Tempi.Tempo3;
    StructureTimes[kTrayTimesEntry] = times;
    TraySheetLength = static_cast<int>(sheet.Valore2);
    TraySheetWidth = static_cast<int>(sheet.Valore3);
    mass = sheet.Valore1 * area * CarpentrySheetBuilder::Density(1);
    return MultiplyCurrency(sheet.Prezzo, mass);
}

Currency StructurePrices::CalcCarpentrySheetPrice(int machineId, int material, bool add, double area)
{
    if (material > 4 || material < 1)
        material = 1;
    static const std::array<QString, 4> codes{"LAMZN", "LAMALL", "LAMINOX", "LAMINOX316"};
    QString code = codes[static_cast<size_t>(material - 1)];
    if (machineId > 15)
        code += '1';
    const std::vector<infoCompStrut> rows = SelectComponents(m_databases, kComponentsByCode, {code}, &ReadComponentRow);
    if (rows.empty()) {
        ShowError(QStringLiteral("Prezzo lamiera carpenteria %1 non trovato").arg(code));
        return Currency::Invalid();
    }
    const infoCompStrut& row = rows.front();
    infoCompStrut& sheet = StructureComponents[kCarpentryEntry];
    sheet.Descr = row.Descr;
    TempiStrut times;
    times.Tempo1 = row.Tempi.Tempo1;
    times.Tempo3 = row.Tempi.Tempo3;
    StructureTimes[kCarpentryEntry] = times;
    CarpentrySheetLength = static_cast<int>(row.Valore2);
    const double mass = row.Valore1 * area * CarpentrySheetBuilder::Density(material);
    StructureWeights[kCarpentryWeightEntry] = mass + (add ? StructureWeights[kCarpentryWeightEntry] : 0.0);
    sheet.Qta = area;
    sheet.Testo3 = QStringLiteral("mq");
    sheet.Prezzo = row.Prezzo;
    return MultiplyCurrency(sheet.Prezzo, area);
}
