#include "ui/CFrameDispatcher.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcFrameMessages, "ovu.frame.messages")
}

void CFrameDispatcher::SetHandler(int message, Handler handler)
{
    if (handler)
        m_handlers[message] = std::move(handler);
    else
        m_handlers.erase(message);
}

bool CFrameDispatcher::HasHandler(int message) const { return m_handlers.count(message) != 0; }

qint64 CFrameDispatcher::SendMessage(int message, qint64 wParam, qint64 lParam)
{
    const auto it = m_handlers.find(message);
    if (it != m_handlers.end()) {
        const Handler handler = it->second;   // the handler may replace itself while running
        return handler(wParam, lParam);
    }
    if (m_unhandled.insert(message).second) {
        m_unhandledOrder.push_back(message);
        qCWarning(lcFrameMessages, "frame message 0x%x has no handler yet; answered 0", message);
    }
    return 0;
}
