#pragma once
// The frame's one table of message handlers: each program message the frame answers has one
// handler; a message without one answers 0 ("not handled") and is logged the first time only,
// so a missing handler shows in the log without flooding it. The frame fills the table as its
// handlers exist. UI thread only; a handler may send further messages through the same table.
#include "ui/IFrameMessages.h"

#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CFrameDispatcher : public IFrameMessages
{
public:
    using Handler = std::function<qint64(qint64 wParam, qint64 lParam)>;

    // Replaces the handler of `message`; an empty handler removes it.
    void SetHandler(int message, Handler handler);
    bool HasHandler(int message) const;

    qint64 SendMessage(int message, qint64 wParam, qint64 lParam) override;

    // Messages that arrived without a handler, each once, in arrival order of their first time.
    const std::vector<int>& UnhandledSeen() const { return m_unhandledOrder; }

private:
    std::unordered_map<int, Handler> m_handlers;
    std::unordered_set<int> m_unhandled;
    std::vector<int> m_unhandledOrder;
};
