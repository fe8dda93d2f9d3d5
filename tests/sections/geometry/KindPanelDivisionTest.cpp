// The kinds' own panel divisions and panel marks: the tunnel's door panels and the inspection
// section in the special module of a split.
#include "GeometryUnit.h"
#include "PanelModuleFake.h"

#include "data/CCatalogue.h"
#include "sections/misc/CIspezione.h"
#include "sections/misc/CTunnelSect.h"

#include <gtest/gtest.h>

namespace {

// A section of kind T whose catalogue data count as loaded.
template <class T>
class Loaded : public T
{
public:
    Loaded() : T(nullptr) { this->m_bCatalogLoaded = true; }
};

TEST(TunnelPanels, DoorSidePanelsOfTheDoorLengthTakeTheirOwnMark)
{
    GeometryUnit unit{UnitLayout{}};
    unit.Append(std::make_unique<Loaded<CTunnelSect>>());
    PanelModuleFake module;
    module.m_panels[3] = {{300.0, 1000.0}, {640.0, 1000.0}, {300.0, 1000.0}};
    module.m_panels[1] = {{300.0, 1000.0}};
    unit.At(1)->MarkModulePanels(module);
    EXPECT_EQ(module.m_panels[3][0].mark, 2);
    EXPECT_EQ(module.m_panels[3][1].mark, 0);
    EXPECT_EQ(module.m_panels[3][2].mark, 2);
    EXPECT_EQ(module.m_panels[1][0].mark, 0);   // the other side has no door

    unit.GetDamperSettings().firstSideOption = 1;
    unit.At(1)->MarkModulePanels(module);
    EXPECT_EQ(module.m_panels[1][0].mark, 2);
}

TEST(TunnelPanels, NotValidTunnelMarksNothing)
{
    GeometryUnit unit{UnitLayout{}};
    unit.Append(std::make_unique<CTunnelSect>(nullptr));
    PanelModuleFake module;
    module.m_panels[3] = {{300.0, 1000.0}};
    unit.At(1)->MarkModulePanels(module);
    EXPECT_EQ(module.m_panels[3][0].mark, 0);
}

TEST(InspectionPanels, SplitModuleIsOnlyMarkedIncomplete)
{
    PanelDivisionRow row;
    row.IDSEZIONE = 26;
    row.FACCIA = -1;
    row.POSIZIONE = QStringLiteral("200");
    CCatalogue::Instance().InfoDivisioni().Assign({row});
    GeometryUnit unit{UnitLayout{}};
    unit.Append(std::make_unique<Loaded<CIspezione>>());
    unit.At(1)->SetLength(600.0);
    PanelModuleFake split;
    split.m_nVariant = 2;
    unit.At(1)->CalcPanelDivisions(split);
    EXPECT_FALSE(split.m_bComplete);
    EXPECT_TRUE(split.All().empty());
    PanelModuleFake ordinary;
    unit.At(1)->CalcPanelDivisions(ordinary);
    ASSERT_EQ(ordinary.All().size(), 1u);
    EXPECT_DOUBLE_EQ(ordinary.All()[0].omega.POSXOMEGA, 200.0);
    CCatalogue::Instance().InfoDivisioni().Assign({});
}

} // namespace
