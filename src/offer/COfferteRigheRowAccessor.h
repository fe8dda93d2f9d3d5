#pragma once
// One row of OFFERTE_RIGHE, a unit of an offer, as the unit row query reads it: every column
// the program binds, named and typed as bound (FILTRIINTERI and FILTRIMEZZI are neither read
// nor written). Columns bound with a status are optional: null reads as no value.
// Two column groups are written: the 98 columns of the unit insert (RowColumns/RowValues) and
// the eight terms columns of the terms update (TermsColumns/TermsValues), which a template
// row never receives. Texts are cut to their column widths when bound.
// A plain value; the storage code of the unit fills it from a query and binds it to statements.
#include "platform/RowBinding.h"

#include <QString>
#include <optional>

struct COfferteRigheRowAccessor
{
    int IDOfferRighe = -1; // AutoNumber key; not among the bound values
    int IDMacchina = 0;
    int IDOffer = 0;
    QString Validita;
    QString Riferimento;
    QString Consegna;
    QString Pagamento;
    QString Garanzia;
    std::optional<QString> Note;
    int IDValuta = 0;
    double cambio = 0.0;
    int Portata = 0;
    int NumeroMacchina = 0;
    QString Sigla;
    double BASE = 0.0;
    double ALTEZZA = 0.0;
    short alt1 = 0;
    short base1 = 0;
    double AltezzaMacchina = 0.0;
    int posRipresa = 0;
    int idahurip = 0;
    int portatarip = 0;
    int NumeroMacchinaRip = 0;
    QString siglaRip;
    double BASERIP = 0.0;
    double ALTEZZARIP = 0.0;
    double alt1RIP = 0.0;
    double base1RIP = 0.0;
    int verticale = 0;
    short zoomFactor = 0;
    double rappYX = 0.0;
    std::optional<short> PrintScaledPrn;
    short DrawXScaledPrn = 0;
    short MatInterno = 0;
    short MatEsterno = 0;
    short Isolante = 0;
    short SpessorePannelli = 0;
    short Costruzione = 0;
    short Viteria = 0;
    short Tamponamenti = 0;
    short Serie = 0;
    double Moltiplicatore = 0.0;
    QString Trasporto;
    double velgas = 0.0;
    short vanotecnico = 0;
    double sconto = 0.0;
    short NMACCHINE = 0;
    int POSMACCHINA = 0;
    short ESECUZIONE = 0;
    std::optional<short> Basamento;
    std::optional<short> latoispezione;
    short latoattacchi = 0;
    std::optional<short> AUTOGIUNZIONE;
    std::optional<short> matBacinella;
    std::optional<short> IMBALLAGGIO;
    std::optional<double> sconto1;
    std::optional<double> sconto2;
    double VELMAXAIR = 0.0;
    double PREZZOPREC = 0.0;
    std::optional<int> possovrapposta;
    std::optional<double> tempestesterna;
    double umestesterna = 0.0;
    double portestesterna = 0.0;
    double tempestricir = 0.0;
    double umestricir = 0.0;
    double portestricir = 0.0;
    double tempinvesterna = 0.0;
    double uminvesterna = 0.0;
    double portinvesterna = 0.0;
    double tempinvricir = 0.0;
    double uminvricir = 0.0;
    double portinvricir = 0.0;
    int CALCOLOPOST = 0;
    int CALCOLOREC = 0;
    int VERIFICAPOST = 0;
    int CALCOLOPOST2 = 0;
    double tempPost = 0.0;
    double potPost = 0.0;
    double tempPost2 = 0.0;
    double potPost2 = 0.0;
    int VerificaFredda = 0;
    double tlinFreddaVer = 0.0;
    double tlinCaldaVer = 0.0;
    double tempuscitafreddaver = 0.0;
    std::optional<QString> Trans;
    std::optional<QString> NComm;
    std::optional<short> matbasamento;
    std::optional<double> Altitudine;
    std::optional<int> EUROVENT;
    std::optional<int> OFFERTAFILTRIMEDI;
    std::optional<int> TIPOEURO;
    std::optional<short> ECO;
    std::optional<short> TIPOUTA;
    std::optional<short> arrotondato;
    std::optional<short> ESCLUDIGUARNIZIONE;
    std::optional<short> ANODIZZAZIONE;
    std::optional<short> EXTRAMATSERRANDE;
    std::optional<double> TEMPDRYSUM;
    std::optional<double> TEMPWETSUM;
    std::optional<double> TEMPDEWSUM;
    std::optional<double> COUNTRY;
    std::optional<double> PLACE;
    std::optional<int> SPESPANEST;
    std::optional<int> TAGLIOTERMICO;
    std::optional<quint32> FONDIDRENANTI;
    std::optional<double> TEMPWDry;

    static constexpr const char* kTable = "OFFERTE_RIGHE";
    static constexpr const char* kKey = "IDOfferRighe";

