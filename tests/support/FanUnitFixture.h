#pragma once
// A fresh demo archive with the shipped fan data loaded into the program's engines and a unit of
// DEMO 12 (outer 1350 x 890 mm) at 8000 m³/h, room for housed fans too; AddFan puts a fan section
// of a maker and fan type (accessory 51) into it at a useful static pressure.
#include "makers/CMakerEngines.h"
#include "offer/COffer.h"
#include "sections/fans/FanSelection.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/RecordingSink.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class CVentMandata;

class FanUnitFixture : public ::testing::Test
{
public:
    static constexpr int kHoused = 147;   // accessory 51: a backward-curved fan in a housing

protected:
    void SetUp() override;
    CVentMandata& AddFan(FanMaker maker, int fanType, double usefulStatic = 300.0);
    // The candidates of the fan's duty point at its maker (expected to be some).
    std::vector<FanSelectionRow> Select(CVentMandata& fan);

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    RecordingSink m_sink;
    QTemporaryDir m_charts;
    CMakerEngines& m_engines = CMakerEngines::App();
    COffer m_unit;
};
