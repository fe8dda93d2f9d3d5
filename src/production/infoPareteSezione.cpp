#include "production/infoPareteSezione.h"

int AddOmegaProfile(infoPareteSezione& wall, const infoOmega& omega)
{
    for (size_t i = 0; i < wall.Omega.size(); ++i) {
        if (wall.Omega[i].SameProfile(omega))
            return static_cast<int>(i);
    }
    wall.Omega.push_back(omega);
    return static_cast<int>(wall.Omega.size()) - 1;
}
