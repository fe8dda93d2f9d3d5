#include "production/ModuleSizeForm.h"

#include "production/ProductionLimits.h"

#include <cmath>

namespace {

constexpr double kSameMm = 1e-6;

bool Same(double a, double b) { return std::abs(a - b) < kSameMm; }

constexpr int kFrontWall = 1;
constexpr int kRearWall = 3;
constexpr int kLastSideWall = 4;
constexpr int kRoof = 5;
constexpr int kFloor = 6;

} // namespace

ModuleSizeForm::ModuleSizeForm(infoPannelliSezione& module, double profileWidth, bool lengthEditable,
                               double heightLimit, double lengthLimit)
    : m_module(module), m_dProfile(module.startProfile > 0.0 ? module.startProfile : profileWidth),
      m_bLengthEditable(lengthEditable), m_dHeightLimit(heightLimit), m_dLengthLimit(lengthLimit)
{
    m_start = {module.width + 2.0 * m_dProfile, module.height, module.length + 2.0 * m_dProfile, module.startX,
               module.startY};
}

bool ModuleSizeForm::NeedsConfirmation(double base, double height, double length, double heightLimit,
                                       double lengthLimit)
{
    using ProductionLimits::kWideModule;
    if (length <= 0.0)
        return true;
    if (height > heightLimit)
        return base > kWideModule || length > lengthLimit;
    return base > kWideModule && length > lengthLimit;
}

ModuleSizeForm::Verdict ModuleSizeForm::Check(const ModuleSizeEntry& entry) const
{
    if (entry.base <= 0.0 || entry.height <= 0.0)
        return Verdict::NotPositive;
    if (NeedsConfirmation(entry.base, entry.height, entry.length, m_dHeightLimit, m_dLengthLimit))
        return Verdict::NeedsConfirmation;
    return Verdict::Accepted;
}

void ModuleSizeForm::Apply(const ModuleSizeEntry& entry)
{
    FitOmegas(entry.base - 2.0 * m_dProfile, entry.height - 2.0 * m_dProfile);
    m_module.width = entry.base - 2.0 * m_dProfile;
    m_module.height = entry.height;
    m_module.startX = entry.posX;
    m_module.startY = entry.posY;
    m_module.length = entry.length - 2.0 * m_dProfile;
}

void ModuleSizeForm::FitOmegas(double newInnerWidth, double newInnerHeight)
{
    const double oldWidth = m_module.width;
    const double oldInnerHeight = m_module.height - 2.0 * m_dProfile;
    for (infoPareteSezione& wall : m_module.walls) {
        const int number = wall.NumParete;
        for (infoOmega& omega : wall.Omega) {
            const bool endWall = number == kFrontWall || number == kRearWall;
            if (omega.ORIZZONTALE) {
                const double end = omega.POSXOMEGA + omega.LUNGHEZZA;
                if (endWall && Same(end, oldWidth) && !Same(end, newInnerWidth))
                    omega.LUNGHEZZA = newInnerWidth - omega.POSXOMEGA;
                continue;
            }
            const double top = omega.POSYOMEGA + omega.LUNGHEZZA;
            if (number >= kFrontWall && number <= kLastSideWall && top >= oldInnerHeight - kSameMm &&
                !Same(top, newInnerHeight))
                omega.LUNGHEZZA = newInnerHeight - omega.POSYOMEGA;
            else if ((number == kRoof || number == kFloor) && top >= oldWidth - kSameMm && !Same(top, newInnerWidth))
                omega.LUNGHEZZA = newInnerWidth - omega.POSYOMEGA;
        }
    }
}
