#pragma once
// A section of a given kind, length, deck, recovery efficiency, accessory values, weight, fan
// split option and split lengths, for unit sums that need no catalogue.
#include "offer/COffer.h"
#include "sections/core/CBaseSect.h"

#include <QHash>
#include <memory>

class FakeSection : public CBaseSect
{
public:
    FakeSection(int kind, double length, bool onTop = false) : CBaseSect(nullptr, kind), m_dLen(length)
    {
        m_bOnTop = onTop;
    }
    double GetLength() const override { return m_dLen; }
    int GetAccessoryValue(int accessory) const override { return m_values.value(accessory, -1); }
    double GetRecoveryEfficiency(int) const override { return efficiency; }
    bool IsRecoveryCoil() const override { return recoveryCoil; }
    double GetWeight() override { return weight; }
    int GetFanSplitOption() const override { return splitOption; }
    double GetSplitLengthBefore() const override { return splitLength; }
    double GetSplitLengthAfter() const override { return splitLength; }
    FakeSection& With(int accessory, int value)
    {
        m_values.insert(accessory, value);
        return *this;
    }

    double weight = 0.0;
    int splitOption = 0;
    double splitLength = 0.0;
    double efficiency = 0.0;
    bool recoveryCoil = false;

private:
    double m_dLen;
    QHash<int, int> m_values;
};

// Appends a fake section to `unit` and returns it for further settings.
inline FakeSection& Add(COffer& unit, int kind, double length, bool onTop = false)
{
    auto section = std::make_unique<FakeSection>(kind, length, onTop);
    FakeSection& added = *section;
    unit.AppendLoadedSection(std::move(section));
    return added;
}
