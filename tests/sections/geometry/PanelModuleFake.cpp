#include "PanelModuleFake.h"

#include <algorithm>

void PanelModuleFake::AddOmegaProfile(int wall, const OmegaProfileRecord& omega)
{
    std::vector<OmegaProfileRecord>& list = m_walls.at(static_cast<size_t>(wall));
    if (std::find(list.begin(), list.end(), omega) == list.end())
        list.push_back(omega);
}

std::vector<PanelModuleFake::Placed> PanelModuleFake::All() const
{
    std::vector<Placed> all;
    for (size_t w = 0; w < m_walls.size(); ++w) {
        for (const OmegaProfileRecord& omega : m_walls[w])
            all.push_back({static_cast<int>(w), omega});
    }
    return all;
}
