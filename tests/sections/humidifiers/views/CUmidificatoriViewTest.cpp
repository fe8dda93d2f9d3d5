// The evaporative-pack view on the offscreen platform: a value chosen in its accessory grid, as
// a person chooses it, shows in the view's title what the choice means once the grid has made
// its coupled choices; a later choice without a message clears it. "Calcola" and "?" are a change
// of the section only when they move its air.
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "sections/core/SectionAccessoryGridModel.h"
#include "sections/core/SectionKind.h"
#include "sections/core/views/CBaseView.h"
#include "sections/core/views/CSectionGrid.h"
#include "sections/humidifiers/CUmidifPacco.h"
#include "sections/humidifiers/CUmidificatore.h"
#include "sections/humidifiers/views/CUmidificatoriView.h"
#include "offer/UnitTreatmentPass.h"
#include "ui/OvuMessages.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "support/HintDocument.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

constexpr int kLampAccessory = 254;
constexpr int kLampValue = 682;

struct PackChoiceCase
{
    const char* name;
    int size;
    int flow;
    int accessory;
    int value;
    std::vector<int> texts;   // the messages the title shows, in order
    int pumpAfter;            // the pump the section keeps after the coupled choices; 0: as before
};

class PackViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        ASSERT_TRUE(g_Language.Open(QStringLiteral("Italiano"), m_archive.Databases().m_dbLanguage));
    }

    CUmidificatoriView& OpenView(int size, int flow)
    {
        EXPECT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, size, flow));
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Basamento = 2; });
        m_pack = dynamic_cast<CUmidifPacco*>(m_unit.AddSection(kPackHumidifier, -1));
        EXPECT_NE(m_pack, nullptr);
        m_grid = new CBaseView;
        m_grid->SetSection(m_pack);
        m_view = std::make_unique<CUmidificatoriView>(*m_pack, m_grid, nullptr, &m_doc);
        m_view->show();
        return *m_view;
    }

    void Choose(int accessory, int value)
    {
        SectionAccessoryGridModel& model = m_grid->Grid()->Model();
        const int row = model.RowOfAccessory(accessory);
        ASSERT_GE(row, 0) << "accessory " << accessory;
        ASSERT_TRUE(model.ChooseValue(row, value)) << "accessory " << accessory << " value " << value;
    }

    QString Title() const { return m_grid->Title()->text(); }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    COffer m_unit;
    HintDocument m_doc{m_unit};
    CUmidifPacco* m_pack = nullptr;
    CBaseView* m_grid = nullptr;   // owned by the view
    std::unique_ptr<CUmidificatoriView> m_view;
};

class PackViewMessagesTest : public PackViewTest, public ::testing::WithParamInterface<PackChoiceCase> {};

} // namespace

TEST_P(PackViewMessagesTest, TheTitleSaysWhatTheChoiceMeans)
{
    const PackChoiceCase& c = GetParam();
    OpenView(c.size, c.flow);
    const int pumpBefore = m_pack->GetAccessoryValue(CUmidifPacco::kPumpAccessory);
    Choose(c.accessory, c.value);
    QStringList expected;
    for (int id : c.texts)
        expected << g_Language.GetText(id);
    EXPECT_EQ(m_pack->GetMessageText(), expected.join(QLatin1Char(' ')));
    for (const QString& text : expected)
        EXPECT_TRUE(Title().contains(text)) << Title().toStdString();
    EXPECT_EQ(m_pack->GetAccessoryValue(CUmidifPacco::kPumpAccessory), c.pumpAfter ? c.pumpAfter : pumpBefore);
}

