#pragma once
// While g_bFanRecheck is set, the light recalculation has every fan section compare its chosen
// fan with the duty point the unit gives it now (its pressure drops may have changed) and
// names the fans to choose again. A FanRecheckPause clears the flag for its lifetime and puts
// the old value back: around a full recalculation, and around a recalculation that cannot
// change a pressure drop (moving a plenum, junction or inspection; deleting a section without
// a pressure drop). The flag is per thread: the regression run's workers recalculate units
// (and pause the check) at the same time as one another and as the program's own thread.

extern thread_local bool g_bFanRecheck;

class FanRecheckPause
{
public:
    FanRecheckPause();
    ~FanRecheckPause();
    FanRecheckPause(const FanRecheckPause&) = delete;
    FanRecheckPause& operator=(const FanRecheckPause&) = delete;

private:
    bool m_bWas;
};
