/*
 * Builds the input form and result labels of one coil and passes values between them and the
 * section, which owns the data and does the rating. A signal from an edited control ends in
 * StoreControls, which compares the controls with the snapshot m_shown and writes to the section
 * only on a difference; rating, pane activation and document hints come back through ShowSection,
 * which refills the controls and takes a new snapshot. While m_bFilling is set, the edit slots
 * return before they store anything. BuildControls has to run before the other set-up steps, since
 * they use the widgets and the grid it creates.
 */
#include "sections/coils/views/CBatteriaBaseView.h"

#include "data/CLanguage.h"
#include "makers/coil/CoilErrorProtocol.h"
#include "platform/MessageSink.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CoilGeometryLists.h"
#include "sections/coils/CoilPriceText.h"
#include "sections/coils/CTwoPhaseCoilSect.h"
#include "sections/coils/views/CCoilSaturationPanel.h"
#include "ui/IFrameMessages.h"
#include "ui/IOvuDocument.h"
#include "ui/OvuMessages.h"
#include "ui/views/CClrButton.h"
#include "ui/views/CSelEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// Ids of texts that g_Language looks up when the view is built or refreshed; captions are read
// once in BuildControls, so an open view keeps the wording it was created with.
constexpr int kTextCondensate = 47523;
constexpr int kTextMake = 165820;
constexpr int kTextWater = 47340;
constexpr int kTextGeometry = 47000;
constexpr int kTextPitch = 47010;
constexpr int kTextTube = 47020;
constexpr int kTextFin = 47030;
constexpr int kTextLiquid = 47040;
constexpr int kTextCalcola = 47090;
constexpr int kTextSelectionMode = 47730;
constexpr int kTextFrame = 47735;
constexpr int kTextFinnedSize = 47810;
constexpr int kTextInletAir = 47740;
constexpr int kTextEliminator = 47750;
constexpr int kTextCircuits = 47760;
constexpr int kTextResults = 47770;
constexpr int kTextGermicidal = 12042;
constexpr int kTextMasterStick = 168000;
constexpr int kTextOverall = 47780;
constexpr int kTextProvision = 47800;
constexpr int kTextManual = 47710;
constexpr int kTextAutomatic = 47720;
constexpr int kTextTargetKw = 47240;
constexpr int kTextTargetOutlet = 47250;
constexpr int kTextTargetRows = 47260;
constexpr int kTextCircuitsAuto = 47270;
constexpr int kTextCircuitsImposed = 47280;
constexpr int kTextEthylene = 47300;
constexpr int kTextPropylene = 47320;
constexpr int kTextRh = 47130;
constexpr int kTextX = 47150;
constexpr int kTextWetBulb = 47160;
constexpr int kTextNoEliminator = 18000;
constexpr int kTextOneBend = 165680;
constexpr int kTextTwoBends = 165690;
constexpr int kTextCaptionDesignation = 47830;
constexpr int kTextCaptionRows = 47831;
constexpr int kTextCaptionCapacity = 47832;
constexpr int kTextCaptionOutletTemp = 47833;
constexpr int kTextCaptionOutletHumidity = 47834;
constexpr int kTextCaptionFaceVelocity = 47835;
constexpr int kTextCaptionAirDrop = 47836;
constexpr int kTextCaptionDryAirDrop = 47837;
constexpr int kTextCaptionLiquidOut = 47838;
constexpr int kTextCaptionLiquidVelocity = 47839;
constexpr int kTextCaptionLiquidFlow = 47841;
constexpr int kTextCaptionLiquidDrop = 47842;
constexpr int kTextCaptionSurface = 47843;
constexpr int kTextCaptionSensibleRatio = 47844;
constexpr int kTextCaptionPrice = 47845;
constexpr int kTextCaptionConnection = 47846;
// One kW is about 860 kcal/h, so a stored Potenza of 8600 is shown as 10.00 kW.
constexpr double kKcalPerKw = 860.0;
constexpr int kTextUnknownConnection = 47820;

// One fixed list entry. `data` becomes the item data; lists read back with currentData() store
// this number in the row, while the frame, liquid form and circuit mode lists store their position
// instead.
struct ListEntry
{
    int textId;
    int data;
};

// Appends without clearing, so it suits lists that are filled once. Adding the first item to an
// empty combo box moves its index from -1 to 0 and emits currentIndexChanged, hence the signal
// blockers in FillFixedLists.
void Fill(QComboBox* box, std::initializer_list<ListEntry> entries)
{
    for (const ListEntry& e : entries)
        box->addItem(g_Language.GetText(e.textId), e.data);
}

// Selects by item data, not by position. A value with no entry gives index -1: the box shows blank
// and currentData().toInt() then yields 0. PIEGHE 0, for example, is not among the entries 1 and
// 2, so it shows blank and reads back as 0.
void SelectData(QComboBox* box, int data)
{
    const int index = box->findData(data);
    box->setCurrentIndex(index);
}

// Some fin texts hold the placeholder (V1) for the thickness, filled in with two decimals: a
// thickness of 0.1 gives "0.10". Texts without the placeholder pass through unchanged.
QString FinText(const CoilListItem& item)
{
    QString text = g_Language.GetText(item.textId);
    return text.replace(QStringLiteral("(V1)"), QString::number(item.Thickness(), 'f', 2));
}

} // namespace

