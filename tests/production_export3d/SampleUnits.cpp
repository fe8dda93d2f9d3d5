/*
 * Takes a stored sample unit step by step to the state the export tests need, stopping at the
 * first step that fails and returning its text. Open loads the coil data and the makers' engines,
 * then reads and recalculates the unit; PriceAndPanelise and GiveTheLastFanAPlugFan work on a unit
 * that is already filled. The caller's unit is changed in place, so after an error it may be only
 * partly prepared.
 */
#include "production_export3d/SampleUnits.h"

#include "support/CatalogueArchive.h"
#include "support/CoilEngine.h"
#include "support/RatedCoils.h"

#include "makers/CMakerEngines.h"
#include "offer/COffer.h"
#include "offer/UnitRecalculation.h"
#include "offer/storage/COfferStore.h"
#include "pricing/UnitCosting.h"
#include "production/ProductionSheet.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanDutyPoint.h"
#include "sizing/UnitSizeReload.h"


namespace SampleUnits {

QString Open(CatalogueArchive& archive, COffer& unit, int row, const QString& chartsDir)
{
    if (!CoilEngine::Load())
        return QStringLiteral("the coil data cannot be read");
    const QString share = QStringLiteral(OVU_SOURCE_DIR "/share/");
    CMakerEngines::App().Load(share, share + QStringLiteral("fans/"), chartsDir);
    if (const QString error = archive.StoreSampleOffer(); !error.isEmpty())
        return error;
    // Reads back what StoreSampleOffer has just put into the archive, so the order of the two
    // matters.
    if (!COfferStore(archive.Databases()).LoadUnit(unit, kSampleOffer, row, true))
        return QStringLiteral("the sample unit %1 cannot be read").arg(row);
    QString error;
    if (!UnitSizeReload::Read(archive.Databases().m_dbMacchine, unit, error))
        return error;
    unit.RemeasureUnit();
    UnitRecalculation(unit).RecalculateUnit();
    return QString();
}

QString PriceAndPanelise(COffer& unit)
{
    // Any failure of the first pricing makes the coils adopt ratings; the second pricing runs
    // either way, and only its error is reported.
    if (!UnitCosting::PriceUnit(unit))
        RatedCoils::Adopt(unit);
    if (!UnitCosting::PriceUnit(unit))
        return unit.GetUnitPrice().error;
    QString error;
    return ProductionSheet::EnsurePanelised(unit, error) ? QString() : error;
}

QString GiveTheLastFanAPlugFan(COffer& unit)
{
    CVentMandata* supply = nullptr;
    // No break here: a later fan replaces an earlier one, so the last in section order remains.
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        if (auto* fan = dynamic_cast<CVentMandata*>(unit.GetSectionAt(i)))
            supply = fan;
    if (!supply)
        return QStringLiteral("the unit has no fan");
    if (supply->SetAccessoryValue(CVentMandata::kFanTypeAccessory, FanDutyPoint::kPlugFan) != 0)
        return QStringLiteral("the fan refuses the plug fan type");
    FanSectionSettings settings = supply->GetSettings();
    settings.maker = FanMaker::EbmPapst;
    supply->SetSettings(settings);
    QString why;
    QStringList messages;
    bool chosen = false;
    // Once a fan is chosen, the short circuit keeps ChooseFan from being called for later rows,
    // which would replace it.
    for (const FanSelectionRow& row : supply->SelectFans(CMakerEngines::App(), why))
        chosen = chosen || supply->ChooseFan(row.fan, messages);
    if (!chosen)
        return why + messages.join(QStringLiteral("; "));
    if (supply->GetChosenFan()->length <= 0)
        return QStringLiteral("the first maker gives no installation length");
    return QString();
}

} // namespace SampleUnits
