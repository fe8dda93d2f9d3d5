#include "sections/recovery/views/CRecupSerrandeTab.h"

#include "ui/IOvuDocument.h"
#include "data/CLanguage.h"
#include "offer/OvuHints.h"
#include "sections/recovery/views/RecoveryFanHints.h"
#include "sections/core/SectionKind.h"
#include "sections/core/views/CSectionGrid.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryDamperRules.h"
#include "ui/IFrameMessages.h"
#include "ui/OvuMessages.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kTextDamper = 15000;
constexpr int kTextRecirculation = 15015;
constexpr int kTextOutdoor = 15020;

// Fills `grid` with the damper's accessories and puts back the choices the damper held (filling
// resets them to the catalogue defaults).
void FillKeeping(CSectionGrid& grid, CSerrandeSect& damper)
{
    QHash<int, int> held;
    for (auto it = damper.Accessories().cbegin(); it != damper.Accessories().cend(); ++it)
        if (it.value().IDValAccessorio >= 0)
            held.insert(it.key(), it.value().IDValAccessorio);
    grid.Setup(&damper, CRecupSerrandeTab::kGridWidth);
    for (auto it = held.cbegin(); it != held.cend(); ++it)
        damper.SetAccessoryValue(it.key(), it.value());
    grid.Model().Reload();
}

} // namespace

CRecupSerrandeTab::CRecupSerrandeTab(IOvuDocument* doc, CRecuperatoreSect& section, QWidget* parent)
    : QWidget(parent), m_pDoc(doc), m_section(section)
{
    setObjectName(QStringLiteral("dampersPage"));
    const bool rotary = section.GetKind() == kRotaryRecovery;
    // A rotary section names its intake "outdoor air" and its exhaust "damper"; a plate the reverse.
    const std::array<int, CRecuperatoreSect::kDamperCount> captions{rotary ? kTextOutdoor : kTextDamper,
                                                                    kTextRecirculation,
                                                                    rotary ? kTextDamper : kTextOutdoor};
    const std::array<const char*, CRecuperatoreSect::kDamperCount> names{"outdoorDamperGrid", "recirculationDamperGrid",
                                                                         "exhaustDamperGrid"};
    auto* row = new QHBoxLayout(this);
    for (int i = 0; i < CRecuperatoreSect::kDamperCount; ++i) {
        const auto which = static_cast<CRecuperatoreSect::Damper>(i);
        auto* column = new QVBoxLayout;
        m_captions[i] = new QLabel(g_Language.GetText(captions[i]), this);
        m_grids[i] = new CSectionGrid(this);
        m_grids[i]->setObjectName(QLatin1String(names[i]));
        FillKeeping(*m_grids[i], section.GetDamper(which));
        column->addWidget(m_captions[i]);
        column->addWidget(m_grids[i]);
        column->addStretch();
        row->addLayout(column);
        connect(&m_grids[i]->Model(), &SectionAccessoryGridModel::AccessoryChosen, this,
                [this, which](int changed) { OnChosen(which, changed); });
        const bool shown = !rotary || which == CRecuperatoreSect::kRecirculationDamper;
        m_captions[i]->setVisible(shown);
        if (!shown)
            m_grids[i]->hide();
    }
    row->addStretch();
}

void CRecupSerrandeTab::Reload()
{
    for (CSectionGrid* grid : m_grids)
        grid->Model().Reload();
}

void CRecupSerrandeTab::OnUpdate(CDocView*, int hint, CHintObj*)
{
    switch (hint) {
    case HINT_RELOAD_VIEWS:
        Reload();
        break;
    case HINT_REFRESH_CONTROLS:
        Reload();
        m_bSkipNextStore = true;
        break;
    case HINT_STORE_VIEWS:
        if (m_bSkipNextStore)
            m_bSkipNextStore = false;
        else
            Reload();
        break;
    default:
        break;
    }
}

void CRecupSerrandeTab::OnChosen(CRecuperatoreSect::Damper which, int row)
{
    CSectionGrid& grid = *m_grids[which];
    grid.Model().ApplyCoupledRules(row);
    const AccessoryGridRow* changed = grid.Model().RowAt(row);
    if (changed) {
        const RecoveryDamperRules::Outcome outcome =
            RecoveryDamperRules::OnAccessoryChosen(m_section, which, changed->accessoryId, changed->valueId);
        if (outcome.gridReverted)
            grid.Model().Reload();
        if (outcome.airPathChanged)
            RecoveryFanHints::Send(m_pDoc);
        if (outcome.reselectPlate)
            emit PlateReselectionRequested();
    }
    if (m_pDoc)
        m_pDoc->SetModifiedFlag();
    SendFrameMessage(WM_OVU_RECALC_REQUEST, row, which + 1);
}
