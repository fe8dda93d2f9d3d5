#include "offer/FanRecheckPause.h"

thread_local bool g_bFanRecheck = true;

FanRecheckPause::FanRecheckPause() : m_bWas(g_bFanRecheck)
{
    g_bFanRecheck = false;
}

FanRecheckPause::~FanRecheckPause()
{
    g_bFanRecheck = m_bWas;
}
