#pragma once
// Drives the modal dialogs a command opens: each dialog that becomes the active modal widget
// gets the next queued step, which fills it and ends it as a person would. A modal dialog
// with no step left is rejected and reported, so a test never hangs on a dialog it did not
// expect.
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

class ModalDriver
{
public:
    using Step = std::function<void(QWidget& dialog)>;

    ModalDriver()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
    }

    void Then(Step step) { m_steps.push_back(std::move(step)); }
    // The steps not yet taken (a dialog that never came).
    size_t Pending() const { return m_steps.size(); }
    int Unexpected() const { return m_unexpected; }

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (modal == m_handled) {
            if (++m_polledOpen == kStuckPolls)
                EndUnexpected(*modal, "dialog left open by its step");
            return;
        }
        m_handled = modal;
        m_polledOpen = 0;
        if (m_steps.empty()) {
            EndUnexpected(*modal, "unexpected dialog");
            return;
        }
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        step(*modal);
    }

    void EndUnexpected(QWidget& modal, const char* what)
    {
        ++m_unexpected;
        ADD_FAILURE() << what << ": " << modal.metaObject()->className();
        if (auto* dialog = qobject_cast<QDialog*>(&modal))
            dialog->reject();
    }

    static constexpr int kStuckPolls = 500;   // 5 s
    QTimer m_timer;
    int m_polledOpen = 0;
    QPointer<QWidget> m_handled;   // cleared when that dialog goes, even if another takes its address
    std::deque<Step> m_steps;
    int m_unexpected = 0;
};
