#pragma once
// The filter block test of the catalogue's maintainers (profile Options TESTFILTRI = 1): instead
// of its cell bank, a filter section draws every active cell block of the catalogue
// (INFOFILTRI, ATTIVO <> 0) in a grid, each block seen from the side ("_L", wall 1) and in plan
// ("_P", wall 4) at the same point, 700 mm apart along x and 650 mm apart in y once x passes
// 20000 mm; and notes in its module every price code of those cells that the price list lacks.
// The diagnostic log of this mode ("testfiltri.log") starts afresh. Keeps nothing.
#include <QString>

class CadEntityWriter;
class CDBCmdBase;
class Profile;

class FilterBlockTest
{
public:
    static constexpr double kStepX = 700.0;
    static constexpr double kStepY = 650.0;
    static constexpr double kRowEnd = 20000.0;
    static constexpr int kSideWall = 1;
    static constexpr int kPlanWall = 4;
    static inline const QString kLogName = QStringLiteral("testfiltri.log");

    // The test is switched on in `profile`.
    static bool IsOn(const Profile& profile);
    // The grid of blocks and the missing price codes; false with `error` when the catalogue's
    // cells cannot be read (nothing is drawn then).
    static bool Run(CadEntityWriter& out, CDBCmdBase& catalogue, QString& error);
};
