/*
 * Builds a Qt panel of display switches, three grids and command buttons, and turns what the user
 * does there into hook calls and layout edits on the current unit. The unit's data is the source:
 * grids are filled from it, and edits go through ProductionLayoutEdit or ReinforcementEdit and end
 * in Finish, which refills the grids and reports success to the caller. Item data on a row's first
 * cell ties it back to its module and index. Omega and length edits can wait, tracked by
 * m_bOmegasChanged and m_nLengthModule. The owner calls Activate on entering and Deactivate on
 * leaving.
 */
#include "production/views/CProductionLayoutPanel.h"

#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "platform/MessageSink.h"
#include "production/ReinforcementEdit.h"
#include "production/UnitProductionData.h"
#include "production/views/ProductionTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

using ProductionTexts::Text;

// Ids passed to Text() together with the Italian wording given at the place of use.
constexpr int kTextRecalc = 43030;
constexpr int kTextStandardOmegas = 43090;
constexpr int kTextStandardLengths = 43100;
constexpr int kTextDeleteOmega = 43120;
constexpr int kTextSave = 13400;
constexpr int kTextLoad = 13405;
constexpr int kTextOfferDimensions = 13455;
constexpr int kTextDisplay = 172510;
constexpr int kTextPlan = 172511;
constexpr int kTextTitleBlock = 172512;
constexpr int kTextTechOnly = 172513;
constexpr int kTextLayerDimensions = 172514;
constexpr int kTextLayerPanelDimensions = 172515;
constexpr int kTextLayerOmegaProfiles = 172516;
constexpr int kTextLayerOmega = 172517;
constexpr int kTextTextHeight = 172518;
constexpr int kTextApply = 172519;
constexpr int kTextTableScale = 200000;
// Not a text id, though it stands among them: the upper limit of the table scale spin box.
constexpr int kMaxTableScale = 20;
constexpr int kTextMoveAdjacent = 172520;
constexpr int kTextAutoRecalc = 172521;
constexpr int kTextSectionColumn = 43000;
constexpr int kTextLengthColumn = 43010;
constexpr int kTextHeightColumn = 43020;
constexpr int kTextOffsetXColumn = 43025;
constexpr int kTextOffsetYColumn = 43027;
constexpr int kTextModuleColumn = 43040;
constexpr int kTextWallColumn = 43050;
constexpr int kTextHorizontalColumn = 43060;
constexpr int kTextCutColumn = 43070;
constexpr int kTextOmegaLengthColumn = 43080;
constexpr int kTextBaseFrame = 172522;
constexpr int kTextDeleteBar = 172523;
constexpr int kTextApplyLengths = 172524;
// Zero-based combo index, so it stands for wall 6 in the 1-based numbering that ShownWall and the
// omega rows use.
constexpr int kFloorWallIndex = 5;   // "Inferiore" in the wall combo

// Rounds to two decimals, so 1234.567 is stored as 1234.57. The value goes in as a double under
// EditRole, which gives the cell a numeric editor and lets NumberAt read it back without parsing
// text. Whatever is read from a grid therefore has this precision, even in cells nobody edited.
QTableWidgetItem* NumberItem(double value)
{
    auto* item = new QTableWidgetItem;
    item->setData(Qt::EditRole, std::round(value * 100.0) / 100.0);
    return item;
}

QTableWidgetItem* FixedItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// The text is never editable in either case; `editable` only decides whether the user can toggle
// the box. Setting a check state makes the box visible even when it is locked.
QTableWidgetItem* CheckItem(bool checked, bool editable)
{
    auto* item = new QTableWidgetItem;
    item->setFlags(editable ? (item->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable
                            : item->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsUserCheckable));
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

// A cell without an item, or with content that is no number, reads as 0.0, so callers cannot tell
// it from a typed zero.
double NumberAt(const QTableWidget& grid, int row, int column)
{
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? item->data(Qt::EditRole).toDouble() : 0.0;
}

bool CheckedAt(const QTableWidget& grid, int row, int column)
{
    const QTableWidgetItem* item = grid.item(row, column);
    return item && item->checkState() == Qt::Checked;
}

// Sets the column count from the header list, so the order of the headers must match the column
// enum of the grid. Whole single rows are selected because the delete commands act on the current
// row.
void SetHeaders(QTableWidget& grid, const QStringList& headers)
{
    grid.setColumnCount(static_cast<int>(headers.size()));
    grid.setHorizontalHeaderLabels(headers);
    grid.verticalHeader()->setVisible(false);
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
}

} // namespace

