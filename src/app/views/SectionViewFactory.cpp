#include "app/views/SectionViewFactory.h"

#include "app/COvuDoc.h"
#include "sections/coils/AppCoilRatingEngine.h"
#include "sections/coils/CBatteriaElettricaSect.h"
#include "sections/coils/CBatteriaRecuperoSect.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/views/CBatteriaElettricaView.h"
#include "sections/coils/views/CBatteriaRecuperoView.h"
#include "sections/coils/views/CBatteriaBaseView.h"
#include "sections/coils/views/CBatteriaTabView.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/SectionKind.h"
#include "sections/core/views/CBaseView.h"
#include "sections/core/views/CSectionGrid.h"
#include "sections/fans/CVentMandata.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "sections/humidifiers/views/CUmidifVaporeView.h"
#include "sections/humidifiers/views/CUmidificatoriView.h"
#include "sections/fans/views/CVentilatoreView.h"
#include "sections/misc/CFiltri.h"
#include "sections/misc/views/CCameraMiscelaView.h"
#include "sections/misc/views/CFiltriView.h"
#include "sections/misc/CMultizonaSect.h"
#include "sections/misc/CSilenziatore.h"
#include "sections/misc/CTunnelSect.h"
#include "sections/misc/views/CMultizonaTabView.h"
#include "sections/misc/views/CSilenziatoreView.h"
#include "sections/misc/views/CTunnelView.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "sections/recovery/views/CRecuperatoreView.h"

#include <QHash>

namespace {

SectionViewFactory::Made MakeView(COvuDoc& doc, CBaseSect& section)
{
    const int kind = section.GetKind();
    if (kind == kMixingBox1 || kind == kMixingBox2 || kind == kMixingBox3) {
        auto* view = new CCameraMiscelaView(&doc, section, SectionViewFactory::UnitContextOf(doc));
        return {view, view};
    }
    if (auto* filter = dynamic_cast<CFiltri*>(&section)) {
        auto* view = new CFiltriView;
        view->Grid()->Model().SetUnitContext(SectionViewFactory::UnitContextOf(doc));
        view->SetFilter(filter);
        return {view, view};
    }
    if (kind == kCoolingCoil || kind == kHeatingCoil || kind == kCondensingCoil || kind == kEvaporatingCoil) {
        auto* coil = dynamic_cast<CBatteriaSect*>(&section);
        const int currency = doc.GetOffer() ? doc.GetOffer()->Row().IDValuta : 0;
        coil->ClassifyByUpstreamSections(false);
        if (coil->HasCheckPoint()) {
            auto* tabs = new CBatteriaTabView(*coil, AppCoilRatingEngine::Instance(), currency);
            tabs->CoilView()->SetDocument(&doc);
            return {tabs, tabs};
        }
        auto* view = new CBatteriaBaseView(*coil, AppCoilRatingEngine::Instance(), currency);
        view->SetDocument(&doc);
        return {view, view};
    }
    if (kind == kRecoveryCoil) {
        auto* view = new CBatteriaRecuperoView(static_cast<CBatteriaRecuperoSect&>(section), nullptr, &doc);
        return {view, view};
    }
    if (kind == kElectricCoil) {
        auto* view = new CBatteriaElettricaView(static_cast<CBatteriaElettricaSect&>(section));
        return {view, view};
    }
    auto* view = new CBaseView;
    view->Grid()->Model().SetUnitContext(SectionViewFactory::UnitContextOf(doc));
    view->SetSection(&section);
    if (kind == kFan) {
        auto* fanView = new CVentilatoreView(&doc, static_cast<CVentMandata&>(section), view);
        return {fanView, fanView};
    }
    if (kind == kSteamHumidifier) {
        auto* steamView = new CUmidifVaporeView(static_cast<CUmidifVapore&>(section), view, nullptr, &doc);
        return {steamView, steamView};
    }
    if (kind == kPackHumidifier || kind == kSprayHumidifier) {
        auto* adiabaticView = new CUmidificatoriView(static_cast<CUmidificatore&>(section), view, nullptr, &doc);
        return {adiabaticView, adiabaticView};
    }
    if (kind == kMultizone) {
        const int currency = doc.GetOffer() ? doc.GetOffer()->Row().IDValuta : 0;
        auto* multizone = new CMultizonaTabView(static_cast<CMultizonaSect&>(section), view,
                                                AppCoilRatingEngine::Instance(), currency);
        return {multizone, multizone};
    }
    if (kind == kSilencer) {
        auto* silencerView = new CSilenziatoreView(&doc, static_cast<CSilenziatore&>(section), view);
        return {silencerView, silencerView};
    }
    if (kind == kUvTunnel) {
        auto* tunnelView = new CTunnelView(static_cast<CTunnelSect&>(section), view);
        return {tunnelView, tunnelView};
    }
    if (auto* recovery = dynamic_cast<CRecuperatoreSect*>(&section)) {
        auto* recoveryView = new CRecuperatoreView(&doc, *recovery, view);
        return {recoveryView, recoveryView};
    }
    return {view, view};
}

} // namespace

bool SectionViewFactory::HasView(int kind)
{
    return FindSectionKind(kind) != nullptr;
}

SectionViewFactory::Made SectionViewFactory::Make(COvuDoc& doc, CBaseSect& section)
{
    if (!HasView(section.GetKind()))
        return {};
    return MakeView(doc, section);
}

SectionAccessoryGridModel::UnitContext SectionViewFactory::UnitContextOf(const COvuDoc& doc)
{
    SectionAccessoryGridModel::UnitContext context;
    if (const COffer* unit = doc.GetOffer()) {
        context.sizeNumber = unit->Row().NumeroMacchina;
        context.executionType = unit->Row().Costruzione;
    }
    return context;
}