    // The columns of the unit insert, in table order: v(column, field, width).
    template <class Self, class V>
    static void RowFields(Self& s, V&& v)
    {
        v("IDMacchina", s.IDMacchina);
        v("IDOffer", s.IDOffer);
        v("Riferimento", s.Riferimento, 80);
        v("IDValuta", s.IDValuta);
        v("cambio", s.cambio);
        v("Portata", s.Portata);
        v("NumeroMacchina", s.NumeroMacchina);
        v("Sigla", s.Sigla, 20);
        v("BASE", s.BASE);
        v("ALTEZZA", s.ALTEZZA);
        v("alt1", s.alt1);
        v("base1", s.base1);
        v("AltezzaMacchina", s.AltezzaMacchina);
        v("posRipresa", s.posRipresa);
        v("idahurip", s.idahurip);
        v("portatarip", s.portatarip);
        v("NumeroMacchinaRip", s.NumeroMacchinaRip);
        v("siglaRip", s.siglaRip, 20);
        v("BASERIP", s.BASERIP);
        v("ALTEZZARIP", s.ALTEZZARIP);
        v("alt1RIP", s.alt1RIP);
        v("base1RIP", s.base1RIP);
        v("verticale", s.verticale);
        v("zoomFactor", s.zoomFactor);
        v("rappYX", s.rappYX);
        v("PrintScaledPrn", s.PrintScaledPrn);
        v("DrawXScaledPrn", s.DrawXScaledPrn);
        v("MatInterno", s.MatInterno);
        v("MatEsterno", s.MatEsterno);
        v("Isolante", s.Isolante);
        v("SpessorePannelli", s.SpessorePannelli);
        v("Costruzione", s.Costruzione);
        v("Viteria", s.Viteria);
        v("Tamponamenti", s.Tamponamenti);
        v("Serie", s.Serie);
        v("Moltiplicatore", s.Moltiplicatore);
        v("velgas", s.velgas);
        v("vanotecnico", s.vanotecnico);
        v("sconto", s.sconto);
        v("NMACCHINE", s.NMACCHINE);
        v("POSMACCHINA", s.POSMACCHINA);
        v("ESECUZIONE", s.ESECUZIONE);
        v("Basamento", s.Basamento);
        v("latoispezione", s.latoispezione);
        v("latoattacchi", s.latoattacchi);
        v("AUTOGIUNZIONE", s.AUTOGIUNZIONE);
        v("matBacinella", s.matBacinella);
        v("IMBALLAGGIO", s.IMBALLAGGIO);
        v("sconto1", s.sconto1);
        v("sconto2", s.sconto2);
        v("VELMAXAIR", s.VELMAXAIR);
        v("PREZZOPREC", s.PREZZOPREC);
        v("possovrapposta", s.possovrapposta);
        v("tempestesterna", s.tempestesterna);
        v("umestesterna", s.umestesterna);
        v("portestesterna", s.portestesterna);
        v("tempestricir", s.tempestricir);
        v("umestricir", s.umestricir);
        v("portestricir", s.portestricir);
        v("tempinvesterna", s.tempinvesterna);
        v("uminvesterna", s.uminvesterna);
        v("portinvesterna", s.portinvesterna);
        v("tempinvricir", s.tempinvricir);
        v("uminvricir", s.uminvricir);
        v("portinvricir", s.portinvricir);
        v("CALCOLOPOST", s.CALCOLOPOST);
        v("CALCOLOREC", s.CALCOLOREC);
        v("VERIFICAPOST", s.VERIFICAPOST);
        v("CALCOLOPOST2", s.CALCOLOPOST2);
        v("tempPost", s.tempPost);
        v("potPost", s.potPost);
        v("tempPost2", s.tempPost2);
        v("potPost2", s.potPost2);
        v("VerificaFredda", s.VerificaFredda);
        v("tlinFreddaVer", s.tlinFreddaVer);
        v("tlinCaldaVer", s.tlinCaldaVer);
        v("tempuscitafreddaver", s.tempuscitafreddaver);
        v("NComm", s.NComm, 50);
        v("matbasamento", s.matbasamento);
        v("Altitudine", s.Altitudine);
        v("EUROVENT", s.EUROVENT);
        v("OFFERTAFILTRIMEDI", s.OFFERTAFILTRIMEDI);
        v("TIPOEURO", s.TIPOEURO);
        v("ECO", s.ECO);
        v("TIPOUTA", s.TIPOUTA);
        v("arrotondato", s.arrotondato);
        v("ESCLUDIGUARNIZIONE", s.ESCLUDIGUARNIZIONE);
        v("ANODIZZAZIONE", s.ANODIZZAZIONE);
        v("EXTRAMATSERRANDE", s.EXTRAMATSERRANDE);
        v("TEMPDRYSUM", s.TEMPDRYSUM);
        v("TEMPWETSUM", s.TEMPWETSUM);
        v("TEMPDEWSUM", s.TEMPDEWSUM);
        v("COUNTRY", s.COUNTRY);
        v("PLACE", s.PLACE);
        v("SPESPANEST", s.SPESPANEST);
        v("TAGLIOTERMICO", s.TAGLIOTERMICO);
        v("FONDIDRENANTI", s.FONDIDRENANTI);
        v("TEMPWDry", s.TEMPWDry);
    }

    // The terms columns, in the order the terms update writes them.
    template <class Self, class V>
    static void TermsFields(Self& s, V&& v)
    {
        v("Validita", s.Validita, 80);
        v("Riferimento", s.Riferimento, 80);
        v("Consegna", s.Consegna, 80);
        v("Pagamento", s.Pagamento, 80);
        v("Garanzia", s.Garanzia, 80);
        v("Trasporto", s.Trasporto, 80);
        v("Note", s.Note);
        v("Trans", s.Trans, 80);
    }

    // The unit row by its key; bind the IDOfferRighe.
    static QString Query();
    // Fills every field from the current row of `query`, by column name.
    void Read(const DbQuery& query);
    static QStringList RowColumns();
    QVariantList RowValues() const;
    static QStringList TermsColumns();
    // The columns and values of an offer's unit insert: the row's columns, then the terms columns
    // the row does not hold already (Riferimento is in both groups; a database refuses a column
    // named twice in one insert).
    static QStringList RowWithTermsColumns();
    QVariantList RowWithTermsValues() const;
    QVariantList TermsValues() const;

    bool operator==(const COfferteRigheRowAccessor&) const = default;
};
