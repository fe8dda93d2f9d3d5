#include "production/views/CProduzioneInfoView.h"

#include "offer/COffer.h"
#include "platform/MessageSink.h"
#include "platform/NumberUtil.h"
#include "production/PanelPlaceEdit.h"
#include "production/ProductionLimits.h"
#include "production/UnitProductionData.h"
#include "production/views/CDlg3DIntegration.h"
#include "production/views/CDlgDimModulo.h"
#include "production/views/CDlgLavorazioni.h"
#include "production/views/CDlgPannModulo.h"
#include "production/views/CDlgSetDimOvu.h"
#include "production/views/CProductionLayoutPanel.h"
#include "production/views/ProductionTexts.h"
#include "sections/core/SeriesConstants.h"
#include "ui/OvuMessages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using ProductionTexts::Text;

constexpr int kTextUnitSize = 43130;
constexpr int kTextModuleSize = 910010;
constexpr int kTextModuleWalls = 911070;
constexpr int kTextModule = 31040;
constexpr int kTextNotPanelised = 21506;
constexpr int kTextDoor = 600120;
constexpr int kTextRemovableDoor = 600125;
constexpr int kTextBaseFrame = 172500;
constexpr int kTextReinforcement = 172501;
constexpr int kTextModules = 172502;
constexpr int kText3D = 173914;

QString PanelText(const svilPann& panel)
{
    QString text = QStringLiteral("%1 x %2 mm").arg(FormatMinDecimals(1, panel.x), FormatMinDecimals(1, panel.y));
    if (panel.bDoor == 1)
        text += QStringLiteral(" - ") + Text(kTextDoor, "Portina");
    else if (panel.bDoor == 2)
        text += QStringLiteral(" - ") + Text(kTextRemovableDoor, "Portina asportabile");
    if (!panel.machining.empty())
        text += QStringLiteral(" (%1)").arg(panel.machining.size());
    return text;
}

// The unit's production data; null without a unit or before it was panelised once.
UnitProductionData* DataOf(COffer* unit)
{
    return unit && UnitProductionData::Find(*unit) ? &UnitProductionData::Of(*unit) : nullptr;
}

QTreeWidgetItem* Entry(const QString& text, int module, int wall, int panel)
{
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, CProduzioneInfoView::kModuleRole, module);
    item->setData(0, CProduzioneInfoView::kWallRole, wall);
    item->setData(0, CProduzioneInfoView::kPanelRole, panel);
    return item;
}

// One line of the unit's base-frame list: length, count, reinforcement and the modules holding it.
QString BaseFrameText(const BasamentoInfo& piece)
{
    QString text = QStringLiteral("L=%1 mm x %2").arg(FormatMinDecimals(1, piece.Lunghezza)).arg(piece.Numero);
    if (piece.Traverso)
        text += QStringLiteral(" - ") + Text(kTextReinforcement, "Rinforzo");
    QStringList modules;
    for (const profModulo& m : piece.Moduli)
        modules << QString::number(m.Modulo + 1);
    return text + QStringLiteral(" (%1 %2)").arg(Text(kTextModules, "moduli"), modules.join(QStringLiteral(", ")));
}

// The unit's base-frame pieces, merged over its modules; null when the unit has no base frame.
QTreeWidgetItem* BaseFrameEntry(const CSortingBasamentoArray& list)
{
    if (list.empty())
        return nullptr;
    QTreeWidgetItem* group = Entry(Text(kTextBaseFrame, "Basamento"), -1, 0, -1);
    for (const BasamentoInfo& piece : list)
        group->addChild(Entry(BaseFrameText(piece), -1, 0, -1));
    return group;
}

} // namespace

