#include "ui/IFrameMessages.h"

namespace {
IFrameMessages* g_pFrame = nullptr;
}

IFrameMessages* IFrameMessages::Installed() { return g_pFrame; }

void IFrameMessages::Install(IFrameMessages* frame) { g_pFrame = frame; }

qint64 SendFrameMessage(int message, qint64 wParam, qint64 lParam)
{
    return g_pFrame ? g_pFrame->SendMessage(message, wParam, lParam) : 0;
}
