#pragma once
// Electrostatic filter section: its cells are modules fed by electronic cards (one card per
// eight modules); the card count gives its length and the article code of its control panel.
// Owned by its unit; UI thread only.
#include "sections/misc/CFiltri.h"

class CFiltriElettrostatici : public CFiltri
{
public:
    static constexpr int kModelAccessory = 293;      // 797 the 100 mm cells, 798 the 150 mm cells
    static constexpr int kThinModel = 797;
    static constexpr int kVariantAccessory = 294;    // 800: "V" variant of the control panel
    static constexpr int kVariantValue = 800;
    static constexpr int kLengthAccessory = 295;     // 801: the short lengths
    static constexpr int kShortLengthValue = 801;

    static constexpr int kSideServiceValue = 802;   // of accessory 295: serviced sideways on small sizes
    static constexpr int kPrefilterAccessory = 275;
    static constexpr int kMetalPrefilter = 737;
    static constexpr int kSyntheticPrefilter = 738;
    static constexpr int kNoPrefilter = 739;
    static constexpr int kMetalPrefilterDropCurve = 103;   // [PERDITE DI CARICO] row of the 737 prefilter

    static constexpr int kLargestDoorMachine = 6;   // larger machine sizes: no door of its own

    explicit CFiltriElettrostatici(ISectionUnit* unit);
    // Its own door up to machine size 6 unless the previous section's door serves it.
    bool HasInspectionAccess(int) const override { return HasOwnDoor(kLargestDoorMachine); }
    // The model (293) takes its cells, class (VAL1) and drop curve (VAL2); the prefilter (275)
    // adds a stage in front of the cells, whose drop curve follows its kind.
    void OnAccessoryChanged(int accessory, int value) override;
    void GetShortDescription(QStringList& lines) const override;
    // "Filtro Elettrostatico", then the filter's rows.
    void GetQuotationRows(SheetGrid& grid, int idValuta) const override;
    // Codes 1 (cells, modules, cards, velocity class and control panel), 2 (the prefilter), 5004
    // (the velocity class), 5006 (the cells), 5030 (the supply) and 5031 (the modules' figure);
    // the others as every filter.
    QString GetDescriptionValues(int marker, const QString& templ) const override;
    // The text id of the velocity class of the cells at `velocity` m/s (compared to the
    // hundredth) for the 100 mm (`thinModel`) or the 150 mm cells.
    static int VelocityClassTextId(bool thinModel, double velocity);

    // By the length accessory and the card count: 400 or 600 mm (short), else 750 or 1050 mm;
    // -1 when not valid.
    double GetLength() const override;
    // NSCHEDE (cards), NMODULI (cells of rows 0, 1 and 5), SPESS (cell depth of the model, mm).
    std::optional<double> GetFormulaVariable(const QString& name) const override;
    // "=@QUADRO@": the article code of the control panel; the base's answer otherwise.
    std::optional<QString> GetTextVariable(const QString& name) const override;

    int GetModuleCount() const;
    int GetCardCount() const { return CardCount(GetModuleCount(), Rows()[kCornerRowIndex].InUse()); }

    // Modules of one cell of `width` x `height` mm: 2 with a 305 mm side, 8 with 1220, 6 with 915,
    // 3 with 455, else 4.
    static int ModulesPerCell(int width, int height);
    // One card per eight modules, one more for exactly 16 modules with corner cells.
    static int CardCount(int modules, bool cornerCells);
    // The control panel's article code for the model, the card count, the enclosure (IP55 instead
    // of IP40) and the "V" variant.
    static QString ControlPanelCode(bool thinModel, int cards, bool enclosure, bool variant);
    // Length of the section, mm.
    static double LengthFor(bool shortLengths, int cards);

    // The production drawing: the filter's block of the unit's machine size from the side
    // ("ELETT_<machine>-L", wall 1) and in plan ("ELETT_<machine>-P", wall 4), in an ordinary
    // module or before a split only.
    void AddProductionEntities(IPanelModule& module) override;
    // The filter block's name of `machine` in the side view (`side`) or in plan.
    static QString BlockName(int machine, bool side);
    // The side block's x for a section starting at `start`: in past the panel (`panelThickness`)
    // at a module's start, past the profile (`profileWidth`) after a panel division, else at
    // the start.
    static double SideBlockX(double start, bool moduleStart, bool panelDivision, double panelThickness,
                             double profileWidth);

protected:
    // The cells of the chosen model (accessory 293).
    void ChooseCells() const override;

    // The cells are serviced from the section whose door reaches them from the other side: the
    // section behind for a need in front, the one in front for a need behind.
    const CBaseSect* WithdrawalNeighbour(int need) const override;

private:
    static constexpr int kCornerRowIndex = 5;
    bool IsThinModel() const;
    bool HasEnclosure() const;
    // The figure of code 5031: the 100 mm model's modules by 5 (by 7 in a part lower than 600 mm),
    // the 150 mm model's cells by 16, the second-size ones counting once, the main ones twice.
    int ModuleFigure() const;
    QString VelocityClassText() const;
    QString Cells() const;
};