// The order matters: controls and grids are created first, then laid out, then given their
// starting state, and connected last, so that nothing done here reaches a hook.
CProductionLayoutPanel::CProductionLayoutPanel(Hooks hooks, QWidget* parent) : QWidget(parent), m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("CProductionLayoutPanel"));
    auto* display = new QGridLayout;
    display->addWidget(new QLabel(Text(kTextDisplay, "Visualizzazione"), this), 0, 0);
    m_pPlan = AddCheck("plan", kTextPlan, "Mostra Pianta");
    m_pTitleBlock = AddCheck("titleBlock", kTextTitleBlock, "Mostra cartiglio");
    m_pOfferDimensions = AddCheck("offerDimensions", kTextOfferDimensions, "Mostra quote preventivo");
    m_pTechOnly = AddCheck("techOnly", kTextTechOnly, "Mostra solo vano tecnico");
    m_pLayerDimensions = AddCheck("layerDimensions", kTextLayerDimensions, "Layer quote");
    m_pLayerPanelDimensions = AddCheck("layerPanelDimensions", kTextLayerPanelDimensions, "Layer quote pannelli");
    m_pLayerOmegaProfiles = AddCheck("layerOmegaProfiles", kTextLayerOmegaProfiles, "Layer prof. omega");
    m_pLayerOmega = AddCheck("layerOmega", kTextLayerOmega, "Layer omega");
    m_pMoveAdjacent = AddCheck("moveAdjacent", kTextMoveAdjacent, "Sposta omega adiacenti");
    m_pAutoRecalc = AddCheck("autoRecalc", kTextAutoRecalc, "Ricalcolo automatico struttura");
    m_pBaseFrame = AddCheck("baseFrame", kTextBaseFrame, "Rinforzi basamento");
    // Column 0 of the first row holds the caption, so the switches start at column 1 in both rows.
    int column = 1;
    for (QCheckBox* check : {m_pPlan, m_pTitleBlock, m_pOfferDimensions, m_pTechOnly, m_pBaseFrame})
        display->addWidget(check, 0, column++);
    column = 1;
    for (QCheckBox* check : {m_pLayerDimensions, m_pLayerPanelDimensions, m_pLayerOmegaProfiles, m_pLayerOmega})
        display->addWidget(check, 1, column++);
    m_pWall = new QComboBox(this);
    m_pWall->setObjectName(QStringLiteral("wall"));
    // Walls count from 1 and combo items from 0, so wall n stands at index n - 1; ShownWall relies
    // on this.
    for (int wall = 1; wall <= infoPannelliSezione::kWallCount; ++wall)
        m_pWall->addItem(ProductionTexts::WallName(wall));
    m_pTextHeight = new QDoubleSpinBox(this);
    m_pTextHeight->setObjectName(QStringLiteral("textHeight"));
    // The range also limits what Activate sets: a computed height below 1 becomes 1, one above 500
    // becomes 500, and with no decimals 62.4 becomes 62.
    m_pTextHeight->setRange(1.0, 500.0);
    m_pTextHeight->setDecimals(0);
    m_pTableScale = new QSpinBox(this);
    m_pTableScale->setObjectName(QStringLiteral("tableScale"));
    m_pTableScale->setRange(0, kMaxTableScale);
    m_pApply = AddButton("apply", kTextApply, "Applica");
    display->addWidget(m_pWall, 2, 0);
    display->addWidget(new QLabel(Text(kTextTextHeight, "Dimensione testo quote"), this), 2, 1);
    display->addWidget(m_pTextHeight, 2, 2);
    display->addWidget(new QLabel(Text(kTextTableScale, "Scala blocchi cartiglio"), this), 2, 3);
    display->addWidget(m_pTableScale, 2, 4);
    display->addWidget(m_pApply, 2, 5);
    auto* commands = new QHBoxLayout;
    m_pStandardLengths = AddButton("standardLengths", kTextStandardLengths, "Lunghezze standard");
    m_pStandardOmegas = AddButton("standardOmegas", kTextStandardOmegas, "Omega standard");
    m_pDeleteOmega = AddButton("deleteOmega", kTextDeleteOmega, "Elimina omega");
    m_pDeleteBar = AddButton("deleteReinforcement", kTextDeleteBar, "Elimina rinforzo");
    // Starts hidden together with the reinforcement grid; ShowReinforcementGrid swaps both with
    // their omega counterparts.
    m_pDeleteBar->hide();
    m_pRecalc = AddButton("recalcStructure", kTextRecalc, "Ricalcolo struttura");
    m_pApplyLengths = AddButton("applyLengths", kTextApplyLengths, "Applica modifiche lunghezza");
    m_pApplyLengths->setEnabled(false);
    m_pSave = AddButton("saveLayout", kTextSave, "Salva info esecutivo");
    m_pLoad = AddButton("loadLayout", kTextLoad, "Carica info esecutivo");
    for (QPushButton* button : {m_pStandardLengths, m_pStandardOmegas, m_pDeleteOmega, m_pDeleteBar, m_pRecalc, m_pApplyLengths,
                                 m_pSave, m_pLoad})
        commands->addWidget(button);
    // These two steer how edits are applied, not what the drawing shows, so they stand beside the
    // commands and send no display hint.
    commands->addWidget(m_pMoveAdjacent);
    commands->addWidget(m_pAutoRecalc);
    commands->addStretch();
    // Must run before the grids are put into the layout below and before ConnectControls, which
    // both use the grid pointers.
    BuildGrids();
    auto* grids = new QHBoxLayout;
    grids->addWidget(m_pSections);
    grids->addWidget(m_pOmegas);
    grids->addWidget(m_pBars);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(display);
    layout->addLayout(commands);
    layout->addLayout(grids);
    m_pAutoRecalc->setChecked(true);
    m_pTitleBlock->setChecked(true);   // as the drawing window first shows it
    ConnectControls();
}

