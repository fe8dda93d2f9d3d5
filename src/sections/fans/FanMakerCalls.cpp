#include "sections/fans/FanMakerCalls.h"

namespace {
int g_nCalls = 0;
}

void FanMakerCalls::Count()
{
    ++g_nCalls;
}

int FanMakerCalls::Total()
{
    return g_nCalls;
}
