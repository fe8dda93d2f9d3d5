// The sample offer's first unit (UTA 1: coils, fans, a plate exchanger between its two parts)
// read back from the offers database, recalculated and priced as the print-all command reads
// it, panelised and written as STEP; the model read back with OpenCASCADE's own reader. Each
// component that its section sizes stands in the model at the section's figures: the coil's
// tube pack at its finned length, finned height and pack depth, the fan at its installation
// sizes, the plate pack at its plate side turned by 45° and its length across the unit, each
// within 1 %; each filter's cell bank at its arranged width and height and its cells' depth;
// the housed fan at its housing (A along the unit, its height and width), its motor's slide
// rails at their base, height and length; each lance of the steam humidifier at its length and
// the lances' 40 mm, its separator at its depth over the part's inner face; the plate's fitted
// dampers at their records' width and height and the unit's damper depth. The plate pack, which
// runs over two casing pieces, is in the model once.
// The sample's fans are housed fans of the second maker, whose answer gives no installation
// length; the supply fan is given a plug fan of the first maker, as a user would choose it in its
// view, so that a fan with installation sizes stands in the model.
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/RecirculationDamper.h"

#include "makers/CMakerEngines.h"
#include "offer/COffer.h"
#include "offer/UnitRecalculation.h"
#include "production/UnitProductionData.h"
#include "production/export3d/C3DStepIntegrator.h"
#include "production_export3d/SampleUnits.h"
#include "production_export3d/StepModelReader.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/fans/CVentMandata.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "sections/humidifiers/HumidifierSeparator.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/fans/FanDutyPoint.h"
#include "sections/fans/FanSizeInfo.h"
#include "sections/misc/CFiltri.h"
#include "sections/recovery/CRecupStaticoSect.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

class SampleUnitComponentsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        const QString opened = SampleUnits::Open(m_archive, m_unit, -1, m_charts.path());
        ASSERT_TRUE(opened.isEmpty()) << opened.toStdString();
        const QString damper = RecirculationDamper::FitTheBypassDamper(m_unit);
        ASSERT_TRUE(damper.isEmpty()) << damper.toStdString();
        const QString plug = SampleUnits::GiveTheLastFanAPlugFan(m_unit);
        ASSERT_TRUE(plug.isEmpty()) << plug.toStdString();
        UnitRecalculation(m_unit).RecalculateUnit();
        const QString priced = SampleUnits::PriceAndPanelise(m_unit);
        ASSERT_TRUE(priced.isEmpty()) << priced.toStdString();
    }

    ReadModel Export(bool simplified)
    {
        C3DStepIntegrator engine(m_path);
        engine.catalogue = &m_archive.Databases().m_dbMacchine;
        engine.options.simplified = simplified;
        const Export3DResult result = engine.ExportUnit(m_unit, nullptr);
        EXPECT_TRUE(result.written) << result.message.toStdString();
        return ReadStepModel(m_path);
    }
    static std::vector<const ReadPart*> Parts(const ReadModel& model, const QString& prefix)
    {
        std::vector<const ReadPart*> parts;
        for (const ReadModule& m : model.modules)
            for (const ReadPart& p : m.parts)
                if (p.name.startsWith(prefix))
                    parts.push_back(&p);
        return parts;
    }
    // The part's box against the section's figures along x, y and z, within 1 %.
    static void ExpectSizes(const ReadPart& part, std::array<double, 3> sizes)
    {
        for (int a = 0; a < 3; ++a)
            EXPECT_NEAR(part.box.Size(a), sizes[static_cast<size_t>(a)], 0.01 * sizes[static_cast<size_t>(a)])
                << part.name.toStdString() << " axis " << a;
    }

    // One part whose name starts with `prefix` stands at `sizes` within 1 %.
    static void ExpectOneOf(const ReadModel& model, const QString& prefix, std::array<double, 3> sizes)
    {
        QStringList boxes;
        bool matched = false;
        for (const ReadPart* part : Parts(model, prefix)) {
            bool fits = true;
            for (int a = 0; a < 3; ++a)
                fits = fits && std::abs(part->box.Size(a) - sizes[size_t(a)]) <= 0.01 * sizes[size_t(a)];
            matched = matched || fits;
            boxes << QStringLiteral("%1 %2 x %3 x %4").arg(part->name).arg(part->box.Size(0)).arg(part->box.Size(1)).arg(part->box.Size(2));
        }
        EXPECT_TRUE(matched) << prefix.toStdString() << " " << sizes[0] << " x " << sizes[1] << " x " << sizes[2] << " among "
                             << boxes.join("; ").toStdString();
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    QTemporaryDir m_charts;
    QTemporaryDir m_dir;
    QString m_path = m_dir.filePath(QStringLiteral("STEP/centrale1.step"));
    COffer m_unit;
};

