// The mirroring of sections in the production drawing: a section whose picture is mirrored has
// its own graphics turned about the middle of its stretch in the module (x becomes 2 axis - x),
// while the casing's graphics, its frame layers and its dimensions stay; a second pass turns
// nothing back; a module of the return part turns every section graphic about its own middle,
// in a split unit about the middle between its start and the upper deck's run.
#include "platform/cad/CadDrawing.h"
#include "production/SectionMirroring.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/SectionKind.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kNoJunction = 0;

class MirrorSection : public CBaseSect
{
public:
    MirrorSection(int position, double length, bool mirrored, bool onTop = false)
        : CBaseSect(nullptr, kPlenum), m_dLength(length), m_bMirrored(mirrored)
    {
        SetPosition(position);
        SetOnTop(onTop);
    }
    double GetLength() const override { return m_dLength; }
    bool IsPictureMirrored() const override { return m_bMirrored; }

private:
    double m_dLength;
    bool m_bMirrored;
};

class SectionMirroringTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* layer : {"int", "PANNELLIP"})
            m_drawing.AddLayer(CadLayer{QString::fromLatin1(layer)});
        m_module.sections = {&m_first, &m_second};
        // the module from x 0 with 40 mm profiles: the first section from 40 to 540, the second to 940
        m_frame.x0 = 0.0;
        m_frame.p1 = m_frame.p2 = 40.0;
        m_frame.length = 900.0;
    }

    CadEntity* Add(const char* layer, std::unique_ptr<CadEntity> graphic, int section)
    {
        CadEntity* added = m_drawing.AddOnLayer(QString::fromLatin1(layer), std::move(graphic));
        if (section > 0)
            added->Properties().Set(QStringLiteral("IDSECTION"), section);
        return added;
    }

    CadDrawing m_drawing;
    MirrorSection m_first{2, 500.0, true};
    MirrorSection m_second{3, 400.0, false};
    infoPannelliSezione m_module;
    FaceFrame m_frame;
};

TEST_F(SectionMirroringTest, TurnsOnlyTheMirroredSectionsOwnGraphicsAboutItsMiddle)
{
    CadEntity* own = Add("int", CadEntity::Line({100.0, 0.0}, {200.0, 50.0}), 2);
    CadEntity* panel = Add("PANNELLIP", CadEntity::Line({150.0, 0.0}, {150.0, 10.0}), 2);
    CadEntity* dimension = Add("int", CadEntity::Dimension({100.0, 0.0}, {200.0, 0.0}, {100.0, -50.0}, 0.0), 2);
    CadEntity* other = Add("int", CadEntity::Line({600.0, 0.0}, {700.0, 0.0}), 3);
    CadEntity* casing = Add("int", CadEntity::Line({100.0, 0.0}, {100.0, 900.0}), 0);
    SectionMirroring(m_drawing, 0).MirrorSections(m_module, m_frame, kNoJunction);
    // about 40 + 500 / 2 = 290
    EXPECT_EQ(own->Points(), (std::vector<QPointF>{{480.0, 0.0}, {380.0, 50.0}}));
    EXPECT_EQ(own->Properties().Value(QStringLiteral("Mirror")).toInt(), 1);
    EXPECT_EQ(panel->Points(), (std::vector<QPointF>{{150.0, 0.0}, {150.0, 10.0}}));
    EXPECT_EQ(dimension->Points().front(), QPointF(100.0, 0.0));
    EXPECT_EQ(other->Points(), (std::vector<QPointF>{{600.0, 0.0}, {700.0, 0.0}}));
    EXPECT_EQ(casing->Points(), (std::vector<QPointF>{{100.0, 0.0}, {100.0, 900.0}}));
    // a second pass leaves the turned graphics as they are
    SectionMirroring(m_drawing, 0).MirrorSections(m_module, m_frame, kNoJunction);
    EXPECT_EQ(own->Points(), (std::vector<QPointF>{{480.0, 0.0}, {380.0, 50.0}}));
}