// The panel is the parent and owns the switch. The caller still has to place it in a layout and
// connect it.
QCheckBox* CProductionLayoutPanel::AddCheck(const char* name, int textId, const char* fallback)
{
    auto* check = new QCheckBox(Text(textId, fallback), this);
    check->setObjectName(QString::fromLatin1(name));
    return check;
}

QPushButton* CProductionLayoutPanel::AddButton(const char* name, int textId, const char* fallback)
{
    auto* button = new QPushButton(Text(textId, fallback), this);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// Creates the grids empty, with headers in the order of OmegaColumn, SectionColumn and
// ReinforcementColumn. Rows come later from the fill methods.
void CProductionLayoutPanel::BuildGrids()
{
    m_pSections = new QTableWidget(this);
    m_pSections->setObjectName(QStringLiteral("sectionGrid"));
    SetHeaders(*m_pSections, {Text(kTextSectionColumn, "Sezione"), Text(kTextLengthColumn, "Lunghezza"),
                              Text(kTextHeightColumn, "Altezza"), Text(kTextOffsetXColumn, "Delta X"),
                              Text(kTextOffsetYColumn, "Delta Y")});
    m_pOmegas = new QTableWidget(this);
    m_pOmegas->setObjectName(QStringLiteral("omegaGrid"));
    SetHeaders(*m_pOmegas, {Text(kTextModuleColumn, "Modulo"), Text(kTextWallColumn, "Parete"), QStringLiteral("Pos X"),
                            QStringLiteral("Pos Y"), Text(kTextOmegaLengthColumn, "Lunghezza"),
                            Text(kTextHorizontalColumn, "Orizzontale"), Text(kTextCutColumn, "Solo taglio")});
    m_pBars = new QTableWidget(this);
    m_pBars->setObjectName(QStringLiteral("reinforcementGrid"));
    SetHeaders(*m_pBars, {Text(kTextModuleColumn, "Modulo"), QStringLiteral("Pos X"), QStringLiteral("Pos Y"),
                          Text(kTextOmegaLengthColumn, "Lunghezza"), Text(kTextHorizontalColumn, "Orizzontale")});
    m_pBars->hide();
}

// Called once, at the end of the constructor; a second call would connect every control twice and
// so run each edit twice.
void CProductionLayoutPanel::ConnectControls()
{
    // The base frame switch is left out because SetReinforcementEdit, connected below, ends by
    // sending the display options itself.
    for (QCheckBox* check : {m_pPlan, m_pTitleBlock, m_pOfferDimensions, m_pTechOnly})
        connect(check, &QCheckBox::toggled, this, &CProductionLayoutPanel::ApplyDisplayOptions);
    // The refill comes first because which omega rows are hidden depends on the wall now shown;
    // then the drawing is told of the new wall.
    connect(m_pWall, &QComboBox::currentIndexChanged, this, [this] {
        FillOmegaGrid();
        ApplyDisplayOptions();
    });
    connect(m_pApply, &QPushButton::clicked, this, &CProductionLayoutPanel::ApplyDisplayOptions);
    // Pairs each layer switch with the mode number that the layer hook carries.
    const std::pair<QCheckBox*, LayerMode> layers[] = {{m_pLayerOmega, kLayerOmega},
                                                       {m_pLayerPanelDimensions, kLayerPanelDimensions},
                                                       {m_pLayerDimensions, kLayerDimensions},
                                                       {m_pLayerOmegaProfiles, kLayerOmegaProfiles}};
    for (const auto& [check, mode] : layers) {
        // A ticked layer switch means hidden, hence the negation: ticking the omega switch calls
        // layer(kLayerOmega, false). `mode` is captured by value because the table is local to
        // this method.
        connect(check, &QCheckBox::toggled, this, [this, mode](bool hidden) {
            if (m_hooks.layer)
                m_hooks.layer(mode, !hidden);
        });
    }
    // The offer's dimensions show the dimension and panel-dimension layers and keep their
    // switches off; without them both layers are hidden, and their switches may show them again.
    connect(m_pOfferDimensions, &QCheckBox::toggled, this, [this](bool offer) {
        // setChecked goes through the connections above, so the layer hook is called for a switch
        // whose state really changes, and only then.
        for (QCheckBox* layer : {m_pLayerDimensions, m_pLayerPanelDimensions}) {
            layer->setChecked(!offer);
            layer->setEnabled(!offer);
        }
    });
    connect(m_pRecalc, &QPushButton::clicked, this, &CProductionLayoutPanel::RecalcStructure);
    connect(m_pStandardOmegas, &QPushButton::clicked, this, &CProductionLayoutPanel::StandardOmegas);
    connect(m_pStandardLengths, &QPushButton::clicked, this, &CProductionLayoutPanel::StandardLengths);
    connect(m_pDeleteOmega, &QPushButton::clicked, this, &CProductionLayoutPanel::DeleteCurrentOmega);
    connect(m_pDeleteBar, &QPushButton::clicked, this, &CProductionLayoutPanel::DeleteCurrentReinforcement);
    connect(m_pBaseFrame, &QCheckBox::toggled, this, &CProductionLayoutPanel::SetReinforcementEdit);
    // Queued for the same reason as the omega grid below: the edit ends in Finish, which deletes
    // and recreates the items of this grid.
    connect(m_pBars, &QTableWidget::cellChanged, this, [this](int row, int) { OnReinforcementCellChanged(row); },
            Qt::QueuedConnection);
    connect(m_pSave, &QPushButton::clicked, this, &CProductionLayoutPanel::SaveLayout);
    connect(m_pLoad, &QPushButton::clicked, this, &CProductionLayoutPanel::LoadLayout);
    // Applied once the grid has closed its editor: the edit refills the grid.
    connect(m_pOmegas, &QTableWidget::cellChanged, this, [this](int row, int) { OnOmegaCellChanged(row); },
            Qt::QueuedConnection);
    // A direct connection is enough here, since the slot only records the change and does not
    // refill the grid.
    connect(m_pSections, &QTableWidget::cellChanged, this, &CProductionLayoutPanel::OnSectionCellChanged);
    connect(m_pApplyLengths, &QPushButton::clicked, this, &CProductionLayoutPanel::ApplyLengthChanges);
    // The hook gets the tags of the row's first cell, not the row number, because the grid row
    // says nothing about module, wall or index.
    connect(m_pOmegas, &QTableWidget::cellClicked, this, [this](int row, int) {
        const QTableWidgetItem* tags = m_pOmegas->item(row, kOmegaModule);
        if (tags && m_hooks.omegaPicked)
            m_hooks.omegaPicked(tags->data(kModuleRole).toInt(), tags->data(kWallRole).toInt(), tags->data(kIndexRole).toInt());
    });
}

void CProductionLayoutPanel::Activate()
{
    // The unit is asked for anew in each method and not kept, and it may be null; the panel then
    // shows empty grids.
    COffer* unit = m_hooks.unit ? m_hooks.unit() : nullptr;
    // only a unit with a technical compartment can show it alone
    const bool compartment = unit && unit->HasTechnicalCompartment();
    // Signals are blocked so that clearing the switch does not send a display hint while the panel
    // is still half set up.
    if (!compartment) {
        const QSignalBlocker quiet(m_pTechOnly);
        m_pTechOnly->setChecked(false);
    }
    m_pTechOnly->setEnabled(compartment);
    // the title blocks start at their own size
    m_pTableScale->setValue(0);
    // Changing the spin box sends nothing by itself, so the drawing is told here, and only if it
    // last got another scale. With m_nSentTableScale at 0 again, the hint caused by the wall
    // change below does not send the scale a second time.
    if (m_nSentTableScale != 0 && m_hooks.tableScale)
        m_hooks.tableScale(0);
    m_nSentTableScale = 0;
    double length = 0.0;
    // Adds up the lengths of the modules not marked upperLine. Modules of 1200 and 800 with an
    // upper one of 900 give 2000. Without a unit or its data the length stays 0.
    if (const UnitProductionData* data = unit ? UnitProductionData::Find(*unit) : nullptr) {
        for (const infoPannelliSezione& module : data->modules)
            if (!module.upperLine)
                length += module.length;
    }
    // Set before the wall, since a change of wall sends a display hint that carries this height.
    m_pTextHeight->setValue(ProductionLayoutEdit::DimensionTextHeight(unit ? unit->GetSectionCount() : 0, length));
    // Selects the second wall. The signal fires only if the index changes, so the grids are filled
    // explicitly afterwards.
    m_pWall->setCurrentIndex(1);
    FillGrids();
}

void CProductionLayoutPanel::Deactivate()
{
    COffer* unit = m_hooks.unit ? m_hooks.unit() : nullptr;
    const UnitProductionData* data = unit ? UnitProductionData::Find(*unit) : nullptr;
    // The question comes before any reset and is skipped when there is no unit, no data or nothing
    // unsaved.
    if (data && !data->layoutSaved &&
        MessageSink::Current().Ask(QString(), Text(kTextSaveQuestion, "Salvare le modifiche apportate all'esecutivo?"), true))
        SaveLayout();
    // Cleared silently, to avoid a display hint for each switch. For the offer dimensions it
    // matters more: their slot would tick the two dimension layer switches and so hide layers that
    // are to be shown again.
    for (QCheckBox* check : {m_pPlan, m_pMoveAdjacent, m_pOfferDimensions, m_pTechOnly, m_pBaseFrame}) {
        const QSignalBlocker quiet(check);
        check->setChecked(false);
    }
    {
        const QSignalBlocker quiet(m_pTitleBlock);
        m_pTitleBlock->setChecked(true);
    }
    // the hidden layers are shown again
    for (QCheckBox* check : {m_pLayerDimensions, m_pLayerPanelDimensions, m_pLayerOmegaProfiles, m_pLayerOmega})
        check->setChecked(false);
    m_pAutoRecalc->setChecked(true);
    // The slot that frees these two switches did not run, because the offer dimensions were
    // cleared with signals blocked, so they are enabled by hand.
    m_pLayerDimensions->setEnabled(true);
    m_pLayerPanelDimensions->setEnabled(true);
    m_bOmegasChanged = false;
    m_nLengthModule = -1;
    m_pApplyLengths->setEnabled(false);
    // The base frame switch was cleared silently too, so the omega grid has to be brought back
    // here.
    ShowReinforcementGrid(false);
}

// Packs the flags into the high half and the zero-based wall index into the low half. With the
// weights 1 and 1000 for plan and title block, both ticked and the second wall shown give (1001 <<
// 16) | 1 = 65601537.
int CProductionLayoutPanel::DisplayValue() const
{
    const int high = (m_pPlan->isChecked() ? ProductionDisplayHint::kPlan : 0) +
                     (m_pTitleBlock->isChecked() ? ProductionDisplayHint::kTitleBlock : 0) +
                     (m_pTechOnly->isChecked() ? ProductionDisplayHint::kTechOnly : 0);
    return (high << 16) | m_pWall->currentIndex();
}

int CProductionLayoutPanel::ShownWall() const { return m_pWall->currentIndex() + 1; }

// Sends the current state of all display controls at once. A typed text height or table scale has
// no connection of its own, so it waits for the apply button or for any other change that leads
// here.
void CProductionLayoutPanel::ApplyDisplayOptions()
{
    // The scale is sent only when it differs from the last one sent. Without a scale hook the
    // remembered value stays as it was.
    if (m_hooks.tableScale && m_pTableScale->value() != m_nSentTableScale) {
        m_nSentTableScale = m_pTableScale->value();
        m_hooks.tableScale(m_nSentTableScale);
    }
    if (!m_hooks.display)
        return;
    ProductionDisplayHint hint;
    hint.m_nValue = DisplayValue();
    hint.textHeight = m_pTextHeight->value();
    hint.offerDimensions = m_pOfferDimensions->isChecked();
    hint.baseFramePlan = m_pBaseFrame->isChecked();
    m_hooks.display(hint);
}

void CProductionLayoutPanel::FillGrids()
{
    FillSectionGrid();
    FillOmegaGrid();
    FillReinforcementGrid();
}

// The two grids and their delete buttons share one place, so exactly one pair is visible at a
// time.
void CProductionLayoutPanel::ShowReinforcementGrid(bool shown)
{
    m_pBars->setVisible(shown);
    m_pDeleteBar->setVisible(shown);
    m_pOmegas->setVisible(!shown);
    m_pDeleteOmega->setVisible(!shown);
}

// Reached from the switch and also callable from code, so the switch is brought into line first,
// with signals blocked to keep this method from being entered again. Turning the edit off leaves
// the wall choice as it is.
void CProductionLayoutPanel::SetReinforcementEdit(bool on)
{
    {
        const QSignalBlocker quiet(m_pBaseFrame);
        m_pBaseFrame->setChecked(on);
    }
    ShowReinforcementGrid(on);
    if (on) {
        FillReinforcementGrid();
        const QSignalBlocker quiet(m_pWall);   // one display hint below, with the floor face
        m_pWall->setCurrentIndex(kFloorWallIndex);
        // The blocked combo does not run its own slot, so the omega rows of the floor face are
        // refilled here.
        FillOmegaGrid();
    }
    ApplyDisplayOptions();
}

void CProductionLayoutPanel::FillReinforcementGrid()
{
    // Filling sets items, which would otherwise raise cellChanged and be taken for edits by the
    // user.
    const QSignalBlocker quiet(m_pBars);
    m_pBars->setRowCount(0);
    COffer* unit = m_hooks.unit ? m_hooks.unit() : nullptr;
    const UnitProductionData* data = unit ? UnitProductionData::Find(*unit) : nullptr;
    if (!data)
        return;
    for (const ReinforcementEdit::Row& row : ReinforcementEdit::Rows(*data)) {
        const int r = m_pBars->rowCount();
        m_pBars->insertRow(r);
        QTableWidgetItem* module = FixedItem(QStringLiteral("Sect. %1").arg(row.module + 1));
        // Module and index go into the first cell as item data; the visible text counts modules
        // from 1, so module 0 reads "Sect. 1".
        module->setData(kModuleRole, row.module);
        module->setData(kIndexRole, row.index);
        m_pBars->setItem(r, kBarModule, module);
        m_pBars->setItem(r, kBarX, NumberItem(row.bar.x));
        m_pBars->setItem(r, kBarY, NumberItem(row.bar.y));
        m_pBars->setItem(r, kBarLength, NumberItem(row.bar.length));
        m_pBars->setItem(r, kBarHorizontal, CheckItem(!row.bar.vertical, false));
    }
    // Makes the first row current after each refill, so the delete command has a target at once.
    if (m_pBars->rowCount() > 0)
        m_pBars->setCurrentCell(0, kBarModule);
}

// Runs after the event that caused it, so the row may be gone by then; the check on its tags
// covers that. Position and length are read from the grid, while the orientation is not, its box
// being locked.
void CProductionLayoutPanel::OnReinforcementCellChanged(int row)
{
    COffer* unit = m_hooks.unit ? m_hooks.unit() : nullptr;
    const QTableWidgetItem* tags = m_pBars->item(row, kBarModule);
    if (!unit || !tags)
        return;
    ReinforcementEdit::Row edited;
    edited.module = tags->data(kModuleRole).toInt();
    edited.index = tags->data(kIndexRole).toInt();
    edited.bar.x = NumberAt(*m_pBars, row, kBarX);
    edited.bar.y = NumberAt(*m_pBars, row, kBarY);
    edited.bar.length = NumberAt(*m_pBars, row, kBarLength);
    QString error;
    // Finish takes `error` by reference, so it sees the text the edit wrote, whatever order the
    // arguments are evaluated in.
    Finish(ReinforcementEdit::Edit(*unit, edited, error), error);
}

bool CProductionLayoutPanel::DeleteCurrentReinforcement()
{
    COffer* unit = m_hooks.unit ? m_hooks.unit() : nullptr;
    const QTableWidgetItem* tags = m_pBars->currentRow() >= 0 ? m_pBars->item(m_pBars->currentRow(), kBarModule) : nullptr;
    if (!unit || !tags)
        return false;
    QString error;
    return Finish(ReinforcementEdit::Remove(*unit, tags->data(kModuleRole).toInt(), tags->data(kIndexRole).toInt(), error),
                  error);
}

void CProductionLayoutPanel::FillSectionGrid()
{
    const QSignalBlocker quiet(m_pSections);
    COffer* unit = m_hooks.unit ? m_hooks.unit() : nullptr;
    const std::vector<ProductionLayoutEdit::SectionRow> rows =
        unit ? ProductionLayoutEdit::SectionRows(*unit) : std::vector<ProductionLayoutEdit::SectionRow>();
    // Rows are reused, not cleared as in the other two grids; setItem deletes the item it
    // replaces.
    m_pSections->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const ProductionLayoutEdit::SectionRow& row = rows[static_cast<size_t>(r)];
        m_pSections->setItem(r, kSectionName, FixedItem(row.name));
        m_pSections->setItem(r, kSectionLength, NumberItem(row.length));
        m_pSections->setItem(r, kSectionHeight, NumberItem(row.height));
        m_pSections->setItem(r, kSectionOffsetX, NumberItem(row.offsetX));
        m_pSections->setItem(r, kSectionOffsetY, NumberItem(row.offsetY));
    }
}

