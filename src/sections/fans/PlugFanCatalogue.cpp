/*
 * Finds single rows of the plug-fan table and copies them into PlugFanRow. Every lookup goes
 * through First, which adds a condition to one shared SELECT; the public functions differ in the
 * key they build and the condition they pass. An unreadable table and a missing row look the same
 * to callers: an empty optional, or 0 from GebhardtKFactor.
 */
#include "sections/fans/PlugFanCatalogue.h"

#include "data/CPrezzi.h"
#include "platform/DbRow.h"

namespace {

// The closing space matters, as First appends the WHERE text directly.
constexpr const char* kColumns =
    "SELECT DESCR, TIPO, CODE, ALTEZZA, LUNGHEZZA, LARGHEZZA, BOCCA, DIAMETRO, PESO, POTMOTORE, TIPOBLOCCO, OFFERTA, "
    "VALORECATALOGO, TEMPOAVVIO, FREQMAXMOTORE, CAMPOTEMPERATURA, ALIMENTAZIONE, CODICEGRIGLIA, KFACTOR, PSF "
    "FROM [VENTILATORI EBM] ";

// The columns of kColumns, in the order of the PlugFanColumn places.
enum PlugFanColumn {
    kDesignation, kType, kCode, kHeight, kLength, kWidth, kOutlet, kDiameter, kWeight, kMotorPower, kBlockVariant,
    kOffered, kCatalogueValue, kStartTime, kMotorMaxFrequency, kTemperatureRange, kSupplyText, kFlowGrid, kNozzleFactor,
    kNozzlePressure
};
// The enum values index this list, so a new column goes at the same place in the enum and here,
// and into the SELECT as well; a shifted entry would fill fields from the wrong column.
const QStringList kColumnNames = {
    "DESCR", "TIPO", "CODE", "ALTEZZA", "LUNGHEZZA", "LARGHEZZA", "BOCCA", "DIAMETRO", "PESO", "POTMOTORE", "TIPOBLOCCO",
    "OFFERTA", "VALORECATALOGO", "TEMPOAVVIO", "FREQMAXMOTORE", "CAMPOTEMPERATURA", "ALIMENTAZIONE", "CODICEGRIGLIA",
    "KFACTOR", "PSF"};

// Only the first record is read, so the caller's ORDER BY decides between duplicates: the lowest
// IDVENTILATORE wins.
std::optional<PlugFanRow> First(const QString& where, const QVariantList& values)
{
    CPrezzi q;
    if (!q.Open(QLatin1String(kColumns) + where, CPrezzi::Catalogue, values) || q.IsEOF())
        return std::nullopt;
    const DbRow r(q.Query(), kColumnNames);
    PlugFanRow row;
    row.designation = r.GetString(kDesignation);
    row.type = r.GetString(kType);
    row.code = r.GetString(kCode);
    row.height = r.GetInt(kHeight);
    row.length = r.GetInt(kLength);
    row.width = r.GetInt(kWidth);
    row.outlet = r.GetInt(kOutlet);
    row.diameter = r.GetInt(kDiameter);
    row.weight = r.GetDouble(kWeight);
    row.motorPower = r.GetDouble(kMotorPower);
    row.blockVariant = r.GetInt(kBlockVariant);
    row.offered = r.GetInt(kOffered) != 0;
    row.catalogueValue = r.GetDouble(kCatalogueValue);
    row.startTime = r.GetDouble(kStartTime);
    row.motorMaxFrequency = r.GetInt(kMotorMaxFrequency);
    row.temperatureRange = r.GetInt(kTemperatureRange);
    row.supplyText = r.GetString(kSupplyText);
    row.flowGrid = r.GetString(kFlowGrid);
    row.kFactor = r.GetDouble(kNozzleFactor);
    row.nozzlePressure = r.GetDouble(kNozzlePressure);
    return row;
}

constexpr qsizetype kGebhardtCodeStart = 7;   // the second maker's code starts at the eighth character
constexpr qsizetype kGebhardtCodeTail = 4;    // and ends four characters before the hyphen that closes it
constexpr qsizetype kGebhardtKeyLength = 10;  // characters of the nozzle factor's key
constexpr qsizetype kTypeNameLength = 15;
constexpr qsizetype kArticleLength = 25;

} // namespace

