#pragma once
// A unit on a fresh demo archive (catalogue and English texts loaded, the program's sessions
// opened on the archive for the structure prices) whose new sections are plain sections of their
// kind taken as loaded, with the length and deck the test gives.
#include "offer/COffer.h"
#include "support/AppSessions.h"
#include "support/RecordingSink.h"
#include "support/TestArchive.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

class PlainUnit : public COffer
{
protected:
    std::unique_ptr<CBaseSect> BuildSection(int kind) override;
};

struct PlainSection
{
    int kind;
    double length = 500.0;   // mm
    bool upper = false;
};

class UnitFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    void Build(const std::vector<PlainSection>& sections);
    // The demo catalogue's size with key `id`.
    MachineSizeRow DemoSize(int id) const;

    TestArchive m_archive;
    AppSessions m_appSessions{m_archive};
    RecordingSink m_sink;
    PlainUnit m_unit;
    std::vector<MachineSizeRow> m_sizes;
};