void CProductionLayoutPanel::FillOmegaGrid()
{
    const QSignalBlocker quiet(m_pOmegas);
    m_pOmegas->setRowCount(0);
    // The rows are rebuilt from the unit's data, so no grid edit is pending any more.
    m_bOmegasChanged = false;
    COffer* unit = m_hooks.unit ? m_hooks.unit() : nullptr;
    const UnitProductionData* data = unit ? UnitProductionData::Find(*unit) : nullptr;
    if (!data)
        return;
    const std::vector<ProductionLayoutEdit::OmegaRow> rows = ProductionLayoutEdit::OmegaRows(*data);
    for (size_t i = 0; i < rows.size(); ++i) {
        const ProductionLayoutEdit::OmegaRow& row = rows[i];
        const int r = m_pOmegas->rowCount();
        m_pOmegas->insertRow(r);
        QTableWidgetItem* module = FixedItem(QStringLiteral("Sect. %1").arg(row.module + 1));
        module->setData(kModuleRole, row.module);
        module->setData(kWallRole, row.wall);
        module->setData(kIndexRole, row.index);
        // Position in the list returned by OmegaRows, by which ReadOmegaRow finds the source row
        // again. It holds only until the data changes, which is why every edit must be followed by
        // a refill.
        module->setData(kOmegaRole, static_cast<int>(i));
        m_pOmegas->setItem(r, kOmegaModule, module);
        m_pOmegas->setItem(r, kOmegaWall, FixedItem(ProductionTexts::WallName(row.wall)));
        m_pOmegas->setItem(r, kOmegaX, NumberItem(row.omega.POSXOMEGA));
        m_pOmegas->setItem(r, kOmegaY, NumberItem(row.omega.POSYOMEGA));
        m_pOmegas->setItem(r, kOmegaLength, NumberItem(row.omega.LUNGHEZZA));
        m_pOmegas->setItem(r, kOmegaHorizontal, CheckItem(row.omega.ORIZZONTALE, false));
        // The only box in this grid that the user can toggle; doing so raises cellChanged like a
        // typed number.
        m_pOmegas->setItem(r, kOmegaCut, CheckItem(row.omega.SOLODIVISIONE, true));
        // Rows of other walls are hidden, not left out, so that ReadOmegaGrid can return the
        // profiles of all walls.
        m_pOmegas->setRowHidden(r, row.wall != ShownWall());   // the grid shows the shown wall's profiles
    }
}