CProduzioneInfoView::CProduzioneInfoView(UnitSource unit, Changed changed, QWidget* parent)
    : QWidget(parent), m_unit(std::move(unit)), m_changed(std::move(changed))
{
    setObjectName(QStringLiteral("CProduzioneInfoView"));
    m_pState = new QLabel(this);
    m_pState->setObjectName(QStringLiteral("state"));
    m_pTree = new QTreeWidget(this);
    m_pTree->setObjectName(QStringLiteral("modules"));
    m_pTree->setHeaderHidden(true);
    m_pUnitSize = new QPushButton(Text(kTextUnitSize, "Dimensioni macchina"), this);
    m_pUnitSize->setObjectName(QStringLiteral("unitSize"));
    m_pModuleSize = new QPushButton(Text(kTextModuleSize, "Dimensioni modulo"), this);
    m_pModuleSize->setObjectName(QStringLiteral("moduleSize"));
    m_pModuleWalls = new QPushButton(Text(kTextModuleWalls, "Pannelli del modulo"), this);
    m_pModuleWalls->setObjectName(QStringLiteral("moduleWalls"));
    m_p3D = new QPushButton(Text(kText3D, "Modello 3D..."), this);
    m_p3D->setObjectName(QStringLiteral("export3d"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pUnitSize);
    buttons->addWidget(m_pModuleSize);
    buttons->addWidget(m_pModuleWalls);
    buttons->addWidget(m_p3D);
    buttons->addStretch();
    CProductionLayoutPanel::Hooks hooks;
    hooks.unit = m_unit;
    m_pLayout = new CProductionLayoutPanel(std::move(hooks), this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_pState);
    layout->addWidget(m_pTree);
    layout->addWidget(m_pLayout);
    connect(m_pUnitSize, &QPushButton::clicked, this, [this] { EditUnitSize(); });
    connect(m_pModuleSize, &QPushButton::clicked, this, [this] { EditModuleSize(SelectedModule()); });
    connect(m_pModuleWalls, &QPushButton::clicked, this, [this] { EditModuleWalls(SelectedModule()); });
    connect(m_p3D, &QPushButton::clicked, this, &CProduzioneInfoView::Export3D);
    connect(m_pTree, &QTreeWidget::itemActivated, this, &CProduzioneInfoView::OnItemActivated);
    connect(m_pTree, &QTreeWidget::currentItemChanged, this, &CProduzioneInfoView::UpdateButtons);
    UpdateButtons();
}

qint64 CProduzioneInfoView::OnPaneMessage(int message, qint64, qint64)
{
    if (message == WM_OVU_VIEW_DEACTIVATE) {
        m_pLayout->Deactivate();
        return 1;
    }
    if (message != WM_OVU_VIEW_ACTIVATE)
        return 0;
    Refill();
    m_pLayout->Activate();
    return 1;
}

void CProduzioneInfoView::Refill()
{
    m_pTree->clear();
    COffer* unit = m_unit();
    const UnitProductionData* data = unit ? UnitProductionData::Find(*unit) : nullptr;
    const bool panelised = data && data->IsPanelised() && !data->modules.empty();
    m_pState->setText(panelised ? QString() : Text(kTextNotPanelised, "L'unità non è suddivisa in moduli."));
    m_pState->setVisible(!panelised);
    if (panelised) {
        for (int m = 0; m < static_cast<int>(data->modules.size()); ++m) {
            const infoPannelliSezione& module = data->modules[size_t(m)];
            QTreeWidgetItem* moduleItem = Entry(
                QStringLiteral("%1 %2 L=%3 mm").arg(Text(kTextModule, "Modulo")).arg(m + 1).arg(FormatMinDecimals(1, module.length)),
                m, 0, -1);
            for (const infoPareteSezione& wall : module.walls) {
                if (!module.IsWallShown(wall.NumParete))
                    continue;
                QTreeWidgetItem* wallItem = Entry(ProductionTexts::WallName(wall.NumParete), m, wall.NumParete, -1);
                for (int p = 0; p < static_cast<int>(wall.Sviluppi.size()); ++p)
                    if (!wall.Sviluppi[size_t(p)].bEmpty)
                        wallItem->addChild(Entry(PanelText(wall.Sviluppi[size_t(p)]), m, wall.NumParete, p));
                moduleItem->addChild(wallItem);
            }
            m_pTree->addTopLevelItem(moduleItem);
        }
        if (QTreeWidgetItem* baseFrame = BaseFrameEntry(data->baseFrameList))
            m_pTree->addTopLevelItem(baseFrame);
    }
    UpdateButtons();
}

int CProduzioneInfoView::SelectedModule() const
{
    const QTreeWidgetItem* item = m_pTree->currentItem();
    return item ? item->data(0, kModuleRole).toInt() : -1;
}

void CProduzioneInfoView::UpdateButtons()
{
    const bool hasModule = SelectedModule() >= 0;
    m_pModuleSize->setEnabled(hasModule);
    m_pModuleWalls->setEnabled(hasModule);
    m_pUnitSize->setEnabled(m_unit() != nullptr);
    COffer* unit = m_unit();
    const UnitProductionData* data = unit ? UnitProductionData::Find(*unit) : nullptr;
    m_p3D->setEnabled(data && data->IsPanelised() && !data->modules.empty());
}

void CProduzioneInfoView::OnItemActivated(QTreeWidgetItem* item)
{
    const int panel = item->data(0, kPanelRole).toInt();
    if (panel >= 0)
        EditPanel(item->data(0, kModuleRole).toInt(), item->data(0, kWallRole).toInt(), panel);
}

void CProduzioneInfoView::Report(Change change)
{
    if (m_changed)
        m_changed(change);
    Refill();
}

bool CProduzioneInfoView::EditUnitSize()
{
    COffer* unit = m_unit();
    if (!unit)
        return false;
    CDlgSetDimOvu dialog(*unit, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.Check().Apply(dialog.Entry());
    Report(Change::UnitSize);
    return true;
}

infoPannelliSezione* CProduzioneInfoView::ModuleAt(int module) const
{
    UnitProductionData* data = DataOf(m_unit());
    if (!data || module < 0 || module >= static_cast<int>(data->modules.size()))
        return nullptr;
    return &data->modules[size_t(module)];
}

bool CProduzioneInfoView::EditModuleSize(int module)
{
    infoPannelliSezione* chosen = ModuleAt(module);
    if (!chosen)
        return false;
    COffer* unit = m_unit();
    const bool last = module + 1 == static_cast<int>(UnitProductionData::Of(*unit).modules.size());
    CDlgDimModulo dialog(*chosen, SeriesConstants::PanelProfileWidth(unit->Row().Serie),
                         last && unit->HasTechnicalCompartment(), ProductionLimits::kModuleHeightLimit,
                         ProductionLimits::LengthLimit(*unit), this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Report(Change::Module);
    return true;
}

bool CProduzioneInfoView::EditModuleWalls(int module)
{
    infoPannelliSezione* chosen = ModuleAt(module);
    if (!chosen)
        return false;
    CDlgPannModulo dialog(*chosen, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Report(Change::Module);
    return true;
}

bool CProduzioneInfoView::EditPanel(int module, int wall, int panel)
{
    infoPannelliSezione* chosen = ModuleAt(module);
    if (!chosen || wall < 1 || wall > infoPannelliSezione::kWallCount)
        return false;
    COffer* unit = m_unit();
    infoPannelliSezione& m = *chosen;
    std::vector<svilPann>& panels = m.Wall(wall).Sviluppi;
    if (panel < 0 || panel >= static_cast<int>(panels.size()))
        return false;
    const double profile = m.startProfile > infoPannelliSezione::kSeriesProfile
                               ? m.startProfile
                               : SeriesConstants::PanelProfileWidth(unit->Row().Serie);
    CDlgLavorazioni dialog(panels[size_t(panel)], wall - 1, m.sections, profile, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Report(Change::Panel);
    return true;
}

bool CProduzioneInfoView::EditEndWallPanel(int module, int wall)
{
    COffer* unit = m_unit();
    UnitProductionData* data = DataOf(unit);
    if (!data)
        return false;
    // The wall takes its panels for the dialog only: cancelled, the unit is the unit it was,
    // its production layout and its revision alike.
    const UnitProductionData before = *data;
    COffer::PreviewState kept = unit->KeepForPreview();
    QString error;
    if (!PanelPlaceEdit::AddEndWallPanels(*unit, module, wall, error)) {
        ShowError(error);
        return false;
    }
    if (EditPanel(module, wall, 0))
        return true;
    *data = before;
    unit->RestoreAfterPreview(std::move(kept));
    return false;
}

void CProduzioneInfoView::Export3D()
{
    COffer* unit = m_unit();
    if (!unit || !UnitProductionData::Find(*unit))
        return;
    CDlg3DIntegration dialog(*unit, m_strExportFolder, this);
    dialog.exec();
}
