#include "ui/views/CProgressBar.h"

#include "platform/WorkFeedback.h"

#include <algorithm>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

CProgressBar::CProgressBar() = default;

CProgressBar::CProgressBar(const QString& text, QStatusBar* statusBar)
{
    Create(text, statusBar);
}

CProgressBar::~CProgressBar()
{
    Clear();
    if (m_box) {
        setParent(nullptr);
        delete m_box;
    }
}

QStatusBar* CProgressBar::GetMainStatusBar()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* frame = qobject_cast<QMainWindow*>(w))
            return frame->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    }
    return nullptr;
}

namespace {
QString s_idleText = QStringLiteral("Ready");
}

QString CProgressBar::IdleText()
{
    return s_idleText;
}

void CProgressBar::SetIdleText(const QString& text)
{
    s_idleText = text;
}

void CProgressBar::Follow(const WorkFeedback& feedback)
{
    if (!m_box)
        return;
    SetRange(0, 100);
    connect(&feedback, &WorkFeedback::Changed, this, [this, &feedback] {
        show();
        setValue(feedback.LowerPercent());
        if (feedback.SecondLine() != m_strText)
            SetText(feedback.SecondLine());
    });
}

bool CProgressBar::Create(const QString& text, QStatusBar* statusBar)
{
    m_statusBar = statusBar ? statusBar : GetMainStatusBar();
    if (!m_statusBar || m_box)
        return m_box != nullptr;
    m_statusBar->clearMessage();
    m_box = new QWidget;
    m_box->setObjectName(QStringLiteral("progressPane"));
    m_layout = new QHBoxLayout(m_box);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel;
    m_layout->addWidget(m_label);
    m_layout->addWidget(this);
    m_layout->addStretch();
    m_statusBar->addWidget(m_box, 1);
    m_box->show();
    setTextVisible(false);
    SetRange(0, 100);
    SetStep(1);
    m_strText = text;
    m_nPercentWidth = 40;
    Resize();
    return true;
}

void CProgressBar::SetText(const QString& text)
{
    m_strText = text;
    Resize();
}

bool CProgressBar::SetRange(int, int upper, int)
{
    if (!m_box)
        return false;
    setRange(0, upper);
    m_step = 1;
    return true;
}

void CProgressBar::SetStep(int step)
{
    if (!m_box)
        return;
    show();
    m_step = step;
}

void CProgressBar::SetPosition(int value)
{
    if (!m_box)
        return;
    show();
    setValue(std::clamp(value, minimum(), maximum()));
}

void CProgressBar::StepIt()
{
    if (!m_box)
        return;
    show();
    setValue(std::min(value() < minimum() ? minimum() + m_step : value() + m_step, maximum()));
}

bool CProgressBar::Resize()
{
    if (!m_box || !m_statusBar)
        return false;
    m_label->setText(m_strText);
    m_label->setVisible(!m_strText.isEmpty());
    if (m_nFixedTextWidth > 0)
        m_label->setFixedWidth(m_nFixedTextWidth);
    else
        m_label->setFixedWidth(m_label->sizeHint().width());
    const int percent = std::clamp(m_nPercentWidth, 0, 100);
    m_layout->setStretch(1, percent);
    m_layout->setStretch(2, 100 - percent);
    return true;
}

void CProgressBar::Clear()
{
    if (!m_box)
        return;
    hide();
    m_label->hide();
    if (m_statusBar)
        m_statusBar->showMessage(IdleText());
}
