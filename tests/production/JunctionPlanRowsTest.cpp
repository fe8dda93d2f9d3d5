// The plan of a stacked unit joined at a heat recovery (a rotary wheel, a plate) shows the
// recovery in both rows: the module division gives it a module on each line (its part's module and the casing piece on the
// other line), and the plan draws every module in its row, the lower row at y 0 and the upper
// row the lower row's width and the view gap above it. DEMO 10, series 1, in its demo archive.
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
#include <limits>

class JunctionPlanRowsTest : public ::testing::TestWithParam<int>
{
};

TEST_P(JunctionPlanRowsTest, AStackedUnitsRecoveryStandsInBothRowsOfThePlan)
{
    const int recovery = GetParam();
    DemoTenRecoveryUnit u;
    ASSERT_TRUE(u.Size(true)) << u.sessions.Error().toStdString();
    const int kinds[] = {kCellFilter, kInspection, recovery, kInspection, kCellFilter};
    for (const int kind : kinds)
        ASSERT_NE(u.unit.AddSection(kind, -1), nullptr) << kind;
    ASSERT_TRUE(u.ChooseRecoveries());
    QString error;
    ASSERT_TRUE(ProductionSheet::EnsurePanelised(u.unit, error)) << error.toStdString();

    const std::vector<infoPannelliSezione>& modules = UnitProductionData::Of(u.unit).modules;
    std::vector<int> lower;
    std::vector<int> upper;
    for (size_t m = 0; m < modules.size(); ++m) {
        const bool wheel = std::any_of(modules[m].sections.begin(), modules[m].sections.end(),
                                       [recovery](const CBaseSect* s) { return s && s->GetKind() == recovery; });
        if (wheel && modules[m].active)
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
    // the lowest y of the viewed-face panels each module draws
    const auto panelsFrom = [&](int module) {
        double lowest = std::numeric_limits<double>::max();
        for (const auto& e : drawing->Entities())
            if (e->Properties().Has(QString::fromLatin1(PanelPlaceEdit::kModuleTag)) &&
                e->Properties().Value(QString::fromLatin1(PanelPlaceEdit::kModuleTag)).toInt() == module)
                lowest = std::min(lowest, drawing->Extents(*e).Min().y());
        return lowest;
    };
    const double lowerRow = panelsFrom(lower.front());
    const double upperRow = panelsFrom(upper.front());
    EXPECT_LT(lowerRow, modules[static_cast<size_t>(lower.front())].width) << "the recovery's module in the lower row";
    EXPECT_GT(upperRow, modules[static_cast<size_t>(lower.front())].width + 900.0) << "its casing piece in the upper row";
}

INSTANTIATE_TEST_SUITE_P(Recoveries, JunctionPlanRowsTest, ::testing::Values(static_cast<int>(kRotaryRecovery), static_cast<int>(kPlateRecovery)));
