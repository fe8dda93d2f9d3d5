/*
 * Works out the whole price of a unit together with its bill of materials. PriceUnit is the way
 * in: it lets a price stand while the database state it was made on still holds, and otherwise
 * runs Calc and stores the outcome in the unit. Calc checks, measures and panelises the unit,
 * sizes its sheet metal, and then prices sections, structure, casing, roof and finally the offer
 * terms. The passes add to price.cost and to member sums of hours, minutes and materials that
 * later passes read, so their order matters. The first failure stays in price.error and makes the
 * total invalid, though several passes still run to fill in their figures.
 */
#include "pricing/UnitCosting.h"

#include "data/CCatalogue.h"
#include "data/CDatabases.h"
#include "data/CatalogueSnapshot.h"
#include "data/CLanguage.h"
#include "data/ParamMaps.h"
#include "offer/COffer.h"
#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"
#include "platform/NumberUtil.h"
#include "pricing/BaseFrameCost.h"
#include "pricing/CasingCost.h"
#include "pricing/CasingRows.h"
#include "pricing/KeptPriceRows.h"
#include "pricing/ListPriceRules.h"
#include "pricing/PriceDatabaseState.h"
#include "pricing/PriceMultipliers.h"
#include "pricing/PriceTerms.h"
#include "pricing/TransportPrice.h"
#include "pricing/UnitEcodesign.h"
#include "pricing/UnitEurovent.h"
#include "pricing/SectionSheetPrices.h"
#include "pricing/SectionSummaryRows.h"
#include "pricing/SheetMetalSizes.h"
#include "pricing/UnitCasingPrice.h"
#include "pricing/UnitPartPrices.h"
#include "pricing/UnitSoundLevels.h"
#include "data/SheetPrices.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"
#include "sections/core/InvalidSectionReason.h"
#include "sections/core/MeasureCache.h"
#include "sections/core/PanelDivisionMemo.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/CostCategory.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
constexpr int kTextStructureNotPriced = 168012;
constexpr int kTextPacking = 168004;
constexpr int kReturnAtEnd = 100;              // PosRipresa from which the return part sets the width
constexpr double kSquareMmPerSquareMetre = 1.0e6;
constexpr int kTextRoofAndPallet = 155315;
constexpr int kTextTransport = 155326;
constexpr int kTextLabour = 155327;
constexpr int kTextPanels = 155316;
constexpr int kTextTechCompartment = 155335;
constexpr int kTextPalletModuleMissing = 155340;   // "no pallet module in the roof sheet row %1"
constexpr double kRoofAllowance = 100.0;           // mm beyond the unit on each axis, in all
constexpr double kNarrowUnitWidth = 2900.0;        // mm: narrower units take the pallets' further work
constexpr double kCompartmentRoofWidth = 80.0;     // mm the roof over the technical compartment is wider
const QString kPalletCode = QStringLiteral("PALLET");

// Position and name with a blank between, such as "3 Fan" for position 3. The space is reserved up
// front, so the appends need not grow the text.
QString SectionLabel(const CBaseSect& section)
{
    const QString position = QString::number(section.GetPosition());
    QString label;
    label.reserve(position.size() + 1 + section.GetName().size());
    label.append(position).append(QLatin1Char(' ')).append(section.GetName());
    return label;
}
} // namespace

