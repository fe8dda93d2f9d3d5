// A module of the upper row of a stacked unit is drawn the other way: its panels, its omega
// profiles and the panel chains of the faces around it are turned about the module's axis
// (x becomes 2 axis - x), the axis its sections turn about; a module drawn forwards keeps them
// where the panelisation put them. The fronts never turn.
#include "platform/cad/CadBlockLibrary.h"
#include "platform/cad/CadDrawing.h"
#include "production/CatalogueBlockPlacer.h"
#include "production/ModuleFaceDrawer.h"
#include "production/ProductionDrawingBuilder.h"
#include "production/SectionMirroring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Span = std::pair<double, double>;   // smallest and largest x of a graphic, mm

class MirroredModuleFaceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"int", "profili", "PANNELLIP", "PROFILIOMEGA", "OMEGA", "Struttura", "QUOTEPANNELLI"})
            m_drawing.AddLayer(CadLayer{QString::fromLatin1(name)});
        // series 1, 35 mm panels: 40 mm profiles, 30 mm omegas; a module 1800 mm long from x 0
        m_casing = *ProductionCasing::Make(1, 1);
        m_frame.x0 = 0.0;
        m_frame.p1 = m_frame.p2 = 40.0;
        m_frame.length = 1800.0;
        m_frame.span = 970.0;
        // the right side: a panel of 600 from the start, one of 1170 after an upright omega at 600,
        // and a lying omega 500 long from 200
        infoPareteSezione& side = m_module.Wall(ModuleFace::WallOf(ModuleFace::kRightSide));
        side.Sviluppi = {Panel(0.0, 600.0), Panel(630.0, 1170.0)};
        AddOmegaProfile(side, Omega(600.0, 0.0, 970.0, false));
        AddOmegaProfile(side, Omega(200.0, 400.0, 500.0, true));
        // the roof, seen edge-on above the side: a cross omega at 600 breaks its chain
        infoPareteSezione& roof = m_module.Wall(ModuleFace::WallOf(ModuleFace::kTop));
        roof.Sviluppi = {Panel(0.0, 600.0), Panel(630.0, 1170.0)};
        AddOmegaProfile(roof, Omega(600.0, 0.0, 1500.0, false));
    }

    static svilPann Panel(double posx, double length)
    {
        svilPann p;
        p.posx = posx;
        p.x = length - 3.0;   // the edge gap each side
        p.y = 967.0;
        return p;
    }

    static infoOmega Omega(double x, double y, double length, bool lying)
    {
        infoOmega o;
        o.POSXOMEGA = x;
        o.POSYOMEGA = y;
        o.LUNGHEZZA = length;
        o.ORIZZONTALE = lying;
        return o;
    }

    void Draw(bool mirrored)
    {
        if (mirrored)
            m_frame.mirrorAxis = SectionMirroring::ModuleAxis(m_frame, false, 0.0);
        ModuleFaceDrawer faces(m_drawing, m_builder, m_placer, m_casing, {1, 0.0}, nullptr);
        faces.DrawViewedFace(m_module, 0, ModuleFace::kRightSide, m_frame);
        faces.DrawNeighbours(m_module, ModuleFace::kRightSide, m_frame);
    }

    // The x spans of the graphics on `layer` at least `minHeight` mm high, smallest first.
    std::vector<Span> SpansOn(const char* layer, double minHeight = 0.0) const
    {
        std::vector<Span> spans;
        for (const auto& e : m_drawing.Entities()) {
            if (e->Layer() != QLatin1String(layer))
                continue;
            const CadExtents box = m_drawing.Extents(*e);
            if (!box.IsEmpty() && box.Height() >= minHeight)
                spans.push_back({box.Min().x(), box.Max().x()});
        }
        std::sort(spans.begin(), spans.end());
        return spans;
    }

    // The spans of the dimensions above `y`.
    std::vector<Span> ChainAbove(double y) const
    {
        std::vector<Span> chain;
        for (const auto& e : m_drawing.Entities()) {
            if (e->Kind() == CadEntityKind::Dimension && e->Points().front().y() > y)
                chain.push_back(std::minmax(e->Points()[0].x(), e->Points()[1].x()));
        }
        std::sort(chain.begin(), chain.end());
        return chain;
    }

    CadDrawing m_drawing;
    ProductionDrawingContext m_context;
    ProductionDrawingBuilder m_builder{m_drawing, m_context};
    CadBlockLibrary m_libraries;
    CatalogueBlockPlacer m_placer{m_drawing, m_libraries, [](const QString&) { return nullptr; }, QString(), 0, nullptr};
    ProductionCasing m_casing;
    FaceFrame m_frame;
    infoPannelliSezione m_module;
};

