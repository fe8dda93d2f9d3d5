// A modified unit is never dropped silently: New, Open, switching to another unit and closing
// the window ask first; Yes saves and goes on, No drops the changes and goes on, Cancel stays
// with the changes.
#include "OfferCommandsFixture.h"

#include <QComboBox>
#include <ostream>

namespace {

enum class Action { New, Open, Switch, Close };

struct UnsavedCase
{
    // Becomes the test's name suffix through the generator at the end, so it has to be non-null,
    // unique in the list and made of letters, digits or underscores.
    const char* name;
    Action action;
    MessageSink::Choice choice;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failure
// messages instead of raw bytes. Streaming a null char pointer is undefined, hence the fallback
// text.
void PrintTo(const UnsavedCase& c, std::ostream* os) { *os << (c.name ? c.name : "null"); }

// Takes the parameter through WithParamInterface because the fixture already brings in the test
// base class; TestWithParam would add a second one.
class UnsavedChangesTest : public OfferCommandsFixture, public ::testing::WithParamInterface<UnsavedCase>
{
protected:
    // Runs the action; true when it went on (the unit was replaced or the window closed).
    bool Run(Action action, int idOffer)
    {
        switch (action) {
        case Action::New: m_frame->Commands().Execute(ID_FILE_NEW); break;
        case Action::Open: m_frame->SendMessage(WM_OVU_OPEN_OFFER_ID, idOffer, 0); break;
        case Action::Switch: m_commands->OnOfferComboSelChange(1); break;
        case Action::Close: return m_frame->close();
        }
        // Compares addresses only, so m_before is never dereferenced and may point to a unit that
        // is already gone. Open loads the same offer again, yet still counts as going on because
        // the unit object is a different one.
        return &Unit() != m_before;
    }

    // Has to be set just before Run(); left null, any unit would look replaced.
    const COffer* m_before = nullptr;
};

} // namespace

TEST_P(UnsavedChangesTest, AsksAndDoesWhatTheAnswerSays)
{
    const UnsavedCase& c = GetParam();
    const int idOffer = MakeOfferOfTwoUnits();
    ASSERT_GT(idOffer, 0);
    m_frame->show();
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.Riferimento = QStringLiteral("Unit A, changed"); });
    m_doc->SetModifiedFlag(true);
    m_before = &Unit();
    // Kept as a baseline because building the offer may already have shown sheets; only the
    // difference counts below.
    const int sheetsBefore = m_sheetsShown;
    // Drops questions from the setup, so the count of one below belongs to the action alone.
    m_sink.questions.clear();
    m_sink.choices = {c.choice};

    const bool wentOn = Run(c.action, idOffer);

    // Stops the test here on a mismatch, since the next line indexes the first question.
    ASSERT_EQ(m_sink.questions.size(), 1);
    EXPECT_EQ(m_sink.questions[0], QStringLiteral(": The unit has unsaved changes. Save them before going on?"));
    const auto stored = Reload(idOffer);   // the first unit; a replaced row takes a new key
    ASSERT_NE(stored, nullptr);
    switch (c.choice) {
    case MessageSink::Choice::Yes:
        EXPECT_TRUE(wentOn);
        // Saving shows exactly one sheet. SwitchYes, for example, moves to index 1, adds one sheet
        // and leaves "Unit A, changed" in the archive.
        EXPECT_EQ(m_sheetsShown, sheetsBefore + 1);
        EXPECT_EQ(stored->Row().Riferimento, QStringLiteral("Unit A, changed"));
        break;
    case MessageSink::Choice::No:
        EXPECT_TRUE(wentOn);
        EXPECT_EQ(m_sheetsShown, sheetsBefore);
        EXPECT_EQ(stored->Row().Riferimento, QStringLiteral("Unit A"));
        break;
    case MessageSink::Choice::Cancel:
        EXPECT_FALSE(wentOn);
        EXPECT_EQ(&Unit(), m_before);
        EXPECT_TRUE(m_doc->IsModified());
        EXPECT_EQ(Unit().Row().Riferimento, QStringLiteral("Unit A, changed"));
        EXPECT_EQ(stored->Row().Riferimento, QStringLiteral("Unit A"));
        if (c.action == Action::Switch) {
            // The combo must fall back to the unit still being edited after a refused switch to
            // index 1.
            EXPECT_EQ(m_frame->OfferCombo()->currentIndex(), 0);
        }
        break;
    }
}

// Four actions times three answers give twelve cases; a new action needs all three.
INSTANTIATE_TEST_SUITE_P(
    Actions, UnsavedChangesTest,
    ::testing::Values(UnsavedCase{"NewYes", Action::New, MessageSink::Choice::Yes},
                      UnsavedCase{"NewNo", Action::New, MessageSink::Choice::No},
                      UnsavedCase{"NewCancel", Action::New, MessageSink::Choice::Cancel},
                      UnsavedCase{"OpenYes", Action::Open, MessageSink::Choice::Yes},
                      UnsavedCase{"OpenNo", Action::Open, MessageSink::Choice::No},
                      UnsavedCase{"OpenCancel", Action::Open, MessageSink::Choice::Cancel},
                      UnsavedCase{"SwitchYes", Action::Switch, MessageSink::Choice::Yes},
                      UnsavedCase{"SwitchNo", Action::Switch, MessageSink::Choice::No},
                      UnsavedCase{"SwitchCancel", Action::Switch, MessageSink::Choice::Cancel},
                      UnsavedCase{"CloseYes", Action::Close, MessageSink::Choice::Yes},
                      UnsavedCase{"CloseNo", Action::Close, MessageSink::Choice::No},
                      UnsavedCase{"CloseCancel", Action::Close, MessageSink::Choice::Cancel}),
    [](const ::testing::TestParamInfo<UnsavedCase>& info) { return std::string(info.param.name); });
