#pragma once
// The value source of a section's data-sheet template ("SezioneDati<kind>.json"): "/v" n is
// the section's own description value n (CBaseSect::GetDescriptionValues: a coil's capacity
// and the air and liquid states behind it, a filter's drops, ...), "/d" n a text of the print
// language. Borrows the section; only reads it. UI thread (the print language).
#include "platform/report/ReportValueSource.h"

class CBaseSect;

class SectionSheetValues : public ReportValueSource
{
public:
    explicit SectionSheetValues(const CBaseSect& section) : m_section(section) {}

    QString Text(int id) const override;
    QString Value(int code, const QString& cellText) const override;

private:
    const CBaseSect& m_section;
};
