#include "app/views/CSectionViewSlot.h"

#include "app/COvuDoc.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/views/CSectionGrid.h"
#include "sections/misc/CCamereMiscela.h"
#include "ui/CDocView.h"
#include "ui/OvuMessages.h"

#include <QDockWidget>
#include <QWidget>

CSectionViewSlot::CSectionViewSlot(COvuDoc& doc, CBaseSect* section, IPaneView* view, QWidget* widget)
    : m_doc(doc), m_pSection(section), m_nKind(section->GetKind()), m_pView(view), m_pWidget(widget)
{
    for (CSectionGrid* grid : widget->findChildren<CSectionGrid*>()) {
        QObject::connect(&grid->Model(), &SectionAccessoryGridModel::AccessoryChosen, widget,
                         [this](int) { m_doc.SetModifiedFlag(); });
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
    }
}

bool CSectionViewSlot::Snapshot::operator==(const Snapshot& other) const
{
    return accessories == other.accessories && airStates == other.airStates && mixingBox == other.mixingBox;
}

CSectionViewSlot::Snapshot CSectionViewSlot::Take() const
{
    Snapshot s;
    for (auto it = m_pSection->Accessories().cbegin(); it != m_pSection->Accessories().cend(); ++it)
        s.accessories.insert(it.key(), it.value().IDValAccessorio);
    if (const auto* box = dynamic_cast<const CCamereMiscela*>(m_pSection))
        s.mixingBox = box->m_air;
    if (const COffer* unit = m_doc.GetOffer()) {
        s.airStates = {unit->GetSummerOutdoor(), unit->GetSummerRecirculated(), unit->GetWinterOutdoor(),
                       unit->GetWinterRecirculated()};
    }
    return s;
}
