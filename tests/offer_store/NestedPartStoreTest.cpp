// The inner parts of a three-damper mixing box stored under their owner: their OFFERTA_SEZIONI
// rows name the owner and the part number, they reopen with their own accessories and flows
// even when their keys do not follow the owner's, and a stored part whose owner is missing
// fails the load with the part named and the unit left as it was.
#include "OfferStoreFixture.h"

#include "platform/DbQuery.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CCamereMiscela.h"

namespace {

constexpr int kExhaustLocationSide = 94;    // accessory 41: side wall
constexpr int kThreeBoxTopWall = 482;

class NestedPartStoreTest : public OfferStoreFixture
{
protected:
    // Variant 1 has a return part; a three-damper box is appended with settings on its parts.
    CCamereMiscela* FillWithThreeDamperBox(COffer& unit)
    {
        FillUnit(unit, 1);
        auto* box = static_cast<CCamereMiscela*>(unit.AddSection(kMixingBox3, -1));
        if (!box || !box->GetExhaustDamper() || !box->GetReturnDamper())
            return nullptr;
        box->SetAccessoryValue(CCamereMiscela::kThreeBoxLocationAccessory, kThreeBoxTopWall);
        box->GetExhaustDamper()->SetAccessoryValue(CCamereMiscela::kThreeBoxLocationAccessory, kExhaustLocationSide);
        box->GetExhaustDamper()->SetAccessoryValue(CCamereMiscela::kThreeBoxTypeAccessory,
                                                   CCamereMiscela::kThreeBoxNoDamperValue);
        box->SetAirFlow(2500.0);
        box->SetSizingFlow(2400.0);
        box->GetExhaustDamper()->SetAirFlow(1800.0);
        box->GetExhaustDamper()->SetSizingFlow(1700.0);
        box->GetReturnDamper()->SetAirFlow(700.0);
        box->GetReturnDamper()->SetSizingFlow(650.0);
        unit.UpdateAirStates();   // as a load does for a unit with a mixing box
        return box;
    }

    static CCamereMiscela* LastBox(const COffer& unit)
    {
        return dynamic_cast<CCamereMiscela*>(unit.GetSectionAt(unit.GetSectionCount() - 1));
    }

    static void ExpectSameParts(const CCamereMiscela& saved, const CCamereMiscela& loaded)
    {
        const std::pair<const CCamereMiscela*, const CCamereMiscela*> pairs[] = {
            {saved.GetReturnDamper(), loaded.GetReturnDamper()}, {saved.GetExhaustDamper(), loaded.GetExhaustDamper()}};
        for (const auto& [a, b] : pairs) {
            ASSERT_TRUE(a && b);
            SCOPED_TRACE("part " + std::to_string(a->GetPartNumber()));
            EXPECT_EQ(b->GetPartNumber(), a->GetPartNumber());
            EXPECT_EQ(b->GetOwner(), &loaded);
            EXPECT_DOUBLE_EQ(b->Air().airFlow, a->Air().airFlow);
            EXPECT_DOUBLE_EQ(b->Air().sizingFlow, a->Air().sizingFlow);
            for (int accessory : {CCamereMiscela::kThreeBoxLocationAccessory, CCamereMiscela::kThreeBoxTypeAccessory})
                EXPECT_EQ(b->GetAccessoryValue(accessory), a->GetAccessoryValue(accessory)) << "accessory " << accessory;
        }
    }
};

} // namespace

TEST_F(NestedPartStoreTest, PartsAreStoredUnderTheirOwnerAndReopenExactly)
{
    COffer unit;
    CCamereMiscela* box = FillWithThreeDamperBox(unit);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(m_store->Save(unit)) << m_sink.errors.join("; ").toStdString();

    DbQuery q;
    ASSERT_TRUE(Offers().OpenQuery(q,
                                   "SELECT o.IDSezOfferta, p.IDSezione, p.Posizione, p.Crea, p.PARTE, o.Posizione "
                                   "FROM OFFERTA_SEZIONI p JOIN OFFERTA_SEZIONI o ON p.IDSEZOWNER = o.IDSezOfferta "
                                   "WHERE p.IDOfferRighe = ? ORDER BY p.PARTE",
                                   {unit.Row().IDOfferRighe}));
    std::vector<int> numbers;
    for (; !q.IsEOF(); q.MoveNext()) {
        EXPECT_EQ(q.GetInt(2), kMixingBox1);   // inner parts are stored as one-damper boxes
        EXPECT_EQ(q.GetInt(3), q.GetInt(6));   // at their owner's place
        EXPECT_EQ(q.GetInt(4), 1);
        numbers.push_back(q.GetInt(5));
    }
    EXPECT_EQ(numbers, (std::vector<int>{CCamereMiscela::kReturnDamperPart, CCamereMiscela::kExhaustDamperPart}));
    q.Close();

    COffer reopened;
    ASSERT_TRUE(m_store->LoadUnit(reopened, unit.Header().IDOffer, unit.Row().IDOfferRighe, false))
        << m_sink.errors.join("; ").toStdString();
    ExpectSameUnit(unit, reopened);
    ASSERT_NE(LastBox(reopened), nullptr);
    ExpectSameParts(*box, *LastBox(reopened));
    EXPECT_EQ(m_sink.errors, QStringList());
}