namespace PlugFanCatalogue {

std::optional<PlugFanRow> ByCode(const QString& code)
{
    // Only this lookup asks for active rows; those by designation and by the second maker's code
    // also return inactive ones.
    return First(QStringLiteral("WHERE CODE = ? AND ATTIVO <> 0 ORDER BY IDVENTILATORE"), {code});
}

std::optional<PlugFanRow> ByDesignation(const QString& designation)
{
    return First(QStringLiteral("WHERE DESCR = ? ORDER BY IDVENTILATORE"), {designation});
}

QString EbmDesignationOfType(const QString& type)
{
    constexpr qsizetype kHead = 6, kMiddle = 4, kTail = 2;
    // Types of other lengths are not rejected: one of 14 characters loses its eleventh and
    // twelfth, and a short one repeats characters.
    return type.left(kHead) + QLatin1Char('-') + type.mid(kHead, kMiddle) + QLatin1Char('-') + type.right(kTail);
}

std::optional<PlugFanRow> EbmProduct(const QString& code, const QString& type)
{
    if (std::optional<PlugFanRow> row = ByCode(code))
        return row;
    // An empty type would become the designation "--", so it is not looked up. The row found here
    // may be inactive, unlike one found by code.
    return type.isEmpty() ? std::nullopt : ByDesignation(EbmDesignationOfType(type));
}

QString GebhardtCode(const QString& designation)
{
    const QString typeName = designation.left(kTypeNameLength);
    const QString article = designation.left(kArticleLength);
    const qsizetype first = typeName.indexOf(QLatin1Char('-'));
    // Each search runs only if the one before found a hyphen. The second hyphen must lie within
    // the first 15 characters, the closing one within the first 25.
    const qsizetype second = first < 0 ? -1 : typeName.indexOf(QLatin1Char('-'), first + 1);
    const qsizetype closing = second < 0 ? -1 : article.indexOf(QLatin1Char('-'), second + 1);
    // This is a length, not an end position. In "RLM E0-0570-JS-075" the closing hyphen is at
    // index 14, so 10 characters are taken from index 7, giving "0570-JS-07", which runs past that
    // hyphen.
    const qsizetype length = closing - kGebhardtCodeTail;
    if (closing < 0 || length <= 0)
        return QString();
    QString code = article.mid(kGebhardtCodeStart, length);
    // The whole article is searched, not just the extracted code, and the suffix is added once
    // even if both marks occur.
    if (article.contains(QLatin1String("2G")) || article.contains(QLatin1String("-P")))
        code += QLatin1String("-2G");
    return code;
}

bool IsListedByDesignation(const QString& designation)
{
    return designation.contains(QLatin1String("PFP")) || designation.contains(QLatin1String("RDP"));
}

std::optional<PlugFanRow> Gebhardt(const QString& designation, QString& key)
{
    // The key is set on both paths before the query, so the caller has it even when no row is
    // found.
    if (IsListedByDesignation(designation)) {
        key = designation;
        return ByDesignation(designation);
    }
    key = GebhardtCode(designation);
    // A designation without a usable code ends here, with an empty key and no query.
    if (key.isEmpty())
        return std::nullopt;
    return First(QStringLiteral("WHERE CODE = ? ORDER BY IDVENTILATORE"), {key});
}

double GebhardtKFactor(const QString& designation, bool ec)
{
    // "PFP" fans that are not EC go by code here, unlike in Gebhardt. The key is a fixed cut
    // without the "-2G" suffix, so it can differ from GebhardtCode's.
    const std::optional<PlugFanRow> row = ec || designation.contains(QLatin1String("RDP"))
        ? ByDesignation(designation)
        : First(QStringLiteral("WHERE CODE = ? ORDER BY IDVENTILATORE"),
                {designation.mid(kGebhardtCodeStart, kGebhardtKeyLength)});
    // 0 also comes back when the row itself holds 0, so callers can't tell the cases apart and
    // must check before dividing by it.
    return row ? row->kFactor : 0.0;
}

} // namespace PlugFanCatalogue
