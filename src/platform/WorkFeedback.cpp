/*
 * Each setter stores what it accepts and then emits Changed, even when nothing differs; Cancel
 * emits Cancelled once, since nothing here sets its flag again.
 */
#include "platform/WorkFeedback.h"

#include <algorithm>

void WorkFeedback::Cancel()
{
    if (!m_keepGoing)
        return;
    m_keepGoing = false;
    emit Cancelled();
}

void WorkFeedback::SetMessageText(const QString& first, const QString& second)
{
    if (!first.isNull())
        m_first = first;
    if (!second.isNull())
        m_second = second;
    emit Changed();
}

void WorkFeedback::SetPercentComplete(int upper, int lower)
{
    if (upper >= 0 && upper <= 100)
        m_upper = upper;
    m_lower = std::clamp(lower, 0, 100);
    emit Changed();
}

void WorkFeedback::SetStepCount(int count)
{
    m_steps = std::max(0, count);
    m_done = 0;
    m_lower = 0;
    emit Changed();
}

void WorkFeedback::StepIt(const QString& item)
{
    if (m_done < m_steps)
        ++m_done;
    // Whole percent, rounded down: step 1 of 3 gives 33. With no steps set the bar shows full.
    m_lower = m_steps > 0 ? m_done * 100 / m_steps : 100;
    if (!item.isNull())
        m_second = item;
    emit Changed();
}