// The parts' rows are moved to keys far from their owner's, so that the keys after the box
// belong to nothing of it: the parts are still found by their owner.
TEST_F(NestedPartStoreTest, PartsAreFoundByOwnerWhateverTheirKeys)
{
    COffer unit;
    CCamereMiscela* box = FillWithThreeDamperBox(unit);
    ASSERT_NE(box, nullptr);
    unit.AddSection(kMixingBox1, -1);   // a section saved after the box
    ASSERT_TRUE(m_store->Save(unit)) << m_sink.errors.join("; ").toStdString();
    const int idRow = unit.Row().IDOfferRighe;
    Exec(Offers(), "INSERT INTO OFFERTA_SEZIONI (IDSezOfferta, IDOfferRighe, IDSezione, Posizione, Crea, MTOP, "
                   "DOUBLEUNIT, IDSEZOWNER, PARTE) SELECT IDSezOfferta + 1000, IDOfferRighe, IDSezione, Posizione, "
                   "Crea, MTOP, DOUBLEUNIT, IDSEZOWNER, PARTE FROM OFFERTA_SEZIONI WHERE IDOfferRighe = ? AND Crea = 1",
         {idRow});
    for (const char* table : {"SEZIONE_CAMEREMISCELA", "SEZIONE_ACCESSORI"})
        Exec(Offers(), QStringLiteral("UPDATE %1 SET IDSezOfferta = IDSezOfferta + 1000 WHERE IDSezOfferta IN "
                                      "(SELECT IDSezOfferta FROM OFFERTA_SEZIONI WHERE IDOfferRighe = ? AND Crea = 1 "
                                      "AND IDSezOfferta < 1000)").arg(table),
             {idRow});
    Exec(Offers(), "DELETE FROM OFFERTA_SEZIONI WHERE IDOfferRighe = ? AND Crea = 1 AND IDSezOfferta < 1000", {idRow});

    COffer reopened;
    ASSERT_TRUE(m_store->LoadUnit(reopened, unit.Header().IDOffer, idRow, false)) << m_sink.errors.join("; ").toStdString();
    ASSERT_EQ(reopened.GetSectionCount(), unit.GetSectionCount());
    auto* loaded = dynamic_cast<CCamereMiscela*>(reopened.GetSectionAt(unit.GetSectionCount() - 2));
    ASSERT_NE(loaded, nullptr);
    ExpectSameParts(*box, *loaded);
}

TEST_F(NestedPartStoreTest, APartWithoutItsOwnerFailsTheLoadAndLeavesTheUnit)
{
    COffer unit;
    ASSERT_NE(FillWithThreeDamperBox(unit), nullptr);
    ASSERT_TRUE(m_store->Save(unit));
    Exec(Offers(), "UPDATE OFFERTA_SEZIONI SET IDSEZOWNER = NULL WHERE IDOfferRighe = ? AND PARTE = 3",
         {unit.Row().IDOfferRighe});

    COffer other;
    FillUnit(other, 0);
    const int sections = other.GetSectionCount();
    EXPECT_FALSE(m_store->LoadUnit(other, unit.Header().IDOffer, unit.Row().IDOfferRighe, false));
    EXPECT_EQ(other.GetSectionCount(), sections);
    ASSERT_FALSE(m_sink.errors.isEmpty());
    EXPECT_TRUE(m_sink.errors.front().contains(QStringLiteral("stored part 3"))) << m_sink.errors.front().toStdString();
}