UnitPrice UnitCosting::Calc(std::vector<elemdistbase>& bom)
{
    // The catalogue and price look-ups of the whole costing read one state of each database.
    const CatalogueSnapshot snapshot(CDatabases::App());
    UnitPrice price;
    bom.clear();
    // The sums start from zero at each call, because passes such as PriceSections only add to
    // them.
    m_sectionHours = 0.0;
    m_extraMinutes = 0.0;
    m_casingMinutes = 0.0;
    m_techCompartmentHours = m_techCompartmentWeight = 0.0;
    m_materials = m_roofAndPallet = m_carpentry = Currency();
    // The casing's quantities and weights are this costing's: a unit that cannot be panelised
    // or priced now weighs and counts no casing of an earlier state.
    UnitCasingPrice(m_unit).ClearCasingRows();
    // The sections read their dampers' grid prices through the unit while it is priced.
    const UnitPartPrices partPrices(m_unit);
    const IPartPrices* previous = m_unit.GetPartPrices();
    m_unit.SetPartPrices(&partPrices);
    // The sizes the casing is measured with come first: the sections' own checks size what
    // depends on the unit (a mixing box's dampers, which give its length), so that a reopened or
    // transferred unit is measured as the unit it is. A validation and a length worked out since
    // the unit last changed (the full recalculation's) stand: checking and measuring the same
    // unit again gives the same.
    if (!m_unit.ValidationHolds())
        m_unit.ValidateSections(false);
    // From here on the costing only reads what the sections are: the lengths and fan drops its
    // passes ask again and again are computed once and dropped when the costing ends.
    const MeasureCache::Scope measures;
    // The sections' division answers, which their neighbours ask again and again, likewise.
    const PanelDivisionMemo::Scope divisions;
    if (!m_unit.LengthHolds())
        m_unit.CalcLength();
    // The sections' sheet-metal formulas read the unit's panels (NPANNELLI and the like), so the
    // unit is panelised (modules, walls, frame, panel list) before its sheet metal is sized; the
    // modules weigh their sections, so they are weighed again once the sheet metal is sized (a
    // second panelisation: the panels come out the same, the weights from this costing's sheet
    // metal, never from the previous one) where the sizing changed the sections' sheet metal. In
    // production mode the production session's modules stand. A failure makes the price not
    // valid, with the panelisation's reason, once the weight is taken.
    const bool production = m_unit.IsProductionMode();
    QString panelError;
    // The costing draws nothing: its modules are built without the sections' drawing records.
    constexpr UnitPanelisation::Drawing kNoDrawing = UnitPanelisation::Drawing::NoRecords;
    bool panelised = production || UnitPanelisation(m_unit).RecalcStructure(true, panelError, kNoDrawing);
    // The sheet-metal sizes the first panelisation weighed the modules with, to compare with those
    // after the sizing.
    const SheetMetalSizes weighed = SheetMetalSizes::Of(m_unit);
    SizeSheetMetal(price);
    // PriceSections adds each section's shares to these totals, so what an earlier costing left
    // must be gone by then.
    m_unit.ClearCostTotals();
    // A panelisation that failed is not tried again, which keeps its reason in panelError for the
    // weighing below.
    if (!production && panelised && SheetMetalSizes::Of(m_unit) != weighed)
        panelised = UnitPanelisation(m_unit).RecalcStructure(true, panelError, kNoDrawing);
    PriceSections(price, bom);
    // The sections are priced by now. partPrices lives only as long as this call, so the unit must
    // not go on pointing to it.
    m_unit.SetPartPrices(previous);
    PriceStructure(price);
    // With an earlier error the callback answers true and leaves the panelisation out of it.
    // Otherwise it records a failed panelisation with its reason and answers false.
    price.weight = m_unit.GetMeasures().CalcWeight(m_unit, [this, &price, panelised, &panelError] {
        if (!price.error.isEmpty())
            return true;
        if (!panelised)
            Fail(price, panelError);
        return panelised;
    });
    // After an error the casing is not priced, and its rows stay as empty as the clearing at the
    // start left them.
    if (price.error.isEmpty()) {
        PriceCasing(price);
        KeepCasingWeights(price);
    }
    // Runs even after an error, and after the casing: it adds its share to the module weights, and
    // CasingWeight below counts the roof's weight row.
    PriceRoofAndPallet(price);
    // A weight of 0 stays 0, so the casing alone is never shown as the weight of the unit.
    if (price.weight > 0.0)
        price.weight += CasingWeight();
    // Labour, list price and discounts build on the complete cost, so they are worked out only if
    // nothing has failed.
    if (price.error.isEmpty())
        PriceOffer(price);
    CheckEcodesign(price);
    price.soundLevels = UnitSoundLevels::Calc(m_unit);
    UnitEurovent(m_unit).Rate(price);
    // Splits the final cost, so it has to come after PriceOffer has added the labour.
    FillCategories(price);
    price.heading = Heading();
    price.casingDetail.fastenerMaterial = m_unit.Row().Viteria;
    price.casingDetail.fastenerSheet = SheetPrices::Price(SheetPrices::kDefaultThickness, m_unit.Row().Viteria);
    // The total may be set already when a later step fails, as the transport does after the
    // discounts. Clearing it here covers each of these cases.
    price.total = price.error.isEmpty() ? price.total : Currency::Invalid();
    return price;
}

UnitPrice::Heading UnitCosting::Heading() const
{
    const COfferteRigheRowAccessor& row = m_unit.Row();
    // The values are given by position and must follow the order of the fields in
    // UnitPrice::Heading.
    return {row.Sigla,          m_unit.Header().Cliente, static_cast<double>(row.Portata),
            row.Riferimento,    static_cast<double>(m_unit.GetMachineWidth()), row.AltezzaMacchina,
            m_unit.GetLength(), row.Note.value_or(QString())};
}

// The first reason stays. `reason` must not be empty, because an empty error reads as success
// everywhere in the costing.
void UnitCosting::Fail(UnitPrice& price, const QString& reason)
{
    if (price.error.isEmpty())
        price.error = reason;
}

// Decides section by section whether the sheet metal of the last costing still stands, and sizes
// the rest afresh. The marks left in m_kept tell PriceSections which sections may reuse their
// price as well, so this has to run before it.
void UnitCosting::SizeSheetMetal(UnitPrice& price)
{
    // No counters means that no database state was handed in. It is read now, because both the
    // section contexts and the kept price rows depend on it.
    if (m_databases.counters.empty())
        m_databases = PriceDatabaseState::Read(CDatabases::App());
    m_kept.assign(static_cast<size_t>(m_unit.GetSectionCount()), false);
    std::vector<double> context;
    for (int i = 0; i < m_unit.GetSectionCount(); ++i) {
        CBaseSect& section = *m_unit.GetSectionAt(i);
        SectionPriceWork& work = section.PriceWork();
        PriceContext(section, i, context);
        // The state of the section `n` places on for a positive n, or back for a negative one: -2
        // asks for the second one before. Without such a neighbour the state is empty, so a
        // section that appears or disappears there shows as a difference.
        const auto neighbourAt = [&section](int n) {
            const IFormulaContext* found = n > 0 ? section.FindNextOnDeck(n) : section.FindPrevOnDeck(-n);
            const auto* neighbour = dynamic_cast<const CBaseSect*>(found);
            return neighbour ? SectionPriceWork::NeighbourState{neighbour, neighbour->GetRevision(), neighbour->GetLength()}
                             : SectionPriceWork::NeighbourState{};
        };
        if (work.Holds(context, m_unit, neighbourAt)) {
            m_kept[static_cast<size_t>(i)] = true;   // its sheet metal stands as the last costing sized it
            continue;
        }
        work.Start(context);
        // Lasts to the end of this turn of the loop, so it spans the prices given, the formulas
        // and the weighing.
        const SectionPriceWork::Recording reads(work, &section);
        // The sheet prices and the offer row's values must be in the section before its formulas
        // run.
        SectionSheetPrices::Give(section);
        GiveOfferRow(section);
        if (!section.EvaluatePriceFormula()) {
            // Drops the context just noted, so that the next costing does not take a failed sizing
            // as one that holds.
            work.Forget();
            Fail(price, SectionLabel(section) + QStringLiteral(": the formulas of its sheet-metal parts cannot be evaluated"));
        } else if (!section.CalcSheetMetalWeight()) {
            // The parts are weighed as now sized: their carpentry rows count these weights.
            work.Forget();
            Fail(price, SectionLabel(section) + QStringLiteral(": the materials of its sheet-metal parts cannot be evaluated"));
        }
    }
}

