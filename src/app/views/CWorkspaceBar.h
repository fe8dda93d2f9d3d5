#pragma once
// The section editor pane, docked at the bottom: shows one view at a time (a section's editing
// view, the blank view, the bill of materials or the production panel). Switching tells the
// hidden view first, so it stores its controls into its section, and then the shown view, so
// it reloads from its section. The pane does not own the views it shows beyond parenting their
// widgets. UI thread only.
#include <QDockWidget>

class CEmptyView;
class IPaneView;
class QStackedWidget;

class CWorkspaceBar : public QDockWidget
{
    Q_OBJECT
public:
    // The caption while the blank view is shown.
    static QString BlankCaption() { return QStringLiteral("TESSORA S.p.A."); }

    explicit CWorkspaceBar(QWidget* parent = nullptr);
    // The views still parented here go with the pane; none of them is current any more.
    ~CWorkspaceBar() override;

    // Shows `view` (null: the blank view); `index` is its view index, passed to both views, and
    // VIEW_INDEX_KEEP_OLD (-99) hides the old view without telling it.
    void SwitchView(IPaneView* view, int index);
    // Re-applies the caption of the current view.
    void UpdateCaption();

    IPaneView* CurrentView() const { return m_pCurrent; }
    IPaneView* BlankView() const;

private:
    QStackedWidget* m_pStack = nullptr;
    CEmptyView* m_pBlank = nullptr;
    IPaneView* m_pCurrent = nullptr;
    const QObject* m_pCurrentWidget = nullptr;   // the current view's widget, to notice its destruction
};