TEST_F(SampleUnitComponentsTest, EachComponentStandsAtItsSectionsFigures)
{
    const ReadModel model = Export(true);
    ASSERT_TRUE(model.ok);
    int coils = 0;
    int fans = 0;
    int plates = 0;
    int filters = 0;
    int slides = 0;
    int humidifiers = 0;
    for (int i = 0; i < m_unit.GetSectionCount(); ++i) {
        const CBaseSect* section = m_unit.GetSectionAt(i);
        if (const auto* coil = dynamic_cast<const CBatteriaSect*>(section); coil && coil->Product().LunghezzaAlettata > 0.0) {
            const CoilProductData& p = coil->Product();
            const QString name = QStringLiteral("BATTERIA_%1X%2X%3-")
                                     .arg(std::lround(p.LunghezzaAlettata))
                                     .arg(std::lround(p.AltezzaAlettata))
                                     .arg(std::lround(p.ProfonditaPacco));
            const auto found = Parts(model, name);
            ASSERT_FALSE(found.empty()) << name.toStdString();
            ExpectSizes(*found.front(), {p.ProfonditaPacco, p.AltezzaAlettata, p.LunghezzaAlettata});
            ++coils;
        } else if (const auto* fan = dynamic_cast<const CVentMandata*>(section); fan && fan->GetChosenFan()) {
            // a maker that gives its installation sizes, or a housed fan of the sample's outlets
            // beside its motor: its housing's A along the unit
            const FanCandidate& f = *fan->GetChosenFan();
            const double length = f.length > 0 ? f.length : f.housingA;
            ExpectOneOf(model, QStringLiteral("VENT_"), {length, double(f.height), double(f.width)});
            if (const std::optional<FanMotor>& motor = fan->GetMotor(); f.beltDriven && motor) {
                ExpectOneOf(model, QStringLiteral("SLITTA_%1").arg(motor->railLength),
                            {double(motor->railBase), double(motor->railHeight), double(motor->railLength)});
                ++slides;
            }
            ++fans;
        } else if (const auto* steam = dynamic_cast<const CUmidifVapore*>(section)) {
            // the distributor's lances and the separator the section holds
            ASSERT_GT(steam->GetLanceCount(), 0);
            const double length = steam->Type() == CUmidifVapore::kMainsSteam ? steam->GetLanceLength() : steam->GetProducerLanceLength();
            const auto lances = Parts(model, QStringLiteral("LANCIA_%1X40").arg(std::lround(length)));
            ASSERT_EQ(lances.size(), static_cast<size_t>(steam->GetLanceCount()));
            for (const ReadPart* lance : lances)
                ExpectSizes(*lance, {40.0, 40.0, length});
            const double depth = HumidifierSeparator::ForKind(steam->GetKind()).Depth(*steam);
            const IUnitGeometry& unit = *steam->GetUnitGeometry();
            const double h = unit.GetPartValue(PartValue::kAlt1, steam->GetPosition());
            const double w = unit.GetPartValue(PartValue::kBase1, steam->GetPosition());
            ASSERT_GT(depth, 0.0);
            ExpectOneOf(model, QStringLiteral("SEPARATORE_%1X%2X%3").arg(std::lround(w)).arg(std::lround(h)).arg(std::lround(depth)),
                        {depth, h, w});
            ++humidifiers;
        } else if (const auto* plate = dynamic_cast<const CRecupStaticoSect*>(section)) {
            const PlateExchangerSolution& pack = plate->GetWinterResult();
            const auto found = Parts(model, QStringLiteral("PIASTRE_"));
            ASSERT_EQ(found.size(), 1u) << "the pack once, though it runs over two casing pieces";
            // hand value: a square of side s turned by 45° spans s x √2
            ExpectSizes(*found.front(), {pack.rALTEZZA * std::sqrt(2.0), pack.rALTEZZA * std::sqrt(2.0), double(pack.rLUNGHEZZA)});
            ++plates;
            // its fitted dampers: the recirculation damper lies in the partition, its height along the unit
            const CSerrandeSect& recirculation = plate->GetDamper(CRecuperatoreSect::kRecirculationDamper);
            ASSERT_TRUE(recirculation.IsFitted());
            const double depth = plate->GetUnitGeometry()->GetDamperSettings().depth;
            ExpectOneOf(model, QStringLiteral("SERRANDA_%1X%2X%3").arg(std::lround(recirculation.Width())).arg(std::lround(recirculation.Height())).arg(std::lround(depth)),
                        {recirculation.Height(), depth, recirculation.Width()});
        } else if (const auto* filter = dynamic_cast<const CFiltri*>(section);
                   filter && filter->Rows()[RigaFiltro::kMainRow].InUse()) {
            const RigaFiltro& cells = filter->Rows()[RigaFiltro::kMainRow];
            const double w = filter->GetBankWidth() * 1000.0;
            const double h = filter->GetBankHeight() * 1000.0;
            const QString name = QStringLiteral("FILTRI_%1X%2X%3-").arg(std::lround(w)).arg(std::lround(h)).arg(cells.cellDepth);
            const auto found = Parts(model, name);
            ASSERT_FALSE(found.empty()) << name.toStdString();
            ExpectSizes(*found.front(), {double(cells.cellDepth), h, w});
            ++filters;
        }
    }
    // every section of UTA 1 that holds a component was measured: the return and supply cell
    // filters and the bag filter, the heating and the cooling coil, the housed return fan (on its
    // belt drive's slide) and the plug supply fan, the plate, the steam humidifier
    EXPECT_EQ(filters, 3);
    EXPECT_EQ(coils, 2);
    EXPECT_EQ(fans, 2);
    EXPECT_EQ(slides, 1);
    EXPECT_EQ(plates, 1);
    EXPECT_EQ(humidifiers, 1);
}

