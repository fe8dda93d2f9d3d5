#pragma once
// The droplet separator of a humidifier section, one table per kind: which accessory holds its
// material and which its folds, the value that means "no separator", and how a chosen material
// maps to the weight index, the price type and the bill-of-materials wording. Steam (kind 17):
// accessories 80/210; pack (18): 68/207; spray nozzles (19): 73/203. A plain value per kind.
#include <QString>
#include <vector>

class CBaseSect;

class HumidifierSeparator
{
public:
    // The table of section kind `kind` (17, 18 or 19).
    static const HumidifierSeparator& ForKind(int kind);

    bool IsPresent(const CBaseSect& section) const;
    // The accessory holds the separator's material or its folds.
    bool IsSeparatorAccessory(int accessory) const { return accessory == m_materialAccessory || accessory == m_foldAccessory; }
    // Fold class 1..5 of the chosen folds (6 when none is chosen).
    int FoldClass(const CBaseSect& section) const;
    // 1-based index of the material among the six that weight and pressure drop know (7 none).
    int WeightIndex(const CBaseSect& section) const;
    // The casing-item type of the separator's price (1 to 17; 9 when the material is unknown).
    int PriceType(const CBaseSect& section) const;
    // The separator row of the unit size that sizes its price: 4 steam, 5 pack, 2 spray nozzles.
    int PriceRow() const { return m_priceRow; }
    // The pressure-drop curve: 1006 for the PVC-fin and galvanised groups, else 1001 + fold class − 1.
    int PressureDropId(const CBaseSect& section) const;
    // Depth of the separator, mm: 130 with PVC fins, 0 without a separator, else 100.
    double Depth(const CBaseSect& section) const;
    // "SEPARATORE DI GOCCE <material> <folds> PIEGA|PIEGHE <size> MM".
    QString BomText(const CBaseSect& section, const QString& size) const;

    static constexpr int kSeparatorBomKind = 100;
    static constexpr int kSeparatorBomText = 155291;

private:
    struct Material
    {
        int value;
        int weightIndex;      // 1..6; 7 none
        int priceType;        // material list of the price grid
        bool ownCurve;        // PVC-fin and galvanised groups use curve 1006
        bool pvcFins;
        const char* bomName;
    };
    const Material* Chosen(const CBaseSect& section) const;

    int m_materialAccessory = 0;
    int m_priceRow = 0;
    int m_foldAccessory = 0;
    int m_noneValue = 0;            // on the material accessory (steam) or the folds (pack)
    bool m_noneOnFolds = false;
    std::vector<int> m_folds;       // fold values by class 1..5
    std::vector<Material> m_materials;
};
