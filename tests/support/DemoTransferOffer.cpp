#include "support/DemoTransferOffer.h"

#include "platform/CDBCmdBase.h"

#include <QDateTime>
#include <QStringList>
#include <limits>

namespace {

struct KindTable
{
    const char* table;
    const char* unitColumn;
    const char* valueColumn;
    QVariant value;
    QVariantMap required;   // further columns the table cannot do without
};

const std::vector<KindTable>& KindTables()
{
    static const std::vector<KindTable> tables = {
        {"SEZIONE_BATTELETTRICA", "IDOffer", "potenza", 12.345678901234567, {}},
        {"SEZIONE_BATTERIE", "IDOffer", "SIGLA", QStringLiteral("B-4R, 2.1 mm \"Cu/Al\""), {}},
        {"SEZIONE_BATTERIECOND", "IDOffer", "DPAIR", 1e-300, {}},
        {"SEZIONE_BATTERIEEVAP", "IDOffer", "DPAIR", 1.7976931348623157e308, {}},
        {"SEZIONE_CAMEREMISCELA", "IDOfferRighe", "Portata", 0.1, {}},
        {"SEZIONE_MULTIZONA", "IDOFFERRIGHE", "NPARTENZE", -32768, {}},
        {"SEZIONE_RECUP_ROTATIVO", "IDOffer", "MODELLO", QStringLiteral("Rotore ø 1200 'HX'"), {}},
        {"SEZIONE_RECUP_STATICO", "IDOfferRighe", "rPREZZO", 1234.5678, {}},
        {"SEZIONE_UMIDVAPORE", "IDOffer", "portataVapore", -0.000123, {}},
        {"SEZIONE_VENTILATORI", "IDOfferRighe", "NomVent", QStringLiteral("Fan 12\" \\ x\nrow"), {}},
        {"SEZIONE_BATTERIERECUPERO", "IDOffer", "APPSPEC", QString(), {}},
        {"SEZIONE_RECUP_SOLUZIONE", "IDOfferRighe", "SOLUZIONE", QStringLiteral("{\"model\": \"P-600\"}"), {{"STATO", 1}}},
    };
    return tables;
}

qint64 WriteUnit(CDBCmdBase& db, qint64 idOffer, int place, int sections)
{
    const qint64 unit = DemoTransferOffer::Insert(
        db, "OFFERTE_RIGHE",
        {{"IDOffer", idOffer},
         {"IDMacchina", 3},
         {"Riferimento", QStringLiteral("UTA %1, piano \"terra\" - l'ala est").arg(place)},
         {"Note", QStringLiteral("Riga uno\nRiga due 'citata'\n\"doppie\" \\ fine'")},
         {"cambio", 1.0825},
         {"Portata", 12000 + place},
         {"Sigla", QStringLiteral("T10")},
         {"BASE", 1234.5678901234},
         {"alt1", -32768},
         {"base1", 32767},
         {"FONDIDRENANTI", QVariant(qint64(4294967295LL))},
         {"PREZZOPREC", 12.5},
         {"POSMACCHINA", place},
         {"NMACCHINE", 2},
         {"velgas", 2.5e-7},
         {"Trasporto", QVariant(QMetaType(QMetaType::QString))}},
        "IDOfferRighe");
    if (unit < 0)
        return -1;
    const auto& kinds = KindTables();
    for (int s = 0; s < sections; ++s) {
        const qint64 section = DemoTransferOffer::Insert(
            db, "OFFERTA_SEZIONI", {{"IDOfferRighe", unit}, {"IDSezione", 20 + s}, {"Posizione", s + 1}, {"MTOP", s}},
            "IDSezOfferta");
        if (section < 0 ||
            DemoTransferOffer::Insert(db, "SEZIONE_ACCESSORI",
                              {{"IDOfferRighe", unit}, {"IDSezOfferta", section}, {"IDAccessorio", 100 + s},
                               {"IDValAccessorio", 1000 + s}},
                              "IDSezAccessorio") < 0)
            return -1;
        const KindTable& kind = kinds[s % kinds.size()];
        QVariantMap row = kind.required;
        row.insert(kind.unitColumn, unit);
        row.insert(QStringLiteral("IDSezOfferta"), section);
        row.insert(kind.valueColumn, kind.value);
        if (DemoTransferOffer::Insert(db, kind.table, row, QString()) < 0 ||
            DemoTransferOffer::Insert(db, "SEZIONE_RISULTATI",
                                      {{"IDOfferRighe", unit}, {"IDSezOfferta", section},
                                       {"RISULTATO", QStringLiteral("{\"valoreRichiesto\": %1.5}").arg(s)},
                                       {"CATALOGO", QStringLiteral("{\"materials.json tube 1 price\": 9.5}")}},
                                      QString()) < 0)
            return -1;
    }
    const bool extras =
        DemoTransferOffer::Insert(db, "EXTRA_PREZZI", {{"DESCR", QStringLiteral("Trasporto, imballo")}, {"PREZZO", 99.99}, {"IDOFFERTA", unit}},
                          QString()) >= 0 &&
        DemoTransferOffer::Insert(db, "EXTRA_GIUNZIONI", {{"IDOFFERRIGHE", unit}, {"POSIZIONE", 2}}, QString()) >= 0 &&
        DemoTransferOffer::Insert(db, "EXTRA_ISPEZIONI", {{"IDOFFERRIGHE", unit}, {"POSIZIONE", 3}}, QString()) >= 0 &&
        DemoTransferOffer::Insert(db, "OFFERTE GLOSSARIO",
                          {{"IDSEZOFFERTA", unit}, {"DESCR", QStringLiteral("Quadro elettrico")}, {"PREZZO", 10.25},
                           {"GLOSSARIO", QStringLiteral("Voce di glossario\r\nsu due righe, con \"virgolette\"")},
                           {"SCONTO", 5}, {"NUMERO", 1}},
                          QString()) >= 0;
    return extras ? unit : -1;
}

} // namespace

