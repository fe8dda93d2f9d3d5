// The accessory grid model on sections built by the unit from the demo catalogue: the rows and
// their defaults, the enable and disable lists between accessories, the coupled rules by kind
// and unit size, and storing into and reloading from the section.
#include "SectionArchiveFixture.h"

#include "sections/core/CBaseSect.h"
#include "sections/core/SectionAccessoryGridModel.h"
#include "support/GivenPrice.h"

#include <QColor>
#include <QFont>
#include <ostream>

namespace {

class SectionAccessoryGridModelTest : public SectionArchiveFixture
{
protected:
    SectionAccessoryGridModel& FillFor(int kind)
    {
        m_section = m_unit.AddSection(kind, -1);
        EXPECT_NE(m_section, nullptr);
        m_model.Fill(m_section);
        return m_model;
    }
    bool Choose(int accessory, int value) { return m_model.ChooseValue(m_model.RowOfAccessory(accessory), value); }
    const AccessoryGridRow& Row(int accessory) { return *m_model.RowAt(m_model.RowOfAccessory(accessory)); }

    CBaseSect* m_section = nullptr;
    SectionAccessoryGridModel m_model;
};

} // namespace

TEST_F(SectionAccessoryGridModelTest, FillListsTheKindsAccessoriesAndLeavesTheSectionsChoices)
{
    CBaseSect* box = m_unit.AddSection(6, -1);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->SetAccessoryValue(21, 52), 0);
    m_model.Fill(box);

    EXPECT_EQ(m_model.rowCount(), static_cast<int>(box->Accessories().size()));
    EXPECT_EQ(m_model.RowAt(0)->accessoryId, 21);   // catalogue order
    const AccessoryGridRow& damper = *m_model.RowAt(0);
    ASSERT_EQ(damper.choices.size(), 4u);
    EXPECT_EQ(damper.choices[1].valueId, 52);
    EXPECT_FALSE(damper.choices[1].text.isEmpty());
    EXPECT_EQ(box->GetAccessoryValue(21), 52) << "showing the grid changes nothing";
    EXPECT_EQ(damper.valueId, 52);
    EXPECT_EQ(m_model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), box->GetName());
}

