/*
 * Edits a recovery coil beside the other coil of its loop and rates the two as a pair. An edit
 * goes from the controls through StoreControls into the section, OnCalcola has the section rate
 * the pair, ShowSection writes the outcome back, and TellPair informs the document's other views.
 * The other column shows the partner section, disabled, when FindPartner returns one; otherwise it
 * edits a RecoveryPartnerCoil kept in this section. Code that fills controls must hold m_bFilling,
 * since the edit handlers return at once while it is set and would otherwise store half-filled
 * controls.
 */
#include "sections/coils/views/CBatteriaRecuperoView.h"

#include "ui/IOvuDocument.h"
#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "makers/coil/CoilErrorProtocol.h"
#include "offer/AirFlowText.h"
#include "platform/MessageSink.h"
#include "sections/coils/AppRecoveryCoilEngine.h"
#include "sections/coils/CBatteriaRecuperoSect.h"
#include "sections/coils/RecoveryPartnerCoil.h"
#include "sections/core/ISectionUnit.h"
#include "sections/coils/CoilGeometryLists.h"
#include "sections/coils/RecoveryComponentLists.h"
#include "ui/IFrameMessages.h"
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
#include <QSpinBox>

#include <algorithm>

namespace {

constexpr int kTextSide = 29200;
constexpr int kTextSupplySide = 29210;
constexpr int kTextExhaustSide = 29220;
constexpr int kTextInletAir = 47740;
constexpr int kTextGeometry = 47000;
constexpr int kTextPitch = 47010;
constexpr int kTextRows = 47831;
constexpr int kTextGlycol = 29230;
// The air flow is in the program's default flow unit.
constexpr int kDefaultFlowUnit = -1;
constexpr int kTextLoopFlow = 29240;
constexpr int kTextMinEfficiency = 29250;
constexpr int kTextTolerance = 29260;
constexpr int kTextSummer = 29270;
constexpr int kTextThisCoil = 29280;
constexpr int kTextPartnerCoil = 29290;
constexpr int kTextCalcola = 47090;
constexpr int kTextAirFlow = 29320;
constexpr int kTextFace = 29330;
constexpr int kTextTube = 47020;
constexpr int kTextFin = 47030;
constexpr int kTextFrame = 29340;
constexpr int kTextSummerInlet = 29350;
constexpr int kTextOtherAlone = 29360;
constexpr int kTextUnitModel = 167130;
constexpr int kTextMaker = 29390;
constexpr int kTextHeaderSize = 29380;
constexpr int kTextEcodesignWarning = 131018;
constexpr int kTextProvisionOnly = 147800;
constexpr int kTextOuterDimensions = 147095;
constexpr int kTextThermostat = 47806;
constexpr int kMinRows = 1;
constexpr int kMaxTolerance = 2;
// The rows box clamps to kMinRows..kMaxRows, so a stored count above 12 is shown, and then stored,
// as 12.
constexpr int kMaxRows = 12;
// Turns Potenza from kcal/h into kW: 8600 / 860 is shown as 10.00 kW.
constexpr double kKcalPerKw = 860.0;

QString Describe(const CBatteriaRecuperoSect& coil)
{
    // An unrated pair gives an empty text, which blanks the result label.
    if (!coil.IsPairRated())
        return QString();
    // Chained arg() calls fill the lowest number still open, whatever its place in the text. So
    // %7, printed right after %3, takes the seventh value; a new value has to be added to the end
    // of the chain with the next number.
    const CoilSectionRow& r = coil.Row();
    // The efficiency on the coil's side, then the pair's with dry balanced air (Ecodesign).
    const QString coilLine = QStringLiteral("%1 - NR %2 - \u03B7 %3 % (%7 %) - %4 \u00B0C / %5 % - %6 kW")
                                 .arg(r.Sigla)
                                 .arg(r.Ranghi)
                                 .arg(coil.GetEfficiency() * 100.0, 0, 'f', 1)
                                 .arg(r.Tgout, 0, 'f', 1)
                                 .arg(r.Umgout, 0, 'f', 1)
                                 .arg(r.Potenza / kKcalPerKw, 0, 'f', 2)
                                 .arg(coil.GetRecoveryEfficiency(0), 0, 'f', 0);
    // The air and loop sides: face velocity and air pressure drop; the loop's flow, its
    // temperatures at the coil and its pressure drop.
    const QString sidesLine = QStringLiteral("%1 m/s - %2 Pa - %3 l/h - %4 / %5 \u00B0C - %6 kPa")
                                  .arg(r.Velgas, 0, 'f', 2)
                                  .arg(r.DpAir, 0, 'f', 0)
                                  .arg(r.PortataLiq, 0, 'f', 0)
                                  .arg(r.Tlin, 0, 'f', 1)
                                  .arg(r.TLOUT1, 0, 'f', 1)
                                  .arg(r.DpLiq, 0, 'f', 1);
    return coilLine + QLatin1Char('\n') + sidesLine;
}

// The other coil of a coil rated alone: its outlet air, air pressure drop and face velocity.
QString DescribeAlone(const CBatteriaRecuperoSect& coil)
{
    const RecoveryPartnerCoil& o = coil.PartnerCoil();
    // An outlet temperature of kNoValue means the other coil has no result of its own, even though
    // the pair counts as rated.
    if (!coil.IsPairRated() || o.outletTemp == RecoveryPartnerCoil::kNoValue)
        return QString();
    return QStringLiteral("NR %1 - %2 \u00B0C / %3 % - %4 Pa - %5 m/s")
        .arg(o.rows)
        .arg(o.outletTemp, 0, 'f', 1)
        .arg(o.outletRh, 0, 'f', 1)
        .arg(o.airPressureDrop, 0, 'f', 1)
        .arg(o.faceVelocity, 0, 'f', 2);
}

// The summer outlet of both sides, when the summer case was rated.
QString DescribeSummer(const CBatteriaRecuperoSect& coil)
{
    if (!coil.IsPairRated() || coil.Pair().summerCase == 0)
        return QString();
    // This coil's side comes first and the other side second, whichever of them is the supply
    // side.
    return QStringLiteral("%1 \u00B0C / %2 % - %3 \u00B0C / %4 %")
        .arg(coil.GetSummerOutletTemp(), 0, 'f', 1)
        .arg(coil.GetSummerOutletRh(), 0, 'f', 1)
        .arg(coil.GetSummerOtherOutletTemp(), 0, 'f', 1)
        .arg(coil.GetSummerOtherOutletRh(), 0, 'f', 1);
}

// The air flow as the view keeps it: whole m³/h (0 without a flow).
double WholeAirFlow(double flow)
{
    double whole = 0.0;
    int extra = 0;
    AirFlowText::Format(kDefaultFlowUnit, kDefaultFlowUnit, flow, whole, extra);
    return whole;
}

// The air flow shown in whole m³/h with its unit beside it.
void ShowAirFlow(QDoubleSpinBox* edit, double flow)
{
    double whole = 0.0;
    int extra = 0;
    const QString unit = AirFlowText::Format(kDefaultFlowUnit, kDefaultFlowUnit, flow, whole, extra);
    // The suffix carries its own leading space, and is dropped altogether when Format returns no
    // unit.
    edit->setSuffix(unit.isEmpty() ? QString() : QLatin1Char(' ') + unit);
    edit->setValue(whole);
}

// Falls back to the first entry when the value is not listed: findData gives -1 and max raises it
// to 0. Use SelectChoice where a missing value must stay visible as no selection.
void SelectData(QComboBox* box, int data)
{
    box->setCurrentIndex(std::max(0, box->findData(data)));
}

// A tube or fin choice: no selection while none was made (or the list does not hold it).
void SelectChoice(QComboBox* box, int choice)
{
    box->setCurrentIndex(box->findData(choice));
}

// The 1-based tube or 0-based fin position of a list, or `kept` without a selection.
short PositionOr(const QComboBox* box, int base, short kept)
{
    // With the third entry selected (index 2), a tube list with base 1 gives 3 and a fin list with
    // base 0 gives 2.
    return box->currentIndex() < 0 ? kept : static_cast<short>(box->currentIndex() + base);
}

} // namespace

