#include "ui/WorkFeedback.h"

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