// Flattens what a section's price depends on into a row of numbers; a difference from the row kept
// with the section means sizing and pricing it again. An input that neither these numbers nor the
// neighbour states reflect has to be added here, or a kept price would outlive its change.
void UnitCosting::PriceContext(const CBaseSect& section, int index, std::vector<double>& context) const
{
    // The address tells one object from another, and the revision beside it tells the states of
    // one object apart. A double holds whole numbers exactly up to 2^53.
    const auto identity = [](const CBaseSect* s) { return static_cast<double>(reinterpret_cast<quintptr>(s)); };
    context.assign({identity(&section),
                    static_cast<double>(section.GetRevision()),
                    static_cast<double>(m_unit.GetOwnRevision()),
                    static_cast<double>(CCatalogue::Instance().Revision()),
                    static_cast<double>(section.GetPosition()),
                    section.IsValid() ? 1.0 : 0.0,
                    section.IsOnTop() ? 1.0 : 0.0,
                    section.IsModuleStart() ? 1.0 : 0.0,
                    section.IsModuleEnd() ? 1.0 : 0.0,
                    section.IsLevelEnd() ? 1.0 : 0.0,
                    m_unit.IsProductionMode() ? 1.0 : 0.0,
                    static_cast<double>(m_unit.GetMaxModuleLength()),
                    static_cast<double>(m_unit.GetSectionCount())});
    // A change in any of these database counters therefore makes all sections count as changed.
    for (const qint64 counter : m_databases.counters)
        context.push_back(static_cast<double>(counter));
    // Nested parts carry revisions of their own, listed here one by one.
    for (const CBaseSect* part : section.GetNestedParts())
        context.insert(context.end(), {identity(part), static_cast<double>(part->GetRevision())});
    constexpr int kNeighbours = 1;   // on either side: the kinds' own rules look at the next ones
    // Runs over -1, 0 and 1 and skips 0, the section itself, which is already in. A missing
    // neighbour adds no numbers, so the first and last sections have a shorter row.
    for (int d = -kNeighbours; d <= kNeighbours; ++d) {
        const CBaseSect* neighbour = d == 0 ? nullptr : m_unit.GetSectionAt(index + d);
        if (neighbour)
            context.insert(context.end(), {identity(neighbour), static_cast<double>(neighbour->GetRevision()),
                                           neighbour->IsValid() ? 1.0 : 0.0});
    }
}

// Gives the outcome kept from the last costing, or prices the section now and keeps the result.
// `kept` alone is not enough: the sizing may stand for a section that was never priced, and Kept()
// is then empty.
SectionPriceWork::Outcome UnitCosting::SectionWork(CBaseSect& section, bool kept)
{
    SectionPriceWork& work = section.PriceWork();
    if (kept && work.Kept()) {
        const SectionPriceWork::Outcome& outcome = *work.Kept();
        // The totals were cleared for this costing and CalcPrice does not run here, so the kept
        // shares are added again by hand. Leaving this out would empty the section's categories
        // while its price still counted.
        for (int category = 0; category < CostCategory::kCount; ++category)
            if (outcome.costs[static_cast<size_t>(category)] != Currency())
                m_unit.AddToCostTotal(category, outcome.costs[static_cast<size_t>(category)]);
        return outcome;
    }
    // Must be a copy. The totals are shared by all sections, so a section's own share is what they
    // grow by: 500 before and 620 after make 120.
    const std::array<Currency, CostCategory::kCount> before = m_unit.GetCostTotals();
    SectionPriceWork::Outcome outcome;
    {
        const SectionPriceWork::Recording reads(work, &section);
        outcome.price = section.CalcPrice();
        // The order counts: the hours follow the price, and the sheet-metal time is asked for only
        // when both succeeded. Otherwise sheetHours stays empty.
        outcome.hours = section.SumAccessoryTotals();
        // The sheet-metal working time, recorded as the section's labour rows and carried into
        // the prices of its sheet-metal bill-of-materials rows.
        if (outcome.hours && !outcome.price.IsInvalidPrice())
            outcome.sheetHours = section.GetArticlePrice(true);
    }
    const std::array<Currency, CostCategory::kCount>& after = m_unit.GetCostTotals();
    for (size_t category = 0; category < after.size(); ++category)
        outcome.costs[category] = after[category] - before[category];
    work.Keep(outcome);
    return outcome;
}

