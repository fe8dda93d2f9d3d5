#include "sections/recovery/RecoveryFilterBanks.h"

#include "data/CLanguage.h"
#include "platform/TextUtil.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryDamperCodes.h"

namespace {

namespace Codes = RecoveryDamperCodes;

constexpr int kOutdoorCellsCode = 50;
constexpr int kExhaustCellsCode = 51;
constexpr int kOutdoorDropsCode = 501;
constexpr int kExhaustDropsCode = 511;
constexpr int kTextFilterBank = 100042;
constexpr int kTextSecondFilterBank = 100045;
constexpr int kTextCells = 95601;
constexpr int kTextSecondCells = 95602;
constexpr int kTextDrops = 80400;
constexpr int kListedRows = 4;          // rows of a bank named in its description
constexpr int kBomKind = 27;
constexpr int kCellEfficiency = 7;
constexpr int kDeepCellDepth = 98;      // mm, of the 98 mm cells a bank without cells names
constexpr int kFilterDropCurve = 102;          // [PERDITE DI CARICO] of the first filter choice
constexpr int kSecondFilterDropCurve = 2036;   // of the second

CRecuperatoreSect::Damper DamperOf(RecoveryFilterBanks::Bank bank)
{
    return bank == RecoveryFilterBanks::kOutdoorBank ? CRecuperatoreSect::kOutdoorDamper
                                                     : CRecuperatoreSect::kExhaustDamper;
}

} // namespace

RecoveryFilterBanks::RecoveryFilterBanks(CRecuperatoreSect& section) : m_section(section)
{
    for (auto& bank : m_banks)
        bank = std::make_unique<CFiltriACellaRec>(section.GetUnit());
}

RecoveryFilterBanks::~RecoveryFilterBanks() = default;

bool RecoveryFilterBanks::IsFitted(Bank bank) const
{
    const CSerrandeSect& damper = m_section.GetDamper(DamperOf(bank));
    return damper.Has(Codes::kFilterAccessory, Codes::kFilterFitted) ||
           damper.Has(Codes::kFilterAccessory, Codes::kSecondFilterFitted);
}

FilterGrade::Grade RecoveryFilterBanks::Grade(Bank bank) const
{
    if (!IsFitted(bank))
        return FilterGrade::kNone;
    const bool second = m_section.GetDamper(DamperOf(bank)).Has(Codes::kFilterAccessory, Codes::kSecondFilterFitted);
    return FilterGrade::Of(g_PrintLanguage.GetText(second ? kTextSecondCells : kTextCells));
}

bool RecoveryFilterBanks::Prepare()
{
    const RecoveryInputs& in = m_section.GetInputs();
    bool ok = true;
    if (IsFitted(kOutdoorBank))
        ok = PrepareBank(kOutdoorBank, in.PORTESTERNA) && ok;
    if (IsFitted(kExhaustBank))
        ok = PrepareBank(kExhaustBank, in.PORTESPULSA) && ok;
    return ok;
}

bool RecoveryFilterBanks::PrepareBank(Bank which, double airFlow)
{
    CFiltriACellaRec& bank = *m_banks[which];
    IUnitGeometry* geometry = m_section.GetUnitGeometry();
    bank.SetPosition(m_section.GetPosition());
    bank.SetUnitGeometry(geometry);
    bank.SetUnitValues(m_section.GetUnitValues());
    if (!bank.LoadCatalogData()) {
        m_section.NotePriceProblem(QStringLiteral("the recovery filter bank's catalogue data are not available"));
        return false;
    }
    bank.SetAvailableHeight(OpeningHeight(which));
    bank.SetAirFlow(airFlow);
    const bool second = m_section.GetDamper(DamperOf(which)).Has(Codes::kFilterAccessory, Codes::kSecondFilterFitted);
    const int curve = second ? kSecondFilterDropCurve : kFilterDropCurve;
    const int first = m_section.FirstFilterCellType();
    bank.SetCellType(first, kCellEfficiency, curve);
    bank.SetSelected(true);
    bank.SelectFilterLayout();
    if (!bank.IsValid() && first != CRecuperatoreSect::kDeepPanelCells) {
        bank.SetCellType(CRecuperatoreSect::kDeepPanelCells, kCellEfficiency, curve);
        bank.SelectFilterLayout();
    }
    bank.GetPressureDrop();
    return true;
}

double RecoveryFilterBanks::OpeningHeight(Bank which) const
{
    return m_section.FilterBankHeight(which == kOutdoorBank);
}

