#include "production/infoPannelliSezione.h"

#include "sections/core/CBaseSect.h"

double infoPannelliSezione::SectionSpan(size_t i) const
{
    if (spans.size() == sections.size())
        return spans[i];
    return sections[i] ? sections[i]->GetLength() : 0.0;
}

double infoPannelliSezione::SectionsSpan() const
{
    double sum = 0.0;
    for (size_t i = 0; i < sections.size(); ++i)
        sum += SectionSpan(i);
    return sum;
}

void infoPannelliSezione::Reset()
{
    *this = infoPannelliSezione();
}

std::vector<infoPareteSezione> infoPannelliSezione::NumberedWalls()
{
    std::vector<infoPareteSezione> walls(kWallCount);
    for (int i = 0; i < kWallCount; ++i)
        walls[static_cast<size_t>(i)].NumParete = i + 1;
    return walls;
}
