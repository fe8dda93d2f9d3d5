#include "support/DemoSectionsUnitTest.h"

#include "support/ChosenFans.h"
#include "support/DemoUnitSize.h"

#include "sections/core/CBaseSect.h"

namespace {

constexpr int kDemoSize = 5;
constexpr int kDemoFlow = 3000;   // m³/h

} // namespace

void DemoSectionsUnitTest::Build(std::initializer_list<int> kinds)
{
    ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
    ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
    ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, kDemoSize, kDemoFlow));
    ASSERT_TRUE(m_unit.LoadStructurePrices());
    for (int kind : kinds)
        ASSERT_NE(m_unit.AddSection(kind, -1), nullptr) << kind;
    ASSERT_TRUE(ChosenFans::Adopt(m_unit));
}

CBaseSect& DemoSectionsUnitTest::Section(int kind)
{
    for (int i = 0; i < m_unit.GetSectionCount(); ++i)
        if (m_unit.GetSectionAt(i)->GetKind() == kind)
            return *m_unit.GetSectionAt(i);
    ADD_FAILURE() << "no section of kind " << kind;
    return *m_unit.GetSectionAt(0);
}
