#include "offer/FanRecheckPause.h"

bool g_bFanRecheck = true;

FanRecheckPause::FanRecheckPause() : m_bWas(g_bFanRecheck)
{
    g_bFanRecheck = false;
}

FanRecheckPause::~FanRecheckPause()
{
    g_bFanRecheck = m_bWas;
}