// Reads the section's values, changes two and sets them again, so the others are kept.
void UnitCosting::GiveOfferRow(CBaseSect& section) const
{
    SectionUnitValues values = section.GetUnitValues();
    values.offerRowKey = m_unit.Row().IDOfferRighe;
    // A row with 0 machines counts as one.
    values.identicalUnits = std::max<int>(1, m_unit.Row().NMACCHINE);
    section.SetUnitValues(values);
}

// Goes through all sections even after a failure, so that each has its line in the price. Costs,
// hours and bill-of-materials rows build up along the way; only a section that is not valid gives
// none of them.
void UnitCosting::PriceSections(UnitPrice& price, std::vector<elemdistbase>& bom)
{
    price.sections.reserve(static_cast<size_t>(m_unit.GetSectionCount()));
    for (int i = 0; i < m_unit.GetSectionCount(); ++i) {
        CBaseSect& section = *m_unit.GetSectionAt(i);
        if (m_progress)
            m_progress(section.GetName());
        UnitPrice::Line line{SectionLabel(section), Currency::Invalid()};
        // Such a line goes straight into the list, as invalid, with the reason the section is not
        // valid.
        if (!section.IsValid()) {
            price.sections.push_back(line);
            Fail(price, line.label + QStringLiteral(": ") + InvalidSectionReason::Of(section));
            continue;
        }
        // An index beyond m_kept counts as not kept, so the section is priced afresh.
        const bool kept = static_cast<size_t>(i) < m_kept.size() && m_kept[static_cast<size_t>(i)];
        const SectionPriceWork::Outcome work = SectionWork(section, kept);
        line.price = work.price;
        // The carpentry is a part of the section's price, not an addition to it. It is summed
        // apart only for the split by category, and so it does not go into price.cost.
        if (!line.price.IsInvalidPrice() && !section.GetCarpentryTotal().IsInvalidPrice()) {
            m_carpentry += section.GetCarpentryTotal();
            price.carpentryArea += section.GetSheetMetalTotal();
        }
        const std::optional<double>& hours = work.hours;
        // Missing hours spoil the price, and the check that follows then reports them with the
        // section's own reason.
        if (!hours)
            line.price = Currency::Invalid();
        if (line.price.IsInvalidPrice())
            Fail(price, line.label + QStringLiteral(": ") + section.GetPriceError());
        m_sectionHours += hours.value_or(0.0);
        // The sheet-metal hours are looked at only when the rest is sound, because SectionWork
        // leaves them empty after an earlier failure, which has been reported by now.
        if (hours && !line.price.IsInvalidPrice()) {
            const std::optional<double>& sheetHours = work.sheetHours;
            if (!sheetHours) {
                line.price = Currency::Invalid();
                Fail(price, line.label + QStringLiteral(": ") + section.GetPriceError());
            }
            price.carpentryHours += sheetHours.value_or(0.0);
        }
        // After the accessory totals, which give the section its labour minutes, and the
        // sheet-metal labour, which records this costing's working times of its parts.
        line.sheetMetal = section.GetSheetMetalFigures();
        line.summary = SectionSummaryRows::FiguresOf(section, m_unit.GetGeometry().GetFrameWidth(m_unit.GetSectionCount()));
        Add(price, price.sections, line);
        // The rows are copied and the copies stamped with the offer row's key and the section's
        // kind. The section's own rows stay as they are.
        for (const elemdistbase& own : section.BomRows()) {
            elemdistbase& row = bom.emplace_back(own);
            row.IDOfferRighe = m_unit.Row().IDOfferRighe;
            row.IDSezione = section.GetKind();
        }
    }
}

// Prices the structure rows that have a quantity and belong to no casing block, then the packing.
// A row without a price is listed as invalid and fails the costing, but it stays out of the
// materials.
void UnitCosting::PriceStructure(UnitPrice& price)
{
    const StructurePrices& structure = m_unit.GetStructurePrices();
    for (size_t entry = 0; entry < structure.StructureComponents.size(); ++entry) {
        const infoCompStrut& component = structure.StructureComponents[entry];
        // The casing rows are priced by their own blocks, from the unit's records.
        if (component.Qta <= 0.0 || CasingRows::Find(static_cast<int>(entry)))
            continue;
        const QString label = component.Descr.isEmpty() ? component.Codice : component.Descr;
        // An invalid price is passed on as such instead of being multiplied: 3 pieces at 20 give
        // 60, 3 pieces without a price give no amount.
        const Currency amount = component.Prezzo.IsInvalidPrice() ? Currency::Invalid()
                                                                  : MultiplyCurrency(component.Prezzo, component.Qta);
        if (amount.IsInvalidPrice())
            Fail(price, label + QStringLiteral(": ") + g_Language.GetText(kTextStructureNotPriced));
        UnitPrice::Line line{label, amount};
        line.quantity = component.Qta;
        line.unitPrice = component.Prezzo;
        line.code = component.Codice;
        Add(price, price.structure, line);
        if (!amount.IsInvalidPrice())
            m_materials += amount;
    }
    // The packing always gets its line, even when its price is 0.
    const UnitPrice::Line packing{g_Language.GetText(kTextPacking), structure.PackingPrice};
    if (packing.price.IsInvalidPrice())
        Fail(price, packing.label + QStringLiteral(": ") + g_Language.GetText(kTextStructureNotPriced));
    Add(price, price.structure, packing);
    if (!packing.price.IsInvalidPrice())
        m_materials += packing.price;
}

