#include "DrawingFixture.h"

#include "sections/core/SectionPictureNames.h"

void DrawingFixture::SetUp()
{
    ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
    Unit().m_bSizeChosen = true;
}

void DrawingFixture::Build(const std::vector<int>& kinds)
{
    for (int kind : kinds)
        ASSERT_NE(Unit().AddSection(kind, -1), nullptr) << "kind " << kind;
    Unit().ScanSections();
}

QString DrawingFixture::PictureFolder() { return SectionPictureNames::DefaultFolder(QStringLiteral(OVU_SOURCE_DIR)); }