TEST_F(SectionAccessoryGridModelTest, CheckBoxRowsTakeTheirOnAndOffValues)
{
    FillFor(11);
    const int row = m_model.RowOfAccessory(905);
    ASSERT_GE(row, 0);
    EXPECT_EQ(Row(905).onValue, 9052);
    EXPECT_EQ(Row(905).offValue, 9051);
    const QModelIndex cell = m_model.index(row, 0);
    EXPECT_EQ(m_model.data(cell, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // The box is labelled with its text, whether ticked or not.
    ASSERT_FALSE(Row(905).choices.empty());
    EXPECT_FALSE(Row(905).choices.front().text.isEmpty());
    EXPECT_EQ(m_model.data(cell, Qt::DisplayRole).toString(), Row(905).choices.front().text);
    EXPECT_TRUE(m_model.setData(cell, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(m_section->GetAccessoryValue(905), 9052);
    EXPECT_EQ(m_model.data(cell, Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(m_model.data(cell, Qt::DisplayRole).toString(), Row(905).choices.front().text);
}

TEST_F(SectionAccessoryGridModelTest, ChoosingStoresTheValueWithItsPriceData)
{
    FillFor(6);
    ASSERT_TRUE(Choose(36, 9362));
    const CAccessorioInfo& info = m_section->Accessories()[36];
    EXPECT_EQ(info.IDValAccessorio, 9362);
    EXPECT_EQ(info.CODPREZZO, "SERVOONOFF");
    EXPECT_DOUBLE_EQ(info.TEMPO, 10.0);
    EXPECT_FALSE(m_section->IsDefaultAccessoryValue(36));
    const QModelIndex cell = m_model.index(m_model.RowOfAccessory(36), 0);
    EXPECT_TRUE(m_model.data(cell, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(m_model.data(cell, Qt::ForegroundRole).value<QColor>(), QColor(0, 64, 128));
}

// A value's disable list greys the rows it names until a value whose enable list names them.
struct EnableCase
{
    const char* name;
    int kind;
    int chooser;                 // the accessory chosen
    std::vector<int> values;     // chosen one after the other
    int target;                  // the accessory the lists name
    int expectedMark;            // its mark at the end
};

void PrintTo(const EnableCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.kind << " " << c.chooser << " " << c.target; }

class EnableListTest : public SectionAccessoryGridModelTest, public ::testing::WithParamInterface<EnableCase> {};

TEST_P(EnableListTest, MarksFollowTheLists)
{
    const EnableCase& c = GetParam();
    FillFor(c.kind);
    for (int value : c.values)
        ASSERT_TRUE(Choose(c.chooser, value));
    EXPECT_EQ(Row(c.target).mark, c.expectedMark);
    const QModelIndex cell = m_model.index(m_model.RowOfAccessory(c.target), 0);
    EXPECT_EQ(m_model.flags(cell).testFlag(Qt::ItemIsEditable) || m_model.flags(cell).testFlag(Qt::ItemIsUserCheckable),
              c.expectedMark == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, EnableListTest,
    ::testing::Values(EnableCase{"DisableGreysTheRow", 6, 21, {52}, 36, 21},
                      EnableCase{"EnableFreesTheRow", 6, 21, {52, 57}, 36, 0},
                      EnableCase{"CatalogueMarkStaysUntilEnabled", 21, 901, {9011}, 902, 901},
                      EnableCase{"AnyEnablerFreesACatalogueMark", 21, 901, {9012}, 902, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SectionAccessoryGridModelTest, MarkedRowIsReadOnlyAndGreyAndKeepsTheSectionsValue)
{
    FillFor(6);
    ASSERT_TRUE(Choose(36, 9363));
    ASSERT_TRUE(Choose(21, 52));
    EXPECT_FALSE(Choose(36, 9362));
    EXPECT_EQ(m_section->GetAccessoryValue(36), 9363);
    const QModelIndex cell = m_model.index(m_model.RowOfAccessory(36), 0);
    EXPECT_EQ(m_model.data(cell, Qt::ForegroundRole).value<QColor>(), QColor(192, 192, 192));
    EXPECT_TRUE(m_model.data(cell, Qt::FontRole).value<QFont>().italic());
    EXPECT_FALSE(m_model.setData(cell, 9362, Qt::EditRole));
}

TEST_F(SectionAccessoryGridModelTest, UnknownAccessoriesAreIgnored)
{
    FillFor(6);
    m_model.SetAccessoryCell(9999, 1);
    m_model.MarkAccessory(9999, 21);
    EXPECT_EQ(m_model.ClearMark(9999, 21), -1);
    EXPECT_FALSE(m_model.ChooseValue(m_model.rowCount(), 51));
    EXPECT_FALSE(m_section->Accessories().contains(9999));
}

// The rules run after a change: by kind, unit size and the value chosen.
struct CoupledCase
{
    const char* name;
    int kind;
    int sizeNumber;
    int chosenAccessory, chosenValue;
    int coupledAccessory, initialValue, expectedValue;
};

void PrintTo(const CoupledCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.kind << " " << c.sizeNumber << " " << c.chosenAccessory; }

class CoupledRuleTest : public SectionAccessoryGridModelTest, public ::testing::WithParamInterface<CoupledCase> {};

TEST_P(CoupledRuleTest, SetsTheCoupledAccessory)
{
    const CoupledCase& c = GetParam();
    FillFor(c.kind);
    m_model.SetUnitContext({c.sizeNumber, 0});
    m_model.SetAccessoryCell(c.coupledAccessory, c.initialValue);
    GivePrice(m_unit);
    const int row = m_model.RowOfAccessory(c.chosenAccessory);
    ASSERT_TRUE(m_model.ChooseValue(row, c.chosenValue));
    m_model.ApplyCoupledRules(row);
    EXPECT_EQ(m_section->GetAccessoryValue(c.coupledAccessory), c.expectedValue);
    EXPECT_EQ(Row(c.coupledAccessory).valueId, c.expectedValue);
    EXPECT_FALSE(m_unit.HasPrice());
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CoupledRuleTest,
    ::testing::Values(CoupledCase{"BagFilterLargeSizeForcesItsValue", 11, 15, 291, 794, 291, 794, 793},
                      CoupledCase{"BagFilterSmallSizeKeepsTheChoice", 11, 14, 291, 794, 291, 794, 794},
                      CoupledCase{"CellBagFilterLargeSizeForcesItsValue", 12, 15, 292, 796, 292, 796, 795},
                      CoupledCase{"ElectrostaticValue802Sets705", 31, 5, 295, 802, 265, 704, 705},
                      CoupledCase{"ElectrostaticValue801Sets704", 31, 5, 295, 801, 265, 705, 704},
                      CoupledCase{"ThickPackWithPumpTakesOneFold", 18, 5, 118, 309, 207, 553, 556},
                      CoupledCase{"ThinPackKeepsTwoFolds", 18, 5, 118, 308, 207, 553, 553},
                      CoupledCase{"DoubleSprayTakesThePump", 19, 5, 204, 546, 71, 192, 193}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReloadCase
{
    const char* name;
    int sizeNumber;
    int executionType;
    int mark294, mark295;
};

void PrintTo(const ReloadCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.sizeNumber << " " << c.executionType << " " << c.mark294; }

class ReloadRuleTest : public SectionAccessoryGridModelTest, public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(ReloadRuleTest, ElectrostaticFilterRowsFollowTheUnit)
{
    const ReloadCase& c = GetParam();
    FillFor(31);
    m_model.SetUnitContext({c.sizeNumber, c.executionType});
    m_model.ApplyReloadRules();
    EXPECT_EQ(Row(294).mark, c.mark294);
    EXPECT_EQ(Row(295).mark, c.mark295);
    if (c.mark294) {
        EXPECT_EQ(m_section->GetAccessoryValue(294), 799);
    }
    if (c.mark295) {
        EXPECT_EQ(m_section->GetAccessoryValue(295), 801);
    }
}

INSTANTIATE_TEST_SUITE_P(Reload, ReloadRuleTest,
                         ::testing::Values(ReloadCase{"StandardLarge", 7, 0, 1, 1},
                                           ReloadCase{"SpecialSmall", 6, 1, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SectionAccessoryGridModelTest, ReloadAfterTheFreeingRuleReleasesTheRows)
{
    FillFor(31);
    m_model.SetUnitContext({7, 0});
    m_model.ApplyReloadRules();
    m_model.SetUnitContext({6, 1});
    m_model.ApplyReloadRules();
    EXPECT_EQ(Row(294).mark, 0);
    EXPECT_EQ(Row(295).mark, 0);
}

TEST_F(SectionAccessoryGridModelTest, ReloadShowsTheSectionAndStoreWritesTheGrid)
{
    FillFor(6);
    ASSERT_EQ(m_section->SetAccessoryValue(36, 9363), 0);
    m_model.Reload();
    EXPECT_EQ(Row(36).valueId, 9363);

    ASSERT_EQ(m_section->SetAccessoryValue(36, 9362), 0);
    m_model.StoreAll();
    EXPECT_EQ(m_section->GetAccessoryValue(36), 9363);
    EXPECT_EQ(m_section->Accessories()[36].CODPREZZO, "SERVOMOD");
}

TEST_F(SectionAccessoryGridModelTest, ListsThatDisableEachOtherInACircleEnd)
{
    // 21 = 52 disables 36; let 36's default disable 21 again.
    CDatabases& db = m_archive.Databases();
    ASSERT_TRUE(db.m_dbMacchine.ExecuteSQL(
        "UPDATE ACCESSORI SET Disabilita = ? WHERE IDAccessorio = ? AND IDValAccessorio = ?", {"21", 36, 9361}));
    QStringList problems;
    ASSERT_TRUE(m_archive.ReloadCatalogue(problems));
    FillFor(6);
    ASSERT_TRUE(Choose(21, 52));
    EXPECT_EQ(Row(36).mark, 21);
    EXPECT_EQ(Row(21).mark, 36);
    EXPECT_EQ(m_section->GetAccessoryValue(21), 52);
}

namespace {

// A plenum's arrangement (accessory 232) against the sections before it on its deck.
struct PlenumCase
{
    const char* name;
    std::vector<int> before;   // kinds before the plenum, in unit order
    int fanArrangement;        // accessory 52 of the fan among them
    int chosen;                // 232 chosen in the plenum's grid
    int kept;                  // 232 afterwards
};

void PrintTo(const PlenumCase& c, std::ostream* os) { *os << c.name; }

class PlenumArrangementTest : public SectionAccessoryGridModelTest, public ::testing::WithParamInterface<PlenumCase> {};

TEST_P(PlenumArrangementTest, AForbiddenArrangementFallsBackToTheOrdinaryPlenum)
{
    const PlenumCase& c = GetParam();
    for (int kind : c.before) {
        CBaseSect* section = m_unit.AddSection(kind, -1);
        ASSERT_NE(section, nullptr) << kind;
        if (kind == 21)
            section->SetAccessoryValue(52, c.fanArrangement);
    }
    FillFor(16);
    ASSERT_TRUE(Choose(232, c.chosen));
    m_model.ApplyCoupledRules(m_model.RowOfAccessory(232));
    EXPECT_EQ(m_section->GetAccessoryValue(232), c.kept);
    EXPECT_EQ(Row(232).valueId, c.kept);
}

INSTANTIATE_TEST_SUITE_P(
    Arrangements, PlenumArrangementTest,
    ::testing::Values(PlenumCase{"SecondRowBehindAFan", {21, 10}, 148, 616, 616},
                      PlenumCase{"SecondRowWithoutAFan", {10, 10}, 148, 616, 617},
                      PlenumCase{"SecondRowAtTheStart", {10}, 148, 616, 617},
                      PlenumCase{"SecondRowBehindAFanOfArrangement149", {21, 10}, 149, 616, 617},
                      PlenumCase{"SecondRowPastAJunction", {21, 25, 10}, 148, 616, 616},
                      PlenumCase{"SecondArrangementBehindAFan", {21, 10}, 150, 618, 618},
                      PlenumCase{"SecondArrangementBehindAFanOfArrangement619", {21, 10}, 619, 618, 617},
                      PlenumCase{"OrdinaryNeedsNoFan", {10, 10}, 148, 617, 617}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

TEST_F(SectionAccessoryGridModelTest, AFansPlenumOffersThePlenumsAccessoriesWithItsOutletGreyed)
{
    FillFor(24);
    SectionAccessoryGridModel plenum;
    CBaseSect* own = m_unit.AddSection(16, -1);
    plenum.Fill(own);
    ASSERT_EQ(m_model.rowCount(), plenum.rowCount());
    for (int r = 0; r < m_model.rowCount(); ++r)
        EXPECT_EQ(m_model.RowAt(r)->accessoryId, plenum.RowAt(r)->accessoryId) << r;
    EXPECT_NE(Row(227).mark, 0);
    EXPECT_FALSE(m_model.flags(m_model.index(m_model.RowOfAccessory(227), 0)) & Qt::ItemIsEditable);
}
