#pragma once
// The base of the section views that show their section on several tabs. Before the user
// moves to another tab the page being left hears TabLeaving (so it can take its fields back
// into the section), then the new page hears TabEntered (so it can show them). Pages that
// derive from CTabFormView::Page are told directly; everyone can follow the signals.
// UI thread only.
#include <QPointer>
#include <QStringList>
#include <QTabWidget>

class CTabFormView : public QTabWidget
{
    Q_OBJECT
public:
    // What a page of a tabbed view may answer to.
    class Page
    {
    public:
        virtual ~Page() = default;
        virtual void OnTabLeaving() {}
        virtual void OnTabEntered() {}
    };

    explicit CTabFormView(QWidget* parent = nullptr);

    // Adds `view` (taken over) as the last tab, with a tooltip of at most 79 characters.
    QWidget* AddTabView(QWidget* view, const QString& label, const QString& tip);
    // -1: the active view (null without tabs); a valid index: that tab's view; otherwise null.
    QWidget* GetTabView(int index) const;
    QString TabTip(int index) const;   // empty outside the tabs
    // Tab i shows picture i of `strip`, a row of square pictures as high as the strip.
    void SetTabImages(const QString& strip);

    static constexpr int kMaxTip = 79;

signals:
    void TabLeaving(QWidget* view);
    void TabEntered(QWidget* view);

private:
    void OnCurrentChanged(int index);

    QStringList m_tips;
    QPointer<QWidget> m_active;
};