std::vector<ProductionLayoutEdit::SectionRow> CProductionLayoutPanel::ReadSectionGrid() const
{
    std::vector<ProductionLayoutEdit::SectionRow> rows;
    for (int r = 0; r < m_pSections->rowCount(); ++r) {
        const QTableWidgetItem* name = m_pSections->item(r, kSectionName);
        rows.push_back({name ? name->text() : QString(), NumberAt(*m_pSections, r, kSectionLength),
                        NumberAt(*m_pSections, r, kSectionHeight), NumberAt(*m_pSections, r, kSectionOffsetX),
                        NumberAt(*m_pSections, r, kSectionOffsetY)});
    }
    return rows;
}

// Starts from the stored row, so that values without a column are kept, then overwrites it with
// the tags and the cells. If the stored position is out of range, a default row is the starting
// point. `out` is left untouched when the result is false.
bool CProductionLayoutPanel::ReadOmegaRow(int row, ProductionLayoutEdit::OmegaRow& out) const
{
    COffer* unit = m_hooks.unit ? m_hooks.unit() : nullptr;
    const UnitProductionData* data = unit ? UnitProductionData::Find(*unit) : nullptr;
    const QTableWidgetItem* tags = m_pOmegas->item(row, kOmegaModule);
    if (!data || !tags)
        return false;
    const std::vector<ProductionLayoutEdit::OmegaRow> rows = ProductionLayoutEdit::OmegaRows(*data);
    const int source = tags->data(kOmegaRole).toInt();
    out = source >= 0 && source < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(source)]
                                                                 : ProductionLayoutEdit::OmegaRow();
    out.module = tags->data(kModuleRole).toInt();
    out.wall = tags->data(kWallRole).toInt();
    out.index = tags->data(kIndexRole).toInt();
    out.omega.POSXOMEGA = NumberAt(*m_pOmegas, row, kOmegaX);
    out.omega.POSYOMEGA = NumberAt(*m_pOmegas, row, kOmegaY);
    out.omega.LUNGHEZZA = NumberAt(*m_pOmegas, row, kOmegaLength);
    out.omega.ORIZZONTALE = CheckedAt(*m_pOmegas, row, kOmegaHorizontal);
    out.omega.SOLODIVISIONE = CheckedAt(*m_pOmegas, row, kOmegaCut);
    return true;
}