// Prices the sheet over the unit, the one over the technical compartment and the pallet as one
// structure line. A Costruzione of 0 means no roof; a unit without sections leaves here too, since
// the first section's position is needed below.
void UnitCosting::PriceRoofAndPallet(UnitPrice& price)
{
    const COfferteRigheRowAccessor& row = m_unit.Row();
    if (row.Costruzione == 0 || m_unit.GetSectionCount() == 0)
        return;
    const UnitGeometry& geometry = m_unit.GetGeometry();
    const int first = m_unit.GetSectionAt(0)->GetPosition();
    // The roof covers the frame, which stands out beyond the panels' outer width.
    const double area = (m_unit.m_dLength + kRoofAllowance) * (geometry.GetFrameWidth(first) + kRoofAllowance) /
                        kSquareMmPerSquareMetre;
    StructurePrices& structure = m_unit.GetStructurePrices();
    Currency roof = structure.CalcCarpentrySheetPrice(row.IDMacchina, row.Costruzione, false, area);
    const QString label = g_Language.GetText(kTextRoofAndPallet);
    // Keep this after CalcCarpentrySheetPrice: both work on the same structure record, whose sheet
    // length and row text are read here.
    const std::optional<int> pallets = CasingCost::PalletCount(m_unit.m_dLength, structure.CarpentrySheetLength);
    if (!pallets) {
        const QString code = structure.StructureComponents[StructurePrices::kCarpentryEntry].Descr;
        Fail(price, label + QStringLiteral(": ") + g_Language.GetText(kTextPalletModuleMissing).arg(code));
        Add(price, price.structure, {label, Currency::Invalid()});
        return;
    }
    UnitPrice::RoofDetail detail{row.Costruzione, Currency(), area, 0.0, 0.0, {}, *pallets};
    // The two sides behind `area`: a frame width of 1900 mm and a length of 4000 mm give a sheet
    // of 2000 × 4100 mm, which is 8.2 m².
    detail.sheets.push_back({geometry.GetFrameWidth(first) + kRoofAllowance, m_unit.m_dLength + kRoofAllowance});
    // Also adds the compartment's area, sheet and pallets to `detail`, so the minutes below count
    // its pallets too.
    roof = AddCompartmentRoof(roof, detail);
    // At 10 minutes for each pallet and 3 pallets this makes 30. A unit at 2900 mm or wider leaves
    // the minutes at 0.
    if (geometry.GetInnerWidth(first) < kNarrowUnitWidth)
        detail.minutes = structure.StructureTimes[StructurePrices::kCarpentryEntry].Tempo3 * detail.pallets;
    m_extraMinutes += detail.minutes;
    const PriceRow* pallet = CCatalogue::Instance().Prezzi().Seek(kPalletCode);
    if (!pallet)
        Fail(price, label + QStringLiteral(": ") + g_Language.GetText(kTextStructureNotPriced) + QLatin1Char(' ') +
                        kPalletCode);
    const Currency amount = roof.IsInvalidPrice() || !pallet ? Currency::Invalid() : roof + pallet->PREZZO;
    if (amount.IsInvalidPrice())
        Fail(price, label + QStringLiteral(": ") + g_Language.GetText(kTextStructureNotPriced));
    Add(price, price.structure, {label, amount});
    if (!amount.IsInvalidPrice()) {
        // Set only for a valid amount, so the split by category never works with an invalid one.
        m_roofAndPallet = amount;
        AddCostRow(price, kTextRoofAndPallet, amount);
    }
    // The detail is kept even when the amount is invalid, so the areas, sheets and pallets can
    // still be shown.
    detail.amount = amount;
    detail.weight = structure.StructureWeights[StructurePrices::kCarpentryWeightEntry];
    price.casingDetail.roof = detail;
    ShareRoofWeight(detail.weight);
}

// Spreads the roof's weight evenly over the modules it lies on, leaving out the compartment as the
// last one: 90 kg over four modules with a compartment adds 30 kg to each of the first three. With
// no module covered the loop does not run, and nothing is divided by zero.
void UnitCosting::ShareRoofWeight(double roofWeight)
{
    if (!UnitProductionData::Find(m_unit))
        return;
    std::vector<infoPannelliSezione>& modules = UnitProductionData::Of(m_unit).modules;
    const size_t covered = modules.size() - (m_unit.HasTechnicalCompartment() && !modules.empty() ? 1 : 0);
    for (size_t m = 0; m < covered; ++m)
        modules[m].weight += roofWeight / static_cast<double>(covered);
}

