#include "app/COvuDoc.h"
#include "support/RecordingSink.h"
#include "support/GivenPrice.h"

#include <gtest/gtest.h>

namespace {

// A unit that accepts every kind but 99, with sections that report a fixed validity.
class TestOffer : public COffer
{
public:
    bool sectionsValid = true;

    CBaseSect* AddSection(int kind, int position) override
    {
        if (kind == 99)
            return nullptr;
        auto section = std::make_unique<Section>(this, kind, sectionsValid);
        CBaseSect* raw = section.get();
        const auto at = position < 0 || position > GetSectionCount() ? m_sections.end()
                                                                     : m_sections.begin() + position;
        m_sections.insert(at, std::move(section));
        return raw;
    }

private:
    class Section : public CBaseSect
    {
    public:
        Section(COffer* o, int kind, bool valid) : CBaseSect(o, kind), m_valid(valid) {}
        bool IsValid() const override { return m_valid; }

    private:
        bool m_valid;
    };
};

class HintLog : public CDocView
{
public:
    void OnUpdate(CDocView*, int hint, CHintObj*) override { hints.push_back(hint); }
    std::vector<int> hints;
};

class DocTest : public ::testing::Test
{
protected:
    DocTest() : offer(new TestOffer), doc(std::unique_ptr<COffer>(offer)) { doc.AddView(&log); }

    RecordingSink sink;
    TestOffer* offer;
    COvuDoc doc;
    HintLog log;
};

} // namespace

TEST_F(DocTest, AddedSectionIsAnnouncedBeforeAndAfter)
{
    ASSERT_NE(doc.AddSection(9, -1), nullptr);
    EXPECT_EQ(log.hints, (std::vector<int>{HINT_BEFORE_ADD_SECTION, HINT_SECTION_ADDED}));
    EXPECT_EQ(offer->GetDocument(), &doc);
}

TEST_F(DocTest, RefusedSectionIsReportedAndLeavesTheDecksAlone)
{
    doc.AddSection(9, -1)->SetOnTop(true);
    log.hints.clear();
    EXPECT_EQ(doc.AddSection(99, -1), nullptr);
    EXPECT_EQ(log.hints, (std::vector<int>{HINT_BEFORE_ADD_SECTION}));
    ASSERT_EQ(sink.errors.size(), 1);
    EXPECT_TRUE(sink.errors.first().contains("Impossibile aggiungere nuova sezione"));
    EXPECT_TRUE(offer->GetSectionAt(0)->IsOnTop());
}

TEST_F(DocTest, PlateRecoveryAddedByHandMovesSectionsToTheLowerDeck)
{
    doc.AddSection(9, -1)->SetOnTop(true);
    doc.AddSection(22, -1);
    EXPECT_FALSE(offer->GetSectionAt(0)->IsOnTop());
}

TEST_F(DocTest, PlateRecoveryAddedWhileLoadingKeepsTheStoredDecks)
{
    doc.AddSection(9, -1)->SetOnTop(true);
    offer->m_bLoading = true;
    doc.AddSection(22, -1);
    EXPECT_TRUE(offer->GetSectionAt(0)->IsOnTop());
}

TEST_F(DocTest, AddedSectionMarksTheUnitModifiedAndARefusedOneDoesNot)
{
    int changes = 0;
    QObject::connect(&doc, &COvuDoc::ModifiedChanged, [&](bool) { ++changes; });
    doc.AddSection(99, -1);
    EXPECT_FALSE(doc.IsModified());
    doc.AddSection(9, -1);
    doc.AddSection(9, -1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(changes, 1);
}

TEST_F(DocTest, ReplacedOfferIsCleanOwnedAndAnnounced)
{
    doc.AddSection(9, -1);
    auto fresh = std::make_unique<TestOffer>();
    TestOffer* raw = fresh.get();
    log.hints.clear();
    doc.ReplaceOffer(std::move(fresh));
    EXPECT_EQ(doc.GetOffer(), raw);
    EXPECT_EQ(raw->GetDocument(), &doc);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(log.hints, (std::vector<int>{HINT_OFFER_REPLACED}));
    doc.ReplaceOffer(nullptr);
    ASSERT_NE(doc.GetOffer(), nullptr);
    EXPECT_EQ(doc.GetOffer()->GetSectionCount(), 0);
}

struct CommandCase
{
    const char* name;
    int sections;
    bool valid, production, sizeChosen, hasPrice, glossary;
    bool canPrint, canPrice;
};

std::ostream& operator<<(std::ostream& os, const CommandCase& c) { return os << c.name; }

class DocCommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(DocCommandTest, PrintAndPriceFollowTheUnitState)
{
    const CommandCase& c = GetParam();
    RecordingSink sink;
    auto* offer = new TestOffer;
    COvuDoc doc{std::unique_ptr<COffer>(offer)};
    offer->sectionsValid = c.valid;
    for (int i = 0; i < c.sections; ++i)
        offer->AddSection(9, -1);
    offer->m_bProduction = c.production;
    offer->m_bSizeChosen = c.sizeChosen;
    if (c.hasPrice)
        GivePrice(*offer);
    else
        offer->InvalidatePrice();
    if (c.glossary)
        offer->m_aGlossaryRows.push_back(przgloss{"Quadro elettrico", Currency(1200, 0), 0, 1, {}});
    EXPECT_EQ(doc.CanPrint(), c.canPrint) << c.name;
    EXPECT_EQ(doc.CanCalcPrice(), c.canPrice) << c.name;
}

INSTANTIATE_TEST_SUITE_P(States, DocCommandTest, ::testing::Values(
    CommandCase{"priced unit", 2, true, false, true, true, false, true, true},
    CommandCase{"unit without price", 2, true, false, true, false, false, false, true},
    CommandCase{"glossary only", 0, true, false, true, false, true, true, false},
    CommandCase{"production mode", 2, true, true, true, true, false, false, false},
    CommandCase{"production, glossary only", 0, true, true, true, false, true, true, false},
    CommandCase{"invalid section", 2, false, false, true, false, false, false, false},
    CommandCase{"no size chosen", 2, true, false, false, false, false, false, false},
    CommandCase{"empty unit", 0, true, false, true, false, false, false, false}));