std::vector<ProductionLayoutEdit::OmegaRow> CProductionLayoutPanel::ReadOmegaGrid() const
{
    std::vector<ProductionLayoutEdit::OmegaRow> rows;
    // One buffer serves all rows: a successful read assigns it completely, and an unsuccessful one
    // is not added.
    ProductionLayoutEdit::OmegaRow row;
    for (int r = 0; r < m_pOmegas->rowCount(); ++r)
        if (ReadOmegaRow(r, row))
            rows.push_back(row);
    return rows;
}

// With automatic recalculation off, the row is only marked; otherwise this single row is applied
// at once, together with the choice to move its neighbours.
void CProductionLayoutPanel::OnOmegaCellChanged(int row)
{
    if (!m_pAutoRecalc->isChecked()) {
        m_bOmegasChanged = true;   // applied by "Ricalcolo struttura"
        return;
    }
    COffer* unit = m_hooks.unit ? m_hooks.unit() : nullptr;
    ProductionLayoutEdit::OmegaRow edited;
    if (!unit || !ReadOmegaRow(row, edited))
        return;
    QString error;
    Finish(ProductionLayoutEdit::EditOmega(*unit, edited, m_pMoveAdjacent->isChecked(), error), error);
}

void CProductionLayoutPanel::OnSectionCellChanged(int row, int column)
{
    COffer* unit = m_hooks.unit ? m_hooks.unit() : nullptr;
    if (!unit)
        return;
    UnitProductionData::Of(*unit).layoutSaved = false;   // applied by "Ricalcolo struttura"
    // Only a typed length prepares the apply button. The last length typed decides the module, and
    // a section for which no module is found gives a negative number and turns the button off.
    if (column == kSectionLength) {
        m_nLengthModule = ProductionLayoutEdit::ModuleOfSection(*unit, row);
        m_pApplyLengths->setEnabled(m_nLengthModule >= 0);
    }
}