// The sample's housed return fan stands on its fan group's base as its size in the unit gives
// it (FanSizeInfo, the figures the production drawing's blocks take): two base profiles across
// the unit, as long as the fan is wide, the motor support's width along it and the profile's
// height up; on them four anti-vibration mounts, the mount offset round, the mount height up;
// on those the two motor supports at their height; the fan on them.
TEST_F(SampleUnitComponentsTest, TheHousedFanStandsOnItsBaseProfilesMountsAndSupports)
{
    const CVentMandata* housed = nullptr;
    for (int i = 0; i < m_unit.GetSectionCount() && !housed; ++i) {
        const auto* fan = dynamic_cast<const CVentMandata*>(m_unit.GetSectionAt(i));
        if (fan && fan->GetChosenFan() && fan->GetFanType() != FanDutyPoint::kPlugFan)
            housed = fan;
    }
    ASSERT_NE(housed, nullptr);
    const FanSizeInfo& size = housed->GetSizeInfo();
    ASSERT_GT(size.mountHeight, 0);
    ASSERT_GT(size.mountOffset, 0);
    ASSERT_GT(size.profileHeight, 0);
    ASSERT_GT(size.supportWidth, 0);
    const double width = housed->GetChosenFan()->width;
    const ReadModel model = Export(false);
    ASSERT_TRUE(model.ok);
    const auto profiles = Parts(model, QStringLiteral("OMEGABASV%1_%2X%3").arg(size.profileHeight).arg(std::lround(width)).arg(size.supportWidth));
    ASSERT_EQ(profiles.size(), 2u);
    for (const ReadPart* p : profiles)
        ExpectSizes(*p, {double(size.supportWidth), double(size.profileHeight), width});
    const auto mounts = Parts(model, QStringLiteral("AMM_%1X%2D").arg(size.mountHeight).arg(size.mountOffset));
    ASSERT_EQ(mounts.size(), 4u);
    for (const ReadPart* m : mounts) {
        ExpectSizes(*m, {double(size.mountOffset), double(size.mountHeight), double(size.mountOffset)});
        EXPECT_NEAR(m->box.min[1], profiles.front()->box.max[1], 0.1) << "on the profiles";
        // a cylinder of diameter d and height h: pi d^2 / 4 h
        EXPECT_NEAR(m->volume, std::numbers::pi * size.mountOffset * size.mountOffset / 4.0 * size.mountHeight, 0.01 * m->volume);
    }
    const double support = std::max(0, size.supportHeight);
    if (support > 0.0) {
        const auto supports = Parts(model, QStringLiteral("CMOT%1X").arg(size.supportHeight));
        ASSERT_EQ(supports.size(), 2u);
        for (const ReadPart* p : supports)
            EXPECT_NEAR(p->box.min[1], mounts.front()->box.max[1], 0.1) << "on the mounts";
    }
    const QString fanName = QStringLiteral("VENT_%1").arg(housed->GetChosenFan()->designation.simplified().replace(QLatin1Char(' '), QLatin1Char('_')));
    const auto fans = Parts(model, fanName);
    ASSERT_FALSE(fans.empty()) << fanName.toStdString();
    // The fan's underside on its base, as far as its slot, the part's inner height, leaves room
    // under the roof. The sample's group, 65 + 50 + 60 mm under a fan of 810, is taller than the
    // inner height of 930 mm: the fan stands 930 - 810 = 120 mm up, its top at the roof.
    const double lift = size.profileHeight + size.mountHeight + support;
    const double height = housed->GetChosenFan()->height;
    const double room = housed->GetUnitGeometry()->GetInnerHeight(housed->GetPosition()) - height;
    // detailed: the impeller's cylinder is centred in the housing's height over the same base
    const double d = std::min<double>(housed->GetChosenFan()->diameter, std::min<double>(width, height));
    ASSERT_GT(d, 0.0);
    EXPECT_NEAR(fans.front()->box.min[1] - profiles.front()->box.min[1], std::min(lift, room) + (height - d) / 2.0, 0.1);
}