// The order matters: the widgets come first, then the entries that ShowSection selects from, then
// the saturation panel, which takes the next free grid row and hides some of the water controls.
// The section takes its values from the unit before ShowSection displays them. `section` and
// `engine` are kept as references.
CBatteriaBaseView::CBatteriaBaseView(CBatteriaSect& section, const ICoilRatingEngine& engine, int idValuta,
                                     QWidget* parent)
    : QWidget(parent), m_section(section), m_engine(engine), m_nIdValuta(idValuta)
{
    setObjectName(QStringLiteral("CBatteriaBaseView"));
    BuildControls();
    FillFixedLists();
    AddSaturationPanel();
    m_section.PrefillFromUnit();
    ShowSection();
}

void CBatteriaBaseView::AddSaturationPanel()
{
    // Without a policy, or with one that is not two-phase, m_pSaturation stays null; the rest of
    // the view uses that null test to tell a liquid coil from a two-phase one.
    const CoilKindPolicy* policy = m_section.GetPolicy();
    if (!policy || !policy->IsTwoPhase())
        return;
    m_pSaturation = new CCoilSaturationPanel(policy->coilFamily == CoilKindPolicy::kCondensingFamily, this);
    m_pGrid->addWidget(m_pSaturation, m_nGridRow++, 0, 1, 4);
    // Hidden controls are still filled by ShowSection and still read by RowFromControls, so their
    // row fields keep passing through them. The liquid type is the exception: with a panel,
    // TipoLiq comes from the panel's fluid.
    for (QWidget* water : std::initializer_list<QWidget*>{m_pLiquidType, m_pGlycolType, m_pGlycol, m_pLiquidForm, m_pLiquidValue,
                                                           m_pCircuitMode, m_pCircuitValue})
        water->hide();
    // The fluid condenses or evaporates: it has no outlet temperature and its velocity is not shown.
    for (QLabel* result : {m_pLiquidOut, m_pLiquidVelocity})
        HideResult(result);
    connect(m_pSaturation, &CCoilSaturationPanel::edited, this, &CBatteriaBaseView::OnInputEdited);
    // A new fluid can call for another tube and so for other fins, so it takes the same path as a
    // tube change, which reapplies the rules before storing.
    connect(m_pSaturation, &CCoilSaturationPanel::fluidChanged, this, &CBatteriaBaseView::OnFinOrTubeChanged);
}

// Finds the caption by position: BuildControls puts each result in column 1 or 3 with its caption
// one column to the left. A change to that layout must keep the pairs adjacent.
void CBatteriaBaseView::HideResult(QLabel* result)
{
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    m_pGrid->getItemPosition(m_pGrid->indexOf(result), &row, &column, &rowSpan, &columnSpan);
    if (QLayoutItem* caption = m_pGrid->itemAtPosition(row, column - 1); caption && caption->widget())
        caption->widget()->hide();
    result->hide();
}

