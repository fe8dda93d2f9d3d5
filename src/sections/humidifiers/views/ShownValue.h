#pragma once
// What a humidifier page's number box gives back for a value the section holds: the held value
// itself while the box still shows it as it was put there (the box rounds to its decimals), else
// what the user typed. Leaving a page then writes back nothing the user did not change. UI thread
// only.
class QDoubleSpinBox;

class ShownValue
{
public:
    static double Of(const QDoubleSpinBox& box, double held);
};