// Gives `roof` back unchanged when there is no compartment or no record of its size. Otherwise it
// returns both sheets' price together and extends `detail` with the second sheet.
Currency UnitCosting::AddCompartmentRoof(const Currency& roof, UnitPrice::RoofDetail& detail)
{
    const UnitProductionData* data = UnitProductionData::Find(m_unit);
    if (!m_unit.HasTechnicalCompartment() || !data || data->modules.empty())
        return roof;
    const infoPannelliSezione& compartment = data->modules.back();
    // Cut to whole millimetres before the allowance is added: 610.7 mm becomes 690, and the sheet
    // is then 790 mm wide.
    const double width = std::trunc(compartment.width + kCompartmentRoofWidth);
    const UnitPrice::RoofSheet sheet{width + kRoofAllowance, compartment.length + kRoofAllowance};
    const double compartmentArea = sheet.width * sheet.length / kSquareMmPerSquareMetre;
    detail.area += compartmentArea;
    detail.sheets.push_back(sheet);
    StructurePrices& structure = m_unit.GetStructurePrices();
    const Currency price =
        structure.CalcCarpentrySheetPrice(m_unit.Row().IDMacchina, m_unit.Row().Costruzione, true, compartmentArea);
    // A compartment for which no pallet count can be given adds none and does not fail.
    detail.pallets += CasingCost::PalletCount(compartment.length, structure.CarpentrySheetLength).value_or(0);
    // One invalid price spoils the sum; the caller reports it.
    return roof.IsInvalidPrice() || price.IsInvalidPrice() ? Currency::Invalid() : roof + price;
}

// Takes over the result of UnitCasingPrice, handing it the database state so that rows read at an
// earlier costing can serve again. After a failure the lines are still copied, which shows the row
// that has no price.
void UnitCosting::PriceCasing(UnitPrice& price)
{
    const UnitCasingPrice::Result casing = UnitCasingPrice(m_unit, &m_databases).Calc();
    if (!casing.error.isEmpty())
        Fail(price, casing.error);
    // Add counts the lines into the cost, so casing.materials goes only into the materials sum.
    // The cost rows below repeat shares of the same money.
    for (const UnitPrice::Line& line : casing.lines)
        Add(price, price.structure, line);
    m_materials += casing.materials;
    m_casingMinutes = casing.minutes;
    m_extraMinutes += casing.extraMinutes;
    m_techCompartmentHours = casing.techCompartmentHours;
    m_techCompartmentWeight = casing.techCompartmentWeight;
    if (casing.panels > Currency())
        AddCostRow(price, kTextPanels, casing.panels);
    if (casing.techCompartment > Currency())
        AddCostRow(price, kTextTechCompartment, casing.techCompartment);
    price.casingDetail.panelMinutes = casing.panelMinutes;
    price.casingDetail.baseFrameMinutes = casing.baseFrameMinutes;
    // The compartment takes the number after the last section: with five sections it is 6.
    if (m_unit.HasTechnicalCompartment() && casing.techCompartmentWidth > 0.0)
        price.casingDetail.techCompartment =
            UnitPrice::TechCompartmentDetail{m_unit.GetSectionCount() + 1, casing.techCompartmentWidth, casing.techCompartmentLength,
                                             casing.techCompartment, casing.techCompartmentHours};
}

// Sums the structure weights by group for the casing detail, and must follow PriceCasing, which
// fills those rows. casingWeight already contains the panels, so panelWeight must not be added to
// it.
void UnitCosting::KeepCasingWeights(UnitPrice& price) const
{
    const auto& weights = m_unit.GetStructurePrices().StructureWeights;
    const auto weightOf = [&weights](std::initializer_list<int> rows) {
        double kg = 0.0;
        for (int index : rows)
            kg += weights[static_cast<size_t>(index)];
        return kg;
    };
    UnitPrice::CasingDetail& detail = price.casingDetail;
    detail.casingWeight = weightOf({CasingCost::kFrameRow, CasingCost::kShortProfileRow, CasingCost::kCornerRow,
                                    CasingCost::kEndPieceRow, StructurePrices::kPanelEntry, CasingCost::kFrame65Row,
                                    CasingCost::kJointRow});
    detail.panelWeight = weights[StructurePrices::kPanelEntry];
    if (m_unit.Row().Basamento.value_or(BaseFrameCost::kNoBaseFrame) != BaseFrameCost::kNoBaseFrame)
        detail.baseFrameWeight = weightOf({BaseFrameCost::kProfileRow, BaseFrameCost::kCornerRow, BaseFrameCost::kBracketRow});
}

// The casing's weight beyond what CalcWeight gave. It starts from the compartment's sheet, which
// has no structure row, and adds the base frame and the roof only if the unit row asks for them.
double UnitCosting::CasingWeight() const
{
    const COfferteRigheRowAccessor& row = m_unit.Row();
    const auto& weights = m_unit.GetStructurePrices().StructureWeights;
    std::vector<int> rows{CasingCost::kFrameRow,  CasingCost::kFrame65Row,    CasingCost::kShortProfileRow,
                          CasingCost::kCornerRow, CasingCost::kJointRow,      CasingCost::kEndPieceRow,
                          StructurePrices::kPanelEntry};
    if (row.Basamento.value_or(BaseFrameCost::kNoBaseFrame) != BaseFrameCost::kNoBaseFrame)
        rows.insert(rows.end(), {BaseFrameCost::kProfileRow, BaseFrameCost::kCornerRow, BaseFrameCost::kBracketRow});
    if (row.Costruzione != 0)
        rows.push_back(StructurePrices::kCarpentryWeightEntry);   // the roof sheet
    double weight = m_techCompartmentWeight;
    for (int index : rows)
        weight += weights[static_cast<size_t>(index)];
    return weight;
}

// Adds a row to the cost summary only; price.cost is left alone, so the amount has to be counted
// elsewhere.
void UnitCosting::AddCostRow(UnitPrice& price, int id, const Currency& amount) const
{
    riepilogo row;
    row.IDDescr = id;
    row.Importo = amount;
    price.costRows.push_back(row);
}

