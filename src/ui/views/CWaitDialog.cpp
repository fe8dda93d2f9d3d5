#include "ui/views/CWaitDialog.h"

#include "data/CLanguage.h"
#include "platform/WorkFeedback.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kTextCancel = 195106;

QWidget* MainWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(w))
            return w;
    }
    return nullptr;
}

QProgressBar* NewBar(const char* name)
{
    auto* bar = new QProgressBar;
    bar->setObjectName(QString::fromLatin1(name));
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    return bar;
}

}

CWaitDialog::CWaitDialog(WorkFeedback& feedback, const QString& caption, const QString& message, QWidget* owner)
    : QDialog(nullptr), m_feedback(feedback), m_owner(owner ? owner : MainWindow())
{
    setWindowTitle(caption.isNull() ? QStringLiteral("Working") : caption);
    m_first = new QLabel;
    m_first->setObjectName(QStringLiteral("firstLine"));
    m_second = new QLabel;
    m_second->setObjectName(QStringLiteral("secondLine"));
    for (QLabel* line : {m_first, m_second})
        line->setAlignment(Qt::AlignCenter);
    m_upper = NewBar("upperBar");
    m_lower = NewBar("lowerBar");
    m_cancel = new QPushButton(g_Language.GetText(kTextCancel));
    m_cancel->setObjectName(QStringLiteral("cancelButton"));

    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::StyledPanel);
    auto* lines = new QVBoxLayout(frame);
    for (QWidget* w : std::initializer_list<QWidget*>{m_first, m_upper, m_second, m_lower})
        lines->addWidget(w);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(m_cancel, 0, Qt::AlignHCenter);
    setMinimumWidth(330);

    connect(m_cancel, &QPushButton::clicked, this, &CWaitDialog::OnCancel);
    connect(&m_feedback, &WorkFeedback::Changed, this, &CWaitDialog::Refresh);
    m_feedback.SetMessageText(message.isNull() ? QStringLiteral("Click Cancel to cancel the operation") : message);

    if (m_owner && m_owner->isEnabled()) {
        m_owner->setEnabled(false);
        m_ownerDisabled = true;
    }
    // Over a modal dialog (a command started from one) the wait dialog is modal itself, else that
    // dialog's modality would keep its Cancel from being clicked.
    if (QApplication::activeModalWidget())
        setWindowModality(Qt::ApplicationModal);
    show();
}

CWaitDialog::~CWaitDialog()
{
    ReleaseOwner();
}

bool CWaitDialog::Pump()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return !QCoreApplication::closingDown();
}

void CWaitDialog::SetMessageText(const QString& first, const QString& second)
{
    if (m_open)
        m_feedback.SetMessageText(first, second);
}

void CWaitDialog::SetPercentComplete(int upper, int lower)
{
    if (m_open)
        m_feedback.SetPercentComplete(upper, lower);
}

void CWaitDialog::OnCancel()
{
    m_feedback.Cancel();
    if (!m_open)
        return;
    m_open = false;
    disconnect(&m_feedback, nullptr, this, nullptr);
    ReleaseOwner();
    hide();
}

void CWaitDialog::Refresh()
{
    m_first->setText(m_feedback.FirstLine());
    m_second->setText(m_feedback.SecondLine());
    m_upper->setValue(m_feedback.UpperPercent());
    m_lower->setValue(m_feedback.LowerPercent());
}

void CWaitDialog::ReleaseOwner()
{
    if (m_ownerDisabled && m_owner)
        m_owner->setEnabled(true);
    m_ownerDisabled = false;
}
