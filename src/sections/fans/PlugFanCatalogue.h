#pragma once
// The plug-fan catalogue [VENTILATORI EBM]: one row per plug fan of the third maker and the plug
// fans of the second maker, with the installation sizes, outlet opening, weight, motor and inlet
// nozzle factor the makers' answers do not carry, and whether the fan is offered. A row is found
// by its product code (CODE) or by its designation (DESCR); the makers' own keys are built here:
// the second maker's code from its designation, the third maker's designation from the type text
// its library answers. Values reach SQL as bound parameters. Stateless; UI thread.
#include <QString>

#include <optional>

struct PlugFanRow
{
    QString designation;        // DESCR
    QString type;               // TIPO
    QString code;               // CODE
    int height = 0;             // mm, ALTEZZA
    int length = 0;             // mm, LUNGHEZZA: the installation length
    int width = 0;              // mm, LARGHEZZA
    int outlet = 0;             // mm, BOCCA: the square outlet opening
    int diameter = 0;           // mm, impeller
    double weight = 0.0;        // kg
    double motorPower = 0.0;    // kW
    int blockVariant = 0;       // TIPOBLOCCO: the drawing block's variant (0 none)
    bool offered = false;       // OFFERTA: the fan may be offered
    double catalogueValue = 0.0;     // VALORECATALOGO
    double startTime = 0.0;          // s, TEMPOAVVIO
    int motorMaxFrequency = 0;       // Hz, FREQMAXMOTORE
    int temperatureRange = 0;        // °C, CAMPOTEMPERATURA
    QString supplyText;              // ALIMENTAZIONE, as the data sheet prints it
    QString flowGrid;                // CODICEGRIGLIA, the flow-measuring grid's article
    double kFactor = 0.0;            // KFACTOR of the inlet nozzle, q [m³/h] = K √Δp [Pa]
    double nozzlePressure = 0.0;     // Pa, PSF as the catalogue lists it
};

namespace PlugFanCatalogue {

// The active row of product code `code`; none when the catalogue has no such row (or cannot
// be read: the query reports it).
std::optional<PlugFanRow> ByCode(const QString& code);
// The row of designation `designation` (any state); none when there is none.
std::optional<PlugFanRow> ByDesignation(const QString& designation);

// The third maker's library answers the type without hyphens ("K3G250PA2801"): the catalogue's
// designation is its first 6 characters, a hyphen, 4 characters from the seventh, a hyphen and
// its last 2 ("K3G250-PA28-01").
QString EbmDesignationOfType(const QString& type);
// The third maker's row of a product: the active row of its code, else the row of the
// designation its type text gives.
std::optional<PlugFanRow> EbmProduct(const QString& code, const QString& type);

// The second maker's key of a plug fan by its designation ("RLM E0-0570-JS-075" gives
// "0570-JS-07"): with the type name (the first 15 characters) and the article (the first 25),
// the part of the article from its eighth character up to four before its first hyphen after
// the type name's second hyphen, "-2G" appended when the article holds "2G" or "-P". Empty when
// the designation has no such hyphens.
QString GebhardtCode(const QString& designation);
// The second maker's fans rated as a whole ("PFP", "RDP") are listed under their designation.
bool IsListedByDesignation(const QString& designation);
// The second maker's row of a plug fan: by designation for the "PFP" and "RDP" series, else by
// its code; the key looked for in `key`.
std::optional<PlugFanRow> Gebhardt(const QString& designation, QString& key);
// The second maker's inlet nozzle factor of a plug fan: the row of its designation for an EC fan
// or an "RDP" fan, else the row of the 10 characters of the designation from its eighth; 0 when
// there is none.
double GebhardtKFactor(const QString& designation, bool ec);

} // namespace PlugFanCatalogue