// The plug supply fan's door: the last 610 mm of the fan, behind its bulkhead, up to the module's
// end. Hand value: the plug length (460 / 10 + 12) x 10 = 580 mm of the fan's 460 mm
// installation length and the 30 mm corner give the door panel 610 mm; the panel 1.5 mm in from
// each profile, 607 x 927 (PlugFanDoorsTest places it).
TEST_F(SampleUnitComponentsTest, ThePlugFansDoorPanelIsADoorOfThePanelList)
{
    const CVentMandata* plug = nullptr;
    for (int i = 0; i < m_unit.GetSectionCount(); ++i) {
        const auto* fan = dynamic_cast<const CVentMandata*>(m_unit.GetSectionAt(i));
        plug = fan && fan->GetChosenFan() && fan->GetFanType() == FanDutyPoint::kPlugFan ? fan : plug;
    }
    ASSERT_NE(plug, nullptr);
    ASSERT_EQ(plug->GetChosenFan()->length, 460);
    int doors = 0;
    for (const PannelliDim& line : UnitProductionData::Find(m_unit)->panelList)
        doors += line.bDoor != 0 && std::abs(line.x - 607.0) < 0.5 && std::abs(line.y - 927.0) < 0.5 ? line.count : 0;
    EXPECT_EQ(doors, 1);
}

TEST_F(SampleUnitComponentsTest, DetailedModelsTurnThePlatePackAndRoundTheFanAndTheHeaders)
{
    const ReadModel simplified = Export(true);
    const ReadModel detailed = Export(false);
    ASSERT_TRUE(simplified.ok && detailed.ok);
    const auto box = Parts(simplified, QStringLiteral("PIASTRE_"));
    const auto turned = Parts(detailed, QStringLiteral("PIASTRE_"));
    ASSERT_EQ(box.size(), 1u);
    ASSERT_EQ(turned.size(), 1u);
    // the same bounding box; the turned square prism holds half the volume of its box
    for (int a = 0; a < 3; ++a)
        EXPECT_NEAR(turned.front()->box.Size(a), box.front()->box.Size(a), 0.5);
    EXPECT_NEAR(turned.front()->volume, box.front()->volume / 2.0, 0.001 * box.front()->volume);
    EXPECT_TRUE(Parts(simplified, QStringLiteral("COLLETTORE_")).empty());
    EXPECT_FALSE(Parts(detailed, QStringLiteral("COLLETTORE_")).empty());
}

} // namespace