std::vector<RecoveryDamperLine> RecoveryFilterBanks::AddPriceItems()
{
    std::vector<RecoveryDamperLine> lines;
    for (int i = 0; i < kBankCount; ++i) {
        const auto which = static_cast<Bank>(i);
        if (!IsFitted(which))
            continue;
        CFiltriACellaRec& bank = *m_banks[which];
        const Currency price = bank.IsValid() ? bank.CalcPrice() : Currency::Invalid();
        if (!bank.IsValid())
            m_section.NotePriceProblem(
                QStringLiteral("recovery filter bank: no filter cells fit the opening of %1 mm").arg(OpeningHeight(which)));
        else if (price.IsInvalidPrice())
            m_section.NotePriceProblem(QStringLiteral("recovery filter bank: %1").arg(bank.GetPriceError()));
        priceInfo item(price);
        item.Qta = 1.0;
        item.CodArt = QStringLiteral("FILTRIREC");
        m_section.PriceItems().Items().push_back(item);
        for (elemdistbase row : bank.BomRows()) {
            row.IDSezione = kBomKind;
            m_section.BomRows().push_back(row);
        }
        lines.push_back({BankText(which), price, item.CodArt});
    }
    return lines;
}

double RecoveryFilterBanks::Weight()
{
    if (!Prepare())
        return 0.0;
    double kg = 0.0;
    for (int i = 0; i < kBankCount; ++i)
        if (IsFitted(static_cast<Bank>(i)) && m_banks[i]->IsValid())
            kg += m_banks[i]->GetWeight();
    return kg;
}

double RecoveryFilterBanks::PressureDrop(bool supply) const
{
    const Bank which = supply ? kOutdoorBank : kExhaustBank;
    if (!IsFitted(which))
        return 0.0;
    const CFiltriACellaRec& bank = *m_banks[which];
    return CFiltri::MediumDirtDrop(bank.GetCleanDrop(), bank.GetFinalDrop());
}

QString RecoveryFilterBanks::CellList(Bank which) const
{
    QString list;
    bool first = true;
    const auto& rows = m_banks[which]->Rows();
    for (int r = 0; r < kListedRows && r < static_cast<int>(rows.size()); ++r) {
        const RigaFiltro& row = rows[static_cast<size_t>(r)];
        if (row.count <= 0)
            continue;
        list += first ? QStringLiteral("%1 %2").arg(row.count).arg(row.sizeText)
                      : QStringLiteral(" + N°%1 %2").arg(row.count).arg(row.sizeText);
        first = false;
    }
    return list;
}

QString RecoveryFilterBanks::BankText(Bank which) const
{
    const bool second = m_section.GetDamper(DamperOf(which)).Has(Codes::kFilterAccessory, Codes::kSecondFilterFitted);
    QString text = g_PrintLanguage.GetText(second && which == kOutdoorBank ? kTextSecondFilterBank : kTextFilterBank);
    const auto& rows = m_banks[which]->Rows();
    const int depth = !rows.empty() && rows.front().cellDepth > 0 ? rows.front().cellDepth : kDeepCellDepth;
    ReplaceFirst(text, QStringLiteral("(V3)"), QString::number(depth));
    ReplaceFirst(text, QStringLiteral("(V2)"), CellList(which));
    ReplaceFirst(text, QStringLiteral("(V1)"), g_PrintLanguage.GetText(second ? kTextSecondCells : kTextCells));
    return text;
}

QString RecoveryFilterBanks::DropText(Bank which) const
{
    const CFiltriACellaRec& bank = *m_banks[which];
    QString text = g_PrintLanguage.GetText(kTextDrops);
    ReplaceFirst(text, QStringLiteral("(V1)"), QString::number(bank.GetCleanDrop(), 'f', 0));
    ReplaceFirst(text, QStringLiteral("(V2)"), QString::number(bank.GetFinalDrop(), 'f', 0));
    ReplaceFirst(text, QStringLiteral("(V3)"),
                 QString::number(CFiltri::MediumDirtDrop(bank.GetCleanDrop(), bank.GetFinalDrop()), 'f', 0));
    return text;
}

std::optional<QString> RecoveryFilterBanks::Description(int code) const
{
    const bool cells = code == kOutdoorCellsCode || code == kExhaustCellsCode;
    const bool drops = code == kOutdoorDropsCode || code == kExhaustDropsCode;
    if (!cells && !drops)
        return std::nullopt;
    const Bank which = code == kOutdoorCellsCode || code == kOutdoorDropsCode ? kOutdoorBank : kExhaustBank;
    if (!IsFitted(which))
        return QStringLiteral(" ");
    return cells ? BankText(which) : DropText(which);
}
