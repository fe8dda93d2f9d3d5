// The plan of a stacked unit joined at a heat recovery (a rotary wheel, a plate) or at a
// three-damper mixing box shows that junction section in both rows: the module division gives
// it a module on each line (its part's module and the casing piece on the other line), and the
// plan draws every module in its row, the lower row at y 0 and the upper row the lower row's
// width and the view gap above it. DEMO 10, series 1, in its demo archive.
#include "sections/geometry/DemoTenRecoveryUnit.h"
#include "support/DemoBlockFiles.h"

#include "platform/cad/CadDrawing.h"
#include "production/ModuleFace.h"
#include "production/PanelPlaceEdit.h"
#include "production/ProductionSheet.h"
#include "production/UnitProductionData.h"
#include "sections/core/SectionKind.h"

#include <gtest/gtest.h>

#include <algorithm>

class JunctionPlanRowsTest : public ::testing::TestWithParam<int>
{
};

TEST_P(JunctionPlanRowsTest, AStackedUnitsJunctionSectionStandsInBothRowsOfThePlan)
{
    const int junctionKind = GetParam();
    DemoTenRecoveryUnit u;
    ASSERT_TRUE(u.Size(true)) << u.sessions.Error().toStdString();
    const int kinds[] = {kCellFilter, kInspection, junctionKind, kInspection, kCellFilter};
    for (const int kind : kinds)
        ASSERT_NE(u.unit.AddSection(kind, -1), nullptr) << kind;
    ASSERT_TRUE(u.ChooseRecoveries());
    ASSERT_GE(u.unit.GetPosRipresa(), 0);
    ASSERT_EQ(u.unit.GetSectionAt(u.unit.GetPosRipresa())->GetKind(), junctionKind) << "the junction of the two parts";
    QString error;
    ASSERT_TRUE(ProductionSheet::EnsurePanelised(u.unit, error)) << error.toStdString();

    const std::vector<infoPannelliSezione>& modules = UnitProductionData::Of(u.unit).modules;
    std::vector<int> lower;
    std::vector<int> upper;
    for (size_t m = 0; m < modules.size(); ++m) {
        const bool holds = std::any_of(modules[m].sections.begin(), modules[m].sections.end(),
                                       [junctionKind](const CBaseSect* s) { return s && s->GetKind() == junctionKind; });
        if (holds && modules[m].active)
            (modules[m].upperLine ? upper : lower).push_back(static_cast<int>(m));
    }
    ASSERT_EQ(lower.size(), 1u);
    ASSERT_EQ(upper.size(), 1u);

    DemoBlockFiles files;
    ProductionSheetSources sources;
    sources.cadFolder = DemoBlockFiles::Folder();
    sources.findBlockFile = [&files](const QString& n) { return files.Find(n); };
    sources.moduleText = QStringLiteral("Modulo");
    sources.viewFace = ModuleFace::kTop;
    sources.titleBlock = false;
    const auto drawing = ProductionSheet(u.unit, sources).Build(error);
    ASSERT_TRUE(drawing) << error.toStdString();
    // the box of the panels each module draws
    const auto panelsOf = [&](int module) {
        CadExtents box;
        for (const auto& e : drawing->Entities())
            if (e->Properties().Has(QString::fromLatin1(PanelPlaceEdit::kModuleTag)) &&
                e->Properties().Value(QString::fromLatin1(PanelPlaceEdit::kModuleTag)).toInt() == module)
                box.Add(drawing->Extents(*e));
        return box;
    };
    const CadExtents lowerRow = panelsOf(lower.front());
    const CadExtents upperRow = panelsOf(upper.front());
    ASSERT_FALSE(lowerRow.IsEmpty() || upperRow.IsEmpty());
    EXPECT_LT(lowerRow.Min().y(), modules[static_cast<size_t>(lower.front())].width) << "the junction's module in the lower row";
    EXPECT_GT(upperRow.Min().y(), modules[static_cast<size_t>(lower.front())].width + 900.0) << "its casing piece in the upper row";
    // one over the other along the unit, over the junction section (less the panels' 1.5 mm
    // gaps at either end)
    const CBaseSect* junction = u.unit.GetSectionAt(u.unit.GetPosRipresa());
    const double overlap = std::min(lowerRow.Max().x(), upperRow.Max().x()) - std::max(lowerRow.Min().x(), upperRow.Min().x());
    EXPECT_GE(overlap, junction->GetLength() - 3.0);
}

INSTANTIATE_TEST_SUITE_P(JunctionSections, JunctionPlanRowsTest, ::testing::Values(static_cast<int>(kRotaryRecovery), static_cast<int>(kPlateRecovery), static_cast<int>(kMixingBox3)));