INSTANTIATE_TEST_SUITE_P(Cases, PackViewMessagesTest, ::testing::Values(
    PackChoiceCase{"SeparatorOnASlowFace", 12, 3000, CUmidifPacco::kFoldAccessory, CUmidifPacco::kTwoFolds,
                   {CUmidifPacco::kTextSlowFaceSeparator}, 0},
    PackChoiceCase{"FirstPumpOnSize14TakesTheSecond", 14, 20000, CUmidifPacco::kPumpAccessory, CUmidifPacco::kFirstPump,
                   {CUmidifPacco::kTextSecondPumpOnly}, CUmidifPacco::kSecondPump},
    PackChoiceCase{"FirstPumpStandsOnTheBaseFrame", 12, 10000, CUmidifPacco::kPumpAccessory, CUmidifPacco::kFirstPump,
                   {CUmidifPacco::kTextPumpBaseFrame}, CUmidifPacco::kFirstPump},
    PackChoiceCase{"LampsOnSize14", 14, 20000, kLampAccessory, kLampValue, {CUmidificatore::kTextLampsRefused}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PackViewTest, AChoiceWithoutAMessageClearsTheFormerOne)
{
    OpenView(12, 3000);
    Choose(CUmidifPacco::kFoldAccessory, CUmidifPacco::kTwoFolds);
    ASSERT_FALSE(m_pack->GetMessageText().isEmpty());
    Choose(CUmidifPacco::kFoldAccessory, CUmidifPacco::kNoSeparator);
    EXPECT_TRUE(m_pack->GetMessageText().isEmpty()) << m_pack->GetMessageText().toStdString();
    EXPECT_EQ(Title(), m_pack->GetName());
}

// The views' reload checks the pack again and shows the section's message below its fields, the
// same text as its title: a separator on a face slower than 2.4 m/s (size 12 at 3000 m³/h) says so;
// once the separator is gone the message is gone too.
TEST_F(PackViewTest, AReloadedPageShowsTheSectionsMessage)
{
    CUmidificatoriView& view = OpenView(12, 3000);
    auto* message = view.findChild<QLabel*>(QStringLiteral("message"));
    ASSERT_NE(message, nullptr);
    ASSERT_EQ(m_pack->SetAccessoryValue(CUmidifPacco::kFoldAccessory, CUmidifPacco::kTwoFolds), 0);
    view.OnUpdate(nullptr, HINT_RELOAD_VIEWS, nullptr);
    EXPECT_EQ(message->text(), g_Language.GetText(CUmidifPacco::kTextSlowFaceSeparator));
    EXPECT_EQ(message->text(), m_pack->GetMessageText());
    ASSERT_EQ(m_pack->SetAccessoryValue(CUmidifPacco::kFoldAccessory, CUmidifPacco::kNoSeparator), 0);
    view.OnUpdate(nullptr, HINT_RELOAD_VIEWS, nullptr);
    EXPECT_TRUE(message->text().isEmpty()) << message->text().toStdString();
}

// The pack's depth and its separator change what the fans of its part overcome: choosing them
// tells the fan views (supply part); the pump does not. The depth also sets the pack's sound
// attenuation (demo rows 50 and 51, each with the separator's row 100 on top, 8000 Hz band:
// 8 + 1.4 and 12 + 1.4 dB), and the separator's own printed page goes with the separator.
TEST_F(PackViewTest, DepthAndSeparatorTellTheFansAndSetTheAttenuationAndThePage)
{
    OpenView(12, 10000);
    Choose(CUmidifPacco::kDepthAccessory, CUmidifPacco::kThinPack);
    const std::array<double, 8> silence{};
    EXPECT_DOUBLE_EQ(m_pack->SubtractOffsets(silence)[7], -(8.0 + 1.4));
    Choose(CUmidifPacco::kDepthAccessory, CUmidifPacco::kThickPack);
    EXPECT_DOUBLE_EQ(m_pack->SubtractOffsets(silence)[7], -(12.0 + 1.4));
    ASSERT_EQ(m_doc.returnParts.size(), 2u);
    EXPECT_FALSE(m_doc.returnParts[0]);
    Choose(CUmidifPacco::kPumpAccessory, CUmidifPacco::kNoPump);
    EXPECT_EQ(m_doc.returnParts.size(), 2u);
    Choose(CUmidifPacco::kFoldAccessory, CUmidifPacco::kOneFold);
    EXPECT_EQ(m_doc.returnParts.size(), 3u);
    EXPECT_TRUE(m_pack->GetExtraDataSheetLayouts().contains(QStringLiteral("separatore.ogl")));
    Choose(CUmidifPacco::kFoldAccessory, CUmidifPacco::kNoSeparator);
    EXPECT_FALSE(m_pack->GetExtraDataSheetLayouts().contains(QStringLiteral("separatore.ogl")));
}

// "Calcola" of a typed inlet moves the outlet: a change of the section and of the unit (the price
// no longer holds); clicked again it computes what the section holds and changes nothing. After a
// winter pass "?" takes the air that reached the pack: nothing when the pack holds it, a change
// once another inlet was typed over it.
TEST_F(PackViewTest, CalcolaAndTheInletButtonAreAChangeOnlyWhenTheyMoveTheAir)
{
    CUmidificatoriView& view = OpenView(5, 3000);
    const auto type = [&view](const char* name, double value) {
        auto* box = view.findChild<QDoubleSpinBox*>(name);
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
        box->interpretText();
    };
    const auto click = [&view](const char* name) { QTest::mouseClick(view.findChild<QPushButton*>(name), Qt::LeftButton); };
    type("tempin", 30.0);
    type("umrel", 20.0);
    quint64 section = m_pack->GetRevision();
    quint64 unit = m_unit.GetRevision();
    click("calcola");
    EXPECT_GT(m_pack->GetRevision(), section);
    EXPECT_GT(m_unit.GetRevision(), unit);
    EXPECT_GT(m_pack->GetOutletRh(), 20.0);

    section = m_pack->GetRevision();
    unit = m_unit.GetRevision();
    click("calcola");
    EXPECT_EQ(m_pack->GetRevision(), section) << "the same outlet again";
    EXPECT_EQ(m_unit.GetRevision(), unit);

    UnitTreatmentPass::Run(m_unit, TreatmentAir::Season::Winter, {25.0, 40.0, 3000});
    view.OnUpdate(nullptr, HINT_TREATMENT_WINTER, nullptr);
    ASSERT_DOUBLE_EQ(m_pack->GetInletTemp(), 25.0);
    section = m_pack->GetRevision();
    unit = m_unit.GetRevision();
    click("inletState");
    EXPECT_EQ(m_pack->GetRevision(), section) << "the pack holds the treated air already";
    EXPECT_EQ(m_unit.GetRevision(), unit);

    type("tempin", 22.0);
    click("inletState");
    EXPECT_DOUBLE_EQ(m_pack->GetInletTemp(), 25.0);
    EXPECT_GT(m_pack->GetRevision(), section);
}

// Leaving the page writes back only what was typed: an inlet the winter pass gave to more decimals
// than the page shows (18.0234 °C, 40.567 %) stays as it was, and so do the section and the unit.
TEST_F(PackViewTest, LeavingThePageWritesNothingTheUserDidNotType)
{
    CUmidificatoriView& view = OpenView(5, 3000);
    ASSERT_TRUE(m_pack->TakeTreatedAir({18.0234, 40.567, 3000.0}, TreatmentAir::Season::Winter).treated);
    view.OnUpdate(nullptr, HINT_TREATMENT_WINTER, nullptr);
    const quint64 section = m_pack->GetRevision();
    const quint64 unit = m_unit.GetRevision();
    view.OnPaneMessage(WM_OVU_VIEW_DEACTIVATE, 0, 0);
    EXPECT_DOUBLE_EQ(m_pack->GetInletTemp(), 18.0234);
    EXPECT_DOUBLE_EQ(m_pack->GetInletRh(), 40.567);
    EXPECT_EQ(m_pack->GetRevision(), section);
    EXPECT_EQ(m_unit.GetRevision(), unit);

    auto* box = view.findChild<QDoubleSpinBox*>("tempin");
    box->setValue(19.0);
    view.OnPaneMessage(WM_OVU_VIEW_DEACTIVATE, 0, 0);
    EXPECT_DOUBLE_EQ(m_pack->GetInletTemp(), 19.0);
    EXPECT_DOUBLE_EQ(m_pack->GetInletRh(), 40.567) << "the humidity was not typed";
    EXPECT_GT(m_pack->GetRevision(), section);
}
