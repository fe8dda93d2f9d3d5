#pragma once
// When an upright omega profile of a module wall moves along the wall by dx, the sections
// under the machined panels on either side of it take the move into their production offsets:
// the section under the panel before the profile has its offset shortened by dx, the one under
// the panel after it lengthened by dx, so that their machinings keep their place against the
// profile. A panel taken out of its place, or one without machining, moves no section; a
// profile along the wall moves none. Changes the sections through their methods; UI thread only.
#include "production/infoPannelliSezione.h"

namespace PanelsBesideOmega {

// `omega` is a profile of `wall`, a wall of `module`, moved by `dx` mm along the wall.
void Shift(const infoPannelliSezione& module, const infoPareteSezione& wall, const infoOmega& omega, double dx);

} // namespace PanelsBesideOmega