namespace DemoTransferOffer {

qint64 Insert(CDBCmdBase& db, const QString& table, const QVariantMap& values, const QString& key)
{
    QStringList names;
    QStringList marks;
    QVariantList bound;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        names << it.key();
        marks << QStringLiteral("?");
        bound << it.value();
    }
    const QString sql = QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)").arg(table, names.join(u','), marks.join(u','));
    if (key.isEmpty())
        return db.ExecuteSQL(sql, bound) ? 0 : -1;
    return db.InsertAndGetMaxId(sql, bound, key);
}

qint64 Write(CDBCmdBase& db, int units, int sectionsPerUnit, int progr)
{
    const qint64 offer = Insert(db, "OFFERTE",
                                {{"DataOfferta", QDateTime(QDate(2023, 3, 5), QTime(14, 30, 15, 250))},
                                 {"Cliente", QStringLiteral("Rossi, Bianchi & C. \"Aria\" l'impianto – Città")},
                                 {"IDCliente", 7},
                                 {"Riferimento", QStringLiteral("Capannone 3\nlinea 12\" Ø")},
                                 {"Oper", QStringLiteral("mario")},
                                 {"ANNO", 2023},
                                 {"PROGR", progr},
                                 {"PROGRS", QStringLiteral("%1/B").arg(progr)},
                                 {"totale", 1234.5678},
                                 {"export", 2},
                                 {"locked", 1},
                                 {"BLOBNAME", QStringLiteral("blob-0001")},
                                 {"REVISIONE", 3},
                                 {"ordine", 1}},
                                "IDOffer");
    if (offer < 0)
        return -1;
    for (int u = 1; u <= units; ++u)
        if (WriteUnit(db, offer, u, sectionsPerUnit) < 0)
            return -1;
    return offer;
}

} // namespace DemoTransferOffer
