#pragma once
// The outlet mouth of a chosen fan (its width LBocca and height ABocca, mm), which the makers'
// answers do not carry: a Gebhardt housed fan's from the housing size table by impeller
// diameter, a Gebhardt plug fan's from its row of the plug-fan catalogue [VENTILATORI EBM] (its
// BOCCA column; the housing table's without one), a Ziehl-Abegg plug fan's from that maker's
// plug-fan table, an ebm-papst plug fan's from its catalogue row by article code. Stateless.
#include "sections/fans/FanCandidate.h"

#include <optional>

class FanOutletSizes
{
public:
    struct Outlet
    {
        int width = 0;    // LBocca, mm
        int height = 0;   // ABocca, mm
    };

    // The outlet of `fan`; none for a size the tables do not hold or an article the catalogue
    // lacks (the caller keeps what the fan already carries).
    static std::optional<Outlet> Of(const FanCandidate& fan);
    // Fills the fan's outlet sizes where they are known.
    static void Complete(FanCandidate& fan);

    // The table rows, by impeller diameter (mm).
    static std::optional<Outlet> GebhardtHousing(int diameter);
    static std::optional<Outlet> ZiehlAbeggPlug(int diameter);
};