// The document may be null; TellPair then does nothing and the view works on the section alone.
CBatteriaRecuperoView::CBatteriaRecuperoView(CBatteriaRecuperoSect& section, QWidget* parent, IOvuDocument* doc)
    : QWidget(parent), m_section(section), m_pDoc(doc)
{
    setObjectName(QStringLiteral("CBatteriaRecuperoView"));
    // Several lists are connected before they are filled, and the first addItem changes the
    // current index. Without the flag, the tolerance entries would run StoreControls before
    // m_pSummer exists.
    m_bFilling = true;   // filling the lists is no edit
    BuildControls();
    // Clears m_bFilling once the controls are filled, so user edits count from here on.
    ShowSection();
}

QDoubleSpinBox* CBatteriaRecuperoView::AddNumber(const char* name, double minimum, double maximum, int decimals)
{
    auto* edit = new QDoubleSpinBox(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setRange(minimum, maximum);
    edit->setDecimals(decimals);
    // Connected after the range and decimals are set, so that setting them reports no edit.
    // Afterwards each value change, including those made while typing, goes straight into the
    // section.
    connect(edit, &QDoubleSpinBox::valueChanged, this, &CBatteriaRecuperoView::OnEdited);
    return edit;
}

QComboBox* CBatteriaRecuperoView::AddList(const char* name)
{
    auto* box = new QComboBox(this);
    box->setObjectName(QString::fromLatin1(name));
    connect(box, &QComboBox::currentIndexChanged, this, &CBatteriaRecuperoView::OnEdited);
    return box;
}

// Lays out one grid row: caption in column 0, this coil's widgets in 1 and 2, the other coil's in
// 3 and 4. The caption is returned for rows that are hidden later.
QLabel* CBatteriaRecuperoView::AddRow(int captionId, QWidget* own, QWidget* own2, QWidget* other, QWidget* other2)
{
    auto* caption = new QLabel(g_Language.GetText(captionId), this);
    m_pGrid->addWidget(caption, m_nRow, 0);
    int column = 1;
    for (QWidget* w : {own, own2, other, other2}) {
        if (w)
            m_pGrid->addWidget(w, m_nRow, column);
        // A null widget still uses up its column: the air flow row passes two nulls first, which
        // puts its box in column 3, under the other coil.
        ++column;
    }
    ++m_nRow;
    return caption;
}

// These boxes report to OnOptionChanged, which sets the options on the section directly, without
// StoreControls and without redrawing the results.
QCheckBox* CBatteriaRecuperoView::AddCheck(const char* name, int textId)
{
    auto* box = new QCheckBox(g_Language.GetText(textId), this);
    box->setObjectName(QString::fromLatin1(name));
    connect(box, &QCheckBox::toggled, this, &CBatteriaRecuperoView::OnOptionChanged);
    return box;
}

void CBatteriaRecuperoView::BuildOptionControls()
{
    m_pMaker = new QComboBox(this);
    m_pMaker->setObjectName(QStringLiteral("recoveryMaker"));
    m_pMaker->addItem(QStringLiteral("3S"), CoilGeometryLists::kMaker2);
    m_pMaker->addItem(QStringLiteral("ZOD"), CoilGeometryLists::kMakerZod);
    // Connected after the two makers are added, so the list's first selection does not look like a
    // change of maker.
    connect(m_pMaker, &QComboBox::currentIndexChanged, this, &CBatteriaRecuperoView::OnMakerChanged);
    AddRow(kTextMaker, m_pMaker, nullptr, nullptr, nullptr);
    m_pProvisionOnly = AddCheck("recoveryProvisionOnly", kTextProvisionOnly);
    m_pThermostat = AddCheck("recoveryThermostat", kTextThermostat);
    m_pGrid->addWidget(m_pProvisionOnly, m_nRow, 1);
    m_pGrid->addWidget(m_pThermostat, m_nRow++, 2);
    // Built by hand instead of with AddCheck because its handler differs: toggling it rates the
    // pair again.
    m_pOuterDimensions = new QCheckBox(g_Language.GetText(kTextOuterDimensions), this);
    m_pOuterDimensions->setObjectName(QStringLiteral("recoveryOuterDimensions"));
    connect(m_pOuterDimensions, &QCheckBox::toggled, this, &CBatteriaRecuperoView::OnOuterDimensions);
    m_pGrid->addWidget(m_pOuterDimensions, m_nRow++, 1, 1, 2);
    m_pHeaderSize = new QComboBox(this);
    m_pHeaderSize->setObjectName(QStringLiteral("recoveryHeaderSize"));
    m_pOtherHeaderSize = new QComboBox(this);
    m_pOtherHeaderSize->setObjectName(QStringLiteral("recoveryOtherHeaderSize"));
    for (QComboBox* box : {m_pHeaderSize, m_pOtherHeaderSize}) {
        // The entries carry no data: the list position itself is the stored header size, so the
        // order of HeaderSizes must stay fixed.
        for (int textId : RecoveryComponentLists::HeaderSizes())
            box->addItem(g_Language.GetText(textId));
        connect(box, &QComboBox::currentIndexChanged, this, &CBatteriaRecuperoView::OnOptionChanged);
    }
    m_pHeaderCaption = AddRow(kTextHeaderSize, m_pHeaderSize, nullptr, m_pOtherHeaderSize, nullptr);
}

QLabel* CBatteriaRecuperoView::AddResult(const char* name, int captionId)
{
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    m_pGrid->addWidget(new QLabel(g_Language.GetText(captionId), this), m_nRow, 0);
    m_pGrid->addWidget(label, m_nRow++, 1, 1, 4);
    return label;
}

// Creates the controls of both coils before laying out any row, since each row holds one widget of
// either coil. The set for this coil is returned, while the other is filled in place through the
// reference.
CBatteriaRecuperoView::Construction CBatteriaRecuperoView::AddConstruction(const char* prefix, const char* otherPrefix,
                                                                           Construction& other)
{
    Construction own;
    const auto name = [](const char* p, const char* what) { return QByteArray(p) + what; };
    for (auto [c, p] : {std::pair{&own, prefix}, std::pair{&other, otherPrefix}}) {
        // Prefix and part form the object name, as in "recoveryGeometry" and
        // "recoveryOtherGeometry". The temporary byte array lives until the call ends, and AddList
        // copies it into a QString.
        c->geometry = AddList(name(p, "Geometry").constData());
        c->pitch = AddList(name(p, "Pitch").constData());
        c->tube = AddList(name(p, "Tube").constData());
        c->fin = AddList(name(p, "Fin").constData());
        c->frame = AddList(name(p, "Frame").constData());
        c->rows = new QSpinBox(this);
        c->rows->setObjectName(QString::fromLatin1(name(p, "Rows")));
        c->rows->setRange(kMinRows, kMaxRows);
        connect(c->rows, &QSpinBox::valueChanged, this, &CBatteriaRecuperoView::OnEdited);
    }
    AddRow(kTextGeometry, own.geometry, nullptr, other.geometry, nullptr);
    AddRow(kTextPitch, own.pitch, nullptr, other.pitch, nullptr);
    AddRow(kTextTube, own.tube, nullptr, other.tube, nullptr);
    AddRow(kTextFin, own.fin, nullptr, other.fin, nullptr);
    AddRow(kTextFrame, own.frame, nullptr, other.frame, nullptr);
    AddRow(kTextRows, own.rows, nullptr, other.rows, nullptr);
    return own;
}

// The grid rows follow the order of the statements, because each helper takes the current m_nRow
// and advances it. Moving a block moves its row on screen.
void CBatteriaRecuperoView::BuildControls()
{
    m_pGrid = new QGridLayout(this);
    auto* title = new QLabel(m_section.GetName(), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    m_pGrid->addWidget(title, m_nRow++, 0, 1, 5);
    m_pMessage = new QLabel(this);
    m_pMessage->setObjectName(QStringLiteral("recoveryMessage"));
    m_pGrid->addWidget(m_pMessage, m_nRow++, 0, 1, 5);
    // The translated warning holds the mark "(V1)", replaced here with the section's own
    // threshold, so text and check cannot drift apart. ShowResults decides whether the label is
    // visible.
    m_pEcodesign = new QLabel(g_Language.GetText(kTextEcodesignWarning)
                                  .replace(QStringLiteral("(V1)"),
                                           QString::number(CBatteriaRecuperoSect::kEcodesignWarningEfficiency)),
                              this);
    m_pEcodesign->setObjectName(QStringLiteral("recoveryEcodesignWarning"));
    m_pEcodesign->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0); font-weight: bold;"));
    m_pGrid->addWidget(m_pEcodesign, m_nRow++, 0, 1, 5);
    m_pGrid->addWidget(new QLabel(g_Language.GetText(kTextThisCoil), this), m_nRow, 1);
    m_pGrid->addWidget(new QLabel(g_Language.GetText(kTextPartnerCoil), this), m_nRow++, 3);
    m_pSide = AddList("recoverySide");
    m_pSide->addItem(g_Language.GetText(kTextSupplySide), CBatteriaRecuperoSect::kSupplySide);
    m_pSide->addItem(g_Language.GetText(kTextExhaustSide), CBatteriaRecuperoSect::kExhaustSide);
    AddRow(kTextSide, m_pSide, nullptr, nullptr, nullptr);
    BuildOptionControls();
    m_pInletTemp = AddNumber("recoveryInletTemp", -40.0, 70.0, 1);
    m_pInletRh = AddNumber("recoveryInletRh", 0.0, 100.0, 1);
    m_pOtherTemp = AddNumber("recoveryOtherInletTemp", -40.0, 70.0, 1);
    m_pOtherRh = AddNumber("recoveryOtherInletRh", 0.0, 100.0, 1);
    AddRow(kTextInletAir, m_pInletTemp, m_pInletRh, m_pOtherTemp, m_pOtherRh);
    m_pOtherFlow = AddNumber("recoveryOtherAirFlow", 0.0, 1.0e6, 0);
    AddRow(kTextAirFlow, nullptr, nullptr, m_pOtherFlow, nullptr);
    m_pOtherBase = AddNumber("recoveryOtherBase", 0.0, 1.0e4, 0);
    m_pOtherHeight = AddNumber("recoveryOtherHeight", 0.0, 1.0e4, 0);
    AddRow(kTextFace, nullptr, nullptr, m_pOtherBase, m_pOtherHeight);
    // Not made with AddList, which would connect currentIndexChanged: SelectOtherModel sets the
    // index from code, and only a user's choice may overwrite the face dimensions.
    m_pOtherModel = new QComboBox(this);
    m_pOtherModel->setObjectName(QStringLiteral("recoveryOtherModel"));
    QString error;
    // A load error is reported, and the view is still built with whatever models were returned.
    m_models = RecoveryUnitModels::Load(CDatabases::App().m_dbMacchine, error);
    if (!error.isEmpty())
        ShowError(error);
    // Entries stand in the order of m_models, so a list index is also an index into that vector.
    // OnOtherModelChosen and the 1-based selAhu rely on this.
    for (const RecoveryUnitModel& m : m_models)
        m_pOtherModel->addItem(m.name, m.id);
    connect(m_pOtherModel, &QComboBox::activated, this, &CBatteriaRecuperoView::OnOtherModelChosen);
    AddRow(kTextUnitModel, nullptr, nullptr, m_pOtherModel, nullptr);
    m_own = AddConstruction("recovery", "recoveryOther", m_other);
    m_pGlycolKind = new CSelEdit(this);
    m_pGlycolKind->setObjectName(QStringLiteral("recoveryGlycolKind"));
    connect(m_pGlycolKind, &QComboBox::currentIndexChanged, this, &CBatteriaRecuperoView::OnEdited);
    m_pGlycol = AddNumber("recoveryGlycol", 0.0, 50.0, 0);
    AddRow(kTextGlycol, m_pGlycolKind, m_pGlycol, nullptr, nullptr);
    m_pLoopFlow = AddNumber("recoveryLoopFlow", 0.0, 1.0e6, 0);
    AddRow(kTextLoopFlow, m_pLoopFlow, nullptr, nullptr, nullptr);
    m_pMinEfficiency = AddNumber("recoveryMinEfficiency", 0.0, 90.0, 0);
    AddRow(kTextMinEfficiency, m_pMinEfficiency, nullptr, nullptr, nullptr);
    m_pTolerance = AddList("recoveryTolerance");
    // Entries 0, 1 and 2 have equal position and value, which lets ShowSection pass the tolerance
    // as an index.
    for (int t = 0; t <= kMaxTolerance; ++t)
        m_pTolerance->addItem(QString::number(t), t);
    AddRow(kTextTolerance, m_pTolerance, nullptr, nullptr, nullptr);
    m_pSummer = new QCheckBox(g_Language.GetText(kTextSummer), this);
    m_pSummer->setObjectName(QStringLiteral("recoverySummer"));
    connect(m_pSummer, &QCheckBox::toggled, this, &CBatteriaRecuperoView::OnEdited);
    m_pGrid->addWidget(m_pSummer, m_nRow++, 0);
    m_pSummerTemp = AddNumber("recoverySummerTemp", -40.0, 70.0, 1);
    m_pSummerRh = AddNumber("recoverySummerRh", 0.0, 100.0, 1);
    m_pOtherSummerTemp = AddNumber("recoveryOtherSummerTemp", -40.0, 70.0, 1);
    m_pOtherSummerRh = AddNumber("recoveryOtherSummerRh", 0.0, 100.0, 1);
    AddRow(kTextSummerInlet, m_pSummerTemp, m_pSummerRh, m_pOtherSummerTemp, m_pOtherSummerRh);
    auto* rate = CClrButton::MakeCalculateButton(g_Language.GetText(kTextCalcola), this);
    rate->setObjectName(QStringLiteral("recoveryRate"));
    m_pGrid->addWidget(rate, m_nRow++, 3);
    m_pOwn = AddResult("recoveryOwnResult", kTextThisCoil);
    m_pPartner = AddResult("recoveryPartnerResult", kTextPartnerCoil);
    m_pGrid->setRowStretch(m_nRow, 1);
    connect(rate, &QPushButton::clicked, this, &CBatteriaRecuperoView::OnCalcola);
}

// Fills the lists from the general to the dependent: geometry decides the pitches and tubes,
// geometry and pitch decide the fins. The caller must hold m_bFilling, because clearing and adding
// both change the current index.
void CBatteriaRecuperoView::FillLists(Construction& c, int geometry, double pitch)
{
    const int series = m_section.Row().MARCA;
    // Geometries and frames depend on the series alone, so they are loaded once, while the list is
    // empty. OnMakerChanged empties them to force a reload.
    if (c.geometry->count() == 0) {
        for (const RecoveryComponentLists::Entry& g : RecoveryComponentLists::Geometries(series))
            c.geometry->addItem(g.text, g.data);
        for (int frame : RecoveryComponentLists::Frames(series))
            c.frame->addItem(g_Language.GetText(frame));
    }
    SelectData(c.geometry, geometry);
    // Read back because SelectData may have fallen back to the first entry; the pitches, tubes and
    // fins must suit the geometry that is shown, not the one asked for.
    geometry = c.geometry->currentData().toInt();
    c.pitch->clear();
    for (const RecoveryComponentLists::Pitch& p : RecoveryComponentLists::Pitches(series, geometry))
        c.pitch->addItem(p.text, p.value);
    // A pitch the geometry does not offer becomes the first one listed.
    c.pitch->setCurrentIndex(std::max(0, c.pitch->findData(pitch)));
    c.tube->clear();
    for (const CoilListItem& t : RecoveryComponentLists::Tubes(series, geometry))
        c.tube->addItem(RecoveryComponentLists::Text(t, series), t.data);
    c.fin->clear();
    for (const CoilListItem& f : RecoveryComponentLists::Fins(series, geometry, pitch))
        c.fin->addItem(RecoveryComponentLists::Text(f, series), f.data);
}

void CBatteriaRecuperoView::ShowValues(Construction& c, const CoilValues& v)
{
    // Must come first: adding the first item to an empty list selects it, and the calls below
    // replace that with the real choice, or with none.
    FillLists(c, v.geometry, v.pitch);
    SelectChoice(c.tube, v.tubeChoice);
    SelectChoice(c.fin, v.finChoice);
    // A stored frame beyond the list shows the last entry. The clamp needs at least one frame in
    // the list.
    c.frame->setCurrentIndex(std::clamp(v.frame, 0, c.frame->count() - 1));
    // A coil without a row count yet starts at 4 rows.
    c.rows->setValue(v.rows > 0 ? v.rows : 4);
}

// The reverse of ShowValues. Tube and fin give -1 without a selection, and the frame may be -1 as
// well, which the callers raise to 0 before storing it.
CBatteriaRecuperoView::CoilValues CBatteriaRecuperoView::ReadValues(const Construction& c) const
{
    CoilValues v;
    v.geometry = c.geometry->currentData().toInt();
    v.pitch = c.pitch->currentData().toDouble();
    v.tubeChoice = c.tube->currentIndex() >= 0 ? c.tube->currentData().toInt() : -1;
    v.finChoice = c.fin->currentIndex() >= 0 ? c.fin->currentData().toInt() : -1;
    v.frame = c.frame->currentIndex();
    v.rows = c.rows->value();
    return v;
}

void CBatteriaRecuperoView::ShowOptions()
{
    const CoilSectionRow& r = m_section.Row();
    const CBatteriaRecuperoSect::PairInputs& pair = m_section.Pair();
    // A coil of series 9 or 88 shows no maker.
    m_pMaker->setCurrentIndex(m_pMaker->findData(r.MARCA));
    m_pProvisionOnly->setChecked(r.PREDISP != 0);
    m_pThermostat->setChecked(r.TERMOSTATO != 0);
    m_pOuterDimensions->setChecked(r.FUORITUTTO != 0);
    // The header sizes matter to series 88 alone; for the others their row is hidden, though its
    // boxes are still filled and read.
    const bool inches = r.MARCA == RecoveryComponentLists::kSeries88;
    for (QWidget* w : std::initializer_list<QWidget*>{m_pHeaderCaption, m_pHeaderSize, m_pOtherHeaderSize})
        w->setVisible(inches);
    const CBatteriaRecuperoSect* partner = m_section.FindPartner();
    // A size beyond the list shows the last entry: 9 in a list of five selects index 4. It needs a
    // list with at least one entry.
    const auto shown = [](const QComboBox* box, int size) { return std::clamp(size, 0, box->count() - 1); };
    // Each section keeps its own header size in headerSizeSupply, whatever its side. That is why
    // the partner's size is read from the same field of the partner, and headerSizeExhaust serves
    // when there is none.
    m_pHeaderSize->setCurrentIndex(shown(m_pHeaderSize, pair.headerSizeSupply));
    m_pOtherHeaderSize->setCurrentIndex(
        shown(m_pOtherHeaderSize, partner ? partner->Pair().headerSizeSupply : pair.headerSizeExhaust));
    m_pOtherHeaderSize->setEnabled(!partner);
}

void CBatteriaRecuperoView::OnOptionChanged()
{
    if (m_bFilling)
        return;
    m_section.SetProvisionOnly(m_pProvisionOnly->isChecked());
    m_section.SetThermostat(m_pThermostat->isChecked());
    // With a partner the disabled box shows the partner's size, so the stored value is passed back
    // unchanged instead of copying the display.
    const int other = m_section.FindPartner() ? m_section.Pair().headerSizeExhaust : m_pOtherHeaderSize->currentIndex();
    m_section.SetHeaderSizes(m_pHeaderSize->currentIndex(), other);
    // Of these options, the provision one is what makes the frame redraw the unit; sender() tells
    // which control called.
    if (sender() == m_pProvisionOnly)
        SendFrameMessage(WM_OVU_REDRAW_UNIT);
    TellPair();
}

void CBatteriaRecuperoView::OnOuterDimensions()
{
    if (m_bFilling)
        return;
    // Stores the edits first, so the switch applies to the values on screen.
    StoreControls();
    m_section.SetOuterDimensions(m_pOuterDimensions->isChecked());
    // Rates at once instead of waiting for the button. The ShowSection at its end also enables or
    // disables the face boxes for the new mode.
    OnCalcola();
}

void CBatteriaRecuperoView::OnMakerChanged()
{
    if (m_bFilling)
        return;
    // Must run before the refill: it writes the new maker into MARCA, from which FillLists and
    // ShowGlycolKinds take the series. For a moment the row pairs the new maker with the old
    // geometry.
    StoreControls();
    m_bFilling = true;
    // Empty lists are the sign for FillLists to load the geometries and frames of the new series.
    for (Construction* c : {&m_own, &m_other}) {
        c->geometry->clear();
        c->frame->clear();
    }
    ShowSection();
    // A second store, now that the lists belong to the new maker: choices it does not offer have
    // fallen back to a first entry or to none, and the section must hold what is shown. It works
    // because ShowSection has finished filling.
    StoreControls();
    m_pMessage->clear();
    ShowResults();
    TellPair();
}

void CBatteriaRecuperoView::StoreControls()
{
    // Starts from a copy of the row, so the fields without a control here keep their values when
    // the whole row is handed back.
    CoilSectionRow row = m_section.Row();
    // Without a selection the series is one the list does not offer, and MARCA stays as it is.
    if (m_pMaker->currentIndex() >= 0)
        row.MARCA = m_pMaker->currentData().toInt();
    row.PREDISP = m_pProvisionOnly->isChecked() ? 1 : 0;
    row.TERMOSTATO = m_pThermostat->isChecked() ? 1 : 0;
    row.Tgin = m_pInletTemp->value();
    row.Umgin = m_pInletRh->value();
    const CoilValues own = ReadValues(m_own);
    row.TipoBatt = static_cast<short>(own.geometry);
    row.PassoAlette = own.pitch;
    row.SELTUBO = own.tubeChoice;
    // Choice and position are stored separately: without a selection SELTUBO becomes -1, while
    // TipoTubo keeps its last position. The fin fields below follow the same pattern.
    row.TipoTubo = PositionOr(m_own.tube, 1, row.TipoTubo);
    row.SELALETTA = own.finChoice;
    row.TipoAletta = PositionOr(m_own.fin, 0, row.TipoAletta);
    row.MATTELAIO = static_cast<short>(std::max(0, own.frame));
    row.Ranghi = static_cast<short>(own.rows);
    row.TipoGlic = static_cast<short>(m_pGlycolKind->currentData().toInt());
    row.PercGlicole = m_pGlycol->value();
    CBatteriaRecuperoSect::PairInputs pair = m_section.Pair();
    pair.side = m_pSide->currentData().toInt();
    pair.headerSizeSupply = std::max(0, m_pHeaderSize->currentIndex());
    // With a partner this box shows the partner's size, which must not replace the value stored
    // here.
    if (!m_section.FindPartner())
        pair.headerSizeExhaust = std::max(0, m_pOtherHeaderSize->currentIndex());
    pair.loopFlow = m_pLoopFlow->value();
    pair.minEfficiency = m_pMinEfficiency->value();
    pair.tolerance = m_pTolerance->currentData().toInt();
    pair.summerCase = m_pSummer->isChecked() ? 1 : 0;
    // The summer inlets are kept by side: the supply side's and the exhaust side's.
    const bool supply = pair.side == CBatteriaRecuperoSect::kSupplySide;
    (supply ? pair.summerTemp : pair.summerRecTemp) = m_pSummerTemp->value();
    (supply ? pair.summerRh : pair.summerRecRh) = m_pSummerRh->value();
    (supply ? pair.summerRecTemp : pair.summerTemp) = m_pOtherSummerTemp->value();
    (supply ? pair.summerRecRh : pair.summerRh) = m_pOtherSummerRh->value();
    m_section.SetPairInputs(row, pair);
    // With a partner the other column mirrors that section; storing it would overwrite the data
    // this coil keeps for being rated alone.
    if (!m_section.FindPartner())
        m_section.SetPartnerCoil(ReadOther());
}

RecoveryPartnerCoil CBatteriaRecuperoView::ReadOther() const
{
    // Copies the stored coil first, so members without a control, such as its outlet air and
    // pressure drop, survive the edit.
    RecoveryPartnerCoil o = m_section.PartnerCoil();
    const CoilValues v = ReadValues(m_other);
    o.geometry = static_cast<short>(v.geometry);
    o.finPitch = v.pitch;
    o.tubeChoice = v.tubeChoice;
    o.tubeType = PositionOr(m_other.tube, 1, o.tubeType);
    o.finChoice = v.finChoice;
    o.finType = PositionOr(m_other.fin, 0, o.finType);
    o.frame = std::max(0, v.frame);
    o.rows = static_cast<short>(v.rows);
    o.inletTemp = m_pOtherTemp->value();
    o.inletRh = m_pOtherRh->value();
    o.airFlow = WholeAirFlow(m_pOtherFlow->value());
    o.base = m_pOtherBase->value();
    o.height = m_pOtherHeight->value();
    return o;
}

void CBatteriaRecuperoView::ShowOther()
{
    // With a partner the other column is the partner, edited in its own view.
    const CBatteriaRecuperoSect* partner = m_section.FindPartner();
    RecoveryPartnerCoil o = m_section.PartnerCoil();
    if (partner) {
        const CoilSectionRow& r = partner->Row();
        // Filled by position, so this order must match the member order of RecoveryPartnerCoil; a
        // member inserted there shifts the values here. The copy feeds the controls and is not
        // stored.
        o = {r.TipoBatt, r.PassoAlette, r.TipoTubo, r.TipoAletta, r.Ranghi, r.Tgin, r.Umgin, partner->GetCoilAirFlow(),
             static_cast<double>(r.BASE), static_cast<double>(r.ALT), r.SELTUBO, r.SELALETTA, r.MATTELAIO};
    }
    ShowValues(m_other, {o.geometry, o.finPitch, o.tubeChoice, o.finChoice, o.frame, o.rows});
    m_pOtherTemp->setValue(o.inletTemp);
    m_pOtherRh->setValue(o.inletRh);
    ShowAirFlow(m_pOtherFlow, o.airFlow);
    m_pOtherBase->setValue(o.base);
    m_pOtherHeight->setValue(o.height);
    // Comes after the base and height are set, because the search for a fitting model reads them
    // from the boxes.
    SelectOtherModel();
    for (QWidget* w : std::initializer_list<QWidget*>{m_other.geometry, m_other.pitch, m_other.tube, m_other.fin,
                                                      m_other.frame, m_other.rows, m_pOtherTemp, m_pOtherRh,
                                                      m_pOtherFlow, m_pOtherBase, m_pOtherHeight, m_pOtherModel})
        w->setEnabled(!partner);
    // Within the casing the rater chooses the faces.
    for (QWidget* w : std::initializer_list<QWidget*>{m_pOtherBase, m_pOtherHeight, m_pOtherModel})
        w->setEnabled(!partner && !m_section.UsesOuterDimensions());
    m_pOtherTemp->setToolTip(partner ? QString() : g_Language.GetText(kTextOtherAlone));
}

// Tries three sources in turn: the model chosen earlier, the one fitting the face in the boxes,
// and the machine of this unit. If all fail the index stays -1 and the list shows nothing.
void CBatteriaRecuperoView::SelectOtherModel()
{
    const int chosen = m_section.Pair().selAhu;
    // selAhu counts from 1: 3 selects index 2, while 0 or a number beyond the list moves on to the
    // next source.
    int index = chosen > 0 && chosen <= static_cast<int>(m_models.size()) ? chosen - 1 : -1;
    if (index < 0)
        index = RecoveryUnitModels::FindFitting(m_models, m_pOtherBase->value(), m_pOtherHeight->value());
    // A section without a unit searches for machine id 0.
    if (index < 0)
        index = RecoveryUnitModels::IndexOf(m_models, m_section.GetUnit() ? m_section.GetUnit()->GetMachineId() : 0);
    m_pOtherModel->setCurrentIndex(index);
}

void CBatteriaRecuperoView::OnOtherModelChosen()
{
    const int index = m_pOtherModel->currentIndex();
    if (m_bFilling || index < 0)
        return;
    const RecoveryUnitModel& model = m_models[static_cast<size_t>(index)];
    // Keeps the two setValue calls from running OnEdited, which would store the new base with the
    // old height.
    m_bFilling = true;
    m_pOtherBase->setValue(model.base);
    m_pOtherHeight->setValue(model.height);
    m_bFilling = false;
    CBatteriaRecuperoSect::PairInputs pair = m_section.Pair();
    pair.selAhu = index + 1;
    // Stored before StoreControls, which starts from a copy of the section's pair inputs and so
    // carries selAhu along.
    m_section.SetPairInputs(m_section.Row(), pair);
    StoreControls();
    ShowResults();
}

// Rebuilt on each refill because the kinds depend on the maker. The caller must hold m_bFilling; a
// kind the maker does not offer becomes the first one.
void CBatteriaRecuperoView::ShowGlycolKinds()
{
    m_pGlycolKind->clear();
    for (const RecoveryComponentLists::GlycolKind& g : RecoveryComponentLists::GlycolKinds(m_section.Row().MARCA))
        m_pGlycolKind->addItem(g_Language.GetText(g.textId), g.kind);
    SelectData(m_pGlycolKind, m_section.Row().TipoGlic);
}

void CBatteriaRecuperoView::ShowSection()
{
    m_bFilling = true;
    const CoilSectionRow& r = m_section.Row();
    const CBatteriaRecuperoSect::PairInputs& pair = m_section.Pair();
    SelectData(m_pSide, pair.side);
    m_pInletTemp->setValue(r.Tgin);
    m_pInletRh->setValue(r.Umgin);
    ShowValues(m_own, {r.TipoBatt, r.PassoAlette, r.SELTUBO, r.SELALETTA, r.MATTELAIO, r.Ranghi});
    // With no partner this reads the coil stored in the section, with one the partner's own row,
    // so the column follows edits made in the other view.
    ShowOther();
    ShowGlycolKinds();
    m_pGlycol->setValue(r.PercGlicole);
    m_pLoopFlow->setValue(pair.loopFlow);
    m_pMinEfficiency->setValue(pair.minEfficiency);
    m_pTolerance->setCurrentIndex(pair.tolerance);
    ShowOptions();
    m_pSummer->setChecked(pair.summerCase != 0);
    // The summer inlets are stored by side but shown by coil. On the exhaust side this coil's
    // boxes take summerRecTemp and summerRecRh and the other's take summerTemp and summerRh.
    // StoreControls makes the same swap, so the two must change together.
    const bool supply = pair.side == CBatteriaRecuperoSect::kSupplySide;
    m_pSummerTemp->setValue(supply ? pair.summerTemp : pair.summerRecTemp);
    m_pSummerRh->setValue(supply ? pair.summerRh : pair.summerRecRh);
    m_pOtherSummerTemp->setValue(supply ? pair.summerRecTemp : pair.summerTemp);
    m_pOtherSummerRh->setValue(supply ? pair.summerRecRh : pair.summerRh);
    // Cleared without restoring an earlier value, so a caller that had set the flag finds it off
    // after this call.
    m_bFilling = false;
    ShowResults();
}

// Redraws the result texts and the warning without touching an input, which lets the edit handlers
// call it while the user is typing.
void CBatteriaRecuperoView::ShowResults()
{
    const auto withSummer = [](QString text, const QString& summer) {
        return summer.isEmpty() ? text : text + QLatin1Char('\n') + summer;
    };
    m_pOwn->setText(withSummer(Describe(m_section), DescribeSummer(m_section)));
    m_pEcodesign->setHidden(!m_section.ShowsEcodesignWarning());
    const CBatteriaRecuperoSect* partner = m_section.FindPartner();
    // A partner section is described from its own row; without one, this section holds the other
    // coil's results and the shorter text is used.
    m_pPartner->setText(partner ? Describe(*partner) : DescribeAlone(m_section));
}

void CBatteriaRecuperoView::RefillAfterGeometry(Construction& c)
{
    m_bFilling = true;
    // The values must be read before ShowValues, which clears the lists they come from. Those
    // still offered are selected again; a lost pitch becomes the first one, a lost tube or fin
    // leaves no selection.
    const CoilValues v = ReadValues(c);
    ShowValues(c, v);
    m_bFilling = false;
}

// Lets the rules correct the pitch and fin after an edit. They take and return list positions, so
// this has to run after the lists are refilled.
void CBatteriaRecuperoView::ApplyFinRules(Construction& c)
{
    const int series = m_section.Row().MARCA;
    const int geometry = c.geometry->currentData().toInt();
    const double pitch = c.pitch->currentData().toDouble();
    const std::vector<RecoveryComponentLists::Pitch> pitches = RecoveryComponentLists::Pitches(series, geometry);
    const std::vector<CoilListItem> fins = RecoveryComponentLists::Fins(series, geometry, pitch);
    // Wraps the tube's list data in a CoilListItem to reuse its Material decoding; without a
    // selected tube the code is 0.
    const int tubeCode = c.tube->currentIndex() >= 0 ? CoilListItem{0, c.tube->currentData().toInt()}.Material() : 0;
    const RecoveryComponentLists::FinChoice ruled = RecoveryComponentLists::ApplyFinRules(
        series, geometry, pitches, fins, {c.fin->currentIndex(), c.pitch->currentIndex()}, tubeCode);
    // The corrected positions are written silently, as OnEdited is still running and stores the
    // result itself.
    m_bFilling = true;
    c.pitch->setCurrentIndex(ruled.pitch);
    c.fin->setCurrentIndex(ruled.fin);
    m_bFilling = false;
}

void CBatteriaRecuperoView::OnEdited()
{
    if (m_bFilling)
        return;
    // The side has its own path: StoreControls is skipped because it would write the values on
    // screen over the defaults ChooseSide has just set.
    if (sender() == m_pSide) {
        // A side comes with its defaults, which the view then shows.
        m_section.ChooseSide(m_pSide->currentData().toInt());
        ShowSection();
        TellPair();
        return;
    }
    for (Construction* c : {&m_own, &m_other}) {
        // A new geometry or pitch changes which parts are on offer, so the lists are rebuilt
        // before the rules look at them. A tube or fin edit needs the rules alone.
        if (sender() == c->geometry || sender() == c->pitch)
            RefillAfterGeometry(*c);
        if (sender() == c->geometry || sender() == c->pitch || sender() == c->tube || sender() == c->fin)
            ApplyFinRules(*c);
    }
    // Comes after the rules, so the section receives the corrected pitch and fin.
    StoreControls();
    // The message belonged to the last rating and no longer fits the edited inputs.
    m_pMessage->clear();
    ShowResults();
    TellPair();
}

void CBatteriaRecuperoView::TellPair()
{
    if (!m_pDoc)
        return;
    m_pDoc->SetModifiedFlag();
    // Passing this view as sender lets OnUpdate skip its own hint, while a view of the partner
    // refreshes its other column.
    m_pDoc->UpdateAllViews(this, HINT_RECOVERY_PAIR);
}

void CBatteriaRecuperoView::OnCalcola()
{
    StoreControls();
    AppRecoveryCoilEngine engine;
    const RecoveryPairOutcome outcome = m_section.RatePair(engine);
    m_pMessage->clear();
    // Each message with a text gets its own warning, but the label keeps the last: after two
    // messages it shows the second.
    for (const CoilRatingMessage& message : outcome.messages) {
        if (message.textId <= 0)
            continue;
        const QString text = CoilErrorProtocol::Compose(g_Language.GetText(message.textId), message);
        m_pMessage->setText(text);
        ShowWarning(text, m_section.GetName());
    }
    // A full refill, not just the results, because the rating may change inputs, such as the faces
    // when the outer dimensions are used.
    ShowSection();
    TellPair();
    SendFrameMessage(WM_OVU_REDRAW_UNIT);
}

qint64 CBatteriaRecuperoView::OnPaneMessage(int message, qint64, qint64)
{
    if (message == WM_OVU_VIEW_DEACTIVATE) {
        // Stores the controls when the pane is left, without rating or telling the other views.
        StoreControls();
        return 1;
    }
    if (message == WM_OVU_VIEW_ACTIVATE) {
        ShowSection();
        return 1;
    }
    return 0;
}

void CBatteriaRecuperoView::OnUpdate(CDocView* sender, int hint, CHintObj*)
{
    // The view's own pair hint is ignored: refilling the controls in answer to it would disturb
    // the box being edited. A reload is obeyed whoever sends it.
    if (hint == HINT_RELOAD_VIEWS || (hint == HINT_RECOVERY_PAIR && sender != this))
        ShowSection();
}
