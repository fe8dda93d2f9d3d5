#include "sections/humidifiers/HumidifierSeparator.h"

#include "sections/core/CBaseSect.h"
#include "sections/core/SectionKind.h"

#include <algorithm>

namespace {
constexpr int kNoWeightIndex = 7;
constexpr int kUnknownPriceType = 9;
constexpr int kNoFoldClass = 6;
constexpr int kFirstCurve = 1001;
constexpr int kGroupCurve = 1006;
constexpr double kPvcDepth = 130.0;
constexpr double kPlainDepth = 100.0;
} // namespace

const HumidifierSeparator& HumidifierSeparator::ForKind(int kind)
{
    static const HumidifierSeparator steam = [] {
        HumidifierSeparator s;
        s.m_materialAccessory = 80;
        s.m_priceRow = 4;
        s.m_foldAccessory = 210;
        s.m_noneValue = 711;
        s.m_folds = {567, 564, 565, 568, 569};
        s.m_materials = {{217, 1, 1, true, true, "ALETTE PVC - TELAIO ZN"}, {216, 2, 2, false, false, "ALETTE E TELAIO INOX"},
                         {214, 3, 3, true, false, "ALETTE E TELAIO ZN"},     {215, 4, 4, false, false, "ALETTE E TELAIO AL"},
                         {569, 5, 5, true, true, "ALETTE PVC-TELAIO AL"},     {568, 6, 6, true, true, "ALETTE PVC-TELAIO INOX"},
                         {806, 7, 16, false, false, "ALETTE E TELAIO INOX316"}, {807, 7, 17, false, true, "ALETTE PVC-TELAIO INOX316"}};
        return s;
    }();
    static const HumidifierSeparator pack = [] {
        HumidifierSeparator s;
        s.m_materialAccessory = 68;
        s.m_priceRow = 5;
        s.m_foldAccessory = 207;
        s.m_noneValue = 624;
        s.m_noneOnFolds = true;
        s.m_folds = {556, 553, 554, 555, 557};
        s.m_materials = {{187, 1, 1, true, true, "ALETTE PVC - TELAIO ZN"}, {186, 2, 2, false, false, "ALETTE E TELAIO INOX"},
                         {184, 3, 3, true, false, "ALETTE E TELAIO ZN"},     {185, 4, 4, false, false, "ALETTE E TELAIO AL"},
                         {548, 5, 5, true, true, "ALETTE PVC-TELAIO AL"},     {547, 6, 6, true, true, "ALETTE PVC-TELAIO INOX"},
                         {809, 7, 16, false, false, "ALETTE E TELAIO INOX316"}, {810, 7, 17, false, true, "ALETTE PVC-TELAIO INOX316"}};
        return s;
    }();
    static const HumidifierSeparator spray = [] {
        HumidifierSeparator s;
        s.m_materialAccessory = 73;
        s.m_priceRow = 2;
        s.m_foldAccessory = 203;
        s.m_folds = {540, 541, 542, 543, 544};
        s.m_materials = {{200, 1, 1, true, true, "ALETTE PVC - TELAIO ZN"}, {199, 2, 2, false, false, "ALETTE E TELAIO INOX"},
                         {197, 3, 3, true, false, "ALETTE E TELAIO ZN"},     {198, 4, 4, false, false, "ALETTE E TELAIO AL"},
                         {539, 5, 5, true, true, "ALETTE PVC-TELAIO AL"},     {538, 6, 6, true, true, "ALETTE PVC-TELAIO INOX"},
                         {811, 7, 16, false, false, "ALETTE E TELAIO INOX316"}, {812, 7, 17, false, true, "ALETTE PVC-TELAIO INOX316"}};
        return s;
    }();
    if (kind == kPackHumidifier)
        return pack;
    if (kind == kSprayHumidifier)
        return spray;
    return steam;
}

const HumidifierSeparator::Material* HumidifierSeparator::Chosen(const CBaseSect& section) const
{
    const int value = section.GetAccessoryValue(m_materialAccessory);
    const auto it = std::find_if(m_materials.begin(), m_materials.end(), [value](const Material& m) { return m.value == value; });
    return it == m_materials.end() ? nullptr : &*it;
}

bool HumidifierSeparator::IsPresent(const CBaseSect& section) const
{
    if (m_noneValue == 0)
        return true;
    return section.GetAccessoryValue(m_noneOnFolds ? m_foldAccessory : m_materialAccessory) != m_noneValue;
}

int HumidifierSeparator::FoldClass(const CBaseSect& section) const
{
    const auto it = std::find(m_folds.begin(), m_folds.end(), section.GetAccessoryValue(m_foldAccessory));
    return it == m_folds.end() ? kNoFoldClass : static_cast<int>(it - m_folds.begin()) + 1;
}

int HumidifierSeparator::WeightIndex(const CBaseSect& section) const
{
    const Material* m = Chosen(section);
    return m ? m->weightIndex : kNoWeightIndex;
}

int HumidifierSeparator::PriceType(const CBaseSect& section) const
{
    const Material* m = Chosen(section);
    return m ? m->priceType : kUnknownPriceType;
}

int HumidifierSeparator::PressureDropId(const CBaseSect& section) const
{
    const Material* m = Chosen(section);
    if (m && m->ownCurve)
        return kGroupCurve;
    return kFirstCurve + FoldClass(section) - 1;
}

double HumidifierSeparator::Depth(const CBaseSect& section) const
{
    if (!IsPresent(section))
        return 0.0;
    const Material* m = Chosen(section);
    return m && m->pvcFins ? kPvcDepth : kPlainDepth;
}

QString HumidifierSeparator::BomText(const CBaseSect& section, const QString& size) const
{
    const Material* m = Chosen(section);
    const int folds = std::min(FoldClass(section), kNoFoldClass - 1);
    return QStringLiteral("SEPARATORE DI GOCCE %1 %2 %3 %4 MM")
        .arg(m ? QString::fromLatin1(m->bomName) : QString())
        .arg(folds)
        .arg(folds <= 1 ? QStringLiteral("PIEGA") : QStringLiteral("PIEGHE"), size);
}
