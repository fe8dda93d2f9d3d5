#pragma once
// How sections, views and dialogs talk to the main frame without knowing a window: they send
// one of the program's messages (OvuMessages.h) and wait for its result. The frame installs
// itself at creation; tests install a recording fake. UI thread only.
#include "ui/OvuMessages.h"

#include <QtGlobal>

class IFrameMessages
{
public:
    virtual ~IFrameMessages() = default;
    // Handles `message` at once and returns its result; 0 when the frame does not handle it.
    virtual qint64 SendMessage(int message, qint64 wParam, qint64 lParam) = 0;

    // The installed frame (borrowed; it must outlive its use), null while none is.
    static IFrameMessages* Installed();
    static void Install(IFrameMessages* frame);
};

// Sends to the installed frame; 0 (not handled) while no frame is installed.
qint64 SendFrameMessage(int message, qint64 wParam = 0, qint64 lParam = 0);
