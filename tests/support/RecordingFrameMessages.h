#pragma once
// A frame that records every program message sent to it and answers 1, for tests of sections
// and views that talk to the frame; installed for its lifetime, the frame before it restored.
#include "ui/IFrameMessages.h"

#include <vector>

class RecordingFrameMessages : public IFrameMessages
{
public:
    struct Sent
    {
        int message;
        qint64 wParam;
        qint64 lParam;
    };

    RecordingFrameMessages() : m_previous(Installed()) { Install(this); }
    ~RecordingFrameMessages() override { Install(m_previous); }

    qint64 SendMessage(int message, qint64 wParam, qint64 lParam) override
    {
        sent.push_back({message, wParam, lParam});
        return 1;
    }

    std::vector<Sent> sent;

private:
    IFrameMessages* m_previous;
};
