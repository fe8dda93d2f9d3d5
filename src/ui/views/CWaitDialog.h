#pragma once
// The small window shown while a long command runs on the UI thread: two message lines, two
// progress bars and Cancel. While it is open the owner (the main window) is disabled, so no
// second command can start; the command pumps events between its steps (Pump) and stops when
// its feedback object says Cancel was pressed. A stack object of the command: construction
// shows it, destruction removes it and enables the owner again. Opened over a modal dialog, it
// is modal itself, so that its Cancel can be clicked. UI thread only.
#include <QDialog>
#include <QPointer>

class QLabel;
class QProgressBar;
class QPushButton;
class WorkFeedback;

class CWaitDialog : public QDialog
{
    Q_OBJECT
public:
    // A null caption shows "Working"; a null message "Click Cancel to cancel the operation",
    // an empty one leaves the first line empty. `owner` null: the application's main window.
    CWaitDialog(WorkFeedback& feedback, const QString& caption = QString(), const QString& message = QString(),
                QWidget* owner = nullptr);
    ~CWaitDialog() override;

    // Handles every pending event, then returns; false when the application is closing down.
    static bool Pump();

    // Shorthands for the feedback object; ignored once the dialog was cancelled.
    void SetMessageText(const QString& first, const QString& second = QString());
    void SetPercentComplete(int upper, int lower);

    bool IsOpen() const { return m_open; }

public slots:
    void OnCancel();

protected:
    void reject() override { OnCancel(); }

private:
    void Refresh();
    void ReleaseOwner();

    WorkFeedback& m_feedback;
    QPointer<QWidget> m_owner;
    bool m_ownerDisabled = false;
    bool m_open = true;
    QLabel* m_first = nullptr;
    QLabel* m_second = nullptr;
    QProgressBar* m_upper = nullptr;
    QProgressBar* m_lower = nullptr;
    QPushButton* m_cancel = nullptr;
};
