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

    static constexpr int kLargestDoorMachine = 6;   // larger machine sizes: no door of its own

    explicit CFiltriElettrostatici(ISectionUnit* unit);
    // Its own door up to machine size 6 unless the previous section's door serves it.
    bool HasInspectionAccess(int) const override { return HasOwnDoor(kLargestDoorMachine); }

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

protected:
    // The cells of the chosen model (accessory 293).
    void ChooseCells() const override;

private:
    static constexpr int kCornerRowIndex = 5;
    bool IsThinModel() const;
};
