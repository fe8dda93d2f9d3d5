#pragma once
// A unit for the geometry tests: sections built through the section factory from a short
// layout (kind, deck, length), the deck indices scanned as the unit scans them, and settable
// dimensions and damper fields. Implements the geometry the sections answer from.
#include "sections/core/CBaseSect.h"
#include "sections/core/IUnitGeometry.h"

#include <memory>
#include <vector>

struct SectionSpec
{
    int kind;
    bool upper = false;
    double length = 500.0;   // mm
};

struct UnitLayout
{
    std::vector<SectionSpec> sections;
    int levelSplit = -1;      // 0-based, -1 single level
    int splitSection = -1;    // 0-based, -1 none
    bool splitAtFan = false;
    bool stacked = false;
    int serie = 1;
};

class GeometryUnit : public IUnitGeometry
{
public:
    explicit GeometryUnit(const UnitLayout& layout);

    CBaseSect* At(int position) const { return m_sections[static_cast<size_t>(position - 1)].get(); }   // 1-based
    // Takes a section of the test's own class as the section at the end of the unit.
    void Append(std::unique_ptr<CBaseSect> section);

    int GetSectionCount() const override { return static_cast<int>(m_sections.size()); }
    const CBaseSect* GetSectionAt(int index) const override;
    int GetLevelSplitIndex() const override { return m_layout.levelSplit; }
    int GetSplitSectionIndex() const override { return m_layout.splitSection; }
    bool IsSplitAtFan() const override { return m_layout.splitAtFan; }
    bool IsStacked() const override { return m_layout.stacked; }
    const DeckIndices& GetDeckIndices() const override { return m_deck; }
    int GetSerie() const override { return m_layout.serie; }
    int GetPanelThicknessCode() const override { return m_nPanelCode; }
    int GetLastLowerDeckSectionNo() const override;
    int GetLastUpperDeckSectionNo() const override;
    const CBaseSect* FindNextSectionOfGroup(int position, int k) const override;
    const CBaseSect* FindPrevSectionOfGroup(int position, int k) const override;
    std::span<const int> GetJunctionIndices() const override { return m_junctions; }
    double GetPartValue(int kind, int position) const override;
    double GetInnerWidth(int) const override { return m_dInnerWidth; }
    double GetFrameWidth(int) const override { return m_dInnerWidth + 2.0 * m_dFrameProfile; }
    double GetInnerHeight(int) const override { return m_dInnerHeight; }
    double GetOuterWidth(int) const override { return m_dOuterWidth; }
    double GetOuterHeight(int) const override { return m_dOuterHeight; }
    int GetSizeIndex(int) const override { return m_nSizeIndex; }
    double GetLevelValue(int which) const override { return which == 1 ? m_dLevel1 : m_dLevel2; }
    DamperSettings& GetDamperSettings() override { return m_damper; }
    const DamperSettings& GetDamperSettings() const override { return m_damper; }

    double m_dInnerWidth = 1160.0;    // mm
    double m_dFrameProfile = 40.0;    // mm
    double m_dInnerHeight = 1000.0;   // mm
    double m_dOuterWidth = 1230.0;    // mm
    double m_dOuterHeight = 1100.0;   // mm
    double m_dAlt1 = 1000.0;          // mm
    double m_dAltezza = 900.0;        // mm
    double m_dBase = 1200.0;          // mm
    double m_dBase1 = 1100.0;         // mm
    int m_nPanelCode = 1;
    int m_nSizeIndex = 10;
    double m_dFaceVelocity = 2.5;     // m/s
    double m_dLevel1 = 1200.0;        // mm
    double m_dLevel2 = 1200.0;        // mm
    DamperSettings m_damper;

private:
    void Rescan();

    UnitLayout m_layout;
    std::vector<std::unique_ptr<CBaseSect>> m_sections;
    DeckIndices m_deck;
    std::vector<int> m_junctions;   // 0-based, as the deck order finds them
};
