#pragma once
// The value source of the fan section's data sheet ("SezioneDati21.json"): "/v" n is the
// section's description value n (FanDescriptionValues), and two figures of the sheet alone:
// 9017 the SFP of the running fans (W/(m³/s)) and 9018 the air density (kg/m³), empty while no
// fan is chosen. "/d" n is a text of the print language. Borrows the section; only reads it.
// UI thread (the print language).
#include "platform/report/ReportValueSource.h"

class CVentMandata;

class FanSheetValues : public ReportValueSource
{
public:
    explicit FanSheetValues(const CVentMandata& fan) : m_fan(fan) {}

    QString Text(int id) const override;
    QString Value(int code, const QString& cellText) const override;

    static constexpr int kSfpCode = 9017;
    static constexpr int kDensityCode = 9018;

private:
    const CVentMandata& m_fan;
};
