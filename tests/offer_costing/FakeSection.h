#pragma once
// A section of a given kind, length, deck, recovery efficiency and accessory values, for unit
// sums that need no catalogue; and section facts answering weights and fan split options set by
// the test.
#include "offer/COffer.h"
#include "offer/SectionFacts.h"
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
    FakeSection& With(int accessory, int value)
    {
        m_values.insert(accessory, value);
        return *this;
    }

    double weight = 0.0;
    int splitOption = 0;
    double efficiency = 0.0;
    bool recoveryCoil = false;

private:
    double m_dLen;
    QHash<int, int> m_values;
};

class FakeFacts : public SectionFacts
{
public:
    double GetWeight(CBaseSect& s) const override { return static_cast<FakeSection&>(s).weight; }
    int GetFanSplitOption(const CBaseSect& s) const override { return static_cast<const FakeSection&>(s).splitOption; }
};

// Appends a fake section to `unit` and returns it for further settings.
inline FakeSection& Add(COffer& unit, int kind, double length, bool onTop = false)
{
    auto section = std::make_unique<FakeSection>(kind, length, onTop);
    FakeSection& added = *section;
    unit.AppendLoadedSection(std::move(section));
    return added;
}