bool CProductionLayoutPanel::ApplyLengthChanges()
{
    COffer* unit = m_hooks.unit ? m_hooks.unit() : nullptr;
    if (!unit || m_nLengthModule < 0)
        return false;
    QString error;
    // The grid and the module number must be read before the lines below: they reset the module,
    // and Finish overwrites the typed values with those of the unit.
    const bool done = ProductionLayoutEdit::ApplyLengthChanges(*unit, ReadSectionGrid(), m_nLengthModule, error);
    m_nLengthModule = -1;
    m_pApplyLengths->setEnabled(false);
    return Finish(done, error);
}

// Common end of the edits. The grids are refilled after a failure too, so a rejected value gives
// way to the stored one; layoutChanged is called only on success. Returns `done`, so callers can
// pass the result on.
bool CProductionLayoutPanel::Finish(bool done, const QString& error)
{
    if (!done && !error.isEmpty())
        ShowWarning(error);
    FillGrids();
    if (done && m_hooks.layoutChanged)
        m_hooks.layoutChanged();
    return done;
}

bool CProductionLayoutPanel::RecalcStructure()
{
    COffer* unit = m_hooks.unit ? m_hooks.unit() : nullptr;
    if (!unit)
        return false;
    QString error;
    // Waiting omega edits are stored first, so the recalculation works on them. If storing them
    // fails, the structure is not recalculated.
    if (m_bOmegasChanged && !ProductionLayoutEdit::SetOmegaRows(*unit, ReadOmegaGrid(), error))
        return Finish(false, error);
    m_bOmegasChanged = false;
    // The section grid is read while the arguments are built, before Finish refills it, so typed
    // values reach the recalculation.
    return Finish(ProductionLayoutEdit::RecalcStructure(*unit, ReadSectionGrid(), error), error);
}

