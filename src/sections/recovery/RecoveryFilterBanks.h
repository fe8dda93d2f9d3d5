#pragma once
// The two panel-filter banks of a heat-recovery section, one in each air stream (outdoor air
// and exhaust), fitted when the stream's damper chooses a recovery filter (accessory 238). Each
// bank is laid out for its stream's flow in the height the section gives it (the inner height
// of its stream's part, or the plate's reference height), then priced; its cells and pressure
// drops give the section's data-sheet codes. Owned by its section; UI thread only.
#include "sections/misc/CFiltriACellaRec.h"
#include "sections/recovery/RecoveryDamperLine.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class CRecuperatoreSect;

class RecoveryFilterBanks
{
public:
    enum Bank : int { kOutdoorBank, kExhaustBank, kBankCount };

    explicit RecoveryFilterBanks(CRecuperatoreSect& section);
    ~RecoveryFilterBanks();

    CFiltriACellaRec& Get(Bank bank) const { return *m_banks[bank]; }
    // The stream's damper chooses a filter.
    bool IsFitted(Bank bank) const;
    // The particle grade of the bank's cells by the class the damper chose; none when no bank
    // is fitted.
    FilterGrade::Grade Grade(Bank bank) const;
    // Lays the fitted banks out for the section's flows; false with the reason noted on the
    // section when a bank's catalogue data cannot be loaded.
    bool Prepare();
    // Appends a price item and the bill-of-materials rows of each fitted bank to the section's;
    // their quotation rows. A bank that finds no cells for its opening is not priced: its item
    // is invalid, with the reason noted on the section.
    std::vector<RecoveryDamperLine> AddPriceItems();
    // kg of the fitted banks, laid out again for the section's flows.
    double Weight();
    // Pa, the mean of the clean and final drops of the fitted banks of the supply (`supply`) or
    // the exhaust stream; 0 without a bank.
    double PressureDrop(bool supply) const;
    // The data-sheet codes 50 and 51 (cells of each bank), 501 and 511 (its drops); empty for
    // another code.
    std::optional<QString> Description(int code) const;

private:
    bool PrepareBank(Bank bank, double airFlow);
    double OpeningHeight(Bank bank) const;   // mm
    QString CellList(Bank bank) const;
    QString DropText(Bank bank) const;
    QString BankText(Bank bank) const;

    CRecuperatoreSect& m_section;
    std::array<std::unique_ptr<CFiltriACellaRec>, kBankCount> m_banks;
};
