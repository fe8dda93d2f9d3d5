/*
 * Fills a bill-of-materials row and turns it into column names and values for the work table. Set
 * prepares the row, and BomColumns and BomValues then describe the same insert, matched purely by
 * place.
 */
#include "sections/core/elemdistbase.h"

#include "platform/RowBinding.h"

elemdistbase elemdistbase::Set(int groupNumber, int subgroupNumber, const QString& groupText, int kind, int unitRow,
                               const QString& descr, const QString& um, const Currency& price, const QString& codArt,
                               const QString& sectionName, const QString& secondText, short sectionPosition,
                               double quantity)
{
    // The second pair keeps the numbers as received, even if the working pair is changed later.
    IDGruppoN = IDGruppoNSet = groupNumber;
    IDSubGruppoN = IDSubGruppoNSet = subgroupNumber;
    IDGruppo = groupText;
    IDSezione = kind;
    IDOfferRighe = unitRow;
    Descr = descr;
    UM = um;
    Prezzo = price;
    CodArt = codArt;
    NomeSezione = sectionName;
    DescrAgg = secondText;
    PosSezione = sectionPosition;
    Qta = quantity;
    // -1 marks Descr as the text itself, not a text id. TestoAgg and CodCategoria are not touched
    // here, so Set expects a newly made row.
    IDDescrizione = IDRif = IDRif2 = -1;
    Fattore = 1.0;
    Ordine = 0;
    Ordine2 = -1;
    TestoAgg2.clear();
    Prezzo2 = Currency();
    Valore = 0.0;
    return *this;
}

QStringList elemdistbase::BomColumns()
{
    // Adding or moving a column means the same change in BomValues.
    return {"IDDESCRIZIONE", "IDGRUPPO", "IDSEZIONE", "QTA",          "UM",     "CODART",     "IDOFFER",
            "IDOFFERRIGHE",  "IDGRUPPON", "IDSUBGRUPPON", "PREZZO", "DESCR", "NOMESEZIONE"};
}

QVariantList elemdistbase::BomValues(int idOffer) const
{
    using RowBinding::ToVariant;
    return {IDDescrizione, ToVariant(IDGruppo, 0), IDSezione, Qta, ToVariant(UM, 0),
            ToVariant(CodArt, 0), idOffer, IDOfferRighe, IDGruppoN, IDSubGruppoN,
            ToVariant(Prezzo, 0), ToVariant(Descr, 0), ToVariant(NomeSezione, 0)};
}
