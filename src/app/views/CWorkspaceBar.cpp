#include "app/views/CWorkspaceBar.h"

#include "ui/OvuMessages.h"
#include "ui/views/CEmptyView.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QWheelEvent>

CWorkspaceBar::CWorkspaceBar(QWidget* parent) : QDockWidget(BlankCaption(), parent)
{
    setObjectName(QStringLiteral("EditorPane"));
    setFeatures(QDockWidget::DockWidgetMovable);   // docks at the bottom only; neither floats nor closes
    setAllowedAreas(Qt::BottomDockWidgetArea);
    m_pStack = new QStackedWidget(this);
    m_pBlank = new CEmptyView(m_pStack);
    m_pStack->addWidget(m_pBlank);
    // A view larger than the pane scrolls inside it instead of growing the main window.
    m_pScroller = new QScrollArea(this);
    m_pScroller->setWidgetResizable(true);
    m_pScroller->setFrameShape(QFrame::NoFrame);
    m_pScroller->setWidget(m_pStack);
    setWidget(m_pScroller);
    m_pCurrent = m_pBlank;
    m_pCurrentWidget = m_pBlank;
    m_nCurrentIndex = VIEW_INDEX_BLANK;
    qApp->installEventFilter(this);
}

// A wheel turned over a value control of the pane that the user has not clicked into scrolls
// the pane: values change only where the user is working.
bool CWorkspaceBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel)
        return false;
    auto* control = qobject_cast<QWidget*>(watched);
    const bool valueControl = qobject_cast<QAbstractSpinBox*>(watched) || qobject_cast<QComboBox*>(watched);
    if (!control || !valueControl || control->hasFocus() || !m_pStack->isAncestorOf(control))
        return false;
    QCoreApplication::sendEvent(m_pScroller->verticalScrollBar(), event);
    return true;
}

IPaneView* CWorkspaceBar::BlankView() const { return m_pBlank; }

// The views in the stack are destroyed with the bar's widgets, after this body: by then the bar
// is no CWorkspaceBar any more, so it stops hearing of their end first.
CWorkspaceBar::~CWorkspaceBar()
{
    qApp->removeEventFilter(this);
    for (int i = 0; i < m_pStack->count(); ++i)
        m_pStack->widget(i)->disconnect(this);
}

void CWorkspaceBar::SwitchView(IPaneView* view, int index)
{
    if (!view)
        view = m_pBlank;
    if (index == VIEW_INDEX_BLANK && m_pCurrent == m_pBlank)
        return;
    IPaneView* old = m_pCurrent;
    if (index != VIEW_INDEX_KEEP_OLD)
        old->OnPaneMessage(WM_OVU_VIEW_DEACTIVATE, 0, index);
    QWidget* widget = view->PaneWidget();
    m_scrollOf.insert(m_pCurrentWidget, m_pScroller->verticalScrollBar()->value());
    if (m_pStack->indexOf(widget) < 0) {
        m_pStack->addWidget(widget);
        // A view destroyed while shown (its section removed) leaves the blank view current,
        // never a dangling one; it is not told anything, it no longer exists.
        connect(widget, &QObject::destroyed, this, [this](QObject* gone) {
            m_scrollOf.remove(gone);
            if (gone != m_pCurrentWidget)
                return;
            m_pCurrent = m_pBlank;
            m_pCurrentWidget = m_pBlank;
            m_nCurrentIndex = VIEW_INDEX_BLANK;
            m_pStack->setCurrentWidget(m_pBlank);
            setWindowTitle(BlankCaption());
        });
    }
    m_pStack->setCurrentWidget(widget);
    view->OnPaneMessage(WM_OVU_VIEW_ACTIVATE, 0, index);
    m_pCurrent = view;
    m_pCurrentWidget = widget;
    m_nCurrentIndex = index;
    m_pStack->adjustSize();
    m_pScroller->verticalScrollBar()->setValue(m_scrollOf.value(widget, 0));
    UpdateCaption();
}

void CWorkspaceBar::StoreCurrentView()
{
    m_pCurrent->OnPaneMessage(WM_OVU_VIEW_DEACTIVATE, 0, m_nCurrentIndex);
}

void CWorkspaceBar::ReloadCurrentView()
{
    m_pCurrent->OnPaneMessage(WM_OVU_VIEW_ACTIVATE, 0, m_nCurrentIndex);
}

void CWorkspaceBar::UpdateCaption()
{
    if (m_pCurrent == m_pBlank)
        setWindowTitle(BlankCaption());
    else
        m_pCurrent->OnPaneMessage(WM_OVU_SET_PANE_CAPTION, static_cast<qint64>(reinterpret_cast<quintptr>(this)), 0);
}
