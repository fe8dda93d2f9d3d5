// The module record as a section sees it while the piece over the section (piece 1) is built
// along the deck from the deck's start: a section that sets its own section start there (a
// recuperator measuring from its upper casing piece) has the profiles it then adds along the
// module moved to the piece's start; the end walls' profiles run across the unit and stay.
#include "production/PanelModuleAdapter.h"

#include <gtest/gtest.h>

namespace {

constexpr int kRoof = 4;       // interface wall 4, the module's wall 5
constexpr int kInletEnd = 0;

OmegaProfileRecord At(double x)
{
    OmegaProfileRecord omega;
    omega.POSXOMEGA = x;
    omega.LUNGHEZZA = 1390.0;
    return omega;
}

} // namespace

TEST(PanelModuleAdapterTest, ASectionMeasuringFromItsPieceHasItsProfilesMovedToThePiecesStart)
{
    infoPannelliSezione module;
    module.piece = 1;
    module.sectionStart = 1810.0;   // the section's start along the deck
    PanelModuleAdapter divisions(module);
    divisions.PieceStartsAt(1810.0);
    divisions.AddOmegaProfile(kRoof, At(1900.0));   // measured along the deck: stays
    divisions.SetSectionStart(1480.0);              // the section's own extent in its piece
    divisions.AddOmegaProfile(kRoof, At(410.0));    // from the piece's start: 1810 + 410
    divisions.AddOmegaProfile(kInletEnd, At(300.0));
    ASSERT_EQ(module.Wall(5).Omega.size(), 2u);
    EXPECT_DOUBLE_EQ(module.Wall(5).Omega[0].POSXOMEGA, 1900.0);
    EXPECT_DOUBLE_EQ(module.Wall(5).Omega[1].POSXOMEGA, 2220.0);
    ASSERT_EQ(module.Wall(1).Omega.size(), 1u);
    EXPECT_DOUBLE_EQ(module.Wall(1).Omega[0].POSXOMEGA, 300.0) << "across the unit";
    EXPECT_DOUBLE_EQ(divisions.GetSectionStart(), 1480.0);
}
