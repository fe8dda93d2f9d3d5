#include "app/views/CSectionViewSlot.h"

#include "app/COvuDoc.h"
#include "app/views/SectionViewFactory.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/views/CSectionGrid.h"
#include "sections/misc/CCamereMiscela.h"
#include "sections/misc/CIspezione.h"
#include "ui/CDocView.h"
#include "ui/OvuMessages.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QWidget>

CSectionViewSlot::CSectionViewSlot(COvuDoc& doc, CBaseSect* section, IPaneView* view, QWidget* widget)
    : m_doc(doc), m_pSection(section), m_nKind(section->GetKind()), m_pView(view), m_pWidget(widget)
{
    for (CSectionGrid* grid : widget->findChildren<CSectionGrid*>()) {
        QObject::connect(&grid->Model(), &SectionAccessoryGridModel::AccessoryChosen, widget,
                         [this](int) { m_doc.SetModifiedFlag(); });
    }
    WatchUserEdits(widget);
}

// What the user types, picks or ticks in the view is a change of the unit even before the view
// stores it into its section: Save is offered at once. Only the signals of a user's own edits
// are watched, so a view that reloads its controls changes nothing.
void CSectionViewSlot::WatchUserEdits(QWidget* widget)
{
    const auto modified = [this] { m_doc.SetModifiedFlag(); };
    for (QLineEdit* edit : widget->findChildren<QLineEdit*>())
        QObject::connect(edit, &QLineEdit::textEdited, widget, modified);
    for (QComboBox* combo : widget->findChildren<QComboBox*>())
        QObject::connect(combo, &QComboBox::activated, widget, modified);
    for (QAbstractButton* button : widget->findChildren<QAbstractButton*>()) {
        if (button->isCheckable())
            QObject::connect(button, &QAbstractButton::clicked, widget, modified);
    }
}

CSectionViewSlot::~CSectionViewSlot()
{
    delete m_pWidget.data();
}

QWidget* CSectionViewSlot::PaneWidget() { return m_pView->PaneWidget(); }

template <typename Store>
auto CSectionViewSlot::Watched(Store store)
{
    const Snapshot before = Take();
    const auto result = store();
    if (!(Take() == before))
        m_doc.SetModifiedFlag();
    return result;
}

qint64 CSectionViewSlot::OnPaneMessage(int message, qint64 wParam, qint64 lParam)
{
    if (m_bOrphaned)
        return 0;
    const qint64 result = Watched([&] { return m_pView->OnPaneMessage(message, wParam, lParam); });
    // A view that sets no caption of its own gets its section's name.
    if (message == WM_OVU_SET_PANE_CAPTION && result == 0) {
        if (auto* pane = reinterpret_cast<QDockWidget*>(static_cast<quintptr>(wParam)))
            pane->setWindowTitle(m_pSection->GetName());
    }
    return result;
}

void CSectionViewSlot::Update(CDocView* sender, int hint, CHintObj* hintObject, qint64 shownIndex)
{
    if (m_bOrphaned)
        return;
    if (auto* docView = dynamic_cast<CDocView*>(m_pWidget.data())) {
        Watched([&] {
            docView->OnUpdate(sender, hint, hintObject);
            return 0;
        });
    } else if (hint == HINT_STORE_VIEWS) {
        OnPaneMessage(WM_OVU_VIEW_DEACTIVATE, 0, shownIndex);
    } else if (hint == HINT_RELOAD_VIEWS) {
        OnPaneMessage(WM_OVU_VIEW_ACTIVATE, 0, shownIndex);
        ApplyReloadRules();
    } else if (hint == HINT_INSPECTION_ADDED) {
        ApplyInspectionRule();
    }
}

void CSectionViewSlot::ApplyInspectionRule()
{
    const auto* inspection = dynamic_cast<const CIspezione*>(m_pSection);
    if (!inspection || !inspection->FollowsElectrostaticFilter())
        return;
    Watched([this] {
        for (CSectionGrid* grid : m_pWidget->findChildren<CSectionGrid*>())
            grid->Model().SetAccessoryCell(CIspezione::kDoorSafetyAccessory, CIspezione::kHighVoltageInterlock);
        return 0;
    });
}

// The accessory rules that follow the unit's size and execution, with the unit as it is now
// (the size may have changed since the view was made).
void CSectionViewSlot::ApplyReloadRules()
{
    Watched([this] {
        for (CSectionGrid* grid : m_pWidget->findChildren<CSectionGrid*>()) {
            grid->Model().SetUnitContext(SectionViewFactory::UnitContextOf(m_doc));
            grid->Model().ApplyReloadRules();
        }
        return 0;
    });
}

bool CSectionViewSlot::Snapshot::operator==(const Snapshot& other) const
{
    return accessories == other.accessories && airStates == other.airStates && mixingBoxFlows == other.mixingBoxFlows;
}

CSectionViewSlot::Snapshot CSectionViewSlot::Take() const
{
    Snapshot s;
    for (auto it = m_pSection->Accessories().cbegin(); it != m_pSection->Accessories().cend(); ++it)
        s.accessories.insert(it.key(), it.value().IDValAccessorio);
    if (const auto* box = dynamic_cast<const CCamereMiscela*>(m_pSection))
        s.mixingBoxFlows = {box->Air().airFlow, box->Air().sizingFlow};
    if (const COffer* unit = m_doc.GetOffer()) {
        s.airStates = {unit->GetSummerOutdoor(), unit->GetSummerRecirculated(), unit->GetWinterOutdoor(),
                       unit->GetWinterRecirculated()};
    }
    return s;
}
