// The plain records of a unit: the defaults the rest of the program relies on, the bill-of-
// materials row filler, the CAD entity builders, the omega de-duplication of a wall and the
// base-frame lists for production.
#include "sections/core/CArrayCad.h"
#include "sections/core/CQuotaLamiera.h"
#include "production/CSortingBasamentoArray.h"
#include "offer/RigheOffertaS.h"
#include "offer/cip.h"
#include "pricing/cip1.h"
#include "sections/core/elemdistbase.h"
#include "offer/infoCompStrut.h"
#include "production/infoDwg.h"
#include "production/infoPareteSezione.h"
#include "offer/ord.h"

#include <gtest/gtest.h>

// Checks plain records without a database or a unit. The first test pins the values of newly built
// records, the next ones the helpers that fill them: a bill-of-materials row and the CAD entities.
// The last three cover lists that must recognise equal entries, keep some in place while sorting,
// or add up their quantities.
TEST(UnitRecords, NewRecordsCarryTheirDefaults)
{
    const elemdistbase row;
    EXPECT_EQ(row.IDRif, -1);
    EXPECT_EQ(row.Fattore, 1.0);
    EXPECT_EQ(row.Ordine2, -1);
    EXPECT_TRUE(row.Prezzo.IsValid());
    EXPECT_EQ(row.Prezzo.TenThousandths(), 0);

    // Compared with a value-initialised record too, so a member without a default of its own would
    // matter here.
    const TempiStrut times;
    EXPECT_EQ(times, TempiStrut{});
    for (double d : times.Accumuli)
        EXPECT_EQ(d, 0.0);
    EXPECT_EQ(times.Tempo1 + times.Tempo2 + times.Tempo3 + times.Tempo4, 0.0);

    const CQuotaLamiera sheet;
    EXPECT_EQ(sheet.UM, QStringLiteral("N."));
    EXPECT_EQ(sheet.Moltiplicatore, 1.0);
    EXPECT_EQ(sheet.Valore12, 1.0);
    EXPECT_TRUE(sheet.Lavorazioni.empty() && sheet.Formule.isEmpty() && sheet.Valori4.empty());

    const infoOggettiCad entity;
    EXPECT_EQ(entity.Tipo, 1);
    EXPECT_EQ(entity.Testo, QStringLiteral("int"));

    const infoDwg block;
    EXPECT_EQ(block.Pos1, -1.0);
    EXPECT_EQ(block.Num7, 1);
    EXPECT_EQ(block.Num8, 4);

    const cip placement;
    EXPECT_EQ(placement.SectionIndex, -1);
    EXPECT_TRUE(placement.Automatic);

    const cip1 summary;
    EXPECT_EQ(summary.IDValuta, 11);
    EXPECT_EQ(summary.Num4, -1);
    EXPECT_EQ(summary.Num6, -1);
    EXPECT_TRUE(summary.Prezzo.IsValid() && summary.Prezzo2.IsValid());

    const RigheOffertaS unit;
    EXPECT_EQ(unit.IDOFFERRIGHE, -1);
    EXPECT_EQ(unit.POSMACCHINA, -1);
    EXPECT_TRUE(unit.NComm.isEmpty());

    const ord order;
    EXPECT_TRUE(order.Righe.empty() && order.Componenti.empty());
    // The default is the time of construction, so the check allows five seconds between building
    // the record and reading the clock.
    EXPECT_LE(qAbs(order.DataOfferta.secsTo(QDateTime::currentDateTime())), 5);

    const infoBasamento piece;
    EXPECT_EQ(piece.Classe, -3.0);
    EXPECT_EQ(piece.Materiale, -3);
    EXPECT_EQ(piece.Quota1, -1.0);
    EXPECT_EQ(piece.Scala, 1.0);

    const infoPareteSezione wall;
    EXPECT_EQ(wall.moduleNumber, -1);
    EXPECT_TRUE(wall.Omega.empty() && wall.Sviluppi.empty() && wall.LavProfili.empty());
}

TEST(UnitRecords, SetFillsARowAndResetsItsFurtherValues)
{
    // These three values differ from the defaults on purpose: Set takes none of them as an
    // argument and must bring them back to -1, 1.0 and 0.0, so that a reused row carries nothing
    // over.
    elemdistbase row;
    row.IDRif = 7;
    row.Fattore = 3.0;
    row.Valore = 9.0;
    const elemdistbase copy = row.Set(21, 98140, QString(), 21, 415, "Motore 7,5 kW", "N.", Currency(120, 5000),
                                      "MOT75", "Ventilatore", "IE3", 4, 2.0);
    // Set changes the row in place and also returns it, so both must be equal afterwards.
    EXPECT_EQ(copy, row);
    EXPECT_EQ(row.IDGruppoN, 21);
    // The group and the subgroup are each written twice, to the plain member and to its Set
    // counterpart, from a single argument.
    EXPECT_EQ(row.IDGruppoNSet, 21);
    EXPECT_EQ(row.IDSubGruppoN, 98140);
    EXPECT_EQ(row.IDSubGruppoNSet, 98140);
    EXPECT_EQ(row.IDSezione, 21);
    EXPECT_EQ(row.IDOfferRighe, 415);
    EXPECT_EQ(row.Descr, QStringLiteral("Motore 7,5 kW"));
    EXPECT_EQ(row.Prezzo, Currency(120, 5000));
    EXPECT_EQ(row.DescrAgg, QStringLiteral("IE3"));
    EXPECT_EQ(row.PosSezione, 4);
    EXPECT_EQ(row.Qta, 2.0);
    EXPECT_EQ(row.IDDescrizione, -1);
    EXPECT_EQ(row.IDRif, -1);
    EXPECT_EQ(row.IDRif2, -1);
    EXPECT_EQ(row.Fattore, 1.0);
    EXPECT_EQ(row.Valore, 0.0);

    // The values match the columns by position, so both lists must keep the same length and order.
    // The offer id is not part of the row and is passed in.
    const QVariantList values = row.BomValues(33);
    ASSERT_EQ(values.size(), elemdistbase::BomColumns().size());
    EXPECT_EQ(values[elemdistbase::BomColumns().indexOf("IDOFFER")].toInt(), 33);
    // The second argument of Currency counts ten-thousandths: 120 and 5000 make 120.5.
    EXPECT_EQ(values[elemdistbase::BomColumns().indexOf("PREZZO")].toDouble(), 120.5);
}

