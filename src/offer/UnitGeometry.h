#pragma once
// The geometry a unit (COffer) gives its sections: the section order with the level split at
// the last mixing or heat-recovery junction section, the deck indices, the split section where
// the drawing continues on a second row (at a fan or a plenum), the casing of the series and the
// dimensions of the part (supply or return) holding a position. Owned by the unit; the
// unit rescans it after every change of its section list. UI thread only.
#include "sections/core/DeckOrder.h"
#include "sections/core/IUnitGeometry.h"

#include <QtGlobal>

#include <optional>

class COffer;

class UnitGeometry : public IUnitGeometry
{
public:
    explicit UnitGeometry(COffer& unit) : m_unit(unit) {}

    // Level split at the last 3-damper mixing box or heat-recovery section (-1 none), stored in
    // the unit row as posRipresa, then the deck indices and the split section; every section
    // gets this geometry.
    void Scan();
    // Drops the kept deck order, which the next deck walk builds again: for a change of what
    // the walk reads that advanced no revision of the unit, or took an earlier one back.
    void ForgetDeckOrder() { m_deckOrderRevision.reset(); }
    // The unit's two level values, mm; 0 until the unit sets them.
    void SetLevelValues(short first, short second)
    {
        m_nLevel1 = first;
        m_nLevel2 = second;
    }

    int GetSectionCount() const override;
    const CBaseSect* GetSectionAt(int index) const override;
    int GetLevelSplitIndex() const override { return m_nLevelSplit; }
    int GetSplitSectionIndex() const override { return m_nSplitIndex; }
    bool IsSplitAtFan() const override { return m_bSplitAtFan; }
    bool IsSplitAtPlenum() const { return m_bSplitAtPlenum; }
    // Index of the fan that asks for a split but lies in the return part (-1 none): it is
    // marked instead of splitting the unit.
    int GetMarkedSplitFan() const { return m_nMarkedSplitFan; }
    // Whether a section of either part stands on the upper deck.
    bool HasUpperDeck() const;
    // Casing allowances by series, mm (a series outside 1 to 4 takes the last value): added to
    // the part's Base for the inner width (30, 40, 10, 40, 3000), to its Altezza for the inner
    // height (30, 40, 34, 40, 3000), to the inner width for the frame width (80, 100, 80, 120,
    // 0), and to the inner height for the outer height of Serie 3 and 4 (80, 120).
    static int WidthAllowance(int serie);
    static int HeightAllowance(int serie);
    static int FrameAddition(int serie);
    static int OuterHeightAddition(int serie);
    // Inner width of the part holding 1-based `position` (index rule) plus the frame addition.
    double GetFrameWidth(int position) const override;
    bool IsStacked() const override;
    const DeckIndices& GetDeckIndices() const override { return m_deck; }
    int GetSerie() const override;
    int GetPanelThicknessCode() const override;
    int GetLastLowerDeckSectionNo() const override;
    int GetLastUpperDeckSectionNo() const override;
    const CBaseSect* FindNextSectionOfGroup(int position, int k) const override;
    const CBaseSect* FindPrevSectionOfGroup(int position, int k) const override;
    std::span<const int> GetJunctionIndices() const override;
    double GetPartValue(int kind, int position) const override;
    double GetInnerWidth(int position) const override;
    double GetInnerHeight(int position) const override;
    double GetOuterWidth(int position) const override;
    double GetOuterHeight(int position) const override;
    int GetSizeIndex(int position) const override;
    double GetLevelValue(int which) const override;
    DamperSettings& GetDamperSettings() override { return m_damper; }
    const DamperSettings& GetDamperSettings() const override { return m_damper; }

private:
    // Whether `position` (1-based) reads the return part's values: the deck rule, where a
    // lower-deck section before the split and an upper-deck section after it are return part.
    bool IsReturnByDeck(int position) const;
    // Whether the section at 1-based `position` lies before the level split; the positions
    // that name the return part (kReturnPart, kReturnPartEnd) are the return part.
    bool IsReturnByIndex(int position) const;
    double PartBase(bool returnPart) const;
    // The deck order of the unit as it now is: kept while the unit's revision stands (every
    // change of a section's deck flag, of the section list and so of the level split and the
    // junctions advances it), built again otherwise.
    const DeckOrder& KeptDeckOrder() const;
    // Finds the split section: the first fan asking for a split or user plenum with accessory
    // 232 at 616, then the rules that cancel a fan split or make it a plenum split.
    void LocateSplitSection();
    bool FindSplitCandidate();
    void CancelFanSplit();
    void DetectPlenumAfterSplit();

    COffer& m_unit;
    int m_nLevelSplit = -1;
    DeckIndices m_deck;
    DamperSettings m_damper;
    short m_nLevel1 = 0;
    short m_nLevel2 = 0;
    int m_nSplitIndex = -1;
    bool m_bSplitAtFan = false;
    bool m_bSplitAtPlenum = false;
    int m_nMarkedSplitFan = -1;
    mutable DeckOrder m_deckOrder;
    mutable std::optional<quint64> m_deckOrderRevision;   // the unit revision it was built at
};