bool CProductionLayoutPanel::StandardOmegas()
{
    COffer* unit = m_hooks.unit ? m_hooks.unit() : nullptr;
    QString error;
    // Without a unit the && stops here: nothing is refilled and false is returned.
    return unit && Finish(ProductionLayoutEdit::StandardOmegas(*unit, error), error);
}

bool CProductionLayoutPanel::StandardLengths()
{
    COffer* unit = m_hooks.unit ? m_hooks.unit() : nullptr;
    QString error;
    // Done before the unit is checked, so the switch is set even when there is no unit. It has no
    // connected slot, so this triggers nothing else.
    m_pAutoRecalc->setChecked(true);
    m_pMoveAdjacent->setEnabled(true);
    return unit && Finish(ProductionLayoutEdit::StandardLengths(*unit, error), error);
}

bool CProductionLayoutPanel::DeleteCurrentOmega()
{
    COffer* unit = m_hooks.unit ? m_hooks.unit() : nullptr;
    const int row = m_pOmegas->currentRow();
    ProductionLayoutEdit::OmegaRow chosen;
    // A hidden current row belongs to another wall, so it is refused: the user cannot see what
    // would be deleted.
    if (!unit || row < 0 || m_pOmegas->isRowHidden(row) || !ReadOmegaRow(row, chosen))
        return false;
    QString error;
    return Finish(ProductionLayoutEdit::DeleteOmega(*unit, chosen.module, chosen.wall, chosen.index, error), error);
}

// Needs both a unit and a database, and returns false without a message when either is null. It
// bypasses Finish because saving leaves the grid contents as they are.
bool CProductionLayoutPanel::SaveLayout()
{
    COffer* unit = m_hooks.unit ? m_hooks.unit() : nullptr;
    CDBCmdBase* db = m_hooks.offersDatabase ? m_hooks.offersDatabase() : nullptr;
    if (!unit || !db)
        return false;
    QString error;
    if (!ProductionLayoutEdit::Save(*db, *unit, error)) {
        ShowError(error);
        return false;
    }
    return true;
}

bool CProductionLayoutPanel::LoadLayout()
{
    COffer* unit = m_hooks.unit ? m_hooks.unit() : nullptr;
    CDBCmdBase* db = m_hooks.offersDatabase ? m_hooks.offersDatabase() : nullptr;
    if (!unit || !db)
        return false;
    QString error;
    QString warning;
    const bool loaded = ProductionLayoutEdit::Load(*db, *unit, error, warning);
    // A warning can come with a successful load and is shown before the grids are refilled. After
    // a failure, Finish shows the error instead.
    if (loaded && !warning.isEmpty())
        ShowWarning(warning);
    return Finish(loaded, error);
}
