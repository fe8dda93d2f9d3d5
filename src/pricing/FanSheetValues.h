#pragma once
// The value source of the fan section's data sheet ("SezioneDati21.json"): the chosen fan and
// its duty point, as "/v" n:
//   1 the fan's title, 2 air flow (m³/h), 3 external static pressure (Pa), 4 internal drops
//   (Pa), 5 static and 6 total pressure of the fan (Pa), 7 speed (rpm), 8 shaft power per fan
//   (kW), 9 motor power per fan (kW), 10 electric input of the running fans (kW), 11 static
//   efficiency (%), 12 overall efficiency (%), 13 and 14 sound power at inlet and outlet (dB(A)),
//   15 fans side by side, 16 impeller diameter (mm), 17 SFP (W/(m³/s)), 18 air density (kg/m³).
// A fan section without a chosen fan gives empty values. "/d" n is a text of the print
// language. Borrows the section; only reads it. UI thread (the print language).
#include "platform/report/ReportValueSource.h"

class CVentMandata;

class FanSheetValues : public ReportValueSource
{
public:
    explicit FanSheetValues(const CVentMandata& fan) : m_fan(fan) {}

    QString Text(int id) const override;
    QString Value(int code, const QString& cellText) const override;

private:
    const CVentMandata& m_fan;
};
