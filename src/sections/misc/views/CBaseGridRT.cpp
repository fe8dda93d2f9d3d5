#include "sections/misc/views/CBaseGridRT.h"

#include "ui/IOvuDocument.h"
#include "data/CLanguage.h"
#include "platform/MessageSink.h"
#include "sections/core/SectionKind.h"
#include "sections/core/views/CSectionGrid.h"
#include "sections/misc/CCamereMiscela.h"
#include "sections/misc/MixingBoxDamperRules.h"
#include "sections/misc/views/CDlgDimSerrandeSheet.h"
#include "offer/COffer.h"
#include "offer/MixingBoxExchange.h"
#include "offer/UnitGeometry.h"
#include "ui/IFrameMessages.h"
#include "offer/OvuHints.h"
#include "ui/OvuMessages.h"
#include "ui/views/CEditH.h"
#include "sections/core/PartValueCodes.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <cmath>

namespace {

constexpr int kLengthTextId = 801810;       // "Length (mm)"
constexpr int kAirFlowTextId = 801811;      // "Air flow (m³/h)"
constexpr int kSizingFlowTextId = 801812;   // "Damper flow (m³/h)": the flow its damper is sized for
constexpr int kVerticalTextId = 14875;
constexpr int kFirstStateTextId = 801813;   // the summer design state of the box's air
constexpr int kSecondStateTextId = 801814;  // the winter design state
constexpr int kLargeSizeNumber = 18;
constexpr int kFieldWidth = 56;               // px, room for a flow of six digits
constexpr int kHintReloadBox1 = 36;           // hints of the mixing-box views that reload the page
constexpr int kHintReloadBox2 = 1060;

QString Number(double v) { return QString::number(v, 'f', std::fabs(v - std::round(v)) < 1e-9 ? 0 : 1); }

bool ReadNumber(const CEditH* edit, double& out)
{
    bool ok = false;
    const double v = QString(edit->text()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (ok)
        out = v;
    return ok;
}

// A text the user is still typing: empty, or ending in the decimal point.
bool StillTyping(const QString& text) { return text.isEmpty() || text.endsWith(QLatin1Char('.')); }

} // namespace

COffer* CBaseGridRT::Unit() const
{
    return m_pDoc ? m_pDoc->GetOffer() : nullptr;
}

CBaseGridRT::CBaseGridRT(IOvuDocument* doc, CCamereMiscela& box, const SectionAccessoryGridModel::UnitContext& unit,
                         QWidget* parent)
    : QWidget(parent), m_pDoc(doc), m_box(box)
{
    BuildFields();
    m_pGrid->Model().SetUnitContext(unit);
    m_pGrid->Setup(&m_box, 400);
    connect(&m_pGrid->Model(), &SectionAccessoryGridModel::AccessoryChosen, this, &CBaseGridRT::OnAccessoryChosen);
    const bool threeDamperTop = m_box.GetKind() == kMixingBox3 && !m_box.Air().parent;
    m_pVertical->setVisible(threeDamperTop);
    if (threeDamperTop && Unit())
        m_pVertical->setChecked(Unit()->Row().verticale != 0);
    Load();
}

void CBaseGridRT::BuildFields()
{
    auto* layout = new QHBoxLayout(this);
    m_pGrid = new CSectionGrid(this);
    m_pGrid->setObjectName(QStringLiteral("accessoryGrid"));
    layout->addWidget(m_pGrid);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    auto edit = [this](const char* name) {
        auto* e = new CEditH(this);
        e->setObjectName(QLatin1String(name));
        e->setMinimumWidth(kFieldWidth);
        return e;
    };
    m_pLength = edit("length");
    m_pLength->setReadOnly(true);
    m_pAirFlow = edit("airFlow");
    m_pSizingFlow = edit("sizingFlow");
    const char* stateNames[4] = {"temp1", "humidity1", "temp2", "humidity2"};
    for (int i = 0; i < 4; ++i)
        m_pStates[i] = edit(stateNames[i]);
    form->addRow(g_Language.GetText(kLengthTextId), m_pLength);
    form->addRow(g_Language.GetText(kAirFlowTextId), m_pAirFlow);
    form->addRow(g_Language.GetText(kSizingFlowTextId), m_pSizingFlow);
    for (int state = 0; state < 2; ++state) {
        auto* row = new QHBoxLayout;
        row->addWidget(m_pStates[2 * state]);
        row->addWidget(new QLabel(QStringLiteral("°C"), this));
        row->addWidget(m_pStates[2 * state + 1]);
        row->addWidget(new QLabel(QStringLiteral("%"), this));
        form->addRow(g_Language.GetText(state == 0 ? kFirstStateTextId : kSecondStateTextId), row);
    }
    m_pVertical = new QCheckBox(g_Language.GetText(kVerticalTextId), this);
    m_pVertical->setObjectName(QStringLiteral("vertical"));
    form->addRow(m_pVertical);
    m_pMessage = new QLabel(this);
    m_pMessage->setObjectName(QStringLiteral("message"));
    m_pMessage->setStyleSheet(QStringLiteral("color: darkred"));
    m_pMessage->setWordWrap(true);
    form->addRow(m_pMessage);
    m_pDampers = new QPushButton(g_Language.GetText(CDlgDimSerrandeSheet::kButtonTextId), this);
    m_pDampers->setObjectName(QStringLiteral("dampers"));
    form->addRow(m_pDampers);
    connect(m_pDampers, &QPushButton::clicked, this, &CBaseGridRT::OpenDampers);
    m_aFields[0] = m_pAirFlow;
    m_aFields[1] = m_pSizingFlow;
    for (int i = 0; i < 4; ++i)
        m_aFields[2 + i] = m_pStates[i];
    connect(m_pAirFlow, &CEditH::textChanged, this, &CBaseGridRT::OnAirFlowEdited);
    connect(m_pSizingFlow, &CEditH::textChanged, this, &CBaseGridRT::OnSizingFlowEdited);
    connect(m_pVertical, &QCheckBox::clicked, this, &CBaseGridRT::OnVerticalClicked);
}

bool CBaseGridRT::ExchangesStates() const
{
    return Unit() && MixingBoxExchange::InSupplyPart(m_box, *Unit());
}

void CBaseGridRT::ShowValues()
{
    m_bShowing = true;
    // The box's own flows; the design states of the stream it mixes as the unit holds them.
    const MixingBoxAir& a = m_box.Air();
    const MixingBoxAir unit = m_box.UnitAir();
    m_pLength->setText(Number(m_box.GetStoredLength()));
    m_pAirFlow->setText(Number(a.airFlow));
    m_pSizingFlow->setText(Number(a.sizingFlow));
    const double states[4] = {unit.temp1, unit.humidity1, unit.temp2, unit.humidity2};
    for (int i = 0; i < 4; ++i)
        m_pStates[i]->setText(Number(states[i]));
    for (int i = 0; i < kFieldCount; ++i)
        m_aShown[i] = m_aFields[i]->text();
    m_pGrid->Model().Reload();
    ShowMessage();
    m_bShowing = false;
}

void CBaseGridRT::ShowMessage()
{
    m_pMessage->setText((m_box.GetOwner() ? *m_box.GetOwner() : m_box).GetMessageText());
}

void CBaseGridRT::TakeEdited(int field, double& member)
{
    const QString text = m_aFields[field]->text();
    if (text == m_aShown[field])
        return;
    ReadNumber(m_aFields[field], member);
    m_aShown[field] = text;
}

void CBaseGridRT::TakeValues()
{
    // The fields not edited keep what they show: the box's flows, the unit's design states.
    MixingBoxAir a = m_box.Air();
    const MixingBoxAir unit = m_box.UnitAir();
    a.temp1 = unit.temp1;
    a.humidity1 = unit.humidity1;
    a.temp2 = unit.temp2;
    a.humidity2 = unit.humidity2;
    TakeEdited(0, a.airFlow);
    TakeEdited(1, a.sizingFlow);
    if (ExchangesStates()) {
        double* states[4] = {&a.temp1, &a.humidity1, &a.temp2, &a.humidity2};
        for (int i = 0; i < 4; ++i)
            TakeEdited(2 + i, *states[i]);
    }
    m_box.SetAir(a);
    m_pGrid->Model().StoreAll();
}

bool CBaseGridRT::Load()
{
    if (!Unit())
        return false;
    ShowValues();
    return true;
}

bool CBaseGridRT::StoreIntoUnit(COffer& unit)
{
    TakeValues();
    const bool inside = MixingBoxExchange::Store(&m_box, unit);
    // The box and its parts take the air the unit now holds for them (a single box the whole
    // supply flow), whether or not the store changed the unit.
    (m_box.GetOwner() ? *m_box.GetOwner() : m_box).FollowUnitAir();
    ShowMessage();
    return inside;
}

bool CBaseGridRT::Store()
{
    COffer* unit = Unit();
    if (!unit)
        return true;
    if (StoreIntoUnit(*unit))
        return true;
    ShowWarning(g_Language.GetText(kTempOutsideLimitsTextId));
    return false;
}

void CBaseGridRT::OnUpdate(int hint)
{
    switch (hint) {
    case HINT_RELOAD_VIEWS:
    case kHintReloadBox1:
    case kHintReloadBox2:
        Load();
        break;
    case HINT_REFRESH_CONTROLS:
        ShowValues();
        break;
    case HINT_STORE_VIEWS:
        TakeValues();
        break;
    case HINT_SIZE_TREATMENT:
        Store();
        break;
    case HINT_RELOAD_ACCESSORY_VALUES:
        m_pGrid->Model().Reload();
        break;
    default:
        break;
    }
}

void CBaseGridRT::OnAirFlowEdited()
{
    if (m_bShowing || StillTyping(m_pAirFlow->text()))
        return;
    const MixingBoxAir before = m_box.Air();
    if (COffer* unit = Unit())
        StoreIntoUnit(*unit);
    else
        TakeValues();
    if (m_pDoc && !(m_box.Air() == before))
        m_pDoc->SetModifiedFlag();
}

void CBaseGridRT::OnSizingFlowEdited()
{
    if (m_bShowing || StillTyping(m_pSizingFlow->text()))
        return;
    const MixingBoxAir before = m_box.Air();
    TakeValues();
    const COffer* unit = Unit();
    const double partFlow = unit ? std::trunc(unit->GetGeometry().GetPartValue(PartValue::kAirFlow, m_box.GetPosition())) : 0.0;
    if (unit && m_box.Air().sizingFlow > partFlow) {
        m_box.SetSizingFlow(partFlow);
        ShowValues();
    }
    if (m_pDoc && !(m_box.Air() == before))
        m_pDoc->SetModifiedFlag();
}

void CBaseGridRT::OnVerticalClicked(bool checked)
{
    COffer* unit = Unit();
    if (!unit)
        return;
    unit->SetStacked(checked);
    if (m_box.GetKind() == kMixingBox3) {
        m_pGrid->Model().SetAccessoryCell(41, checked ? 229 : 93);
        m_pGrid->Model().SetAccessoryCell(176, 478);
    }
    unit->InvalidatePrice();
    if (m_pDoc)
        m_pDoc->SetModifiedFlag();
    SendFrameMessage(WM_OVU_REDRAW_UNIT, 0, 0);
}

void CBaseGridRT::OpenDampers()
{
    COffer* unit = Unit();
    CCamereMiscela* box = m_box.GetOwner() ? m_box.GetOwner() : &m_box;
    if (!unit)
        return;
    TakeValues();
    // The dampers are placed in the openings the box's last check gave them.
    unit->ValidateSections(false);
    CDlgDimSerrandeSheet dialog(*box, unit->GetPosRipresa(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (m_pDoc) {
        m_pDoc->SetModifiedFlag();
        m_pDoc->UpdateAllViews(nullptr, HINT_REDRAW_UNIT);
    }
    SendFrameMessage(WM_OVU_REDRAW_UNIT, 0, 0);
    ShowValues();
}

void CBaseGridRT::OnAccessoryChosen(int row)
{
    SectionAccessoryGridModel& grid = m_pGrid->Model();
    const AccessoryGridRow* changed = grid.RowAt(row);
    COffer* unit = Unit();
    if (!changed || !unit)
        return;
    unit->InvalidatePrice();
    const UnitGeometry& geometry = unit->GetGeometry();
    const int split = geometry.GetSplitSectionIndex();
    MixingBoxDamperRules::UnitFacts facts;
    facts.innerWidth = geometry.GetInnerWidth(m_box.GetPosition());
    facts.largeSize = unit->Row().NumeroMacchina > kLargeSizeNumber;
    facts.vertical = unit->Row().verticale != 0;
    facts.behindSplit = split >= 0 && split < m_box.GetPosition() - 1 && !geometry.IsSplitAtPlenum();
    MixingBoxDamperRules::Apply(m_box, grid, changed->accessoryId, changed->valueId, facts);
    if (m_pDoc) {
        m_pDoc->SetModifiedFlag();
        m_pDoc->UpdateAllViews(nullptr, HINT_REDRAW_UNIT);
    }
    SendFrameMessage(WM_OVU_REDRAW_UNIT, 0, 0);
    SendFrameMessage(WM_OVU_RECALC_REQUEST, 0, 0);
}