TEST_F(SectionMirroringTest, TurnsAReturnModuleAboutItsMiddleAndNotBeforeItsGraphics)
{
    CadEntity* before = Add("int", CadEntity::Line({100.0, 0.0}, {200.0, 0.0}), 3);
    CadEntity* own = Add("int", CadEntity::Line({600.0, 0.0}, {700.0, 0.0}), 3);
    // only the graphics from index 1 on are the module's; its middle is 980 / 2
    SectionMirroring(m_drawing, 1).MirrorModule(m_module, SectionMirroring::ModuleAxis(m_frame, false, 0.0));
    EXPECT_EQ(own->Points(), (std::vector<QPointF>{{380.0, 0.0}, {280.0, 0.0}}));
    EXPECT_EQ(before->Points(), (std::vector<QPointF>{{100.0, 0.0}, {200.0, 0.0}}));
    m_module.returnPart = true;
    EXPECT_TRUE(SectionMirroring::TurnsModule(m_module, ModuleFace::kRightSide, true));
    EXPECT_TRUE(SectionMirroring::TurnsModule(m_module, ModuleFace::kTop, true));
    EXPECT_FALSE(SectionMirroring::TurnsModule(m_module, ModuleFace::kInletFront, true));
    EXPECT_FALSE(SectionMirroring::TurnsModule(m_module, ModuleFace::kRightSide, false));
}

TEST_F(SectionMirroringTest, TurnsAReturnModuleOfASplitUnitAboutTheMiddleBetweenItsStartAndTheUpperRun)
{
    m_frame.x0 = 1000.0;
    CadEntity* own = Add("int", CadEntity::Line({1100.0, 0.0}, {1200.0, 0.0}), 2);
    // hand calculation: (1000 - 2580) / 2 + 2580 + 40 = 1830; x becomes 3660 - x
    const double axis = SectionMirroring::ModuleAxis(m_frame, true, 2580.0);
    EXPECT_DOUBLE_EQ(axis, 1830.0);
    SectionMirroring(m_drawing, 0).MirrorModule(m_module, axis);
    EXPECT_EQ(own->Points(), (std::vector<QPointF>{{2560.0, 0.0}, {2460.0, 0.0}}));
    // without a split section the module's own middle: 1000 + (40 + 900 + 40) / 2
    EXPECT_DOUBLE_EQ(SectionMirroring::ModuleAxis(m_frame, false, 2580.0), 1490.0);
}

// A module of one deck takes no stretch for a section of the other deck: the sections after it
// keep their own stretch, and the other deck's section is not turned; the junction section
// belongs to both decks and turns in either.
TEST_F(SectionMirroringTest, ASectionOfTheOtherDeckTakesNoStretchUnlessItIsTheJunction)
{
    MirrorSection upper{2, 500.0, true, true};
    MirrorSection after{3, 400.0, true};
    m_module.sections = {&upper, &after};
    CadEntity* upperOwn = Add("int", CadEntity::Line({100.0, 0.0}, {200.0, 0.0}), 2);
    CadEntity* afterOwn = Add("int", CadEntity::Line({100.0, 0.0}, {200.0, 0.0}), 3);
    SectionMirroring(m_drawing, 0).MirrorSections(m_module, m_frame, kNoJunction);
    EXPECT_EQ(upperOwn->Points(), (std::vector<QPointF>{{100.0, 0.0}, {200.0, 0.0}}));
    // the lower section's stretch starts at the profile: about 40 + 400 / 2 = 240
    EXPECT_EQ(afterOwn->Points(), (std::vector<QPointF>{{380.0, 0.0}, {280.0, 0.0}}));

    CadDrawing junctionDrawing;
    junctionDrawing.AddLayer(CadLayer{QStringLiteral("int")});
    CadEntity* junctionOwn = junctionDrawing.AddOnLayer(QStringLiteral("int"), CadEntity::Line({100.0, 0.0}, {200.0, 0.0}));
    junctionOwn->Properties().Set(QStringLiteral("IDSECTION"), 2);
    SectionMirroring(junctionDrawing, 0).MirrorSections(m_module, m_frame, upper.GetPosition());
    // about 40 + 500 / 2 = 290
    EXPECT_EQ(junctionOwn->Points(), (std::vector<QPointF>{{480.0, 0.0}, {380.0, 0.0}}));
}

// A coil's connections reach past the casing's side in the top view; they are the coil's own
// graphics, so they turn with its return module however far they reach.
TEST_F(SectionMirroringTest, ACoilsConnectionsBeyondTheCasingTurnWithTheirReturnModule)
{
    CadEntity* connection = Add("int", CadEntity::Line({600.0, 1500.0}, {700.0, 1850.0}), 3);
    SectionMirroring(m_drawing, 0).MirrorModule(m_module, SectionMirroring::ModuleAxis(m_frame, false, 0.0));
    // about 980 / 2 = 490
    EXPECT_EQ(connection->Points(), (std::vector<QPointF>{{380.0, 1500.0}, {280.0, 1850.0}}));
}

} // namespace