QComboBox* CBatteriaBaseView::AddList(const char* name)
{
    auto* box = new QComboBox(this);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

CSelEdit* CBatteriaBaseView::AddChoiceList(const char* name)
{
    auto* box = new CSelEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// The signal is connected last, after range and decimals are set, so configuring the box cannot
// reach OnInputEdited while other controls do not exist yet.
QDoubleSpinBox* CBatteriaBaseView::AddNumber(const char* name, double minimum, double maximum, int decimals)
{
    auto* edit = new QDoubleSpinBox(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setRange(minimum, maximum);
    edit->setDecimals(decimals);
    connect(edit, &QDoubleSpinBox::valueChanged, this, &CBatteriaBaseView::OnInputEdited);
    return edit;
}

QLabel* CBatteriaBaseView::AddResult(const char* name)
{
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// Connects the box to OnInputEdited, so a tick is stored as an ordinary edit and drops an existing
// rating if the section does so for changed inputs.
QCheckBox* CBatteriaBaseView::AddCheck(const char* name, const QString& text)
{
    auto* box = new QCheckBox(text, this);
    box->setObjectName(QString::fromLatin1(name));
    connect(box, &QCheckBox::toggled, this, &CBatteriaBaseView::OnInputEdited);
    return box;
}

void CBatteriaBaseView::BuildControls()
{
    m_pGrid = new QGridLayout(this);
    m_pTitle = new QLabel(m_section.GetName(), this);
    m_pTitle->setObjectName(QStringLiteral("coilTitle"));
    QFont bold = m_pTitle->font();
    bold.setBold(true);
    m_pTitle->setFont(bold);
    m_pMessage = AddResult("coilMessage");
    m_pMessage->setWordWrap(true);
    m_pGrid->addWidget(m_pTitle, 0, 0, 1, 4);
    m_pGrid->addWidget(m_pMessage, 1, 0, 1, 4);
    m_nGridRow = 2;
    // Lays out one line of the form: label in column 0, controls in columns 1 and 2. It then
    // advances m_nGridRow, so after a call the line just added is m_nGridRow - 1. An empty label
    // continues the group above.
    const auto row = [this](const QString& label, QWidget* first, QWidget* second = nullptr) {
        m_pGrid->addWidget(new QLabel(label, this), m_nGridRow, 0);
        m_pGrid->addWidget(first, m_nGridRow, 1);
        if (second)
            m_pGrid->addWidget(second, m_nGridRow, 2);
        ++m_nGridRow;
    };
    m_pMake = AddList("coilMake");
    m_pLiquidType = AddList("coilLiquidType");
    m_pSelectionMode = AddList("coilSelectionMode");
    m_pGeometry = AddList("coilGeometry");
    m_pPitch = AddList("coilFinPitch");
    m_pTube = AddList("coilTube");
    m_pFin = AddList("coilFin");
    m_pFrame = AddList("coilFrame");
    m_pEliminator = AddList("coilEliminator");
    m_pBends = AddList("coilBends");
    m_pHumidityForm = AddChoiceList("coilHumidityForm");
    m_pTarget = AddChoiceList("coilTarget");
    m_pGlycolType = AddList("coilGlycolType");
    m_pLiquidForm = AddList("coilLiquidForm");
    m_pCircuitMode = AddList("coilCircuitMode");
    m_pInletTemp = AddNumber("coilInletTemp", -60.0, 200.0, 1);
    m_pInletHumidity = AddNumber("coilInletHumidity", 0.0, 100.0, 1);
    // One box serves the three kinds of target (capacity, outlet, rows), so its range has to cover
    // both negative temperatures and large capacities.
    m_pTargetValue = AddNumber("coilTargetValue", -60.0, 100000.0, 1);
    m_pGlycol = AddNumber("coilGlycol", 0.0, 100.0, 0);
    m_pLiquidIn = AddNumber("coilLiquidIn", -40.0, 300.0, 1);
    m_pLiquidValue = AddNumber("coilLiquidValue", -40.0, 1000000.0, 1);
    m_pCircuitValue = AddNumber("coilCircuitValue", 0.0, 1000.0, 1);
    m_pLength = AddNumber("coilLength", 0.0, 5000.0, 0);
    m_pHeight = AddNumber("coilHeight", 0.0, 5000.0, 0);
    m_pProvision = AddCheck("coilProvision", g_Language.GetText(kTextProvision));
    m_pGermicidal = AddCheck("coilGermicidal", g_Language.GetText(kTextGermicidal));
    m_pMasterStick = AddCheck("coilMasterStick", g_Language.GetText(kTextMasterStick));
    // Made without AddCheck, which would connect it to OnInputEdited. This box has its own slot,
    // OnOverallToggled, that stores and rates in one step.
    m_pOverall = new QCheckBox(g_Language.GetText(kTextOverall), this);
    m_pOverall->setObjectName(QStringLiteral("coilOverall"));
    row(g_Language.GetText(kTextMake), m_pMake);
    row(g_Language.GetText(kTextSelectionMode), m_pSelectionMode);
    row(g_Language.GetText(kTextGeometry), m_pGeometry);
    row(g_Language.GetText(kTextPitch), m_pPitch);
    row(g_Language.GetText(kTextTube), m_pTube);
    row(g_Language.GetText(kTextFin), m_pFin);
    row(g_Language.GetText(kTextFrame), m_pFrame);
    row(g_Language.GetText(kTextEliminator), m_pEliminator, m_pBends);
    m_pDesignPoints = new QPushButton(QStringLiteral("?"), this);
    m_pDesignPoints->setObjectName(QStringLiteral("coilDesignPoints"));
    row(g_Language.GetText(kTextInletAir), m_pInletTemp, m_pHumidityForm);
    // row() has already moved on, so minus one puts the button at the end of the inlet air line,
    // in column 3.
    m_pGrid->addWidget(m_pDesignPoints, m_nGridRow - 1, 3);
    row(QString(), m_pInletHumidity);
    row(QString(), m_pTarget, m_pTargetValue);
    row(g_Language.GetText(kTextLiquid), m_pLiquidType);
    row(QString(), m_pGlycolType, m_pGlycol);
    row(QString(), m_pLiquidIn);
    row(QString(), m_pLiquidForm, m_pLiquidValue);
    row(g_Language.GetText(kTextCircuits), m_pCircuitMode, m_pCircuitValue);
    row(g_Language.GetText(kTextFinnedSize), m_pLength, m_pHeight);
    m_pGrid->addWidget(m_pProvision, m_nGridRow, 0);
    m_pGrid->addWidget(m_pGermicidal, m_nGridRow, 1);
    m_pGrid->addWidget(m_pMasterStick, m_nGridRow, 2);
    // The increment comes first here and last for the button below, so both share a line. If the
    // options stand in row n, this box and the button are in n + 1, the results heading in n + 2
    // and the first results in n + 3.
    m_pGrid->addWidget(m_pOverall, ++m_nGridRow, 0, 1, 2);
    m_pRate = CClrButton::MakeCalculateButton(g_Language.GetText(kTextCalcola), this);
    m_pRate->setObjectName(QStringLiteral("coilRate"));
    m_pGrid->addWidget(m_pRate, m_nGridRow++, 2);
    m_pGrid->addWidget(new QLabel(g_Language.GetText(kTextResults), this), m_nGridRow++, 0, 1, 4);
    // `label` points to the member pointer itself, so the loop below can create each label and
    // store it in its member. A new result needs an entry here and a line in ShowResults.
    struct Result
    {
        const char* name;
        int captionId;
        QLabel** label;
    };
    const std::initializer_list<Result> results{
        {"coilDesignation", kTextCaptionDesignation, &m_pDesignation}, {"coilRows", kTextCaptionRows, &m_pRows},
        {"coilCapacity", kTextCaptionCapacity, &m_pCapacity}, {"coilOutletTemp", kTextCaptionOutletTemp, &m_pOutletTemp},
        {"coilOutletHumidity", kTextCaptionOutletHumidity, &m_pOutletHumidity},
        {"coilFaceVelocity", kTextCaptionFaceVelocity, &m_pFaceVelocity}, {"coilAirDrop", kTextCaptionAirDrop, &m_pAirDrop},
        {"coilDryAirDrop", kTextCaptionDryAirDrop, &m_pDryAirDrop}, {"coilLiquidOut", kTextCaptionLiquidOut, &m_pLiquidOut},
        {"coilLiquidVelocity", kTextCaptionLiquidVelocity, &m_pLiquidVelocity},
        {"coilLiquidFlow", kTextCaptionLiquidFlow, &m_pLiquidFlow}, {"coilLiquidDrop", kTextCaptionLiquidDrop, &m_pLiquidDrop},
        {"coilSurface", kTextCaptionSurface, &m_pSurface}, {"coilSensibleRatio", kTextCaptionSensibleRatio, &m_pSensibleRatio},
        {"coilPrice", kTextCaptionPrice, &m_pPrice}, {"coilConnection", kTextCaptionConnection, &m_pConnection}};
    int column = 0;
    for (const Result& result : results) {
        *result.label = AddResult(result.name);
        m_pGrid->addWidget(new QLabel(g_Language.GetText(result.captionId), this), m_nGridRow, column);
        m_pGrid->addWidget(*result.label, m_nGridRow, column + 1);
        // Alternates between 0 and 2, giving two caption and value pairs per line. The 16 results
        // fill eight lines and leave column at 0, so m_nGridRow ends on a free line.
        column = (column + 2) % 4;
        if (column == 0)
            ++m_nGridRow;
    }
    // The stretch goes one row further down because row m_nGridRow itself is where
    // AddSaturationPanel places its panel.
    m_pGrid->setRowStretch(m_nGridRow + 1, 1);
    connect(m_pRate, &QPushButton::clicked, this, &CBatteriaBaseView::OnCalcola);
    connect(m_pOverall, &QCheckBox::toggled, this, &CBatteriaBaseView::OnOverallToggled);
    connect(m_pDesignPoints, &QPushButton::clicked, this, &CBatteriaBaseView::OnDesignPoints);
    // Geometry and pitch share a slot, as do tube and fin, because a change in one can alter the
    // entries or the selection of the others. Those slots refill the lists and then call
    // OnInputEdited themselves.
    connect(m_pGeometry, &QComboBox::currentIndexChanged, this, &CBatteriaBaseView::OnGeometryChanged);
    connect(m_pPitch, &QComboBox::currentIndexChanged, this, &CBatteriaBaseView::OnGeometryChanged);
    connect(m_pTube, &QComboBox::currentIndexChanged, this, &CBatteriaBaseView::OnFinOrTubeChanged);
    connect(m_pFin, &QComboBox::currentIndexChanged, this, &CBatteriaBaseView::OnFinOrTubeChanged);
    connect(m_pSelectionMode, &QComboBox::currentIndexChanged, this, &CBatteriaBaseView::OnSelectionModeChanged);
    for (QComboBox* box : std::initializer_list<QComboBox*>{m_pMake, m_pLiquidType, m_pFrame, m_pEliminator, m_pBends, m_pHumidityForm, m_pTarget,
                                                            m_pGlycolType, m_pLiquidForm, m_pCircuitMode})
        connect(box, &QComboBox::currentIndexChanged, this, &CBatteriaBaseView::OnInputEdited);
}

void CBatteriaBaseView::FillFixedLists()
{
    // BuildControls has already connected these lists. Unblocked, the first item added would run
    // OnInputEdited and store half-built controls into the section.
    const QSignalBlocker b11(m_pMake), b12(m_pLiquidType);
    const QSignalBlocker b1(m_pSelectionMode), b2(m_pGeometry), b3(m_pFrame), b4(m_pEliminator), b5(m_pBends),
        b6(m_pHumidityForm), b7(m_pTarget), b8(m_pGlycolType), b9(m_pLiquidForm), b10(m_pCircuitMode);
    // The only maker and the only liquid offered. A row with another MARCA or TipoLiq shows blank,
    // and RowFromControls then leaves the stored value alone.
    m_pMake->addItem(QStringLiteral("ZOD"), CoilGeometryLists::kMakerZod);
    Fill(m_pLiquidType, {{kTextWater, CoilKindPolicy::kWaterFluid}});
    Fill(m_pSelectionMode, {{kTextManual, 0}, {kTextAutomatic, 1}});
    // The geometries follow the maker the row holds at construction; this list is not refilled
    // later, unlike pitch, tube and fin.
    for (const CoilGeometryLists::Geometry& g : CoilGeometryLists::Geometries(m_section.Row().MARCA))
        m_pGeometry->addItem(g.name, g.code);
    // RowFromControls stores the position in this list, as it does for the liquid form and the
    // circuit mode. The data equals the position here, so append new entries at the end, or rows
    // already stored will select another one.
    Fill(m_pFrame, {{26140, 0}, {26160, 1}, {26166, 2}, {26150, 3}});
    // These codes are not in list order, so the eliminator is stored and selected by item data:
    // the third entry stores 6, not 2. The entries can therefore be reordered freely.
    Fill(m_pEliminator, {{kTextNoEliminator, 0}, {20210, 1}, {20213, 6}, {20214, 17}, {20190, 4}, {20200, 2}, {20215, 16}});
    Fill(m_pBends, {{kTextOneBend, 1}, {kTextTwoBends, 2}});
    Fill(m_pHumidityForm, {{kTextRh, 1}, {kTextX, 2}, {kTextWetBulb, 3}});
    Fill(m_pTarget, {{kTextTargetKw, 1}, {kTextTargetOutlet, 2}, {kTextTargetRows, 3}});
    Fill(m_pGlycolType, {{kTextEthylene, 0}, {kTextPropylene, 2}});
    Fill(m_pLiquidForm, {{18050, 0}, {18060, 1}, {18070, 2}, {18080, 3}, {18090, 4}});
    Fill(m_pCircuitMode, {{kTextCircuitsAuto, 0}, {kTextCircuitsImposed, 1}});
    const bool cooling = m_section.GetMode() == CBatteriaSect::kCoolingMode;
    m_pEliminator->setVisible(cooling);
    m_pBends->setVisible(cooling);
}

// Rebuilds the three lists that depend on the choice and selects its indices. The signals are
// blocked, since clear() and addItem() would otherwise re-enter the change slots with partly
// filled lists; callers that handle an edit must call OnInputEdited themselves afterwards.
void CBatteriaBaseView::FillCoilLists(const CoilChoice& choice)
{
    const QSignalBlocker b1(m_pPitch), b2(m_pTube), b3(m_pFin), b4(m_pGeometry);
    SelectData(m_pGeometry, choice.geometry);
    m_pPitch->clear();
    for (double pitch : CoilGeometryLists::Pitches(choice.geometry))
        m_pPitch->addItem(CoilGeometryLists::PitchText(pitch), pitch);
    m_pTube->clear();
    for (const CoilListItem& tube : CoilGeometryLists::Tubes(choice.geometry))
        m_pTube->addItem(g_Language.GetText(tube.textId), tube.data);
    m_pFin->clear();
    // Pitches and tubes follow from the geometry alone, but the fins are taken from the whole
    // choice, so the rules must have been applied to `choice` before this call.
    for (const CoilListItem& fin : CoilGeometryLists::FinsFor(choice))
        m_pFin->addItem(FinText(fin), fin.data);
    m_pPitch->setCurrentIndex(choice.pitchIndex);
    m_pTube->setCurrentIndex(choice.tubeIndex);
    m_pFin->setCurrentIndex(choice.finIndex);
}

// Reads positions rather than item data. An empty list gives index -1.
CoilChoice CBatteriaBaseView::CurrentChoice() const
{
    CoilChoice choice;
    choice.geometry = m_pGeometry->currentData().toInt();
    choice.pitchIndex = m_pPitch->currentIndex();
    choice.tubeIndex = m_pTube->currentIndex();
    choice.finIndex = m_pFin->currentIndex();
    return choice;
}

void CBatteriaBaseView::OnGeometryChanged()
{
    if (m_bFilling)
        return;
    // When the geometry list changes, it already shows the new geometry while the pitch, tube and
    // fin lists still hold the old one's entries. The old geometry is therefore taken from the
    // section's row, which is not updated until OnInputEdited at the end.
    CoilChoice previous = CurrentChoice();
    const int geometry = previous.geometry;
    previous.geometry = m_section.Row().TipoBatt;
    // Looks the pitch up by value in the old geometry's list; if it is not found there, the
    // position from the combo box stands.
    if (CoilGeometryLists::PitchIndex(previous.geometry, m_pPitch->currentData().toDouble()) >= 0)
        previous.pitchIndex = CoilGeometryLists::PitchIndex(previous.geometry, m_pPitch->currentData().toDouble());
    // Rebuild carries the old choice over to the new geometry, the rules then adjust tube and fin,
    // and only the final result reaches the lists.
    FillCoilLists(WithRules(CoilGeometryLists::Rebuild(previous, geometry)));
    OnInputEdited();
}

void CBatteriaBaseView::OnFinOrTubeChanged()
{
    if (m_bFilling)
        return;
    // The rules may replace what the user just picked, so the lists are refilled from the
    // corrected choice before OnInputEdited stores it.
    FillCoilLists(WithRules(CurrentChoice()));
    OnInputEdited();
}

CoilChoice CBatteriaBaseView::WithRules(CoilChoice choice) const
{
    // The fluid rule comes first because it can change the tube, and the fin rules depend on the
    // tube. It needs a saturation panel and the ZOD maker; the fin and tube rules apply in every
    // case.
    if (m_pSaturation && m_section.Row().MARCA == CoilGeometryLists::kMakerZod)
        choice = CoilGeometryLists::ApplyFluidTubeRule(choice, m_pSaturation->Fluid());
    return CoilGeometryLists::ApplyFinTubeRules(choice);
}

void CBatteriaBaseView::OnSelectionModeChanged()
{
    // Mode 0 is manual selection. This line also runs while ShowSection fills the controls; only
    // the store in OnInputEdited is held back by m_bFilling.
    SetManualControlsVisible(m_pSelectionMode->currentData().toInt() == 0);
    OnInputEdited();
}

// Enables or disables the five controls; they stay visible, and RowFromControls still reads them
// when disabled.
void CBatteriaBaseView::SetManualControlsVisible(bool visible)
{
    for (QWidget* w : {static_cast<QWidget*>(m_pGeometry), static_cast<QWidget*>(m_pPitch),
                       static_cast<QWidget*>(m_pTube), static_cast<QWidget*>(m_pFin), static_cast<QWidget*>(m_pFrame)})
        w->setEnabled(visible);
}

void CBatteriaBaseView::OnInputEdited()
{
    if (m_bFilling)
        return;
    // These three values are copied before StoreControls, because storing can drop the rating and
    // replace the row; the comparisons below need the earlier state.
    const bool wasRated = m_section.IsRated();
    const int eliminator = m_section.Row().Separatore;
    const int bends = m_section.Row().PIEGHE;
    m_pLength->setEnabled(!m_pOverall->isChecked());
    m_pHeight->setEnabled(!m_pOverall->isChecked());
    m_pMasterStick->setEnabled(m_pGermicidal->isChecked());
    StoreControls();
    ShowMessage();
    const bool dropped = wasRated && !m_section.IsRated();
    // Runs once, on the edit that loses the rating: the results go blank and the frame is asked to
    // redraw the unit. Further edits of an unrated coil skip it.
    if (dropped) {
        ShowResults();
        SendFrameMessage(WM_OVU_REDRAW_UNIT);
    }
    // An eliminator or bend change is announced even for a coil that was not rated. One condition
    // covers all three causes, so a single edit sends at most one hint.
    if (dropped || eliminator != m_section.Row().Separatore || bends != m_section.Row().PIEGHE)
        TellFans();
}

void CBatteriaBaseView::OnOverallToggled()
{
    if (m_bFilling)
        return;
    // Rating within the casing's overall dimensions or with the typed face: rated at once.
    m_pLength->setEnabled(!m_pOverall->isChecked());
    m_pHeight->setEnabled(!m_pOverall->isChecked());
    OnCalcola();
}

// Does nothing until SetDocument has supplied a document, so callers need not check for one.
void CBatteriaBaseView::TellFans()
{
    if (m_pDoc)
        m_pDoc->BroadcastVentHint(m_section.GetPosition());
}

void CBatteriaBaseView::OnDesignPoints()
{
    // Stores first, because ShowSection below reloads the controls from the section and would
    // overwrite an edit not yet stored.
    StoreControls();
    const bool wasRated = m_section.IsRated();
    if (!m_section.TakeLastDesignPoints()) {
        ShowWarning(g_Language.GetText(kTextNoTreatment), m_section.GetName());
        return;
    }
    ShowSection();
    // Rates again only if taking the design points cost the coil its rating. OnCalcola tells the
    // fans itself, so the other branch is left with the coil that was unrated before and is rated
    // now.
    if (wasRated && !m_section.IsRated())
        OnCalcola();
    else if (wasRated != m_section.IsRated())
        TellFans();
}

// Controls that still show what ShowSection put there (a value rounded to the control's
// decimals included) are no edit: the section, and its rating, stay as they are.
void CBatteriaBaseView::StoreControls()
{
    const CoilSectionRow row = RowFromControls();
    const double target = m_pTargetValue->value();
    auto* twoPhase = dynamic_cast<CTwoPhaseCoilSect*>(&m_section);
    // Empty for a coil without a two-phase section or without a panel; both sides of the
    // comparison below are then empty and only row and target decide.
    const std::optional<TwoPhaseSide> saturation =
        twoPhase && m_pSaturation ? std::optional(m_pSaturation->Inputs(twoPhase->TwoPhase())) : std::nullopt;
    if (row == m_shown.row && target == m_shown.target && saturation == m_shown.saturation)
        return;
    // Passes the complete row, not just the edited field. Once one input differs, values rounded
    // by other controls are stored with it.
    m_section.SetInputs(row, target);
    if (twoPhase && saturation)
        twoPhase->SetTwoPhaseInputs(*saturation);
    m_shown = {row, target, saturation};
}

CoilSectionRow CBatteriaBaseView::RowFromControls() const
{
    // Starts from the section's row, so fields without a control, the rating results among them,
    // keep their values.
    CoilSectionRow row = m_section.Row();
    row.TIPOSELEZIONE = m_pSelectionMode->currentData().toInt();
    row.TipoBatt = static_cast<short>(m_pGeometry->currentData().toInt());
    row.PassoAlette = m_pPitch->currentData().toDouble();
    // Stored from 1 upwards while the list counts from 0: the third tube has index 2 and is stored
    // as 3. ShowSection subtracts the one again. TipoAletta below is stored from 0, without the
    // shift.
    row.TipoTubo = static_cast<short>(m_pTube->currentIndex() + 1);
    row.SELTUBO = m_pTube->currentData().toInt();
    row.TipoAletta = static_cast<short>(m_pFin->currentIndex());
    row.SELALETTA = m_pFin->currentData().toInt();
    row.MATTELAIO = static_cast<short>(m_pFrame->currentIndex());
    // The eliminator list is hidden outside cooling mode, so whatever it has selected is ignored
    // there and 0 is stored.
    row.Separatore = m_section.GetMode() == CBatteriaSect::kCoolingMode ? m_pEliminator->currentData().toInt() : 0;
    row.PIEGHE = m_pBends->currentData().toInt();
    row.Tgin = m_pInletTemp->value();
    row.TipoUmgin = static_cast<short>(m_pHumidityForm->currentData().toInt());
    row.Umgin = m_pInletHumidity->value();
    row.TipoPotenza = static_cast<short>(m_pTarget->currentData().toInt());
    row.TipoGlic = static_cast<short>(m_pGlycolType->currentData().toInt());
    row.PercGlicole = m_pGlycol->value();
    row.Tlin = m_pLiquidIn->value();
    row.TipoPortLiq = static_cast<short>(m_pLiquidForm->currentIndex());
    row.Tlout = m_pLiquidValue->value();
    row.TipoCircuiti = static_cast<short>(m_pCircuitMode->currentIndex());
    row.CIRCUITIDPMAX = m_pCircuitValue->value();
    // The length and height boxes show no decimals and stop at 5000, so the conversion to short
    // neither cuts a fraction nor overflows.
    row.BASE = static_cast<short>(m_pLength->value());
    row.ALT = static_cast<short>(m_pHeight->value());
    row.PREDISP = m_pProvision->isChecked() ? 1 : 0;
    row.SEZGER = m_pGermicidal->isChecked() ? 1 : 0;
    row.MASTERSTICK = m_pMasterStick->isChecked() ? 1 : 0;
    row.FUORITUTTO = m_pOverall->isChecked() ? 1 : 0;
    // With nothing selected, currentData() would turn into 0 and overwrite the maker; the guard
    // keeps the row's own value.
    if (m_pMake->currentIndex() >= 0)
        row.MARCA = m_pMake->currentData().toInt();
    if (m_pSaturation)
        row.TipoLiq = m_pSaturation->Fluid();
    else if (m_pLiquidType->currentIndex() >= 0)
        row.TipoLiq = static_cast<short>(m_pLiquidType->currentData().toInt());
    return row;
}

void CBatteriaBaseView::ShowSection()
{
    // Each setter below can emit a change signal. Without this flag the first one would store a
    // mixture of new and old control values into the section. No path may return before the flag
    // is cleared.
    m_bFilling = true;
    const CoilSectionRow& r = m_section.Row();
    SelectData(m_pMake, r.MARCA);
    SelectData(m_pLiquidType, r.TipoLiq);
    SelectData(m_pSelectionMode, r.TIPOSELEZIONE);
    CoilChoice choice;
    choice.geometry = r.TipoBatt;
    // A pitch missing from the geometry's list comes back negative and falls to the first entry.
    // The tube is handled alike: TipoTubo 3 gives index 2, and 0 gives index 0 instead of -1.
    choice.pitchIndex = std::max(0, CoilGeometryLists::PitchIndex(r.TipoBatt, r.PassoAlette));
    choice.tubeIndex = std::max(0, r.TipoTubo - 1);
    choice.finIndex = std::max<int>(0, r.TipoAletta);
    FillCoilLists(choice);
    m_pFrame->setCurrentIndex(r.MATTELAIO);
    SelectData(m_pEliminator, r.Separatore);
    SelectData(m_pBends, r.PIEGHE);
    m_pInletTemp->setValue(r.Tgin);
    SelectData(m_pHumidityForm, r.TipoUmgin);
    m_pInletHumidity->setValue(r.Umgin);
    SelectData(m_pTarget, r.TipoPotenza);
    m_pTargetValue->setValue(m_section.GetRequiredValue());
    SelectData(m_pGlycolType, r.TipoGlic);
    m_pGlycol->setValue(r.PercGlicole);
    m_pLiquidIn->setValue(r.Tlin);
    m_pLiquidForm->setCurrentIndex(r.TipoPortLiq);
    m_pLiquidValue->setValue(r.Tlout);
    m_pCircuitMode->setCurrentIndex(r.TipoCircuiti);
    m_pCircuitValue->setValue(r.CIRCUITIDPMAX);
    // Takes the face from the request the section would rate with, so these two boxes can show
    // something other than the BASE and ALT of `r`.
    const CoilSectionRow face = m_section.MakeRequest().row;   // the unit part's face until rated
    m_pLength->setValue(face.BASE);
    m_pHeight->setValue(face.ALT);
    m_pProvision->setChecked(r.PREDISP != 0);
    m_pGermicidal->setChecked(r.SEZGER != 0);
    m_pMasterStick->setChecked(r.MASTERSTICK != 0);
    m_pMasterStick->setEnabled(r.SEZGER != 0);
    m_pOverall->setChecked(r.FUORITUTTO != 0);
    m_pLength->setEnabled(r.FUORITUTTO == 0);
    m_pHeight->setEnabled(r.FUORITUTTO == 0);
    // Called explicitly because the mode list emits no signal when its index stays the same.
    SetManualControlsVisible(r.TIPOSELEZIONE == 0);
    m_bFilling = false;
    const auto* twoPhase = dynamic_cast<const CTwoPhaseCoilSect*>(&m_section);
    // The snapshot is read back from the controls rather than copied from the section. With Tgin
    // at 20.04, the box shows 20.0 and the snapshot holds 20.0, so the next StoreControls sees no
    // edit and the section keeps 20.04.
    m_shown = {RowFromControls(), m_pTargetValue->value(),
               twoPhase && m_pSaturation ? std::optional(m_pSaturation->Inputs(twoPhase->TwoPhase())) : std::nullopt};
    ShowResults();
}

void CBatteriaBaseView::ShowResults()
{
    const CoilSectionRow& r = m_section.Row();
    const CoilProductData& p = m_section.Product();
    const bool rated = m_section.IsRated();
    // Blanks the label of an unrated coil, so values left in the row from an earlier rating are
    // not shown as current. The text argument is built either way and must not depend on a rating
    // being present.
    const auto show = [rated](QLabel* label, const QString& text) { label->setText(rated ? text : QString()); };
    show(m_pDesignation, r.Sigla);
    show(m_pRows, QStringLiteral("NR %1 (%2%)").arg(r.Ranghi).arg(p.PercentualeRanghi, 0, 'f', 1));
    show(m_pCapacity, QStringLiteral("%1 kW").arg(r.Potenza / kKcalPerKw, 0, 'f', 2));
    show(m_pOutletTemp, QStringLiteral("%1 \u00B0C").arg(r.Tgout, 0, 'f', 1));
    show(m_pOutletHumidity, QStringLiteral("%1 %").arg(r.Umgout, 0, 'f', 1));
    show(m_pFaceVelocity, QStringLiteral("%1 m/s").arg(r.Velgas, 0, 'f', 2));
    show(m_pAirDrop, QStringLiteral("%1 Pa").arg(r.DpAir, 0, 'f', 1));
    // The dry air drop is shown only for a cooling coil with a value above zero; otherwise the
    // label is empty even when the coil is rated.
    const bool dry = m_section.GetMode() == CBatteriaSect::kCoolingMode && p.DpAirSecco > 0.0;
    show(m_pDryAirDrop, dry ? QStringLiteral("%1 Pa").arg(p.DpAirSecco, 0, 'f', 1) : QString());
    show(m_pLiquidOut, QStringLiteral("%1 \u00B0C").arg(r.TLOUT1, 0, 'f', 2));
    show(m_pLiquidVelocity, QStringLiteral("%1 m/s").arg(r.Velliq, 0, 'f', 2));
    // Condensing and direct-expansion coils give the mass flow of their fluid.
    const QString flowUnit = m_pSaturation ? QStringLiteral("kg/h") : QStringLiteral("l/h");
    show(m_pLiquidFlow, QStringLiteral("%1 %2").arg(r.PortataLiq, 0, 'f', 0).arg(flowUnit));
    show(m_pLiquidDrop, QStringLiteral("%1 kPa").arg(r.DpLiq, 0, 'f', 1));
    show(m_pSurface, QStringLiteral("%1 m\u00B2").arg(r.Superficie, 0, 'f', 1));
    const bool cooling = m_section.GetMode() == CBatteriaSect::kCoolingMode;
    show(m_pSensibleRatio, cooling ? QStringLiteral("S/T %1 - %2 %3 kg/h")
                                         .arg(r.RappST, 0, 'f', 2)
                                         .arg(g_Language.GetText(kTextCondensate))
                                         .arg(r.Condensa, 0, 'f', 1)
                                   : QStringLiteral("S/T %1").arg(r.RappST, 0, 'f', 2));
    // With a known diameter the connection code is followed by its size in millimetres; without
    // one, a language text takes the code in its placeholder.
    const std::optional<double> diameter = m_section.GetConnectionDiameter(true);
    show(m_pConnection, diameter ? QStringLiteral("%1 (\u00D8 %2 mm)").arg(r.COLLIN).arg(*diameter, 0, 'f', 1)
                                 : g_Language.GetText(kTextUnknownConnection).arg(r.COLLIN));
    // A section without a unit counts as having no chosen size.
    const bool sizeChosen = m_section.GetUnit() && m_section.GetUnit()->IsSizeChosen();
    show(m_pPrice, CoilPriceText::Format(p.CostoBatteria, m_nIdValuta, sizeChosen));
    // Not tied to `rated`: the panel is refreshed for an unrated coil too.
    if (m_pSaturation)
        m_pSaturation->Show(m_section);
    ShowMessage();
}

void CBatteriaBaseView::ShowMessage()
{
    // Ids above zero mean a message. Otherwise both text and style are cleared, so an old warning
    // does not linger.
    const int id = m_section.GetSectionMessage();
    m_pMessage->setText(id > 0 ? g_Language.GetText(id) : QString());
    m_pMessage->setStyleSheet(id > 0 ? QStringLiteral("color: rgb(128, 0, 0); font-weight: bold;") : QString());
}

void CBatteriaBaseView::OnCalcola()
{
    // Stores the controls so the section rates what is on screen, then reports the engine's
    // messages and reloads the view, since rating can change inputs as well as results. The
    // signal, the redraw and the fan hint follow whether or not the rating was accepted.
    StoreControls();
    const CoilRatingOutcome outcome = m_section.Rate(m_engine);
    for (const CoilRatingMessage& message : outcome.messages) {
        // Messages without a positive text id have no wording and are skipped.
        if (message.textId > 0)
            ShowWarning(CoilErrorProtocol::Compose(g_Language.GetText(message.textId), message), m_section.GetName());
    }
    ShowSection();
    emit Rated();
    SendFrameMessage(WM_OVU_REDRAW_UNIT);
    TellFans();
}

// Returns 1 for the two messages it handles and 0 for others. Leaving the pane stores the
// controls; entering it takes the unit's values again before showing them, as the unit may have
// changed meanwhile.
qint64 CBatteriaBaseView::OnPaneMessage(int message, qint64, qint64)
{
    if (message == WM_OVU_VIEW_DEACTIVATE) {
        StoreControls();
        return 1;
    }
    if (message == WM_OVU_VIEW_ACTIVATE) {
        m_section.PrefillFromUnit();
        ShowSection();
        return 1;
    }
    return 0;
}

void CBatteriaBaseView::OnUpdate(CDocView*, int hint, CHintObj*)
{
    // Storing at the start of a treatment matters because the later hints call ShowSection, which
    // replaces what the controls hold.
    switch (hint) {
    // The air treatment gives the coils their design points: the view keeps what was typed
    // first and then shows what the treatment made of the coil.
    case HINT_TREATMENT_START: StoreControls(); break;
    case HINT_RELOAD_VIEWS:
    case HINT_TEST_SIZE_SET:   // the coil was rated again for a new unit size
    case HINT_TREATMENT_RESET:
    case HINT_TREATMENT_WINTER:
    case HINT_TREATMENT_SUMMER: ShowSection(); break;
    default: break;
    }
}