struct MirrorCase
{
    bool mirrored;
    std::vector<Span> panels;      // the viewed face's panels
    std::vector<Span> omegas;      // its omega profiles
    std::vector<Span> roofChain;   // the roof's panel chain above the face
};

class MirroredModuleFaceCases : public MirroredModuleFaceTest, public ::testing::WithParamInterface<MirrorCase>
{
};

// hand calculation: the face starts at x0 + p1 = 40; the axis is the module's middle,
// (0 + 40 + 1800 + 40) / 2 = 940, so x turns to 1880 - x.
// Forwards: panels 41.5..638.5 and 671.5..1838.5 (597 and 1167 long, past the 1.5 mm edge gap);
// the upright omega 30 wide at 40 + 600 = 640..670, the lying one at 40 + 200 = 240..740; the
// roof chain from the outer start 40 - 40 = 0 to the omega at 640 and on to the outer end
// 40 + 1800 + 40 = 1880.
// Turned: panels 1241.5..1838.5 and 41.5..1208.5; omegas 1210..1240 (mirroring 640..670) and
// 1140..1640; the roof chain 0..1240..1880.
const MirrorCase kMirrorCases[] = {
    {false,
     {{41.5, 638.5}, {671.5, 1838.5}},
     {{240.0, 740.0}, {640.0, 670.0}},
     {{0.0, 640.0}, {640.0, 1880.0}}},
    {true,
     {{41.5, 1208.5}, {1241.5, 1838.5}},
     {{1140.0, 1640.0}, {1210.0, 1240.0}},
     {{0.0, 1240.0}, {1240.0, 1880.0}}},
};

} // namespace

TEST_P(MirroredModuleFaceCases, PanelsOmegasAndChainsTurnWithTheModule)
{
    const MirrorCase& c = GetParam();
    Draw(c.mirrored);
    // the viewed face's panels stand the face's height; the roof's strips are one panel thick
    EXPECT_EQ(SpansOn("PANNELLIP", 900.0), c.panels);
    EXPECT_EQ(SpansOn("PROFILIOMEGA"), c.omegas);
    // the roof's chain stands above the face's top (1040)
    EXPECT_EQ(ChainAbove(1040.0), c.roofChain);
}

INSTANTIATE_TEST_SUITE_P(HandWorked, MirroredModuleFaceCases, ::testing::ValuesIn(kMirrorCases));

TEST(MirroredModuleRule, OnlyTheUpperRowOfAStackedUnitRunsTheOtherWayAndNeverInTheFronts)
{
    infoPannelliSezione upper;
    upper.upperLine = true;
    const infoPannelliSezione lower;
    for (const int face : {ModuleFace::kRightSide, ModuleFace::kLeftSide, ModuleFace::kTop, ModuleFace::kBottom}) {
        EXPECT_TRUE(SectionMirroring::RunsMirrored(upper, face, true)) << face;
        EXPECT_FALSE(SectionMirroring::RunsMirrored(upper, face, false)) << face;
        EXPECT_FALSE(SectionMirroring::RunsMirrored(lower, face, true)) << face;
    }
    for (const int face : {ModuleFace::kInletFront, ModuleFace::kOutletFront})
        EXPECT_FALSE(SectionMirroring::RunsMirrored(upper, face, true)) << face;
}
