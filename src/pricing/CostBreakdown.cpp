#include "pricing/CostBreakdown.h"

#include "data/CLanguage.h"
#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"
#include "platform/NumberUtil.h"
#include "pricing/CasingRows.h"

#include <algorithm>

namespace {
constexpr int kPanelEntry = 4;   // priced by the panel list, never as a structure row
const QString kStructureGroup = QStringLiteral("01 COMPONENTI STRUTTURA");
const QString kPanelGroup = QStringLiteral("01-A PANNELLI");
const QString kFirstSectionName = QStringLiteral("ppp");   // no section is named so
constexpr int kFirstSectionGroup = 1;                       // the first section gets 02

void AddItem(std::vector<CostBreakdown::SummaryRow>& rows, int id, const Currency& amount, bool internal)
{
    auto it = std::find_if(rows.begin(), rows.end(), [id](const auto& r) { return r.costItemId == id; });
    if (it == rows.end())
        it = rows.insert(rows.end(), CostBreakdown::SummaryRow{id, Currency(), Currency()});
    (internal ? it->internalCost : it->externalCost) += amount;
}

int CostItemOf(int entry)
{
    const CasingRows::Row* row = CasingRows::Find(entry);
    return row ? row->costItem : 0;
}

QString DescriptionOf(int entry, const infoCompStrut& component)
{
    if (const CasingRows::Row* row = CasingRows::Find(entry)) {
        const QString text = g_Language.GetText(row->textId);
        if (!text.isEmpty())
            return text;
    }
    return component.Descr.isEmpty() ? component.Codice : component.Descr;
}

QString UnitOf(int entry, const infoCompStrut& component)
{
    if (!component.Testo3.isEmpty())
        return component.Testo3;
    const CasingRows::Row* row = CasingRows::Find(entry);
    return row ? QString::fromLatin1(row->unit) : QString();
}
} // namespace

bool CostBreakdown::ReadInternalItems(CDBCmdBase& catalogue, std::set<int>& internal, QString& error)
{
    internal.clear();
    DbQuery query;
    if (!catalogue.OpenQuery(query, QStringLiteral("SELECT iddescr FROM riepilogoeco WHERE interno <> 0"))) {
        error = catalogue.LastError();
        return false;
    }
    for (; !query.IsEOF(); query.MoveNext())
        internal.insert(query.GetInt(1));
    return true;
}

std::vector<CostBreakdown::SummaryRow> CostBreakdown::BuildCostSummary(const Inputs& in, const std::set<int>& internal)
{
    std::vector<SummaryRow> rows;
    const auto isInternal = [&internal](int id) { return internal.count(id) != 0; };
    for (const elemdistbase& line : in.bom)
        if (line.Qta != 0.0 && line.IDSubGruppoN >= 0)
            AddItem(rows, line.IDSubGruppoN, MultiplyCurrency(line.Prezzo, line.Qta), isInternal(line.IDSubGruppoN));
    for (int entry = 0; entry < kStructureRows; ++entry) {
        const infoCompStrut& component = in.structure[static_cast<size_t>(entry)];
        const int id = CostItemOf(entry);
        if (entry != kPanelEntry && component.Qta > 0.0 && component.Prezzo > Currency() && id > 0)
            AddItem(rows, id, MultiplyCurrency(component.Prezzo, component.Qta), isInternal(id));
    }
    for (const riepilogo& cost : in.costRows)
        AddItem(rows, cost.IDDescr, cost.Importo, isInternal(cost.IDDescr));
    return rows;
}

std::vector<CostBreakdown::DetailRow> CostBreakdown::BuildDetail(const Inputs& in)
{
    std::vector<DetailRow> rows;
    for (int entry = 0; entry < kStructureRows; ++entry) {
        const infoCompStrut& c = in.structure[static_cast<size_t>(entry)];
        if (entry != kPanelEntry && c.Qta > 0.0)
            rows.push_back({kStructureGroup, DescriptionOf(entry, c), UnitOf(entry, c), c.Qta, c.Prezzo,
                            MultiplyCurrency(c.Prezzo, c.Qta), c.Codice});
    }
    for (const PanelItem& panel : in.panels)
        rows.push_back({kPanelGroup, panel.description, QStringLiteral("N."), static_cast<double>(panel.count),
                        panel.price, MultiplyCurrency(panel.price, panel.count), panel.note});
    int group = kFirstSectionGroup;
    QString previous = kFirstSectionName;
    for (const elemdistbase& line : in.bom) {
        if (line.Qta == 0.0)
            continue;
        if (line.NomeSezione != previous)
            ++group;
        previous = line.NomeSezione;
        rows.push_back({QStringLiteral("%1 %2").arg(group, 2, 10, QLatin1Char('0')).arg(line.NomeSezione), line.Descr,
                        line.UM, line.Qta, line.Prezzo, MultiplyCurrency(line.Prezzo, line.Qta), line.CodArt});
    }
    return rows;
}

Currency CostBreakdown::InternalTotal(const std::vector<SummaryRow>& rows)
{
    Currency total;
    for (const SummaryRow& row : rows)
        total += row.internalCost;
    return total;
}

Currency CostBreakdown::ExternalTotal(const std::vector<SummaryRow>& rows)
{
    Currency total;
    for (const SummaryRow& row : rows)
        total += row.externalCost;
    return total;
}
