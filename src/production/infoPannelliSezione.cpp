#include "production/infoPannelliSezione.h"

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
