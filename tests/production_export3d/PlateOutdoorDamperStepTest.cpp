// The sample's first unit (UTA 1) with its plate's outdoor-air damper fitted (accessory 221 =
// 587, instead of the opening only) through the section's own methods, the exchanger chosen
// again and the fans reselected for the new pressure drop, as a user does it on the dampers
// page; then priced, panelised and written as STEP, the model read back with OpenCASCADE.
// The damper's opening lies in the roof of the plate's upper piece, from the piece's start: a
// joint at the damper's height (410 mm) from it divides the roof there. Hand values (series 2:
// profiles 50, panels 1.5 mm in from each profile or joint): the upper piece starts at 1810
// (310 + 1500 along the lower line), its inner start at 1810 + 50 = 1860; its roof panels run
// from 1860 + 1.5 = 1861.5 to 1860 + 410 - 1.5 = 2268.5 and from 1860 + 410 + 1.5 = 2271.5 to
// 1860 + 1480 - 1.5 = 3338.5. Before, the joint was moved with the piece as if measured from
// the lower module's start: at 410 - 1810 = -1400, the roof panels from x 461.5. The production
// drawing's side face reads the same modules: the roof's joint line at 1860 + 410 = 2270.
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/ChosenFans.h"

#include "app/ProductionSheetSetup.h"
#include "offer/COffer.h"
#include "offer/UnitRecalculation.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadEntity.h"
#include "production/ProductionSheet.h"
#include "production/UnitProductionData.h"
#include "production/export3d/C3DStepIntegrator.h"
#include "production_export3d/SampleUnits.h"
#include "production_export3d/StepModelReader.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryDamperCodes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr double kTolerance = 0.1;   // mm

// The plate's outdoor-air damper fitted, the exchanger and the fans chosen again; what went
// wrong, empty when nothing did.
QString FitTheOutdoorDamper(COffer& unit)
{
    CRecuperatoreSect* plate = nullptr;
    for (int i = 0; i < unit.GetSectionCount() && !plate; ++i)
        plate = dynamic_cast<CRecuperatoreSect*>(unit.GetSectionAt(i));
    if (!plate)
        return QStringLiteral("the unit has no heat recovery");
    CSerrandeSect& outdoor = plate->GetDamper(CRecuperatoreSect::kOutdoorDamper);
    if (outdoor.GetAccessoryValue(RecoveryDamperCodes::kFittedAccessory) == RecoveryDamperCodes::kDamperFitted)
        return QStringLiteral("the damper is fitted already");
    if (outdoor.SetAccessoryValue(RecoveryDamperCodes::kFittedAccessory, RecoveryDamperCodes::kDamperFitted) != 0)
        return QStringLiteral("the recovery refuses the outdoor-air damper");
    const RecoverySelection selection = plate->Calculate();
    if (!plate->ApplySolution(selection, selection.AutomaticChoice()))
        return QStringLiteral("no exchanger for %1 with its outdoor-air damper").arg(plate->GetName());
    UnitRecalculation(unit).RecalculateUnit();
    if (!ChosenFans::Adopt(unit))
        return QStringLiteral("no fan for the damper's pressure drop");
    UnitRecalculation(unit).RecalculateUnit();
    return QString();
}

} // namespace

TEST(PlateOutdoorDamperStepTest, TheRoofOfThePlatesUpperPieceStandsOverThePlate)
{
    CatalogueArchive archive;
    AppSessions sessions{archive};
    ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
    ASSERT_TRUE(sessions.IsOpen()) << sessions.Error().toStdString();
    QTemporaryDir charts;
    COffer unit;
    const QString opened = SampleUnits::Open(archive, unit, -1, charts.path());
    ASSERT_TRUE(opened.isEmpty()) << opened.toStdString();
    const QString fitted = FitTheOutdoorDamper(unit);
    ASSERT_TRUE(fitted.isEmpty()) << fitted.toStdString();
    const QString priced = SampleUnits::PriceAndPanelise(unit);
    ASSERT_TRUE(priced.isEmpty()) << priced.toStdString();
    const std::vector<infoPannelliSezione>& modules = UnitProductionData::Find(unit)->modules;
    ASSERT_EQ(modules.size(), 3u);
    ASSERT_DOUBLE_EQ(modules[1].startX, 1810.0);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("centrale1.step"));
    C3DStepIntegrator engine(path);
    engine.catalogue = &archive.Databases().m_dbMacchine;
    const Export3DResult result = engine.ExportUnit(unit, nullptr);
    ASSERT_TRUE(result.written) << result.message.toStdString();
    const ReadModel model = ReadStepModel(path);
    ASSERT_TRUE(model.ok);
    ASSERT_EQ(model.modules.size(), 3u);
    const ReadModule& upper = model.modules[1];
    EXPECT_NEAR(upper.box.min[0], 1810.0, kTolerance);
    // the roof: the panels lying flat at the piece's top, 1827.5 mm
    std::vector<std::pair<double, double>> roof;
    for (const ReadPart& part : upper.parts) {
        const bool flat = part.box.Size(1) < part.box.Size(0) && part.box.Size(1) < part.box.Size(2);
        if (part.name.startsWith(QLatin1String("PANN")) && flat && part.box.max[1] > 1827.5 - kTolerance)
            roof.emplace_back(part.box.min[0], part.box.max[0]);
    }
    std::sort(roof.begin(), roof.end());
    ASSERT_EQ(roof.size(), 2u);
    EXPECT_NEAR(roof[0].first, 1861.5, kTolerance);
    EXPECT_NEAR(roof[0].second, 2268.5, kTolerance);
    EXPECT_NEAR(roof[1].first, 2271.5, kTolerance);
    EXPECT_NEAR(roof[1].second, 3338.5, kTolerance);

    QString error;
    ProductionSheetSources sources = ProductionSheetSetup::Sources(unit, false);
    sources.titleBlock = false;
    sources.viewFace = ProductionSheet::kSideViewFace;
    const std::unique_ptr<CadDrawing> side = ProductionSheet(unit, sources).Build(error);
    ASSERT_NE(side, nullptr) << error.toStdString();
    std::set<double> joints;   // the joint lines' x above the lower line
    for (const auto& e : side->Entities()) {
        const std::vector<QPointF>& p = e->Points();
        if (e->Kind() == CadEntityKind::Line && e->Layer() == QLatin1String("OMEGA") && p[0].x() == p[1].x() &&
            p[0].y() > 1000.0)
            joints.insert(std::round(p[0].x()));
    }
    EXPECT_EQ(joints, std::set<double>{2270.0});
}
