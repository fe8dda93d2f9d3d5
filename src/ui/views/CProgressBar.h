#pragma once
// A progress bar in the message pane of the main window's status bar, after a message text.
// It takes m_nPercentWidth percent of the pane width left after the message. A stack object
// of the command that uses it: construction places it, destruction removes it and shows the
// idle text again. Without a status bar nothing is created and every call does nothing.
// UI thread only; the status bar must outlive it.
#include <QPointer>
#include <QProgressBar>

class QHBoxLayout;
class QLabel;
class QStatusBar;
class WorkFeedback;

class CProgressBar : public QProgressBar
{
    Q_OBJECT
public:
    CProgressBar();
    // `statusBar` null: the status bar of the application's main window.
    explicit CProgressBar(const QString& text, QStatusBar* statusBar = nullptr);
    ~CProgressBar() override;

    bool Create(const QString& text, QStatusBar* statusBar = nullptr);   // false without a status bar
    bool IsCreated() const { return m_box != nullptr; }

    void SetText(const QString& text);
    bool SetRange(int lower, int upper, int step = 1);   // the range is 0..upper, step 1
    void SetStep(int step);
    void StepIt();
    // Shows the bar at `value` (within the range), for work that reports how far it got.
    void SetPosition(int value);
    bool Resize();
    void Clear();
    // Shows the lower percentage and the second line of `feedback` from now on (work in the
    // headless core reports through a feedback object); the feedback must outlive the bar.
    void Follow(const WorkFeedback& feedback);

    // The status bar of the application's main window; null when there is none.
    static QStatusBar* GetMainStatusBar();
    // Shown in the pane when a bar goes away; the frame sets its own idle text.
    static QString IdleText();
    static void SetIdleText(const QString& text);

    int m_nPercentWidth = 40;
    int m_nFixedTextWidth = 0;   // pixels reserved for the message; 0 = its own width

private:
    QPointer<QStatusBar> m_statusBar;
    QWidget* m_box = nullptr;
    QHBoxLayout* m_layout = nullptr;
    QLabel* m_label = nullptr;
    QString m_strText;
    int m_step = 1;
};
