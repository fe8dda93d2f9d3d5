#pragma once
// The section editor pane, docked at the bottom: shows one view at a time (a section's editing
// view, the blank view, the bill of materials or the production panel). Switching tells the
// hidden view first, so it stores its controls into its section, and then the shown view, so
// it reloads from its section. Each view keeps its own scroll position in the pane; the mouse
// wheel over a spin box or a list that has no focus scrolls the pane instead of changing the
// value. The pane does not own the views it shows beyond parenting their widgets. UI thread only.
#include <QDockWidget>
#include <QHash>

class CEmptyView;
class IPaneView;
class QScrollArea;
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
    // Has the current view store into its section as when it is hidden, and reload from it as
    // when it is shown, with the view index it was shown with; it stays shown.
    void StoreCurrentView();
    void ReloadCurrentView();

    IPaneView* CurrentView() const { return m_pCurrent; }
    IPaneView* BlankView() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QScrollArea* m_pScroller = nullptr;
    QStackedWidget* m_pStack = nullptr;
    QHash<const QObject*, int> m_scrollOf;   // the vertical scroll position each view was left at
    CEmptyView* m_pBlank = nullptr;
    IPaneView* m_pCurrent = nullptr;
    int m_nCurrentIndex = 0;   // the view index the current view was shown with
    const QObject* m_pCurrentWidget = nullptr;   // the current view's widget, to notice its destruction
};