// Splits the cost so that the categories add up to it. All but the sections' category have sums of
// their own, and that one takes what is left: with a cost of 10000 and 7000 in the others it gets
// 3000.
void UnitCosting::FillCategories(UnitPrice& price) const
{
    price.categoryCosts = m_unit.GetCostTotals();
    price.categoryCosts[UnitPrice::kMaterialsCategory] = m_materials;
    price.categoryCosts[UnitPrice::kRoofCategory] = m_roofAndPallet;
    price.categoryCosts[UnitPrice::kLabourCategory] = price.labour;
    price.categoryCosts[CostCategory::kCarpentry] = m_carpentry;
    // Emptied first, because the loop runs over this entry too and would otherwise count what the
    // unit's totals held there.
    price.categoryCosts[UnitPrice::kSectionsCategory] = Currency();
    Currency others;
    for (const Currency& amount : price.categoryCosts)
        others += amount;
    price.categoryCosts[UnitPrice::kSectionsCategory] = price.cost - others;
}

// Adds the assembly minutes of the structure rows outside the casing to those of the casing
// blocks: quantity 2 at a Tempo1 of 15 gives 30. Casing rows are passed over, since their time is
// in m_casingMinutes already.
double UnitCosting::CasingMinutes() const
{
    double minutes = m_casingMinutes;
    const auto& components = m_unit.GetStructurePrices().StructureComponents;
    for (size_t entry = 0; entry < components.size(); ++entry)
        if (components[entry].Qta > 0.0 && !CasingRows::Find(static_cast<int>(entry)))
            minutes += components[entry].Qta * components[entry].Tempi.Tempo1;
    return minutes;
}

// Needs the sums of the sections, the casing and the roof complete, and has to run before the list
// price because it adds the labour to the cost.
void UnitCosting::PriceLabour(UnitPrice& price, const PriceMultipliers& factors) const
{
    const bool drainedFloors = m_unit.Row().FONDIDRENANTI.value_or(0) != 0;
    price.techCompartmentHours = m_techCompartmentHours;
    const double casingHours = ListPriceRules::CasingHours(CasingMinutes(), m_extraMinutes, drainedFloors,
                                                           GetParamNumber(QStringLiteral("EXTRATEMPOFONDO")));
    price.casingHours = casingHours;
    price.casingDetail.structureMinutes = CasingMinutes();
    price.casingDetail.extraMinutes = m_extraMinutes;
    price.labourHours = m_sectionHours + m_techCompartmentHours + casingHours;
    price.labourRate = CCatalogue::Instance().LabourPrice();
    price.labourFactor = factors.labourFactor;
    // The factor raises the money and not the hours shown: 40 h at a rate of 30 with a factor of
    // 1.1 cost 1320, while labourHours stays 40.
    price.labour = MultiplyCurrency(price.labourRate, factors.labourFactor * price.labourHours);
    price.cost += price.labour;
    AddCostRow(price, kTextLabour, price.labour);
}

// Goes from cost to the customer's price in a fixed order: labour into the cost, list price from
// the cost, extras, discounts and currency, and transport last.
void UnitCosting::PriceOffer(UnitPrice& price) const
{
    std::optional<KeptPriceRows::Multipliers>& kept = KeptPriceRows::For(m_databases).multipliers;
    // A failed read is kept with its reason too, so while the database state stands the same error
    // comes back without another query.
    if (!kept) {
        KeptPriceRows::Multipliers read;
        read.row = PriceMultipliers::Read(read.error);
        kept = std::move(read);
    }
    const std::optional<PriceMultipliers>& factors = kept->row;
    if (!factors) {
        Fail(price, kept->error);
        return;
    }
    PriceLabour(price, *factors);
    // A negative IDMacchina takes the default multiplier, though its labour still uses the factors
    // read above.
    price.multiplier = m_unit.Row().IDMacchina < 0 ? ListPriceRules::kDefaultMultiplier : factors->multiplier;
    // The rounding comes before the extras and discounts, so the extras are neither multiplied nor
    // rounded: an extra of 500 adds 500 to the amount that is discounted.
    price.listPrice = ListPriceRules::RoundUpToTens(MultiplyCurrency(price.cost, price.multiplier));
    for (const przextra& extra : m_unit.m_aExtraPrices) {
        if (!extra.Prezzo.IsValid())
            Fail(price, QStringLiteral("the extra price \"%1\" is not a valid amount").arg(extra.Descr));
        price.extras += extra.Prezzo;
        price.extraLines.push_back({extra.Descr, extra.Prezzo});
    }
    ApplyDiscountsAndCurrency(price);
    PriceTransport(price);
}

