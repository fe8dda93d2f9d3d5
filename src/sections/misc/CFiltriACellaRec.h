#pragma once
// The panel-filter bank built into a heat recovery, one per air stream. It is a panel filter
// whose face, air flow and drawing offsets come from the opening its heat recovery leaves for
// it. Its cells are arranged freely from every panel cell of its type and class
// (FilterFreeArrangement: the largest face of the fewest cells); the cells FILTRIREC names for an
// opening of 457.5 mm or more are looked up as for every arrangement (CandidateIds) but only a
// catalogue arrangement would lay them. It is not a section of the unit: its heat recovery owns
// it, gives it its position, unit geometry and inputs before each selection
// (SelectFilterLayout), then reads its cells, area, drops, weight and price. UI thread only.
#include "sections/misc/CFiltriACella.h"
#include "sections/misc/RecoveryBankDrawing.h"

class CFiltriACellaRec : public CFiltriACella
{
public:
    static constexpr double kMinLookupHeight = 457.5;   // mm; lower openings keep the machine's cells

    explicit CFiltriACellaRec(ISectionUnit* unit);

    // What the heat recovery writes before the selection (mm; m³/h).
    void SetAvailableHeight(double height) { m_dAvailableHeight = height; }
    void SetAirFlow(double airFlow) { m_dAirFlow = airFlow; }                // 0: the part's flow
    void SetOpeningHeight(double height) { m_dOpeningHeight = height; }
    void SetTopGap(double gap) { m_dTopGap = gap; }                           // free height above + 30
    void SetTopMounted(bool topMounted) { m_bTopMounted = topMounted; }
    void SetSideStrip(bool strip) { m_bSideStrip = strip; }
    void SetRemainingHeight(double height) { m_dRemainingHeight = height; }
    double GetRemainingHeight() const { return m_dRemainingHeight; }         // -1 after a catalogue load
    // The bank's type and main-cell class (1 or 12; the INFOFILTRI classes) and its drop curve.
    void SetCellType(int type, int efficiency, int idPerdite);

    // A new machine: the remaining height is unknown again and the catalogue data are loaded;
    // the same machine with valid data loads nothing.
    bool LoadCatalogData() override;
    // The bank is not a section of the unit: no deck, door or lamp rule; the catalogue length.
    double GetLength() const override { return CBaseSect::GetLength(); }

    bool IsTopMounted() const { return m_bTopMounted; }
    bool HasSideStrip() const { return m_bSideStrip; }
    // A front frame is drawn beside a bank that is not on top of the exchanger, has a closing
    // strip and leaves more than the series' profile above it.
    bool DrawsFrontFrame() const;
    // Offsets of the bank in its opening, mm.
    double GetBankOffset() const;
    double GetInnerHeight() const;
    double GetBankBottom() const;
    double GetBankTop() const;
    // mm: the cells' lower limit in the side view of the production drawing: on top of the
    // exchanger 180 mm and the panel frame below the opening's height, else 2 mm below the bank.
    double GetLowerDrawLimit() const;
    // The bank's production drawing in the module its heat recovery draws (RecoveryBankDrawing),
    // at the section start the module gives; with the filter block test on, the test's grid.
    void AddProductionEntities(IPanelModule& module) override;

protected:
    int GetAvailableHeight() const override { return static_cast<int>(m_dAvailableHeight); }
    double GetFilterAirFlow() const override;
    // The recovery bank's choice: the largest face of no more cells, at least 0.1 m².
    FilterFreeArrangement::Choice FreeChoice() const override { return {0.0, true}; }
    // The FILTRIREC cells for the opening: the row of the tallest opening not above `height` of
    // width `width` - 40; without one, of the width of the tallest machine not above `height`.
    std::array<int, kIdCount> CandidateIds(double height, double width) const override;

private:
    RecoveryBankDrawing::Values DrawingValues(double start) const;
    double FrameSize() const;
    int Serie() const;

    double m_dAvailableHeight = 0.0;
    double m_dAirFlow = 0.0;
    double m_dOpeningHeight = 0.0;
    double m_dTopGap = 0.0;
    bool m_bTopMounted = false;
    bool m_bSideStrip = false;
    double m_dRemainingHeight = -1.0;
};
