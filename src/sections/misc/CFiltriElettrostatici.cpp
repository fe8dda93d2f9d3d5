#include "sections/misc/CFiltriElettrostatici.h"

#include "sections/core/SectionKind.h"

namespace {

constexpr int kModulesPerCard = 8;
constexpr int kCardsOfTheShortPanel = 4;   // more cards take the longer section
constexpr int kOutdoorExecution = 1;       // TIPOESEC of a unit in its weatherproof enclosure

int Side(int width, int height, int side) { return width == side || height == side ? 1 : 0; }

} // namespace

CFiltriElettrostatici::CFiltriElettrostatici(ISectionUnit* unit) : CFiltri(unit, kElectrostaticFilter, kInspectionInFront)
{
    ApplyKind(kElectrostaticFilter);
    ChooseCells();
}

bool CFiltriElettrostatici::IsThinModel() const
{
    const int model = GetAccessoryValue(kModelAccessory);
    return model == kThinModel || model == -1;   // a catalogue without the model accessory has the 100 mm cells
}

void CFiltriElettrostatici::ChooseCells() const
{
    if (IsThinModel())
        SetCells(19, 20, -1, 21, 13, 14);
    else
        SetCells(26, 27, -1, -1, 13, 16);
}

int CFiltriElettrostatici::ModulesPerCell(int width, int height)
{
    if (Side(width, height, 305))
        return 2;
    if (Side(width, height, 1220))
        return 8;
    if (Side(width, height, 915))
        return 6;
    if (Side(width, height, 455))
        return 3;
    return 4;
}

int CFiltriElettrostatici::CardCount(int modules, bool cornerCells)
{
    constexpr int kCornerCardModules = 16;
    const int cards = (modules + kModulesPerCard - 1) / kModulesPerCard;
    return cards + (cornerCells && modules == kCornerCardModules ? 1 : 0);
}

QString CFiltriElettrostatici::ControlPanelCode(bool thinModel, int cards, bool enclosure, bool variant)
{
    QString size;
    if (cards < 5)
        size = QStringLiteral("400x600x250_");
    else if (cards <= 6)
        size = QStringLiteral("600x600x250_");
    else if (cards <= 9)
        size = QStringLiteral("600x800x250_");
    else if (cards <= 12)
        size = QStringLiteral("600x1000x250_");
    else
        size = QStringLiteral("600x1200x250_");
    return QStringLiteral("QR_CRY%1_%2_%3%4%5")
        .arg(thinModel ? QStringLiteral("100") : QStringLiteral("150"))
        .arg(cards)
        .arg(size, enclosure ? QStringLiteral("IP55") : QStringLiteral("IP40"), variant ? QStringLiteral("V") : QString());
}

double CFiltriElettrostatici::LengthFor(bool shortLengths, int cards)
{
    const bool many = cards > kCardsOfTheShortPanel;
    if (shortLengths)
        return many ? 600.0 : 400.0;
    return many ? 1050.0 : 750.0;
}

int CFiltriElettrostatici::GetModuleCount() const
{
    int modules = 0;
    for (int row : {0, 1, kCornerRowIndex}) {
        const RigaFiltro& r = Rows()[static_cast<size_t>(row)];
        modules += r.count * ModulesPerCell(r.cellWidth, r.cellHeight);
    }
    return modules;
}

double CFiltriElettrostatici::GetLength() const
{
    if (!IsValid())
        return -1.0;
    if (m_pUnit && m_pUnit->IsProductionMode())
        return m_dProdLength;
    m_dLength = LengthFor(GetAccessoryValue(kLengthAccessory) == kShortLengthValue, GetCardCount());
    return m_dLength;
}

std::optional<double> CFiltriElettrostatici::GetFormulaVariable(const QString& name) const
{
    const QString n = name.toUpper();
    if (n == QLatin1String("NSCHEDE"))
        return GetCardCount();
    if (n == QLatin1String("NMODULI"))
        return Rows()[0].count + Rows()[1].count + Rows()[kCornerRowIndex].count;
    if (n == QLatin1String("SPESS"))
        return IsThinModel() ? 100.0 : 150.0;
    return CFiltri::GetFormulaVariable(name);
}

std::optional<QString> CFiltriElettrostatici::GetTextVariable(const QString& name) const
{
    if (name.compare(QLatin1String("=@QUADRO@"), Qt::CaseInsensitive) != 0)
        return CFiltri::GetTextVariable(name);
    const std::optional<double> execution =
        m_pUnitValues ? m_pUnitValues->GetUnitFormulaValue(QStringLiteral("TIPOESEC"), m_nPosition) : std::nullopt;
    return ControlPanelCode(IsThinModel(), GetCardCount(), execution && *execution == kOutdoorExecution,
                            GetAccessoryValue(kVariantAccessory) == kVariantValue);
}