TEST(UnitRecords, CadBuildersMakeSegmentsAndTexts)
{
    CArrayCad entities;
    entities.AddSegment(1, 3, 2.0, 10, 20, 30, 40, "QUOTE", 5);
    entities.AddText(4, 1, 2.5, 3.5, 100, 200, 300, "QUOTEESECUTIVO", 6);
    ASSERT_EQ(entities.size(), 2u);
    // The builder sets the type itself, 2 for a segment and 6 for a text; it is not among the
    // arguments.
    EXPECT_EQ(entities[0].Tipo, 2);
    EXPECT_EQ(entities[0].Coord4, 40.0);
    EXPECT_EQ(entities[0].Testo, QStringLiteral("QUOTE"));
    EXPECT_EQ(entities[1].Tipo, 6);
    EXPECT_EQ(entities[1].Coord1, 100.0);
    // Both coordinates hold 100; neither the 200 nor the 300 is found here unchanged.
    EXPECT_EQ(entities[1].Coord2, 100.0);
    EXPECT_EQ(entities[1].Valore2, 3.5);
    EXPECT_EQ(entities[1].Num2, 6);
}

namespace {

// The length is the same for each profile, so those built here differ only in position and
// direction.
infoOmega Omega(double x, bool horizontal = false)
{
    infoOmega o;
    o.POSXOMEGA = x;
    o.LUNGHEZZA = 800;
    o.ORIZZONTALE = horizontal;
    return o;
}

// Traverso marks the piece as one that the sort may move.
BasamentoInfo Cross(double quota1, double quota2, int numero = 1)
{
    BasamentoInfo b;
    b.Traverso = true;
    b.Quota1 = quota1;
    b.Quota2 = quota2;
    b.Numero = numero;
    return b;
}

} // namespace

TEST(UnitRecords, AnEqualOmegaProfileIsFoundAndADifferentOneAppended)
{
    infoPareteSezione wall;
    for (double x : {100.0, 200.0, 300.0})
        wall.Omega.push_back(Omega(x));
    infoOmega same = Omega(300.0);
    same.SECTIONNO = 4;         // not compared
    // The result is an index: the equal profile is the third, so 2 comes back and the wall keeps
    // its three.
    EXPECT_EQ(AddOmegaProfile(wall, same), 2);
    EXPECT_EQ(wall.Omega.size(), 3u);
    // The same position with the other direction counts as a different profile: it is appended,
    // and its new index 3 is returned.
    EXPECT_EQ(AddOmegaProfile(wall, Omega(300.0, true)), 3);
    EXPECT_EQ(wall.Omega.size(), 4u);
}

TEST(UnitRecords, CrossPiecesSortByBothValuesAndOtherPiecesKeepTheirPlaces)
{
    CSortingBasamentoArray list;
    list.push_back(Cross(20, 1));
    BasamentoInfo plain;
    plain.Lunghezza = 999;
    list.push_back(plain);
    list.push_back(Cross(10, 5));
    list.push_back(Cross(10, 2));
    // Only the slots 0, 2 and 3 take part. Their pairs (20, 1), (10, 5) and (10, 2) become (10,
    // 2), (10, 5) and (20, 1), by Quota1 first and then Quota2, while the plain piece stays in
    // slot 1.
    list.Sort();
    EXPECT_EQ(list[0].Quota1, 10.0);
    EXPECT_EQ(list[0].Quota2, 2.0);
    EXPECT_EQ(list[1].Lunghezza, 999.0);
    EXPECT_EQ(list[2].Quota2, 5.0);
    EXPECT_EQ(list[3].Quota1, 20.0);
}

TEST(UnitRecords, MergedBaseFrameListCountsEqualPiecesPerModule)
{
    BasamentoInfo piece;
    piece.Lunghezza = 1200;
    piece.Num1 = 1;
    piece.Numero = 2;
    piece.Indici = {3, 1};
    // The same indices in another order must not make it a different piece.
    BasamentoInfo sameOtherOrder = piece;
    sameOtherOrder.Indici = {1, 3};
    BasamentoInfo noLength = piece;
    noLength.Lunghezza = 0;

    CSortingBasamentoArray merged;
    // The second argument is the module. Three merges of 2 pieces each give the quantity 6 in a
    // single entry, while the piece without length is left out and adds nothing.
    merged.AddMerged(piece, 0);
    merged.AddMerged(sameOtherOrder, 0);
    merged.AddMerged(piece, 2);
    merged.AddMerged(noLength, 2);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].Numero, 6);
    // One record for each module, not for each merge: module 0 was merged twice and appears once.
    ASSERT_EQ(merged[0].Moduli.size(), 2u);
    EXPECT_EQ(merged[0].Moduli[0], (profModulo{0, 3, -1, -1}));
    EXPECT_EQ(merged[0].Moduli[1], (profModulo{2, 1, -1, -1}));

    BasamentoInfo longer = piece;
    // Length is part of what makes pieces equal, so 1500 instead of 1200 opens a second entry.
    longer.Lunghezza = 1500;
    merged.AddMerged(longer, 1);
    EXPECT_EQ(merged.size(), 2u);
}
