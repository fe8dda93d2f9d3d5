#pragma once
// The warning a humidifier view gives when it is left with an inlet or outlet temperature
// outside the unit's design limits (text 90153). The pane switches views all the same: the
// section stays invalid until its states are put right. UI thread only.
class CUmidificatore;
class QWidget;

class HumidifierLimitsWarning
{
public:
    static constexpr int kTextOutsideLimits = 90153;

    // Shows the warning over `parent` when `section` lies outside its limits; false then.
    static bool Check(QWidget* parent, const CUmidificatore& section);
};