// Checks the three discounts before using any of them. The method stops at an error, whether from
// them or from an invalid extra price, and leaves net price and total unset.
void UnitCosting::ApplyDiscountsAndCurrency(UnitPrice& price) const
{
    const COfferteRigheRowAccessor& row = m_unit.Row();
    const double d1 = row.sconto;
    const double d2 = row.sconto1.value_or(0.0);
    const double d3 = row.sconto2.value_or(0.0);
    for (double d : {d1, d2, d3})
        if (const QString reason = ListPriceRules::DiscountError(d); !reason.isEmpty())
            Fail(price, reason);
    if (!price.error.isEmpty())
        return;
    price.discounts = {d1, d2, d3};
    price.netPrice = ListPriceRules::Discounted(price.listPrice + price.extras, d1, d2, d3);
    const int priceListCurrency = static_cast<int>(GetParamNumber(QStringLiteral("VALUTAPREZZI")));
    // In the price list's own currency the offer's exchange rate is ignored, so a rate of 0 does
    // no harm there.
    if (row.IDValuta == priceListCurrency) {
        price.total = price.netPrice;
    } else if (row.cambio > 0.0) {
        price.exchangeRate = row.cambio;
        price.total = ListPriceRules::Converted(price.netPrice, row.cambio);
    } else {
        Fail(price, QStringLiteral("the exchange rate %1 of the offer's currency is not above 0").arg(row.cambio));
    }
}

// Works out the transport as an amount of its own: it gets a cost row but enters neither
// price.cost nor price.total here.
void UnitCosting::PriceTransport(UnitPrice& price) const
{
    const COfferteRigheRowAccessor& row = m_unit.Row();
    if (m_unit.Header().RESA == PriceTerms::kExWorks)
        return;   // the customer collects the unit
    std::optional<TransportPrice::Rates> rates;
    QString error;
    // A false answer is a failed lookup and an error. A true one without rates means there is
    // nothing to charge, and transport stays as it was.
    if (!TransportPrice::Lookup(CDatabases::App().m_dbPrezzi, row.Trans.value_or(QString()), rates, error)) {
        Fail(price, error);
        return;
    }
    if (!rates)
        return;
    // From a posRipresa of 100 on, the shipping width is BASERIP; 99 still takes BASE.
    const double width = row.posRipresa >= kReturnAtEnd ? row.BASERIP : row.BASE;
    const double volume = TransportPrice::ShippingVolume(row.AltezzaMacchina, m_unit.m_dLength, width, row.Serie);
    price.transport = TransportPrice::Calc(volume, *rates);
    AddCostRow(price, kTextTransport, price.transport);
}

// Fills in the ecodesign figures of units with ECO set. It runs after a failed pricing as well,
// and a poor level does not touch the price.
void UnitCosting::CheckEcodesign(UnitPrice& price) const
{
    if (m_unit.Row().ECO.value_or(0) == 0)
        return;
    const UnitEcodesign source(m_unit);
    EcodesignCheck& check = m_unit.GetEcodesign();
    price.ecodesignLevel = check.GetEcodesignLevel(m_unit.GetGeometry(), true, source);
    // The level asked for above may have checked SFPint already; the flag saves a second check,
    // and either way the figures are set before they are copied.
    if (!check.IsSfpIntChecked())
        check.CheckSfpIntLimit(m_unit.GetGeometry(), source);
    price.sfpInt = check.SfpInt;
    price.sfpIntLimit = check.SfpIntLimit;
}

// Lists the line in any case but adds only a valid price, so price.cost stays a usable sum after a
// failure.
void UnitCosting::Add(UnitPrice& price, std::vector<UnitPrice::Line>& lines, const UnitPrice::Line& line)
{
    lines.push_back(line);
    if (!line.price.IsInvalidPrice())
        price.cost += line.price;
}

bool UnitCosting::PriceUnit(COffer& unit)
{
    CDatabases& sessions = CDatabases::App();
    // The change check, the catalogue's reload and the costing read one state of each database,
    // under one lock of each.
    const CatalogueSnapshot snapshot(sessions);
    // A state found unchanged without the lock (PriceDatabaseState::Read) can be overtaken by a
    // commit before the costing's first read of its own takes the lock: the costing then read
    // rows of two states, and works the price out once more on the state the lock now holds.
    constexpr int kCostings = 2;
    for (int costing = 1;; ++costing) {
        // A price row changed by another program since the catalogue was read is priced as it is now.
        PriceDatabaseState databases = PriceDatabaseState::Read(sessions);
        QStringList problems;
        const bool catalogueRead = CCatalogue::Instance().ReloadIfChanged(
            sessions.m_dbMacchine, sessions.m_dbPrezzi, databases.DataVersion(PriceDatabaseState::kCatalogue),
            databases.DataVersion(PriceDatabaseState::kPrices), problems);
        // The price computed for the unit, the catalogue and the price rows as they now are stands.
        if (catalogueRead && unit.HasPrice() && unit.GetUnitPrice().databaseState == databases.counters)
            return true;
        if (!catalogueRead) {
            UnitPrice failed;
            failed.error = QStringLiteral("The catalogue changed and could not be read again: ") + problems.join(QStringLiteral("; "));
            // The failure is stored in the unit with an empty bill of materials, so the price and
            // rows of an earlier costing do not stay beside it.
            unit.SetCosting(std::move(failed), {});
            return false;
        }
        std::vector<elemdistbase> bom;
        UnitPrice price = UnitCosting(unit, databases).Calc(bom);
        // Only the first costing can be repeated. The second is accepted without this check, so
        // the loop ends after two at most; a state read without file details is not compared
        // either.
        if (costing < kCostings && !databases.files.isEmpty() && PriceDatabaseState::Files(sessions) != databases.files)
            continue;
        // The stamp the check at the top of the loop compares next time. The counters are moved
        // out, so nothing may read them after this line.
        price.databaseState = std::move(databases.counters);
        return unit.SetCosting(std::move(price), std::move(bom));
    }
}
